// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic replace: what a replaced file keeps, links that are replaced rather than written
// through, and folders and disks that refuse the write with their cause.
#include "support/ExtendedAttributes.h"
#include "support/FileContents.h"
#include "framework/FileReplace.h"
#include "support/QtPrinters.h"
#include "support/ScopedMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A failed open ends only this helper, not the test that called it, and ASSERT_TRUE needs the void
// return type. The file is closed on return, so its content is written out before a replace
// starts.
void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Hidden and system entries are listed too, so that a leftover temporary file shows up even if its
// name starts with a dot.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(FileReplace, KeepsThePermissionsOwnerAndGroupOfTheReplacedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    Write(path, "old");
    // 0640 is neither the 0600 usual for temporary files nor the 0644 a new file gets under the
    // common umask 022, so finding it again shows that the bits were carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // Another owner and group only where this process may give them (root may).
    const bool bChown = ::chown(QFile::encodeName(path).constData(), 4321, 8765) == 0;

    ASSERT_TRUE(ReplaceFile(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(Contents(path), "new");
    // The mask drops the file type and keeps the permission, set-ID and sticky bits: a regular
    // file's 0100640 becomes 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (bChown) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 8765u);
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{"a.jpg"}) << "no temporary file left";
}

TEST(FileReplace, KeepsTheExtendedAttributesAndAccessListOfTheReplacedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    Write(path, "old");
    REQUIRE_USER_ATTRIBUTES(path);
    const QByteArray acl = extattr::AclReadableBy(4321);
    ASSERT_TRUE(extattr::Set(path, "user.xdg.tags", "holiday,beach"));
    ASSERT_TRUE(extattr::Set(path, "user.xdg.comment", "Grandma's birthday"));
    ASSERT_TRUE(extattr::Set(path, "user.baloo.rating", "8"));
    ASSERT_TRUE(extattr::Set(path, "system.posix_acl_access", acl)) << std::strerror(errno);

    ASSERT_TRUE(ReplaceFile(path, "new"));

    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(extattr::Get(path, "user.xdg.tags"), "holiday,beach");
    EXPECT_EQ(extattr::Get(path, "user.xdg.comment"), "Grandma's birthday");
    EXPECT_EQ(extattr::Get(path, "user.baloo.rating"), "8");
    EXPECT_EQ(extattr::Get(path, "system.posix_acl_access"), acl);
    // With an access list in place, the group bits of the mode hold the list's mask, not the
    // owning group's rights. A chmod on such a file rewrites the mask, so the order in which mode
    // and list are restored matters.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup), QFile::ReadGroup)
        << "the group bits show the list's mask";
}

TEST(FileReplace, SyncsTheFolderOnceTheNewFileIsInPlace)
{
    // Static because the observer is a lambda without captures, which can reach the list only if
    // it has static storage. It then outlives a run of the test, hence the clear.
    static QStringList synced;
    synced.clear();
    SetFolderSyncObserver([](const QString& folder) { synced << folder; });
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");

    ASSERT_TRUE(ReplaceFile(path, "new"));
    // One sync for each replace, including this first one, which creates the file. A rename is
    // sure to survive a power cut only once the folder holding the entry is synced.
    EXPECT_EQ(synced, QStringList{dir.path()});
    ASSERT_TRUE(ReplaceFile(path, "newer"));
    EXPECT_EQ(synced, QStringList(2, dir.path()));
    // A refused write renames nothing, so there is nothing to sync.
    EXPECT_FALSE(ReplaceFile(dir.filePath("missing/a.jpg"), "new"));
    EXPECT_EQ(synced.size(), 2);
    // The observer stays set beyond this test unless it is taken out here.
    SetFolderSyncObserver(nullptr);
}

TEST(FileReplace, ReplacesALinkInsteadOfWritingThroughIt)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("out"));
    const QString outside = dir.filePath("out/text.txt");
    Write(outside, "keep me");
    // Writing through the first link would create out/missing.jpg, and through the second would
    // overwrite text.txt. The checks after the loop rule out both.
    struct Case {
        const char* name;
        QString target;
    } const cases[] = {
        {"dangling.jpg", dir.filePath("out/missing.jpg")},
        {"outside.jpg", outside},
    };
    for (const Case& c : cases) {
        const QString link = dir.filePath(c.name);
        ASSERT_TRUE(QFile::link(c.target, link));
        QString cause;
        ASSERT_TRUE(ReplaceFile(link, "copy", &cause)) << qPrintable(cause);
        EXPECT_FALSE(QFileInfo(link).isSymLink()) << c.name;
        EXPECT_EQ(Contents(link), "copy") << c.name;
    }
    EXPECT_EQ(Contents(outside), "keep me");
    EXPECT_EQ(Entries(dir.filePath("out")), QStringList{"text.txt"});
}

TEST(FileReplace, RefusesWhatMayNotBeWrittenAndSaysWhy)
{
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked");
    QDir().mkpath(locked);
    Write(locked + "/a.jpg", "old");
    // The folder is locked only after a.jpg exists, and keeps its execute bit so that paths inside
    // it still resolve.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const QString readOnlyFile = dir.filePath("b.jpg");
    Write(readOnlyFile, "old");
    ASSERT_TRUE(QFile::setPermissions(readOnlyFile, QFile::ReadOwner));
    QDir().mkpath(dir.filePath("folder.jpg"));

    // The cause starts with the path at fault: the folder if that is locked or missing, otherwise
    // the target itself.
    struct Case {
        QString path;
        QString cause;
    } const cases[] = {
        // Root's rename would succeed in both: the write bits bind everyone.
        {locked + "/a.jpg", locked + ": The folder is write-protected."},
        {locked + "/new.jpg", locked + ": The folder is write-protected."},
        {readOnlyFile, readOnlyFile + ": The file is write-protected."},
        {dir.filePath("folder.jpg"), dir.filePath("folder.jpg") + ": This is not a regular file."},
        {dir.filePath("missing/a.jpg"), dir.filePath("missing") + ": " + qt_error_string(ENOENT)},
    };
    for (const Case& c : cases) {
        QString cause;
        EXPECT_FALSE(ReplaceFile(c.path, "new", &cause)) << qPrintable(c.path);
        EXPECT_EQ(cause, c.cause);
    }
    EXPECT_EQ(Contents(locked + "/a.jpg"), "old");
    EXPECT_EQ(Contents(readOnlyFile), "old");
    EXPECT_EQ(Entries(locked), QStringList{"a.jpg"});
    // Without the write bit an ordinary user could not remove a.jpg, and the temporary folder
    // would stay behind.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(FileReplace, AFullDiskLeavesTheOldFileWholeAndSaysSo)
{
    QTemporaryDir dir;
    const QString point = dir.filePath("card");
    ScopedMount mount(ScopedMount::Tmpfs(point, 64));
    REQUIRE_MOUNT(mount);
    const QString path = point + "/a.jpg";
    Write(path, "old");

    QString cause;
    // These 262144 bytes do not fit on the mount. The cause names the file, not its folder, and no
    // partly written file may remain, as it would go on filling the disk.
    EXPECT_FALSE(ReplaceFile(path, QByteArray(256 * 1024, 'x'), &cause));
    EXPECT_EQ(cause, path + ": " + qt_error_string(ENOSPC));
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Entries(point), QStringList{"a.jpg"});
}

TEST(FileReplace, AReadOnlyMountTakesNoWrites)
{
    QTemporaryDir dir;
    const QString point = dir.filePath("card");
    ScopedMount mount(ScopedMount::Tmpfs(point, 64));
    REQUIRE_MOUNT(mount);
    // The file has to be there before the mount is switched, as nothing can be created afterwards.
    Write(point + "/a.jpg", "old");
    ASSERT_TRUE(mount.MakeReadOnly());

    // A read-only mount leaves the permission bits as they were, so the bits alone cannot reveal
    // it.
    EXPECT_EQ(FolderWriteProblem(point), point + ": " + qt_error_string(EROFS));
    EXPECT_FALSE(ReplaceFile(point + "/a.jpg", "new"));
    EXPECT_EQ(Contents(point + "/a.jpg"), "old");
}

}  // namespace
