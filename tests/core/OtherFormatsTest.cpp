// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures stored as HEIC, PNG, TIFF and WebP, read through the one loader.
#include "support/FileContents.h"
#include "support/PngChunks.h"
#include "support/StoredMetadata.h"
#include "core/FittedPicture.h"
#include "core/PictureFormats.h"
#include "core/PictureIO.h"
#include "core/PictureMetadata.h"

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pngchunks::Crc32;
using pngchunks::PutBigEndian32;

namespace {

QString Fixture(const char* name)
{
    return QStringLiteral(VELLUMO_FIXTURES "/formats/") + name;
}

// The colour at x, y from the top left of a 24-bit picture.
struct Rgb {
    int r, g, b;
};
Rgb PixelAt(const fipImage& img, unsigned x, unsigned y)
{
    const BYTE* pixel = img.getScanLine(img.getHeight() - 1 - y) + 3 * x;
    return {pixel[FI_RGBA_RED], pixel[FI_RGBA_GREEN], pixel[FI_RGBA_BLUE]};
}
bool IsYellow(Rgb c) { return c.r > 200 && c.g > 200 && c.b < 80; }
bool IsWhite(Rgb c) { return c.r > 245 && c.g > 245 && c.b > 245; }

// Which corner of the picture as shown holds the yellow block of the fixtures: "TL", "TR",
// "BL", "BR", or "" when none does.
std::string YellowCorner(const fipImage& img)
{
    const unsigned right = img.getWidth() - 3;
    const unsigned bottom = img.getHeight() - 3;
    std::string corners;
    for (const auto& [name, x, y] : {std::tuple{"TL", 2u, 2u}, {"TR", right, 2u}, {"BL", 2u, bottom}, {"BR", right, bottom}})
        if (IsYellow(PixelAt(img, x, y)))
            corners += name;
    return corners;
}

// The fixture with its header changed to claim width by height pixels.
QByteArray PngClaiming(std::uint32_t width, std::uint32_t height)
{
    QByteArray png = Contents(Fixture("alpha.png"));
    PutBigEndian32(png, 16, width);  // IHDR's data starts at 16, after signature, length and type
    PutBigEndian32(png, 20, height);
    PutBigEndian32(png, 29, Crc32(png.mid(12, 17)));
    return png;
}

QByteArray HeicClaiming(std::uint32_t width, std::uint32_t height)
{
    QByteArray heic = Contents(Fixture("rotated.heic"));
    // Every image's spatial extent: version, flags, width, height.
    for (qsizetype ispe = heic.indexOf("ispe"); ispe >= 0; ispe = heic.indexOf("ispe", ispe + 4)) {
        PutBigEndian32(heic, ispe + 8, width);
        PutBigEndian32(heic, ispe + 12, height);
    }
    return heic;
}

QByteArray WebpClaiming(std::uint32_t width, std::uint32_t height)
{
    QByteArray webp = Contents(Fixture("exif6.webp"));
    const qsizetype vp8x = webp.indexOf("VP8X");  // canvas width and height less one, 24 bits each
    for (int i = 0; i < 3; ++i) {
        webp[vp8x + 12 + i] = char((width - 1) >> (8 * i));
        webp[vp8x + 15 + i] = char((height - 1) >> (8 * i));
    }
    return webp;
}

QByteArray TiffClaiming(std::uint32_t width, std::uint32_t height)
{
    QByteArray tiff = Contents(Fixture("cmyk.tif"));
    const auto read16 = [&](qsizetype at) { return std::uint16_t(std::uint8_t(tiff[at]) | std::uint8_t(tiff[at + 1]) << 8); };
    const auto write16 = [&](qsizetype at, std::uint16_t value) { tiff[at] = char(value); tiff[at + 1] = char(value >> 8); };
    EXPECT_TRUE(tiff.startsWith("II"));
    const qsizetype ifd = std::uint8_t(tiff[4]) | std::uint8_t(tiff[5]) << 8 | std::uint8_t(tiff[6]) << 16;
    for (qsizetype entry = ifd + 2; entry < ifd + 2 + 12 * read16(ifd); entry += 12) {
        if (read16(entry) == 256)  // ImageWidth, a short here
            write16(entry + 8, std::uint16_t(width));
        if (read16(entry) == 257)  // ImageLength
            write16(entry + 8, std::uint16_t(height));
    }
    return tiff;
}

// The fixture with the grid of its picture read a byte further on: the grid then asks for a
// canvas of 16384 x 12288 pixels, within the pixel limit but far beyond the 64 x 48 declared.
QByteArray HeicWithGridMoved()
{
    QByteArray heic = Contents(Fixture("rotated.heic"));
    EXPECT_EQ(heic.mid(148, 1), QByteArray(1, '\0'));  // the base offset of the grid's data, in iloc
    heic[148] = 1;
    return heic;
}

// The fixture with its grid declared and put together on a canvas of the given sizes; its one
// tile is 64 x 64.
QByteArray HeicGrid(std::uint32_t declaredWidth, std::uint32_t declaredHeight, std::uint16_t canvasWidth, std::uint16_t canvasHeight)
{
    QByteArray heic = Contents(Fixture("rotated.heic"));
    const qsizetype gridIspe = heic.indexOf("ispe", heic.indexOf("ispe") + 4);  // the tile's comes first
    PutBigEndian32(heic, gridIspe + 8, declaredWidth);
    PutBigEndian32(heic, gridIspe + 12, declaredHeight);
    const qsizetype grid = heic.indexOf("idat") + 4;  // version, flags, rows, columns, then 16-bit width and height
    PutBigEndian32(heic, grid + 4, std::uint32_t(canvasWidth) << 16 | canvasHeight);
    return heic;
}

// The gridless fixture, coded at 1280 x 960, declaring 2000 x 64 pixels: within every side
// limit, but a coded picture of many times the pixels declared.
QByteArray HeicCodedBeyondDeclared()
{
    QByteArray heic = Contents(Fixture("plain.heic"));
    const qsizetype ispe = heic.indexOf("ispe");
    PutBigEndian32(heic, ispe + 8, 2000);
    PutBigEndian32(heic, ispe + 12, 64);
    return heic;
}

// Expects the picture at path to be read as Qt's reader shows it on white (within a level, for
// rounding), with the same colour profile.
void ExpectReadAsQtShowsIt(const QString& path)
{
    QImage expected;
    ASSERT_TRUE(expected.load(path));
    const QByteArray icc = expected.colorSpace().iccProfile();
    expected = expected.convertToFormat(QImage::Format_ARGB32);
    fipImage img;
    ASSERT_TRUE(LoadPicture(img, path));
    ASSERT_EQ(QSize(int(img.getWidth()), int(img.getHeight())), expected.size());
    int nWorst = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const auto onWhite = [&](int value) { return (value * qAlpha(want) + 255 * (255 - qAlpha(want)) + 127) / 255; };
            const Rgb got = PixelAt(img, unsigned(x), unsigned(y));
            nWorst = std::max({nWorst, std::abs(got.r - onWhite(qRed(want))), std::abs(got.g - onWhite(qGreen(want))),
                               std::abs(got.b - onWhite(qBlue(want)))});
        }
    }
    EXPECT_LE(nWorst, 1);
    EXPECT_EQ(MetadataOf(img).icc, icc);
}

}  // namespace

TEST(OtherFormats, TheNameTellsTheFormatAndTheCopysName)
{
    struct Case {
        const char* name;
        PictureFormat format;
        const char* copy;
    } const cases[] = {
        {"IMG_1234.HEIC", PictureFormat::heif, "IMG_1234.jpg"},
        {"a.b.heif", PictureFormat::heif, "a.b.jpg"},
        {"scan.Png", PictureFormat::png, "scan.jpg"},
        {"scan.tif", PictureFormat::tiff, "scan.jpg"},
        {"scan.TIFF", PictureFormat::tiff, "scan.jpg"},
        {"web.webp", PictureFormat::webp, "web.jpg"},
        {"IMG_1.JPG", PictureFormat::jpeg, "IMG_1.JPG"},
        {"IMG_1.jpeg", PictureFormat::jpeg, "IMG_1.jpeg"},
        {"/photos.png/readme", PictureFormat::jpeg, "/photos.png/readme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatOfName(c.name), c.format);
        EXPECT_EQ(CopyName(c.name), c.copy);
    }
}

TEST(OtherFormats, PicturesAreShownUprightIn24BitColour)
{
    struct Case {
        const char* name;
        unsigned width, height;
        const char* yellowCorner;
        unsigned reduction;  // how much smaller a read covering 16 x 16 decodes it
    } const cases[] = {
        {"rotated.heic", 48, 64, "TR", 1},  // turned by its rotation property, not again by its Exif
        {"plain.heic", 1280, 960, "TL", 1},
        {"exif6.png", 48, 64, "TR", 1},
        {"exif6.webp", 48, 64, "TR", 4},
        {"lossless.webp", 64, 48, "TL", 4},
        {"cmyk.tif", 64, 48, "TL", 1},
        {"palette.png", 64, 48, "TL", 1},
        {"deep.png", 64, 48, "TL", 1},
        {"alpha.png", 64, 48, "TL", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool reduced : {false, true}) {
            fipImage img;
            ASSERT_TRUE(reduced ? LoadPictureReduced(img, Fixture(c.name), 16, 16) : LoadPicture(img, Fixture(c.name)));
            const unsigned reduction = reduced ? c.reduction : 1;
            EXPECT_EQ(img.getWidth(), c.width / reduction);
            EXPECT_EQ(img.getHeight(), c.height / reduction);
            EXPECT_EQ(FullPictureSize(img), QSize(int(c.width), int(c.height)));
            EXPECT_EQ(img.getBitsPerPixel(), 24u);
            EXPECT_EQ(YellowCorner(img), c.yellowCorner);
        }
    }
}

TEST(OtherFormats, TransparentPartsBecomeWhite)
{
    fipImage img;
    ASSERT_TRUE(LoadPicture(img, Fixture("alpha.png")));
    EXPECT_TRUE(IsWhite(PixelAt(img, 40, 30)));
    EXPECT_TRUE(IsWhite(PixelAt(img, 63, 47)));
    EXPECT_FALSE(IsWhite(PixelAt(img, 20, 30)));
}

TEST(OtherFormats, EveryKindOfPngTiffAndWebpReadsAsQtsReaderShowsIt)
{
    // Each kind of PNG, TIFF and WebP Qt writes, with partial transparency and colour spaces, against
    // the picture Qt's own reader gives, put on white.
    QImage colours(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < colours.height(); ++y) {
        for (int x = 0; x < colours.width(); ++x)
            colours.setPixel(x, y, qRgba(x * 6, y * 8, 255 - x * 6, std::min(255, 40 + x * 7 + y)));
    }
    QImage p3 = colours.convertToFormat(QImage::Format_RGB888);
    p3.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    QImage srgb = colours.convertToFormat(QImage::Format_RGB32);
    srgb.setColorSpace(QColorSpace(QColorSpace::SRgb));
    const struct Case {
        const char* name;
        QImage image;
    } cases[] = {
        {"rgba", colours},
        {"rgb", colours.convertToFormat(QImage::Format_RGB888)},
        {"rgba16", colours.convertToFormat(QImage::Format_RGBA64)},
        {"grey", colours.convertToFormat(QImage::Format_Grayscale8)},
        {"grey16", colours.convertToFormat(QImage::Format_Grayscale16)},
        {"palette", colours.convertToFormat(QImage::Format_Indexed8)},
        {"mono", colours.convertToFormat(QImage::Format_Mono)},
        {"p3", p3},
        {"srgb", srgb},
    };
    QTemporaryDir dir;
    for (const char* format : {"png", "tif", "webp"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << "." << format);
            const QString path = dir.filePath(QString::fromLatin1(c.name) + "." + format);
            ASSERT_TRUE(c.image.save(path, format));
            ExpectReadAsQtShowsIt(path);
        }
    }
    // A CMYK TIFF goes through a press profile, unlike Qt's reader (CmykTiff).
    for (const char* name : {"interlaced.png", "rgb.tif", "pages.tif", "lossless.webp"}) {
        SCOPED_TRACE(name);
        ExpectReadAsQtShowsIt(Fixture(name));
    }
}

TEST(OtherFormats, ExifAndXmpGoIntoTheJpegWrittenFromThem)
{
    QTemporaryDir dir;
    for (const char* name : {"exif6.png", "exif6.webp", "rotated.heic"}) {
        SCOPED_TRACE(name);
        fipImage img;
        ASSERT_TRUE(LoadPicture(img, Fixture(name)));
        const QString copy = dir.filePath("copy.jpg");
        ASSERT_TRUE(WriteJpeg(img, copy));
        EXPECT_EQ(StoredMetadataValue(copy, "Exif.Image.Model"), "Fixture Camera");
        EXPECT_EQ(StoredMetadataValue(copy, "Exif.Image.Orientation"), "1");
        fipImage written;
        ASSERT_TRUE(LoadPicture(written, copy));
        EXPECT_EQ(written.getWidth(), 48u);
        EXPECT_EQ(YellowCorner(written), "TR");
    }
    fipImage img;
    ASSERT_TRUE(LoadPicture(img, Fixture("exif6.png")));
    ASSERT_TRUE(WriteJpeg(img, dir.filePath("titled.jpg")));
    EXPECT_EQ(StoredMetadataValue(dir.filePath("titled.jpg"), "Xmp.dc.title"), "lang=\"x-default\" Beach");
}

TEST(OtherFormats, DamagedFilesAreRefused)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray contents;
    } const cases[] = {
        {"half.heic", Contents(Fixture("rotated.heic")).left(Contents(Fixture("rotated.heic")).size() / 2)},
        {"half.png", Contents(Fixture("exif6.png")).left(Contents(Fixture("exif6.png")).size() - 60)},
        {"half.tif", Contents(Fixture("cmyk.tif")).left(Contents(Fixture("cmyk.tif")).size() / 2)},
        {"half.webp", Contents(Fixture("exif6.webp")).left(Contents(Fixture("exif6.webp")).size() / 2)},
        {"empty.png", QByteArray()},
        {"grid.heic", HeicWithGridMoved()},
        {"canvas.heic", HeicGrid(10000, 64, 4000, 4000)},  // within every side limit, 25 times the pixels declared
        {"tiles.heic", HeicGrid(1000, 1000, 1000, 1000)},  // more than its one tile covers
        {"coded.heic", HeicCodedBeyondDeclared()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(WriteContents(path, c.contents));
        fipImage img = fipImage(FIT_BITMAP, 8, 8, 24);
        EXPECT_FALSE(LoadPicture(img, path));
        EXPECT_FALSE(img.isValid());
    }
}

TEST(OtherFormats, HeaderClaimingTooManyPixelsIsRefused)
{
    QTemporaryDir dir;
    using Claiming = QByteArray (*)(std::uint32_t, std::uint32_t);
    struct Case {
        const char* name;
        Claiming claiming;
    } const cases[] = {
        {"huge.png", PngClaiming},
        {"huge.heic", HeicClaiming},
        {"huge.webp", WebpClaiming},
        {"huge.tif", TiffClaiming},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        // The header rewritten with the size it has reads as before, so the size is where it is changed.
        ASSERT_TRUE(WriteContents(path, c.claiming(64, 48)));
        fipImage img;
        EXPECT_TRUE(LoadPicture(img, path));
        ASSERT_TRUE(WriteContents(path, c.claiming(60000, 60000)));
        EXPECT_FALSE(LoadPicture(img, path));
        EXPECT_FALSE(img.isValid());
    }
}
