// SPDX-License-Identifier: GPL-3.0-or-later
// The recent list: order, limit, persistence and its menu entries.
#include "framework/RecentFileList.h"
#include "framework/ProfileStore.h"

#include <QAction>
#include <gtest/gtest.h>

TEST(RecentFileList, NewestFirstMovesUpAndDropsTheOldestBeyondFour)
{
    CRecentFileList list(4);
    for (const char* path : {"/a", "/b", "/c", "/d"})
        list.Add(path);
    // The trailing slash does not make it a new path, so the list goes from /d, /c, /b, /a to /b,
    // /d, /c, /a and keeps four entries.
    list.Add("/b/");  // already listed: moves to the top
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list[0], "/b");
    EXPECT_EQ(list[3], "/a");
    // A fifth path pushes out the last one, leaving /e, /b, /d, /c.
    list.Add("/e");
    EXPECT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list[0], "/e");
    EXPECT_EQ(list[3], "/c");  // "/a" dropped out
}

TEST(RecentFileList, SurvivesWritingAndReadingTheProfile)
{
    CRecentFileList list(4);
    list.Add("/photos/one");
    list.Add("/photos/two & three");
    list.WriteList();
    EXPECT_EQ(GetProfileString("Recent File List", "File1"), "/photos/two & three");
    EXPECT_EQ(GetProfileString("Recent File List", "File2"), "/photos/one");

    // A second list starts empty, so what it holds after ReadList can only come from the profile.
    CRecentFileList again(4);
    again.ReadList();
    ASSERT_EQ(again.GetSize(), 2);
    EXPECT_EQ(again[0], "/photos/two & three");
}

TEST(RecentFileList, MenuShowsNumberedEntriesOrTheGrayedPlaceholder)
{
    QAction a1, a2, a3, a4;
    const std::vector<QAction*> actions = {&a1, &a2, &a3, &a4};
    CRecentFileList list(4);
    // An empty list still shows one entry: the first action carries the given text and the others
    // are hidden.
    list.UpdateMenu(actions, "Recent File");
    EXPECT_EQ(a1.text(), "Recent File");
    EXPECT_TRUE(a1.isVisible());
    EXPECT_FALSE(a2.isVisible());

    list.Add("/x/one");
    list.Add("/x/R&D");
    list.UpdateMenu(actions, "Recent File");
    // The first ampersand marks the digit as the menu key. The one in the path is doubled, as Qt
    // would otherwise take it for a key mark too.
    EXPECT_EQ(a1.text(), "&1 /x/R&&D");
    EXPECT_EQ(a2.text(), "&2 /x/one");
    EXPECT_TRUE(a2.isVisible());
    EXPECT_FALSE(a3.isVisible());
}
