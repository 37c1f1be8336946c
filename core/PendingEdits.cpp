// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PendingEdits.h"

#include <QStringList>
#include <cstdlib>

QString PendingEditsText(int nTurns, int nFlips, int nAngle)
{
    QStringList edits;
    switch (nTurns) {
    case 1: edits << QStringLiteral("turned left"); break;
    case 2: edits << QStringLiteral("turned upside down"); break;
    case 3: edits << QStringLiteral("turned right"); break;
    default: break;
    }
    if (nFlips != 0)
        edits << QStringLiteral("flipped");
    if (nAngle != 0)
        edits << QStringLiteral("levelled %1 %2 %3")
                     .arg(std::abs(nAngle))
                     .arg(std::abs(nAngle) == 1 ? QStringLiteral("degree") : QStringLiteral("degrees"))
                     .arg(nAngle > 0 ? QStringLiteral("left") : QStringLiteral("right"));
    QString text = edits.join(QStringLiteral(", "));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}
