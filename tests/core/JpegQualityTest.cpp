// SPDX-License-Identifier: GPL-3.0-or-later
// The quality and subsampling read back from a JPEG's tables and frame header.
#include "support/FileContents.h"
#include "support/MadePictures.h"
#include "core/JpegQuality.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

}  // namespace

// The comparison is exact in both fields, so neighbouring qualities such as 99 and 100 must still
// be told apart.
TEST(JpegQuality, ReadsBackTheQualityAndSubsamplingAFileWasSavedWith)
{
    QTemporaryDir dir;
    const struct Case {
        int quality;
        int subsampling;
    } cases[] = {
        {40, JPEG_SUBSAMPLING_420}, {75, JPEG_SUBSAMPLING_422}, {96, JPEG_SUBSAMPLING_444},
        {100, JPEG_SUBSAMPLING_411}, {10, JPEG_SUBSAMPLING_420}, {99, JPEG_SUBSAMPLING_420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        const QString path = dir.filePath("q.jpg");
        // Both settings travel in one int: the subsampling flags lie above the bits that hold the
        // quality, so OR keeps each intact.
        ASSERT_TRUE(madepictures::WriteJpegWith(path, 40, 32, c.quality | c.subsampling));
        EXPECT_EQ(ReadJpegEncoding(Contents(path)), (JpegEncoding{c.quality, c.subsampling}));
    }
    // A grey picture has no subsampling to keep.
    fipImage grey = madepictures::Gradient(40, 32);
    grey.convertToGrayscale();
    const QString path = dir.filePath("grey.jpg");
    ASSERT_TRUE(grey.save(FIF_JPEG, QFile::encodeName(path).constData(), 85));
    EXPECT_EQ(ReadJpegEncoding(Contents(path)), (JpegEncoding{85, 0}));
}

TEST(JpegQuality, DamagedOrForeignFilesHaveNoEstimate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("q.jpg");
    ASSERT_TRUE(madepictures::WriteJpegWith(path, 40, 32, 80));
    const QByteArray good = Contents(path);
    const qsizetype dqt = good.indexOf(QByteArray("\xFF\xDB", 2));
    // A missing marker gives -1, which would misplace both offsets below; a real one follows the
    // start-of-image marker, so it is past 0.
    ASSERT_GT(dqt, 0);
    QByteArray badTable = good;
    // Two marker bytes and two length bytes come first, so offset 4 holds the table number in its
    // low four bits; JPEG allows 0 to 3.
    badTable[dqt + 4] = char(0x27);  // table number 7
    // The cut at dqt + 20 leaves 15 of the first table's 64 values.
    for (const QByteArray& data : {QByteArray("not a picture"), good.left(dqt + 20), badTable})
        EXPECT_EQ(ReadJpegEncoding(data), JpegEncoding{});
}
