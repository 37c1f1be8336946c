// SPDX-License-Identifier: GPL-3.0-or-later
// Quarter turns of PNG and TIFF files, rewritten in their own format without loss.
#include "support/FileContents.h"
#include "support/PngChunks.h"
#include "core/StoredPictureReader.h"
#include "core/PngTiffTurn.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

QByteArray Fixture(const char* name)
{
    return Contents(QStringLiteral(VELLUMO_FIXTURES "/formats/") + name);
}

QImage Stored(const QByteArray& file, PictureFormat format)
{
    QImage image;
    EXPECT_TRUE(ReadStoredPicture(file, format, image));
    return image;
}

// Whether turned holds the pixels of image turned by a quarter, at full precision: the pixel
// at x, y of a left turn comes from image's x = width - 1 - y, y = x; of a right turn from
// x = y, y = height - 1 - x.
bool IsQuarterTurnOf(const QImage& turned, const QImage& image, bool bLeft)
{
    if (turned.width() != image.height() || turned.height() != image.width())
        return false;
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            const QPoint from = bLeft ? QPoint(image.width() - 1 - y, x) : QPoint(y, image.height() - 1 - x);
            if (turned.pixelColor(x, y).rgba64() != image.pixelColor(from).rgba64())
                return false;
        }
    }
    return true;
}

int Occurrences(const QByteArray& data, const char* what)
{
    int count = 0;
    for (qsizetype at = data.indexOf(what); at >= 0; at = data.indexOf(what, at + 1))
        ++count;
    return count;
}

}  // namespace

TEST(PngTiffTurn, TheFilesOwnPixelsAreTurnedAtTheirOwnDepthWithTheirAlphaAndPalette)
{
    for (const auto& [name, format] : {std::pair{"alpha.png", PictureFormat::png}, {"palette.png", PictureFormat::png},
                                       {"deep.png", PictureFormat::png}, {"rgb.tif", PictureFormat::tiff}}) {
        SCOPED_TRACE(name);
        const QByteArray file = Fixture(name);
        const QImage before = Stored(file, format);
        for (const bool bLeft : {true, false}) {
            QString problem;
            const QByteArray turned = TurnPngOrTiff(file, format, {bLeft}, &problem);
            ASSERT_FALSE(turned.isEmpty()) << problem.toStdString();
            const QImage after = Stored(turned, format);
            EXPECT_EQ(after.format(), before.format());
            EXPECT_TRUE(IsQuarterTurnOf(after, before, bLeft));
        }
    }
}

TEST(PngTiffTurn, TheExifOrientationIsAppliedAndResetAndTheMetadataKeptOnce)
{
    // Stored 64 x 48 with orientation 6 (shown turned right): a turn to the left stores the
    // picture as shown before, turned left, which is the stored picture itself.
    const QByteArray file = Fixture("exif6.png");
    QString problem;
    const QByteArray turned = TurnPngOrTiff(file, PictureFormat::png, {true}, &problem);
    ASSERT_FALSE(turned.isEmpty()) << problem.toStdString();
    const QImage before = Stored(file, PictureFormat::png);
    const QImage after = Stored(turned, PictureFormat::png);
    EXPECT_EQ(after.convertToFormat(QImage::Format_RGBA64), before.convertToFormat(QImage::Format_RGBA64));

    const PictureMetadata metadata = ReadStoredMetadata(turned);
    EXPECT_EQ(ExifOrientation(metadata), 1);
    EXPECT_TRUE(metadata.exif.contains("Fixture Camera"));
    EXPECT_TRUE(metadata.xmp.contains("Beach"));
    // No stale copy beside the new one, which Exiv2 writes compressed, as a text chunk.
    EXPECT_EQ(Occurrences(turned, "eXIf") + Occurrences(turned, "Raw profile type exif"), 1);
    EXPECT_EQ(Occurrences(turned, "Beach"), 1);
}

TEST(PngTiffTurn, FilesThatCannotBeWrittenAgainWithoutLossAreRefused)
{
    QByteArray truncated = Fixture("rgb.tif");
    truncated.truncate(truncated.size() / 2);
    for (const auto& [name, file, format, problem] :
         {std::tuple{"CMYK", Fixture("cmyk.tif"), PictureFormat::tiff, "such as CMYK"},
          {"two pages", Fixture("pages.tif"), PictureFormat::tiff, "holds 2 pictures"},
          {"truncated", truncated, PictureFormat::tiff, "cannot be read"},
          {"misnamed", Fixture("lossless.webp"), PictureFormat::png, "cannot be read"},
          {"WebP", Fixture("lossless.webp"), PictureFormat::webp, "cannot be read"},
          {"compressed comments", pngchunks::WithChunks(Fixture("exif6.png"), pngchunks::CompressedText("Comment", "left out")),
           PictureFormat::png, "The file's text is more, or more compressed, than a turn keeps, so it cannot be written again."}}) {
        SCOPED_TRACE(name);
        QString reason;
        EXPECT_TRUE(TurnPngOrTiff(file, format, {true}, &reason).isEmpty());
        EXPECT_TRUE(reason.contains(problem)) << reason.toStdString();
    }
}

TEST(PngTiffTurn, WhatATurnWouldDropOrCannotReadIsRefusedWithItsReason)
{
    const QByteArray png = Fixture("alpha.png");
    const struct {
        const char* what;
        QByteArray file;
        QString problem;
    } cases[] = {
        {"animated", pngchunks::Animated(png, 2000), "The file is an animated PNG; a turn would keep only its first picture."},
        // As some converters write Exif into PNG files; this one is cut short.
        {"unreadable raw profile",
         pngchunks::AfterHeader(png, pngchunks::Chunk("tEXt", QByteArray("Raw profile type exif\0\nexif\n  10\n0102030405\n", 44))),
         "The file's text (Raw profile type exif) holds metadata that cannot be read, so it cannot be written again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(Stored(c.file, PictureFormat::png).isNull());
        QString problem;
        EXPECT_TRUE(TurnPngOrTiff(c.file, PictureFormat::png, {true}, &problem).isEmpty());
        EXPECT_EQ(problem, c.problem) << qPrintable(problem);
    }
}
