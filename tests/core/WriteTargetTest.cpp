// SPDX-License-Identifier: GPL-3.0-or-later
// Where a copy lands: the spelling of a file already there, links that lead out of the folder,
// and folders that can never take copies.
#include "core/WriteTarget.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Google Test builds a new fixture for each test, so every test starts with its own empty folders,
// and files or links made in one are never seen by another.
class WriteTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An absolute path, since dir is one; the tests that expect a target rely on this, because
        // a relative folder is refused.
        processed = dir.filePath("Processed");
        QDir().mkpath(processed);
        QDir().mkpath(dir.filePath("Originals"));
        QDir().mkpath(dir.filePath("out"));
    }
    // Opening for writing creates the file, or empties one already there, and the destructor
    // closes it. The path is returned even when opening fails, which marks the test as failed but
    // lets it run on.
    QString Touch(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // Deletes the whole tree when the fixture is destroyed.
    QTemporaryDir dir;
    QString processed;
};

TEST_F(WriteTargetTest, AnExistingFileIsTheTargetWhateverTheCaseOfTheName)
{
    Touch(processed + "/BlueSquare.jpg");
    // Two names that differ only in case, so this needs a file system that tells them apart.
    // Asking for IMG_1.jpg must then give that very file and not img_1.jpg.
    Touch(processed + "/img_1.jpg");
    Touch(processed + "/IMG_1.jpg");
    struct Case {
        QString name;
        QString expected;
        FileState nState;
    } const cases[] = {
        {"bluesquare.jpg", "BlueSquare.jpg", fileWritable},
        {"BLUESQUARE.JPG", "BlueSquare.jpg", fileWritable},
        {"IMG_1.jpg", "IMG_1.jpg", fileWritable},  // an exact name wins over another spelling
        {"new.jpg", "new.jpg", fileCannotOpen},
    };
    // The name comes back as the folder spells it: bluesquare.jpg gives BlueSquare.jpg. A name not
    // there yet keeps its own spelling and has the state fileCannotOpen, yet no cause, so that
    // state alone is no refusal.
    for (const Case& c : cases) {
        const WriteTarget target = ResolveCopyTarget(processed, c.name);
        EXPECT_EQ(target.name, c.expected) << c.name.toStdString();
        EXPECT_EQ(target.path, processed + "/" + c.expected);
        EXPECT_EQ(target.nState, c.nState) << c.name.toStdString();
        EXPECT_TRUE(target.cause.isEmpty());
    }
}

TEST_F(WriteTargetTest, OnlyALinkThatStaysInTheFolderIsWrittenThrough)
{
    const QString original = Touch(dir.filePath("Originals/a.jpg"));
    Touch(dir.filePath("out/text.txt"));
    Touch(processed + "/real.jpg");
    struct Case {
        QString name;
        QString linkTo;
        QString expectedPath;
    } const cases[] = {
        {"inside.jpg", "real.jpg", processed + "/real.jpg"},
        {"dangling.jpg", dir.filePath("out/x.jpg"), processed + "/dangling.jpg"},
        {"outside.jpg", dir.filePath("out/text.txt"), processed + "/outside.jpg"},
        {"original.jpg", "../Originals/a.jpg", processed + "/original.jpg"},
    };
    for (const Case& c : cases) {
        // A relative link target counts from the link's own folder, so real.jpg means the one in
        // Processed, and ../Originals/a.jpg leads out of it.
        ASSERT_TRUE(QFile::link(c.linkTo, processed + "/" + c.name));
        const WriteTarget target = ResolveCopyTarget(processed, c.name);
        // For inside.jpg the path is the linked file's, while the name stays the link's. For links
        // that lead out, the path is the link's own, even when nothing exists at the other end.
        EXPECT_EQ(target.path, c.expectedPath) << c.name.toStdString();
        EXPECT_EQ(target.name, c.name);
        EXPECT_EQ(target.nState, fileWritable) << c.name.toStdString();
    }
}

TEST_F(WriteTargetTest, RefusesFoldersAndNamesThatWouldWriteElsewhere)
{
    struct Case {
        QString folder;
        QString name;
        QString cause;
    } const cases[] = {
        {"", "a.jpg", ": The folder is not a full path."},
        {"Processed", "a.jpg", "Processed: The folder is not a full path."},
        {processed, "..jpg", "..jpg: This is not a valid file name."},
        {processed, ".hidden.jpg", ".hidden.jpg: This is not a valid file name."},
        {processed, "../a.jpg", "../a.jpg: This is not a valid file name."},
        {processed, "", ": This is not a valid file name."},
    };
    for (const Case& c : cases) {
        const WriteTarget target = ResolveCopyTarget(c.folder, c.name);
        // An empty path is what marks a refusal. The cause starts with the refused folder or name,
        // so an empty one leaves just the colon in front.
        EXPECT_TRUE(target.path.isEmpty()) << c.folder.toStdString() << " " << c.name.toStdString();
        EXPECT_EQ(target.cause, c.cause);
    }
}

TEST_F(WriteTargetTest, AFolderSettingMustBeAbsoluteAndMakeable)
{
    const QString file = Touch(dir.filePath("file"));
    const QString locked = dir.filePath("locked");
    QDir().mkpath(locked);
    // Without write permission nothing can be made inside, but the folder can still be entered and
    // listed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    struct Case {
        QString folder;
        QString problem;  // empty when the folder is fine
    } const cases[] = {
        {processed, ""},
        {dir.filePath("new/deeper"), ""},
        {"", "No folder is given."},
        {"Processed", "Processed: The folder must be a full path, beginning with \"/\"."},
        {"./Processed", "./Processed: The folder must be a full path, beginning with \"/\"."},
        {file + "/sub", file + ": This is a file, not a folder."},
        {locked + "/new", locked + "/new: The folder cannot be made. " + locked + ": The folder is write-protected."},
    };
    // A folder not there yet is fine even two levels deep, as new/deeper shows. When something on
    // the way is in the path, the message names that part: for file/sub it is the file.
    for (const Case& c : cases)
        EXPECT_EQ(FolderSettingProblem(c.folder), c.problem) << c.folder.toStdString();
    // Only after the loop, as the last case needs the folder still locked.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
