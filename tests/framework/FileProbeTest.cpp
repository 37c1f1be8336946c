// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/FileProbe.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates the file or empties an existing one, and hands the path back so that a test can name and
// fill a file in one expression. The QFile closes on return, so the content is on disk before the
// probe looks at its size.
QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

TEST(FileProbe, TellsFilesFromFoldersAndReadOnlyFiles)
{
    QTemporaryDir dir;
    const QString writable = writeFile(dir.filePath("a.jpg"), QByteArray(1234, 'x'));
    const QString readOnly = writeFile(dir.filePath("b.jpg"), QByteArray(99, 'x'));
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // A writable file in a write-protected folder cannot be replaced either, not even by root.
    QDir(dir.path()).mkdir("locked");
    const QString inLockedFolder = writeFile(dir.filePath("locked/c.jpg"), QByteArray(5, 'x'));
    // Read and execute without write: the folder can still be entered, but no entry can be added
    // or replaced. It is locked only now because an ordinary user could not create c.jpg in it
    // afterwards.
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);

    struct Case {
        QString path;
        FileState state;
        int size;
    } const cases[] = {
        {writable, fileWritable, 1234},
        {readOnly, fileReadOnly, 99},
        {inLockedFolder, fileReadOnly, 5},
        {dir.path(), fileCannotOpen, 0},
        {dir.filePath("missing.jpg"), fileCannotOpen, 0},
        {QString(), fileCannotOpen, 0},
    };
    for (const Case& c : cases) {
        // No file has this size, so an expected 0 shows that the probe wrote it.
        int nSize = -7;
        EXPECT_EQ(GetFileState(c.path, &nSize), c.state) << c.path.toStdString();
        EXPECT_EQ(nSize, c.size) << c.path.toStdString();
        EXPECT_EQ(GetFileState(c.path), c.state) << "without a size wanted";
    }
    // The owner needs the write bit again for the temporary folder to be removed with its content.
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

namespace {

TEST(FileProbe, OnlyRegularFilesAndLinksToThemAreFilesAndNothingElseIsOpened)
{
    QTemporaryDir dir;
    bool ok = false;
    // Opening a FIFO for reading can block until a writer comes, so the watchdog stands ready
    // before the first probe.
    FifoWatchdog watchdog(specialfiles::MakeSpecialFiles(dir.path(), &ok));
    ASSERT_TRUE(ok);
    const QString real = writeFile(dir.filePath("b.jpg"), QByteArray(10, 'x'));
    ASSERT_TRUE(QFile::link(real, dir.filePath("link.jpg")));

    for (const char* name : {"a.jpg", "zero.jpg", "gone.jpg", "loop.jpg"}) {
        int nSize = -7;
        EXPECT_EQ(GetFileState(dir.filePath(name), &nSize), fileCannotOpen) << name;
        EXPECT_EQ(nSize, 0) << name;
    }
    int nSize = 0;
    EXPECT_EQ(GetFileState(dir.filePath("link.jpg"), &nSize), fileWritable);
    // The size is that of the link's target, not the length of the path stored in the link.
    EXPECT_EQ(nSize, 10);
    EXPECT_FALSE(watchdog.Fired()) << "the probe blocked opening a FIFO";
}

}  // namespace
