#include "core/PendingEdits.h"

QString PendingEditsText(int nFlips, int nAngle)
{
    QString text = nFlips != 0 ? QStringLiteral("Flipped") : QString();
    if (nAngle != 0)
        text += (text.isEmpty() ? QStringLiteral("Levelled") : QStringLiteral(", levelled")) +
                QStringLiteral(" %1 degrees").arg(nAngle);
    return text;
}
