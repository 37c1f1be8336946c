// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Paths.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how paths are split into folder and name, joined again, and made on disk. Splitting and
// joining are compared as plain text, while the folder tests work almost wholly below a
// QTemporaryDir, which removes what they made when it goes out of scope.
struct PathCase {
    const char* path;
    const char* folder;
    const char* name;
};

TEST(Paths, FolderAndNameParts)
{
    // The split falls at the last slash, which goes to neither part, except that the root keeps
    // its own: "/Pictures" gives "/", while a bare "a.jpg" gives an empty folder.
    const PathCase cases[] = {
        {"/Pictures/Trip/a.jpg", "/Pictures/Trip", "a.jpg"},
        {"/Pictures", "/", "Pictures"},
        {"/", "/", ""},
        {"/Pictures/", "/Pictures", ""},
        {"Trip/a.jpg", "Trip", "a.jpg"},
        {"a.jpg", "", "a.jpg"},
        {"", "", ""},
        {"C:a.jpg", "", "C:a.jpg"},  // a colon means nothing here
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(GetFolderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(GetNamePart(c.path), c.name) << c.path;
    }
}

TEST(Paths, JoinPutsOneSeparatorBetween)
{
    EXPECT_EQ(JoinPath("/", "a.jpg"), "/a.jpg");
    EXPECT_EQ(JoinPath("/Pictures", "a.jpg"), "/Pictures/a.jpg");
    EXPECT_EQ(JoinPath("/Pictures/", "a.jpg"), "/Pictures/a.jpg");
    // An empty folder adds no separator, or a relative name would turn into one below the root.
    EXPECT_EQ(JoinPath("", "a.jpg"), "a.jpg");
    EXPECT_EQ(JoinPath("/Pictures", ""), "/Pictures/");
    // Only the folder's end is looked at, so a slash that starts the name is kept and doubles.
    EXPECT_EQ(JoinPath("/Pictures", "/a.jpg"), "/Pictures//a.jpg");
}

TEST(Paths, CreateFolderPathMakesEveryMissingLevel)
{
    QTemporaryDir root;
    const QString deep = root.path() + "/a/b/c";
    EXPECT_TRUE(CreateFolderPath(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(CreateFolderPath(deep)) << "an existing folder is fine";
    EXPECT_TRUE(CreateFolderPath(root.path() + "/x/")) << "a trailing separator names no folder";
    // Success here does not mean that x exists: only the levels before the last separator are
    // made.
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/x"));
    EXPECT_TRUE(CreateFolderPath("/"));
    EXPECT_FALSE(CreateFolderPath(""));
}

TEST(Paths, CreateFolderPathReportsWhatCannotBeMade)
{
    QTemporaryDir root;
    QFile file(root.path() + "/photo.jpg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Something of that name is already there: the later write into it fails, not this.
    EXPECT_TRUE(CreateFolderPath(file.fileName()));
    // A folder below a file cannot be made at any level.
    EXPECT_FALSE(CreateFolderPath(file.fileName() + "/sub/deeper"));
    EXPECT_FALSE(QFileInfo::exists(file.fileName() + "/sub"));
}

}  // namespace
