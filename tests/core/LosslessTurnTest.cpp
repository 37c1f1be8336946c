// SPDX-License-Identifier: GPL-3.0-or-later
// Quarter turns written into an original: made in the compressed data while the picture is as
// read and its sides are whole blocks, otherwise encoded again at the original's own quality,
// with all of its metadata kept either way.
#include "DocFixture.h"
#include "support/PictureCompare.h"
#include "support/PoolSize.h"
#include "core/JpegQuality.h"
#include "core/LosslessTurn.h"
#include "core/PictureIO.h"

#include <QProcess>
#include <exiv2/exiv2.hpp>

using picturecompare::LookDifference;
using picturecompare::SamePixels;

namespace {

// The pixels as stored, without applying any Exif orientation.
fipImage Stored(const QString& path)
{
    fipImage img;
    img.load(FIF_JPEG, QFile::encodeName(path).constData());
    return img;
}

// The reference tool's lossless transform of source into target.
bool ReferenceTransform(const QString& source, const QString& target, const QStringList& transform)
{
    QProcess jpegtran;
    jpegtran.start("jpegtran", QStringList{"-perfect", "-copy", "all"} + transform + QStringList{"-outfile", target, source});
    return jpegtran.waitForFinished(-1) && jpegtran.exitStatus() == QProcess::NormalExit && jpegtran.exitCode() == 0;
}

// The metadata of a file as Exiv2 reads it.
struct Metadata {
    explicit Metadata(const QString& path) : image(Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString()))
    {
        image->readMetadata();
    }
    std::string exif(const char* key) const
    {
        const auto it = image->exifData().findKey(Exiv2::ExifKey(key));
        return it == image->exifData().end() ? std::string() : it->toString();
    }
    std::string xmp(const char* key) const
    {
        const auto it = image->xmpData().findKey(Exiv2::XmpKey(key));
        return it == image->xmpData().end() ? std::string() : it->toString();
    }
    std::string iptc(const char* key) const
    {
        const auto it = image->iptcData().findKey(Exiv2::IptcKey(key));
        return it == image->iptcData().end() ? std::string() : it->toString();
    }
    QByteArray icc() const
    {
        const Exiv2::DataBuf* profile = image->iccProfile();
        return QByteArray(reinterpret_cast<const char*>(profile->pData_), profile->size_);
    }
    Exiv2::Image::AutoPtr image;
};

// Expects everything but the orientation and the pixel size to be as it was.
void ExpectMetadataKept(const QString& before, const QString& after)
{
    const Metadata a(before);
    const Metadata b(after);
    for (const char* key : {"Exif.Image.Model", "Exif.Photo.DateTimeOriginal", "Exif.GPSInfo.GPSLatitude",
                            "Exif.Photo.BodySerialNumber", "Exif.Image.Copyright"}) {
        EXPECT_FALSE(a.exif(key).empty()) << key;
        EXPECT_EQ(b.exif(key), a.exif(key)) << key;
    }
    EXPECT_EQ(b.xmp("Xmp.dc.rights"), a.xmp("Xmp.dc.rights"));
    EXPECT_EQ(b.xmp("Xmp.aux.SerialNumber"), "SN-123456");
    EXPECT_EQ(b.iptc("Iptc.Application2.Copyright"), "(c) Test Owner");
    EXPECT_EQ(b.iptc("Iptc.Application2.City"), "Hometown");
    EXPECT_EQ(b.icc().size(), 256);
    EXPECT_EQ(b.icc(), a.icc());
    EXPECT_EQ(b.image->comment(), "made for a test");
    EXPECT_EQ(b.exif("Exif.Image.Orientation"), "1");
    EXPECT_EQ(b.exif("Exif.Photo.PixelXDimension"), std::to_string(Stored(after).getWidth()));
    EXPECT_EQ(b.exif("Exif.Photo.PixelYDimension"), std::to_string(Stored(after).getHeight()));
}

class LosslessTurn : public DocFixture {
protected:
    // The reference tool runs as a child process, which Qt starts with vfork: ThreadSanitizer
    // cannot follow that and then reports the pool's hand-offs falsely. The turns here run on
    // this thread; the pool's part of a turn is tested with the banded work.
    const PoolSize m_pool{1};

    // An original of width by height at a quality and subsampling, with all kinds of metadata.
    QString AddOriginal(unsigned width, unsigned height, int flags, int orientation = 1)
    {
        const QString path = originals + "/a.jpg";
        EXPECT_TRUE(madepictures::WriteJpegWith(path, width, height, flags));
        EXPECT_TRUE(madepictures::AddMetadata(path, orientation));
        return path;
    }
};

}  // namespace

TEST_F(LosslessTurn, WholeBlocksTurnInTheCompressedDataTogetherWithTheOrientation)
{
    // 64 x 48 pixels at 4:2:0 are whole 16 x 16 blocks. The turn the file gets is the user's
    // turn after the one its Exif orientation asks for.
    const struct Case {
        int orientation;
        bool bLeft;
        QStringList transform;
    } cases[] = {
        {1, false, {"-rotate", "90"}}, {1, true, {"-rotate", "270"}},     {6, false, {"-rotate", "180"}},
        {6, true, {}},                 {8, true, {"-rotate", "180"}},     {3, true, {"-rotate", "90"}},
        {5, false, {"-flip", "horizontal"}}, {2, true, {"-transpose"}},  {7, false, {"-flip", "vertical"}},
    };
    // The reference tool runs for every case first: a process started while the pool's
    // workers are at work leaves ThreadSanitizer unable to follow the program's locks.
    const auto before = [this](int i) { return dir.filePath(QStringLiteral("before%1.jpg").arg(i)); };
    const auto expected = [this](int i) { return dir.filePath(QStringLiteral("expected%1.jpg").arg(i)); };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QString path = AddOriginal(64, 48, 95 | JPEG_SUBSAMPLING_420, cases[i].orientation);
        ASSERT_TRUE(QFile::copy(path, before(i)));
        ASSERT_TRUE(ReferenceTransform(path, expected(i), cases[i].transform));
    }
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << (c.bLeft ? " left" : " right"));
        const QString path = originals + "/a.jpg";
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(before(i), path));
        OpenAndSelect("a.jpg");
        c.bLeft ? doc->OnRotateLeft() : doc->OnRotateRight();
        EXPECT_TRUE(host.boxes.empty());

        EXPECT_TRUE(SamePixels(Stored(path), Stored(expected(i))));
        ExpectMetadataKept(before(i), path);
        EXPECT_EQ(QSize(int(doc->m_imgFull.getWidth()), int(doc->m_imgFull.getHeight())),
                  QSize(int(Stored(path).getWidth()), int(Stored(path).getHeight())));
    }
}

TEST_F(LosslessTurn, FourTurnsGiveBackTheOriginalPixels)
{
    const QString path = AddOriginal(64, 48, 95 | JPEG_SUBSAMPLING_420);
    const fipImage original = Stored(path);
    OpenAndSelect("a.jpg");
    for (int i = 0; i < 4; ++i)
        doc->OnRotateRight();
    EXPECT_TRUE(SamePixels(Stored(path), original));
    for (int i = 0; i < 4; ++i)
        doc->OnRotateLeft();
    EXPECT_TRUE(SamePixels(Stored(path), original));
}

TEST_F(LosslessTurn, PartialBlocksAreEncodedAgainWithEveryPixelAndTheOriginalsQuality)
{
    const struct Case {
        int quality;
        int subsampling;
    } cases[] = {{92, JPEG_SUBSAMPLING_422}, {97, JPEG_SUBSAMPLING_444}, {60, JPEG_SUBSAMPLING_420}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        const QString path = AddOriginal(70, 45, c.quality | c.subsampling);
        const QString before = dir.filePath("before.jpg");
        QFile::remove(before);
        ASSERT_TRUE(QFile::copy(path, before));
        OpenAndSelect("a.jpg");
        fipImage expected = doc->m_imgFull;
        expected.rotate(-90);
        doc->OnRotateRight();

        const fipImage turned = Stored(path);
        EXPECT_EQ(turned.getWidth(), 45u);
        EXPECT_EQ(turned.getHeight(), 70u);
        EXPECT_LT(LookDifference(turned, expected), 2.0);
        EXPECT_EQ(ReadJpegEncoding(DocFixture::Contents(path)), (JpegEncoding{c.quality, c.subsampling}));
        ExpectMetadataKept(before, path);
    }
}

TEST_F(LosslessTurn, AFlippedOrLevelledPictureIsEncodedAgainAsShown)
{
    const QString path = AddOriginal(64, 48, 95 | JPEG_SUBSAMPLING_420);
    OpenAndSelect("a.jpg");
    doc->OnFlipHorizontal();
    fipImage expected = doc->m_imgFull;
    expected.rotate(90);
    doc->OnRotateLeft();
    EXPECT_LT(LookDifference(Stored(path), expected), 2.0);
    EXPECT_EQ(ReadJpegEncoding(Contents(path)).nQuality, 95);
    EXPECT_EQ(doc->m_nFlips, 0);

    // Flipped twice is as read again: the next turn loses nothing.
    doc->OnFlipVertical();
    doc->OnFlipVertical();
    const QString reference = dir.filePath("reference.jpg");
    ASSERT_TRUE(ReferenceTransform(path, reference, {"-rotate", "90"}));
    doc->OnRotateRight();
    EXPECT_TRUE(SamePixels(Stored(path), Stored(reference)));
}

TEST_F(LosslessTurn, TheCheckBeforeATurnAgreesWithTheTurnItself)
{
    // Sides whole or partial across and down, for each sampling's block size, under orientations
    // that make each kind of transform.
    const struct Case {
        unsigned width;
        unsigned height;
        int subsampling;
    } cases[] = {{64, 48, JPEG_SUBSAMPLING_420}, {70, 48, JPEG_SUBSAMPLING_420}, {64, 45, JPEG_SUBSAMPLING_420},
                 {70, 45, JPEG_SUBSAMPLING_422}, {64, 44, JPEG_SUBSAMPLING_422}, {60, 44, JPEG_SUBSAMPLING_444}};
    for (const Case& c : cases) {
        for (const int orientation : {1, 2, 3, 5, 6, 8}) {
            for (const bool bLeft : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", orientation " << orientation
                                                << (bLeft ? " left" : " right"));
                const QString path = AddOriginal(c.width, c.height, 90 | c.subsampling, orientation);
                const QByteArray file = Contents(path);
                EXPECT_EQ(TurnsLosslessly(file, bLeft), !TurnJpegLosslessly(file, bLeft).isEmpty());
                EXPECT_EQ(JpegFileTurnsLosslessly(path, bLeft), TurnsLosslessly(file, bLeft));
            }
        }
    }
}

TEST_F(LosslessTurn, ALargePictureIsReadAgainFromItsTurnedFile)
{
    // Over 50 megapixels the picture is let go while its file turns, then read from the file.
    const QString path = AddOriginal(8192, 6144, 90 | JPEG_SUBSAMPLING_420);
    const QString reference = dir.filePath("reference.jpg");
    ASSERT_TRUE(ReferenceTransform(path, reference, {"-rotate", "90"}));
    OpenAndSelect("a.jpg");
    doc->OnRotateRight();
    ASSERT_TRUE(doc->WaitForFullPicture());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(SamePixels(Stored(path), Stored(reference)));
    EXPECT_EQ(doc->GetPictureSize(true), QSize(6144, 8192));
}
