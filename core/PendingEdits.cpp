// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PendingEdits.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>

QString PendingEditsText(int nTurns, int nFlips, int nAngle)
{
    QStringList edits;
    switch (nTurns) {
    case 1: edits << QCoreApplication::translate("PendingEdits", "turned left"); break;
    case 2: edits << QCoreApplication::translate("PendingEdits", "turned upside down"); break;
    case 3: edits << QCoreApplication::translate("PendingEdits", "turned right"); break;
    default: break;
    }
    if (nFlips != 0)
        edits << QCoreApplication::translate("PendingEdits", "flipped");
    if (nAngle == 1)
        edits << QCoreApplication::translate("PendingEdits", "levelled 1 degree left");
    else if (nAngle == -1)
        edits << QCoreApplication::translate("PendingEdits", "levelled 1 degree right");
    else if (nAngle > 0)
        //: %1 is the angle in degrees, more than one.
        edits << QCoreApplication::translate("PendingEdits", "levelled %1 degrees left").arg(nAngle);
    else if (nAngle < 0)
        //: %1 is the angle in degrees, more than one.
        edits << QCoreApplication::translate("PendingEdits", "levelled %1 degrees right").arg(-nAngle);
    //: Joins the edits made to a picture and not yet saved: "turned left, flipped".
    QString text = edits.join(QCoreApplication::translate("PendingEdits", ", "));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}
