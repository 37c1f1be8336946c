#pragma once
// What the picture shown has that its file does not yet: flips and levelling, which the next
// 90-degree turn writes into the original. Shown in the status bar so nobody is surprised.
#include <QString>

// "Flipped, levelled -3 degrees", "Flipped", "Levelled 4 degrees", or empty when the picture
// is as its file holds it. nFlips holds the flip bits of the document, nAngle its small angle.
QString PendingEditsText(int nFlips, int nAngle);
