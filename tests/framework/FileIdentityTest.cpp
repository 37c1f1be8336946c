// SPDX-License-Identifier: GPL-3.0-or-later
// One folder by another spelling is recognised by what the file system says it is.
#include "framework/FileIdentity.h"
#include "support/QtPrinters.h"
#include "support/ScopedMount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileIdentity, SameFolderByAnySpellingAndNoOther)
{
    QTemporaryDir dir;
    const QString holiday = dir.filePath("Holiday");
    QDir().mkpath(holiday + "/sub");
    QDir().mkpath(dir.filePath("holiday"));
    ASSERT_TRUE(QFile::link(holiday, dir.filePath("link")));

    struct Case {
        QString other;
        bool bSame;
    } const cases[] = {
        {holiday, true},
        {holiday + "/", true},
        {holiday + "/sub/..", true},
        {dir.filePath("link"), true},
        {dir.filePath("holiday"), false},  // names differ in case only: another folder on Linux
        {holiday + "/sub", false},
        {dir.filePath("missing"), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSameFile(holiday, c.other), c.bSame) << c.other.toStdString();
    // Paths that do not exist yet are the same only when they read the same.
    EXPECT_TRUE(IsSameFile(dir.filePath("new/x"), dir.filePath("new/y/../x")));
}

TEST(FileIdentity, ABindMountIsTheSameFolder)
{
    QTemporaryDir dir;
    const QString holiday = dir.filePath("Holiday");
    QDir().mkpath(holiday);
    ScopedMount mount(ScopedMount::Bind(holiday, dir.filePath("Again")));
    REQUIRE_MOUNT(mount);
    EXPECT_TRUE(IsSameFile(holiday, dir.filePath("Again")));
}

TEST(FileIdentity, ChangesWhenTheFileIsReplacedOrRewritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    auto write = [&](const QString& target, const QByteArray& content) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(path, "first");
    const FileIdentity first = ReadFileIdentity(path);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(ReadFileIdentity(path), first);

    write(dir.filePath("b.jpg"), "other");  // another file renamed over it, as a second program would
    ASSERT_TRUE(QFile::remove(path) && QFile::rename(dir.filePath("b.jpg"), path));
    EXPECT_NE(ReadFileIdentity(path), first);
    QFile::remove(path);
    EXPECT_FALSE(ReadFileIdentity(path).IsValid());
}

}  // namespace
