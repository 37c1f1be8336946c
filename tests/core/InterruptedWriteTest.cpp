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
#include <QThread>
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
    const QString target = dir.filePath("photo.jpg");
    // The versions tests/helpers/WriterChild.cpp alternates between.
    fipImage versionA = madepictures::Stripes(3000, 2000, 40);
    fipImage versionB = madepictures::Stripes(3000, 2000, 220);
    ASSERT_TRUE(WriteJpeg(versionB, dir.filePath("b.jpg")));
    ASSERT_TRUE(WriteJpeg(versionA, target));
    const QByteArray bytesA = readAll(target);
    const QByteArray bytesB = readAll(dir.filePath("b.jpg"));
    ASSERT_NE(bytesA, bytesB);
    QFile::remove(dir.filePath("b.jpg"));

    for (int delay : {30, 90, 170, 260, 410}) {
        QProcess child;
        child.start(VELLUMO_WRITER_CHILD, {target});
        ASSERT_TRUE(child.waitForStarted());
        QThread::msleep(delay);
        child.kill();
        child.waitForFinished();

        const QByteArray now = readAll(target);
        EXPECT_TRUE(now == bytesA || now == bytesB) << "after " << delay << " ms the file is torn";
        // Killed in the instant between naming its temporary file and renaming it over the
        // target, the writer leaves that file behind, whole; no other file may be there.
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : files.filter(QRegularExpression("^\\.vellumo-"))) {
            const QByteArray left = readAll(dir.filePath(name));
            EXPECT_TRUE(left == bytesA || left == bytesB) << "after " << delay << " ms a torn " << name.toStdString() << " is left";
            QFile::remove(dir.filePath(name));
            files.removeOne(name);
        }
        EXPECT_EQ(files, QStringList({"photo.jpg"})) << "after " << delay << " ms";
    }
}

}  // namespace
