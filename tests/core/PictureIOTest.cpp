// SPDX-License-Identifier: GPL-3.0-or-later
// The one loader and the one JPEG writer.
#include "support/FileContents.h"
#include "support/MadePictures.h"
#include "support/StoredMetadata.h"
#include "support/SpecialFiles.h"
#include "support/TestData.h"
#include "core/PictureIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ctime>
#include <exiv2/exiv2.hpp>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Mean absolute difference per channel of two pictures of the same size, compared as
// 16 x 16 thumbnails so that encoder noise does not count.
double Difference(fipImage a, fipImage b)
{
    for (fipImage* img : {&a, &b}) {
        img->convertTo24Bits();
        img->rescale(16, 16, FILTER_BOX);
    }
    double sum = 0;
    for (unsigned y = 0; y < 16; ++y) {
        const BYTE* la = a.getScanLine(y);
        const BYTE* lb = b.getScanLine(y);
        for (unsigned i = 0; i < 3 * 16; ++i)
            sum += std::abs(la[i] - lb[i]);
    }
    return sum / (3.0 * 16 * 16);
}

// Whether img shows the reference the right way round: much closer to it than its mirror
// images are.
bool ShowsUpright(const fipImage& img, const fipImage& reference)
{
    fipImage mirrored = img;
    mirrored.flipHorizontal();
    fipImage upsideDown = img;
    upsideDown.flipVertical();
    const double wrong = std::min(Difference(mirrored, reference), Difference(upsideDown, reference));
    return Difference(img, reference) < wrong / 2;
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Which corner of the stored picture (a gradient: red grows to the right, green to the top)
// the pixel at x, y from the top left of img comes from: "TL", "TR", "BL" or "BR".
std::string StoredCorner(const fipImage& img, unsigned x, unsigned y)
{
    const BYTE* pixel = img.getScanLine(img.getHeight() - 1 - y) + 3 * x;
    return std::string(pixel[FI_RGBA_GREEN] > 128 ? "T" : "B") + (pixel[FI_RGBA_RED] > 128 ? "R" : "L");
}

}  // namespace

TEST(PictureIO, EveryExifOrientationLoadsUpright)
{
    // The same picture stored with each orientation value (0: no tag at all).
    for (const QString prefix : {"orientation/Landscape_", "orientation/Portrait_"}) {
        fipImage reference;
        ASSERT_TRUE(LoadPicture(reference, testdata::photo(prefix + "1.jpg")));
        for (int n = 0; n <= 8; ++n) {
            const QString path = testdata::photo(prefix + QString::number(n) + ".jpg");
            if (!QFile::exists(path))
                continue;  // the portrait set is kept only in part
            SCOPED_TRACE(path.toStdString());
            fipImage img;
            ASSERT_TRUE(LoadPicture(img, path));
            ASSERT_EQ(img.getWidth(), reference.getWidth());
            ASSERT_EQ(img.getHeight(), reference.getHeight());
            EXPECT_TRUE(ShowsUpright(img, reference));
        }
    }
}

TEST(PictureIO, TurnsAndFlipsAsTheExifOrientationSays)
{
    QTemporaryDir dir;
    struct Case {
        int orientation;
        const char* topLeft;   // the stored corner that ends up top left ...
        const char* topRight;  // ... and top right
    } const cases[] = {
        {1, "TL", "TR"}, {2, "TR", "TL"}, {3, "BR", "BL"}, {4, "BL", "BR"}, {5, "TL", "BL"},
        {6, "BL", "TL"}, {7, "BR", "TR"}, {8, "TR", "BR"},
        {0, "TL", "TR"}, {9, "TL", "TR"},  // not an orientation: as stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QString path = dir.filePath(QString("o%1.jpg").arg(c.orientation));
        ASSERT_TRUE(madepictures::WriteJpeg(path, 64, 48));
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->exifData()["Exif.Image.Orientation"] = static_cast<uint16_t>(c.orientation);
        image->writeMetadata();
        const bool bTurned = c.orientation >= 5 && c.orientation <= 8;
        fipImage full;
        fipImage quarter;  // a reduced decode is turned the same way
        ASSERT_TRUE(LoadPicture(full, path));
        ASSERT_TRUE(LoadPictureReduced(quarter, path, 16, 16));
        for (fipImage* img : {&full, &quarter}) {
            const unsigned scale = img == &full ? 1 : 4;
            EXPECT_EQ(img->getWidth(), (bTurned ? 48u : 64u) / scale);
            EXPECT_EQ(img->getHeight(), (bTurned ? 64u : 48u) / scale);
            EXPECT_EQ(StoredCorner(*img, 1, 1), c.topLeft);
            EXPECT_EQ(StoredCorner(*img, img->getWidth() - 2, 1), c.topRight);
        }
    }
}

TEST(PictureIO, MalformedExifNeverReachesTheImageLibrary)
{
    // A file found by fuzzing: its Exif directory claims 16389 entries, and the library's own
    // Exif parser crashes on it. Its pixels read, and it is written with whatever Exif was sound.
    const QString path = VELLUMO_FIXTURES "/malformed-exif.jpg";
    ASSERT_EQ(QFileInfo(path).size(), 752);
    fipImage img;
    ASSERT_TRUE(LoadPicture(img, path));
    EXPECT_EQ(img.getWidth(), 450u);
    EXPECT_EQ(img.getHeight(), 600u);
    fipImage reduced;
    ASSERT_TRUE(LoadPictureReduced(reduced, path, 100, 100));
    EXPECT_EQ(reduced.getWidth(), 113u);
    QTemporaryDir dir;
    const QString target = dir.filePath("out.jpg");
    ASSERT_TRUE(WriteJpeg(img, target));
    fipImage back;
    ASSERT_TRUE(LoadPicture(back, target));
    EXPECT_EQ(back.getWidth(), 450u);
    const QString orientation = StoredMetadataValue(target, "Exif.Image.Orientation");
    EXPECT_TRUE(orientation.isEmpty() || orientation == "1") << orientation.toStdString();
}

TEST(PictureIO, RefusesAJpegWhoseSegmentsEndBeforeItsImageData)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.jpg");
    ASSERT_TRUE(madepictures::WriteJpeg(plain, 64, 48));
    const QByteArray data = Contents(plain);
    const qsizetype sos = data.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(sos, 0);
    QByteArray overlong = data;  // an Exif segment claiming more bytes than the file holds
    overlong.insert(2, QByteArray("\xFF\xE1\xFF\xF0" "Exif\0\0", 10));
    const struct Case {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"cut in a segment", data.left(sos / 2)},
        {"cut before the image data", data.left(sos)},
        {"segment past the end", overlong},
        {"ends at once", data.left(2) + QByteArray("\xFF\xD9", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("cut.jpg");
        ASSERT_TRUE(WriteContents(path, c.data));
        fipImage img;
        EXPECT_FALSE(LoadPicture(img, path));
        EXPECT_FALSE(LoadPictureReduced(img, path, 16, 16));
    }
}

TEST(PictureIO, RefusesFilesItCannotReadAndEmptiesThePicture)
{
    QTemporaryDir dir;
    QFile text(dir.filePath("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();
    QFile(dir.filePath("empty.jpg")).open(QIODevice::WriteOnly);
    // Pictures of formats no reader here reads are not read, though the library reads them.
    fipImage other = madepictures::Gradient(8, 8);
    ASSERT_TRUE(other.save(FIF_BMP, QFile::encodeName(dir.filePath("bmp.jpg")).constData()));
    for (const QString& path : {dir.filePath("missing.jpg"), dir.filePath("notes.jpg"), dir.filePath("empty.jpg"),
                                dir.path(), testdata::photo("codec/monkey12.jpg"), dir.filePath("bmp.jpg")}) {
        SCOPED_TRACE(path.toStdString());
        fipImage img = madepictures::Gradient(8, 8);
        EXPECT_FALSE(LoadPicture(img, path));
        EXPECT_FALSE(img.isValid());
        img = madepictures::Gradient(8, 8);
        EXPECT_FALSE(LoadPictureReduced(img, path, 4, 4));
        EXPECT_FALSE(img.isValid());
    }
}

TEST(PictureIO, RefusesPicturesOverThePixelLimitFromTheHeader)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        unsigned width, height;
    } const cases[] = {
        {"square.jpg", 60000, 60000},
        {"area.jpg", 20000, 12501},  // just over 250 megapixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(madepictures::WriteJpegClaiming(path, c.width, c.height));
        fipImage img;
        EXPECT_FALSE(LoadPicture(img, path));
        EXPECT_FALSE(img.isValid());
        EXPECT_FALSE(LoadPictureReduced(img, path, 100, 100));
    }
}

TEST(PictureIO, ReadsOnlyRegularFilesAndNeverBlocks)
{
    QTemporaryDir dir;
    bool ok = false;
    FifoWatchdog watchdog(specialfiles::MakeSpecialFiles(dir.path(), &ok));
    ASSERT_TRUE(ok);
    for (const char* name : {"a.jpg", "zero.jpg", "gone.jpg", "loop.jpg"}) {
        fipImage img;
        EXPECT_FALSE(LoadPicture(img, dir.filePath(name))) << name;
        EXPECT_FALSE(LoadPictureReduced(img, dir.filePath(name), 100, 100)) << name;
    }
    EXPECT_FALSE(watchdog.Fired()) << "the loader blocked opening a FIFO";
}

// Files whose decoding would cost far more than their size: each is refused from its markers
// before anything is decoded, in well under 100 ms of processor time (a decoder took minutes
// and gigabytes on such files).
TEST(PictureIO, RefusesFilesThatWouldCostFarMoreThanTheirSize)
{
    QTemporaryDir dir;
    const QString sparse = dir.filePath("sparse.jpg");
    ASSERT_TRUE(madepictures::WriteJpeg(sparse, 64, 64));
    if (!QFile(sparse).resize(100LL << 30))
        GTEST_SKIP() << "no sparse files here";
    const QString scans = dir.filePath("scans.jpg");
    ASSERT_TRUE(madepictures::WriteJpegWithScans(scans, 2048, 2048, 20000));
    const QString claiming = dir.filePath("claiming.jpg");
    ASSERT_TRUE(madepictures::WriteJpegClaiming(claiming, 16000, 15600));

    for (const QString& path : {sparse, scans, claiming}) {
        SCOPED_TRACE(path.toStdString());
        const std::clock_t start = std::clock();
        fipImage img;
        EXPECT_FALSE(LoadPicture(img, path));
        EXPECT_FALSE(LoadPictureReduced(img, path, 600, 400));
        EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 0.1);
    }
}

TEST(PictureIO, StillReadsProgressiveFilesAndPhotosCutSomewhatShort)
{
    QTemporaryDir dir;
    const QString progressive = dir.filePath("progressive.jpg");
    ASSERT_TRUE(madepictures::WriteJpegWithScans(progressive, 2048, 2048, 10));
    const QByteArray photo = Contents(testdata::photo("orientation/Landscape_1.jpg"));
    const QString cut = dir.filePath("cut.jpg");
    ASSERT_TRUE(WriteContents(cut, photo.left(photo.size() / 5)));
    for (const QString& path : {progressive, cut}) {
        SCOPED_TRACE(path.toStdString());
        fipImage img;
        EXPECT_TRUE(LoadPicture(img, path));
        EXPECT_TRUE(LoadPictureReduced(img, path, 600, 400));
    }
}

TEST(PictureIO, ReducedLoadIsNeverSmallerThanTheBoxNeeds)
{
    QTemporaryDir dir;
    const QString landscape = dir.filePath("wide.jpg");
    ASSERT_TRUE(madepictures::WriteJpeg(landscape, 1600, 1200));
    struct Case {
        QString path;
        int boxWidth, boxHeight;
        unsigned width, height;  // expected size
    } const cases[] = {
        {landscape, 400, 300, 400, 300},     // a quarter fits exactly
        {landscape, 401, 301, 800, 600},     // a quarter would be one pixel short
        {landscape, 100, 100, 200, 150},     // an eighth; the box turned needs no more
        {landscape, 2000, 2000, 1600, 1200}, // never enlarged
        {landscape, 0, 0, 1600, 1200},       // no box: full size
        // Stored 1800 x 1200 with orientation 6: upright 1200 x 1800, fitted 200 x 300.
        {testdata::photo("orientation/Portrait_6.jpg"), 300, 300, 300, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path.toStdString() << " " << c.boxWidth << "x" << c.boxHeight);
        fipImage img;
        ASSERT_TRUE(LoadPictureReduced(img, c.path, c.boxWidth, c.boxHeight));
        EXPECT_EQ(img.getWidth(), c.width);
        EXPECT_EQ(img.getHeight(), c.height);
    }
}

TEST(PictureIO, WrittenFileIsUprightWithItsOtherExifKept)
{
    QTemporaryDir dir;
    const QString source = testdata::photo("orientation/Portrait_6.jpg");
    fipImage img;
    ASSERT_TRUE(LoadPicture(img, source));
    const QString target = dir.filePath("out.jpg");
    ASSERT_TRUE(WriteJpeg(img, target));
    EXPECT_EQ(StoredMetadataValue(source, "Exif.Image.Orientation"), "6");
    EXPECT_EQ(StoredMetadataValue(target, "Exif.Image.Orientation"), "1");
    fipImage again;
    ASSERT_TRUE(LoadPicture(again, target));
    EXPECT_EQ(again.getWidth(), img.getWidth());
    EXPECT_EQ(again.getHeight(), img.getHeight());
    EXPECT_LT(Difference(again, img), 2.0);

    // A crop of a camera photo: its own size, no thumbnail of the whole photo, the rest kept.
    const QString camera = testdata::photo("camera-samples/gps/DSCN0010.jpg");
    ASSERT_TRUE(LoadPicture(img, camera));
    fipImage crop;
    ASSERT_TRUE(img.copySubImage(crop, 10, 20, 110, 100));
    ASSERT_TRUE(WriteJpeg(crop, target));
    EXPECT_EQ(StoredMetadataValue(camera, "Exif.Photo.PixelXDimension"), "640");
    EXPECT_EQ(StoredMetadataValue(target, "Exif.Photo.PixelXDimension"), "100");
    EXPECT_EQ(StoredMetadataValue(target, "Exif.Photo.PixelYDimension"), "80");
    EXPECT_FALSE(StoredMetadataValue(camera, "Exif.Thumbnail.JPEGInterchangeFormat").isEmpty());
    EXPECT_TRUE(StoredMetadataValue(target, "Exif.Thumbnail.JPEGInterchangeFormat").isEmpty());
    for (const char* key : {"Exif.Image.Model", "Exif.Photo.DateTimeOriginal", "Exif.GPSInfo.GPSLatitude"}) {
        EXPECT_FALSE(StoredMetadataValue(camera, key).isEmpty()) << key;
        EXPECT_EQ(StoredMetadataValue(target, key), StoredMetadataValue(camera, key)) << key;
    }
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"out.jpg"});
}

TEST(PictureIO, EveryReadablePhotoIsWrittenWithWhateverMetadataItCarries)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("out.jpg");
    for (const QString& path : testdata::allPhotos()) {
        fipImage img;
        if (!LoadPicture(img, path))
            continue;
        SCOPED_TRACE(path.toStdString());
        fipImage corner;  // a small piece keeps this quick; the metadata comes along whole
        ASSERT_TRUE(img.copySubImage(corner, 0, 0, std::min(64u, img.getWidth()), std::min(48u, img.getHeight())));
        ASSERT_TRUE(WriteJpeg(corner, target));
        fipImage back;
        ASSERT_TRUE(LoadPicture(back, target));
        EXPECT_EQ(back.getWidth(), corner.getWidth());
        EXPECT_EQ(back.getHeight(), corner.getHeight());
        const QString orientation = StoredMetadataValue(target, "Exif.Image.Orientation");
        EXPECT_TRUE(orientation.isEmpty() || orientation == "1") << orientation.toStdString();
    }
}

TEST(PictureIO, WritesEveryDepthAsGreyOrColourJpegWithoutChangingTheSource)
{
    QTemporaryDir dir;
    fipImage colour = madepictures::Gradient(40, 30);
    fipImage grey8 = colour;
    grey8.convertToGrayscale();
    fipImage mono = colour;
    mono.threshold(128);
    fipImage palette = colour;
    palette.colorQuantize(FIQ_WUQUANT);
    fipImage alpha = colour;
    alpha.convertTo32Bits();
    fipImage grey16 = grey8;
    grey16.convertToType(FIT_UINT16);
    fipImage rgb16 = colour;
    rgb16.convertToType(FIT_RGB16);
    struct Case {
        const char* name;
        fipImage* img;
        unsigned bpp;  // depth read back
    } const cases[] = {
        {"colour", &colour, 24}, {"grey8", &grey8, 8}, {"mono", &mono, 8},     {"palette", &palette, 24},
        {"alpha", &alpha, 24},   {"grey16", &grey16, 8}, {"rgb16", &rgb16, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned bppBefore = c.img->getBitsPerPixel();
        const QString path = dir.filePath(QString(c.name) + ".jpg");
        ASSERT_TRUE(WriteJpeg(*c.img, path));
        EXPECT_EQ(c.img->getBitsPerPixel(), bppBefore);
        fipImage back;
        ASSERT_TRUE(LoadPicture(back, path));
        EXPECT_EQ(back.getWidth(), 40u);
        EXPECT_EQ(back.getHeight(), 30u);
        EXPECT_EQ(back.getBitsPerPixel(), c.bpp);
    }
}

TEST(PictureIO, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile)
{
    QTemporaryDir dir;
    // A name as long as the file system allows: the temporary file has a short name of its own.
    const QString longName = QString(251, 'n') + ".jpg";
    for (const QString& name : {QStringLiteral("old.jpg"), longName}) {
        SCOPED_TRACE(name.left(20).toStdString());
        const QString path = dir.filePath(name);
        ASSERT_TRUE(madepictures::WriteJpeg(path, 32, 32));
        const QByteArray before = Contents(path);
        const QStringList filesBefore = FilesIn(dir.path());

        fipImage empty;
        EXPECT_FALSE(WriteJpeg(empty, path));
        // A file size limit fails the write half way, as a full disk does.
        fipImage picture = madepictures::Gradient(64, 64);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit oldLimit {};
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        rlimit small = oldLimit;
        small.rlim_cur = 512;
        setrlimit(RLIMIT_FSIZE, &small);
        QString cause;
        EXPECT_FALSE(WriteJpeg(picture, path, &cause));
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(cause, path + ": " + qt_error_string(EFBIG));
        EXPECT_EQ(Contents(path), before);
        EXPECT_EQ(FilesIn(dir.path()), filesBefore);

        ASSERT_TRUE(WriteJpeg(picture, path));
        EXPECT_EQ(FilesIn(dir.path()), filesBefore);
    }
}
