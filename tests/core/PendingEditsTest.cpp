// SPDX-License-Identifier: GPL-3.0-or-later
// The status text that tells of turns, flips and levelling the picture's file does not hold.
#include "core/PendingEdits.h"
#include "core/TrimletDoc.h"

#include <gtest/gtest.h>

// Checks the status text as a table: turn, flip and levelling come in that order, joined by
// commas, with only the first part capitalised, and no edits give an empty text.
TEST(PendingEdits, NamesTurnsFlipsAndLevellingNotInTheFile)
{
    // nTurns counts quarter turns to the left, so 3 reads as turned right; nFlips combines flags,
    // and nAngle is in degrees, positive to the left.
    const struct Case {
        int nTurns, nFlips, nAngle;
        const char* text;
    } cases[] = {
        {0, 0, 0, ""},
        {0, flipHorizontal, 0, "Flipped"},
        {0, flipHorizontal | flipVertical, 0, "Flipped"},
        {0, 0, 1, "Levelled 1 degree left"},
        {0, 0, -1, "Levelled 1 degree right"},
        {0, 0, 4, "Levelled 4 degrees left"},
        {0, flipVertical, -3, "Flipped, levelled 3 degrees right"},
        {1, 0, 0, "Turned left"},
        {2, 0, 0, "Turned upside down"},
        {3, 0, 1, "Turned right, levelled 1 degree left"},
        {3, flipHorizontal, -10, "Turned right, flipped, levelled 10 degrees right"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PendingEditsText(c.nTurns, c.nFlips, c.nAngle).toStdString(), c.text);
}
