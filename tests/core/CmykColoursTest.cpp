// SPDX-License-Identifier: GPL-3.0-or-later
// CMYK and YCCK JPEGs and CMYK TIFFs are read as sRGB converted through their own ICC profile,
// or through the standard press profile when they have none that converts, by every kind of
// read.
#include "support/ColourReference.h"
#include "support/FileContents.h"
#include "core/ColourProfiles.h"
#include "core/FittedPicture.h"
#include "core/PictureIO.h"
#include "core/PictureMetadata.h"
#include "core/PictureReader.h"

#include <QColorSpace>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <tiffio.h>
#include <turbojpeg.h>

namespace {

QString Fixture(const char* name)
{
    return QStringLiteral(VELLUMO_FIXTURES "/formats/") + name;
}

// The standard press profile the reader falls back on, where Debian's libgs-common puts it.
const char kStandardProfile[] = "/usr/share/color/icc/ghostscript/default_cmyk.icc";

// The inks of the fixtures' patches (make-cmyk-jpeg.cpp), four across and two down, each a
// quarter of the picture's width and half its height.
constexpr Inks kPatches[8] = {
    {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}, {0, 0, 0, 255},
    {40, 100, 140, 10}, {150, 120, 100, 200}, {0, 0, 0, 128}, {0, 0, 0, 0},
};

// The place of patch i in a picture of width by height pixels, from the top left.
std::pair<unsigned, unsigned> PatchCentre(int i, unsigned width, unsigned height)
{
    return {width * unsigned(2 * (i % 4) + 1) / 8, height * unsigned(2 * (i / 4) + 1) / 4};
}

// The inks of the patches as the JPEG file holds them, decoded by libjpeg-turbo: stored
// inverted, 255 for no ink, as behind Photoshop's Adobe marker. A YCCK file's conversion rounds
// them by a level here and there.
std::vector<Inks> StoredInks(const QByteArray& jpeg)
{
    const tjhandle decoder = tjInitDecompress();
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    std::vector<unsigned char> pixels;
    if (tjDecompressHeader3(decoder, data, static_cast<unsigned long>(jpeg.size()), &width, &height, &subsampling, &colourspace) == 0) {
        pixels.resize(size_t(width) * size_t(height) * 4);
        if (tjDecompress2(decoder, data, static_cast<unsigned long>(jpeg.size()), pixels.data(), width, 0, height, TJPF_CMYK, 0) != 0)
            pixels.clear();
    }
    tjDestroy(decoder);
    std::vector<Inks> inks;
    for (int i = 0; i < 8 && !pixels.empty(); ++i) {
        const auto [x, y] = PatchCentre(i, unsigned(width), unsigned(height));
        const unsigned char* pixel = pixels.data() + (size_t(y) * size_t(width) + x) * 4;
        inks.push_back({uchar(255 - pixel[0]), uchar(255 - pixel[1]), uchar(255 - pixel[2]), uchar(255 - pixel[3])});
    }
    return inks;
}

// The patches' inks, as they are (0 for no ink), at their places in a picture of 64 x 32.
std::vector<Inks> PatchInks()
{
    return std::vector<Inks>(std::begin(kPatches), std::end(kPatches));
}

// Writes a CMYK TIFF of the patches in strips, with the profile icc (none when empty).
bool WriteCmykTiff(const QString& path, const QByteArray& icc)
{
    constexpr uint32_t kWidth = 64, kHeight = 32;
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_SEPARATED);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 8);
    if (!icc.isEmpty())
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(icc.size()), icc.constData());
    bool bWritten = true;
    std::vector<unsigned char> row(kWidth * 4);
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            const Inks& inks = kPatches[y / 16 * 4 + x / 16];
            std::copy(inks.begin(), inks.end(), row.begin() + x * 4);
        }
        bWritten = bWritten && TIFFWriteScanline(tiff, row.data(), y, 0) == 1;
    }
    TIFFClose(tiff);
    return bWritten;
}

// Full reads, reduced ones (the display copy's), a first look and Resize All's fitted read.
std::vector<std::pair<const char*, std::function<fipImage(const QString&)>>> EveryRead()
{
    return {
        {"full", [](const QString& path) { return ReadPicture(path).img; }},
        {"reduced", [](const QString& path) { return ReadPicture(path, QSize(16, 16)).img; }},
        {"first look", [](const QString& path) { return ReadPicture(path, QSize(16, 16), ReadDetail::firstLook).img; }},
        {"fitted", [](const QString& path) {
             fipImage img;
             EXPECT_TRUE(LoadPictureFitted(img, path, CRect(0, 0, 32, 32)));
             return img;
         }},
    };
}

// The colours of a 24-bit picture of the patches at their centres.
std::vector<int> PatchColours(const fipImage& img)
{
    std::vector<int> colours;
    for (int i = 0; i < 8; ++i) {
        RGBQUAD pixel{};
        const auto [x, y] = PatchCentre(i, img.getWidth(), img.getHeight());
        img.getPixelColor(x, img.getHeight() - 1 - y, &pixel);
        colours.push_back(pixel.rgbRed << 16 | pixel.rgbGreen << 8 | pixel.rgbBlue);
    }
    return colours;
}

// The profiles pictures are converted through, the fixtures' own press profile and the
// standard one, and a folder for pictures made; without the standard profile there is no test.
class CmykColours : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(press.isEmpty());
        if (standard.isEmpty())
            GTEST_SKIP() << "no standard press profile at " << kStandardProfile << " (libgs-common)";
        ASSERT_TRUE(dir.isValid());
    }

    const QByteArray press = ReadJpegMetadata(Contents(Fixture("cmyk-profile.jpg"))).icc;
    const QByteArray standard = Contents(kStandardProfile);
    QTemporaryDir dir;
};

}  // namespace

TEST_F(CmykColours, EveryReadOfAJpegConvertsThroughItsProfileIntoSrgb)
{
    // A CMYK JPEG whose profile is of RGB, or no profile at all, goes through the standard one.
    const auto untaggedWith = [](const QByteArray& icc) {
        PictureMetadata metadata;
        metadata.icc = icc;
        return WithMetadata(Contents(Fixture("cmyk-untagged.jpg")), metadata);
    };
    ASSERT_TRUE(WriteContents(dir.filePath("rgb-profile.jpg"), untaggedWith(QColorSpace(QColorSpace::AdobeRgb).iccProfile())));
    ASSERT_TRUE(WriteContents(dir.filePath("broken-profile.jpg"), untaggedWith("not a profile")));
    const struct Case {
        QString path;
        QByteArray profile;  // the one the picture is converted through
    } cases[] = {
        {Fixture("cmyk-profile.jpg"), press},
        {Fixture("ycck-profile.jpg"), press},  // YCCK (Adobe transform 2)
        {Fixture("cmyk-untagged.jpg"), standard},
        {dir.filePath("rgb-profile.jpg"), standard},
        {dir.filePath("broken-profile.jpg"), standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray before = Contents(c.path);
        const std::vector<Inks> inks = StoredInks(before);
        ASSERT_EQ(inks.size(), 8u);
        for (size_t i = 0; i < inks.size(); ++i) {
            for (int ink = 0; ink < 4; ++ink)
                EXPECT_LE(std::abs(inks[i][ink] - kPatches[i][ink]), 1) << "patch " << i;
        }
        const std::vector<int> expected = LcmsFromCmyk(c.profile, inks);
        fipImage naive;
        naive = FreeImage_Load(FIF_JPEG, QFile::encodeName(c.path).constData(), 0);
        EXPECT_GT(ColourDifference(PatchColours(naive), expected), 30) << "the formula would pass";
        for (const auto& [name, read] : EveryRead()) {
            SCOPED_TRACE(name);
            const fipImage img = read(c.path);
            ASSERT_TRUE(img.isValid());
            EXPECT_EQ(img.getBitsPerPixel(), 24u);
            EXPECT_EQ(FullPictureSize(img), QSize(64, 32));
            EXPECT_LE(ColourDifference(PatchColours(img), expected), 2);
            EXPECT_EQ(MetadataOf(img).icc, SrgbProfile());
        }
        EXPECT_EQ(Contents(c.path), before);
    }
}

TEST(CmykJpeg, ASavedCopyKeepsTheConvertedColoursAndTheSrgbProfile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    fipImage img;
    ASSERT_TRUE(LoadPicture(img, Fixture("cmyk-profile.jpg")));
    const std::vector<int> read = PatchColours(img);
    const QString copy = dir.filePath("copy.jpg");
    JpegOptions options;
    options.nQuality = 100;
    ASSERT_TRUE(WriteJpeg(img, copy, nullptr, options));
    EXPECT_EQ(ReadJpegMetadata(Contents(copy)).icc, SrgbProfile());
    fipImage saved;
    ASSERT_TRUE(LoadPicture(saved, copy));
    EXPECT_LE(ColourDifference(PatchColours(saved), read), 2);
}

TEST_F(CmykColours, EveryReadOfATiffConvertsThroughItsProfileIntoSrgb)
{
    const struct Case {
        const char* name;
        QByteArray embedded;
        QByteArray profile;  // the one the picture is converted through
    } cases[] = {
        {"press.tif", press, press},
        {"untagged.tif", {}, standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(WriteCmykTiff(path, c.embedded));
        const std::vector<int> expected = LcmsFromCmyk(c.profile, PatchInks());
        fipImage naive;
        naive = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
        naive.convertTo24Bits();
        EXPECT_GT(ColourDifference(PatchColours(naive), expected), 30) << "the formula would pass";
        for (const auto& [name, read] : EveryRead()) {
            SCOPED_TRACE(name);
            const fipImage img = read(path);
            ASSERT_TRUE(img.isValid());
            EXPECT_LE(ColourDifference(PatchColours(img), expected), 2);
            EXPECT_EQ(MetadataOf(img).icc, SrgbProfile());
        }
    }
}
