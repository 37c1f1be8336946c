// The status text that warns of flips and levelling a turn would write into the original.
#include "core/PendingEdits.h"
#include "core/TrimletDoc.h"

#include <gtest/gtest.h>

TEST(PendingEdits, NamesFlipsAndLevellingNotYetInTheFile)
{
    const struct Case {
        int nFlips, nAngle;
        const char* text;
    } cases[] = {
        {0, 0, ""},
        {flipHorizontal, 0, "Flipped"},
        {flipHorizontal | flipVertical, 0, "Flipped"},
        {0, 4, "Levelled 4 degrees"},
        {flipVertical, -3, "Flipped, levelled -3 degrees"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PendingEditsText(c.nFlips, c.nAngle).toStdString(), c.text);
}
