// A writer killed while it replaces a picture leaves either the old file or the new one,
// whole, and no temporary file beside it.
#include "core/PictureIO.h"
#include "support/MadePictures.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"photo.jpg"}))
            << "after " << delay << " ms";
    }
}

}  // namespace
