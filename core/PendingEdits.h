// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the picture shown has that its file does not hold: a turn on the screen only (of a
// picture whose file is never written again), flips and levelling, which the next 90-degree
// turn of a file writes into the original. Shown in the status bar so nobody is surprised.
#include <QString>

// "Turned right, flipped, levelled 1 degree left", "Flipped", "Levelled 4 degrees right", or
// empty when the picture is as its file holds it. nTurns holds the document's quarter turns
// on the screen (counter-clockwise, 0 to 3), nFlips its flip bits, nAngle its small angle
// (positive turns counter-clockwise, to the left).
QString PendingEditsText(int nTurns, int nFlips, int nAngle);
