// SPDX-License-Identifier: GPL-3.0-or-later
// A writer killed while it replaces a picture leaves either the old file or the new one,
// whole, and nothing torn beside it.
#include "core/PictureIO.h"
#include "support/MadePictures.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(InterruptedWrite, KilledWriterLeavesAWholeFile)
{
    QTemporaryDir dir;
    QTemporaryDir sources;
    const QString target = dir.filePath("photo.jpg");
    const QString a = sources.filePath("a.jpg");
    const QString b = sources.filePath("b.jpg");
    fipImage versionA = madepictures::Stripes(3000, 2000, 40);
    fipImage versionB = madepictures::Stripes(3000, 2000, 220);
    ASSERT_TRUE(WriteJpeg(versionA, a));
    ASSERT_TRUE(WriteJpeg(versionB, b));
    ASSERT_TRUE(QFile::copy(a, target));
    const QByteArray bytesA = readAll(a);
    const QByteArray bytesB = readAll(b);
    ASSERT_NE(bytesA, bytesB);

    // The writer says "w" as each replacement of the file starts and "d" as it ends. Each
    // kill follows the start of a replacement: one that lands after a "w" without its "d"
    // landed in the middle of one.
    int nDuringWrites = 0;
    for (int nStarted : {1, 2, 3, 5, 8}) {
        QProcess child;
        child.start(VELLUMO_WRITER_CHILD, {target, a, b});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray said;
        while (said.count('w') < nStarted && child.waitForReadyRead(10000))
            said += child.readAllStandardOutput();
        child.kill();
        child.waitForFinished();
        said += child.readAllStandardOutput();
        ASSERT_GE(said.count('w'), nStarted) << said.toStdString();
        if (said.endsWith('w'))
            ++nDuringWrites;

        const QByteArray now = readAll(target);
        EXPECT_TRUE(now == bytesA || now == bytesB) << "killed in replacement " << said.count('w') << ": the file is torn";
        // Killed in the instant between naming its temporary file and renaming it over the
        // target, the writer leaves that file behind, whole; no other file may be there.
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : files.filter(QRegularExpression("^\\.vellumo-"))) {
            const QByteArray left = readAll(dir.filePath(name));
            EXPECT_TRUE(left == bytesA || left == bytesB) << "a torn " << name.toStdString() << " is left";
            QFile::remove(dir.filePath(name));
            files.removeOne(name);
        }
        EXPECT_EQ(files, QStringList({"photo.jpg"}));
    }
    // Nearly all of the writer's time goes into replacing the file; a kill between two
    // replacements is rare, and a test whose kills all land there tests nothing.
    EXPECT_GE(nDuringWrites, 3);
}

}  // namespace
