// SPDX-License-Identifier: GPL-3.0-or-later
// Names of copies by the "Name copies" pattern: every token, and the patterns refused.
#include "core/NamePattern.h"

#include <gtest/gtest.h>

namespace {

TEST(NamePattern, EachTokenGivesItsPartOfTheName)
{
    const CopyNameFields fields{"100CANON/IMG_0001.JPG", "100CANON", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), 7,
                                QSize(600, 400)};
    struct Case {
        const char* pattern;
        const char* name;
    };
    const Case cases[] = {
        {"{name}", "IMG_0001.JPG"},  // today's name, ending and all
        {"{name}_web", "IMG_0001_web.jpg"},
        {"{date}_{name}", "2024-05-06_IMG_0001.jpg"},
        {"{date} {time} {counter}", "2024-05-06 070809 7.jpg"},
        {"{counter:3}", "007.jpg"},
        {"{folder}-{counter:2}", "100CANON-07.jpg"},
        {"{name}_{size}", "IMG_0001_600x400.jpg"},
        {"{name}.JPG", "IMG_0001.JPG"},  // the ending is not doubled
        {"{counter}{counter}", "77.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(NamePatternProblem(c.pattern), QString());
        EXPECT_EQ(PatternedCopyName(c.pattern, fields), c.name);
    }
    // Another format's copy ends in ".jpg" under today's names too.
    EXPECT_EQ(PatternedCopyName("{name}", {"IMG_5.HEIC", "DCIM", {}, 1, {}}), "IMG_5.jpg");
    EXPECT_EQ(PatternedCopyName("{name}-{counter:4}", {"a.b.png", "DCIM", {}, 12, {}}), "a.b-0012.jpg");
}

TEST(NamePattern, PatternsThatCouldGiveAnEmptyNameAPathOrOneNameTwiceAreRefused)
{
    for (const char* pattern : {"", "  ", "{folder}", "{date}", "{date}_{time}", "{size}", "copy", "{name}/x",
                                "../{counter}", ".{name}", "{nam}_{counter}", "{counter:0}", "{name:3}", "{name}{", "{name}}"}) {
        SCOPED_TRACE(pattern);
        EXPECT_FALSE(NamePatternProblem(pattern).isEmpty());
    }
}

}  // namespace
