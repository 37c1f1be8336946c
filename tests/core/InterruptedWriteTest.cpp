// A writer killed while it replaces a picture leaves either the old file or the new one,
// whole, and no temporary file beside it.
#include "core/PictureIO.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const char* const kChildTarget = "VELLUMO_WRITER_CHILD_TARGET";

// A picture big enough that writing it takes a while; the shade tells two versions apart.
fipImage makePicture(BYTE shade)
{
    fipImage img(FIT_BITMAP, 3000, 2000, 24);
    RGBQUAD colour{shade, static_cast<BYTE>(255 - shade), 128, 0};
    for (unsigned y = 0; y < img.getHeight(); y += 7)
        for (unsigned x = 0; x < img.getWidth(); ++x)
            img.setPixelColor(x, y, &colour);
    return img;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs only as the child process of the test below: replaces the target over and over,
// alternating two versions, until it is killed.
TEST(InterruptedWrite, ChildWriter)
{
    const QString target = qEnvironmentVariable(kChildTarget);
    if (target.isEmpty())
        GTEST_SKIP() << "runs only as the writer child of InterruptedWrite.KilledWriterLeavesAWholeFile";
    fipImage versions[] = {makePicture(40), makePicture(220)};
    for (unsigned n = 0;; ++n)
        WriteJpeg(versions[n % 2], target);
}

TEST(InterruptedWrite, KilledWriterLeavesAWholeFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("photo.jpg");
    fipImage versionA = makePicture(40);
    fipImage versionB = makePicture(220);
    ASSERT_TRUE(WriteJpeg(versionB, dir.filePath("b.jpg")));
    ASSERT_TRUE(WriteJpeg(versionA, target));
    const QByteArray bytesA = readAll(target);
    const QByteArray bytesB = readAll(dir.filePath("b.jpg"));
    ASSERT_NE(bytesA, bytesB);
    QFile::remove(dir.filePath("b.jpg"));

    for (int delay : {30, 90, 170, 260, 410}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildTarget, target);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=InterruptedWrite.ChildWriter"});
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
