// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureList.h"
#include "support/QtPrinters.h"
#include "support/RawNames.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks which names CPictureList hands out for a folder, in what order, and how counting and
// passes affect each other. A pass is one Start followed by GetNext until it returns false, which
// pass() wraps into a list of names. Every test has a temporary folder of its own, and compares
// the names and counts it gets with those expected for what it put there.
class PictureListTest : public ::testing::Test {
protected:
    // Creates an empty file, so a listing can rest only on the name and kind of an entry. A failed
    // assertion here leaves just this helper; the test itself runs on.
    void touch(const QString& name)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Drops the result of Start, so a refused pattern list comes back as an empty list. Mode 0
    // gives files, mode 1 folders.
    QStringList pass(CPictureList& list, const QString& patterns, int nMode = 0)
    {
        QStringList names;
        list.Start(patterns, nMode);
        QString name;
        while (list.GetNext(name))
            names << name;
        return names;
    }

    QTemporaryDir dir;
};

TEST_F(PictureListTest, MatchesWithoutRegardToCaseAndSkipsHiddenAndFolders)
{
    for (const char* name : {"a.jpg", "B.JPG", "c.jpeg", "d.txt", ".e.jpg"})
        touch(name);
    QDir(dir.path()).mkdir("g.jpg");

    CPictureList list(dir.path());
    EXPECT_EQ(list.Count("*.jpg", 0), 2);
    EXPECT_EQ(pass(list, "*.jpg"), QStringList({"a.jpg", "B.JPG"}));
    EXPECT_EQ(pass(list, "*.jpg", 1), QStringList({"g.jpg"}));
}

TEST_F(PictureListTest, OnlyRegularFilesAndLinksToThemAreListed)
{
    bool ok = false;
    FifoWatchdog watchdog(specialfiles::MakeSpecialFiles(dir.path(), &ok));
    ASSERT_TRUE(ok);
    touch("b.jpg");
    ASSERT_TRUE(QFile::link(dir.filePath("b.jpg"), dir.filePath("c.jpg")));
    CPictureList list(dir.path());
    EXPECT_EQ(pass(list, "*.jpg"), QStringList({"b.jpg", "c.jpg"}));
    EXPECT_EQ(list.Count("*.jpg", 0), 2);
    // Opening a FIFO for reading blocks until a writer comes. Asked last, so that it covers both
    // the pass and the count.
    EXPECT_FALSE(watchdog.Fired());
}

TEST_F(PictureListTest, FilesWhoseNamesAreNotUtf8AreLeftOutAndCounted)
{
    touch("ok.jpg");
    RawNames raw(dir.path());
    ASSERT_TRUE(raw.File("caf\xE9.jpg") && raw.File("\xFF.JPEG") && raw.Link("\xFB.jpg", "ok.jpg"));
    ASSERT_TRUE(raw.File(".\xFE.jpg") && raw.File("\xFD.txt") && raw.Folder("\xFC.jpg"));  // none is a picture
    ASSERT_TRUE(raw.File("\xEF\xBB\xBF" "bom.jpg"));  // valid UTF-8, starting with a byte order mark
    const QString bom = QChar(0xFEFF) + QStringLiteral("bom.jpg");

    CPictureList list(dir.path());
    EXPECT_EQ(pass(list, "*.jpg|*.jpeg"), QStringList({bom, "ok.jpg"}));
    EXPECT_EQ(list.LeftOut(), 3) << "caf\\xE9.jpg, \\xFF.JPEG and the link \\xFB.jpg";
    EXPECT_EQ(pass(list, "*.txt;*.jpg"), QStringList({bom, "ok.jpg"}));
    // A different three: \xFD.txt now matches in place of \xFF.JPEG. A count carried over from the
    // first pass would give 6.
    EXPECT_EQ(list.LeftOut(), 3) << "counted over the patterns of a pass, afresh for each pass";
    EXPECT_TRUE(QFile::exists(dir.filePath(bom))) << "the name leads back to its file";
}

TEST_F(PictureListTest, NamesComeInNaturalOrder)
{
    for (const char* name : {"IMG_10.jpg", "img_2.jpg", "IMG_1.jpg", "b.jpg"})
        touch(name);
    CPictureList list(dir.path());
    // Digits compare as numbers and case is ignored: 1, 2, 10. Plain byte order would give IMG_1,
    // IMG_10, b, img_2.
    EXPECT_EQ(pass(list, "*.jpg"), QStringList({"b.jpg", "IMG_1.jpg", "img_2.jpg", "IMG_10.jpg"}));
}

TEST_F(PictureListTest, PatternLists)
{
    for (const char* name : {"a.jpg", "b.png", "c.gif"})
        touch(name);
    CPictureList list(dir.path());
    EXPECT_EQ(pass(list, "*.jpg;"), QStringList({"a.jpg"})) << "a trailing separator adds nothing";
    EXPECT_EQ(pass(list, "*.jpg;*.png"), QStringList({"a.jpg", "b.png"}));
    EXPECT_EQ(pass(list, "*.png *.jpg"), QStringList({"b.png", "a.jpg"})) << "pattern by pattern, unsorted";
    EXPECT_EQ(pass(list, "*.jpg;*.JPG"), QStringList({"a.jpg", "a.jpg"})) << "no duplicates removed";
    EXPECT_FALSE(list.Start("", 0));
    EXPECT_EQ(pass(list, ""), QStringList());
}

TEST_F(PictureListTest, AListThatStartsWithItsSeparatorIsOnePattern)
{
    for (const char* name : {"a.jpg", ";b.jpg", " c.jpg"})
        touch(name);
    CPictureList list(dir.path());
    EXPECT_EQ(pass(list, ";*.jpg"), QStringList({";b.jpg"}));
    EXPECT_EQ(pass(list, " *.jpg"), QStringList({" c.jpg"}));
    // Taken whole, the pattern wants a name that starts with a semicolon and ends in .png. Were it
    // split, *.jpg would match all three files.
    EXPECT_EQ(list.Count(";*.jpg;*.png", 0), 0) << "the separators after the first split nothing";
}

TEST_F(PictureListTest, PassEndsAfterCountUntilTheNextStart)
{
    touch("a.jpg");
    CPictureList list(dir.path());
    EXPECT_EQ(list.Count("*.jpg", 0), 1);
    QString name;
    // Counting leaves the list at the end of a pass, so GetNext finds nothing although a.jpg
    // matches.
    EXPECT_FALSE(list.GetNext(name));
    EXPECT_FALSE(list.GetNext(name));
    EXPECT_TRUE(list.Start("*.jpg", 0));
    EXPECT_TRUE(list.GetNext(name));
    EXPECT_EQ(name, "a.jpg");
}

TEST_F(PictureListTest, HiddenFilesAreNeverListed)
{
    touch(".hidden.jpg");
    touch("shown.jpg");
    CPictureList list(dir.path());
    EXPECT_EQ(pass(list, "*.jpg"), QStringList{"shown.jpg"});
    EXPECT_EQ(list.Count("*.jpg", 0), 1);
}

TEST_F(PictureListTest, MissingFolderHoldsNothing)
{
    CPictureList list(dir.path() + "/missing");
    QString name;
    // Start refuses an empty pattern list but not a missing folder; that shows only in the first
    // GetNext.
    EXPECT_TRUE(list.Start("*.jpg", 0));
    EXPECT_FALSE(list.GetNext(name));
    EXPECT_EQ(list.Count("*.jpg", 0), 0);
    EXPECT_EQ(pass(list, "*.jpg"), QStringList());
}

}  // namespace
