// SPDX-License-Identifier: GPL-3.0-or-later
// Copies for the web or e-mail: without the owner's private metadata when asked, in sRGB
// colours, at their own JPEG quality, and within a size limit; other copies keep their
// original's quality and colours.
#include "DocFixture.h"
#include "support/ColourReference.h"
#include "support/PngChunks.h"
#include "support/TestData.h"
#include "core/ColourProfiles.h"
#include "core/JpegQuality.h"
#include "core/PictureIO.h"
#include "core/PictureMetadata.h"

#include <QColorSpace>
#include <QImageWriter>
#include <exiv2/exiv2.hpp>

namespace {

// Every metadata key of a file, Exif, XMP and IPTC, with its value.
std::map<std::string, std::string> MetadataKeys(const QString& path)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    std::map<std::string, std::string> keys;
    for (const auto& datum : image->exifData())
        keys[datum.key()] = datum.toString();
    for (const auto& datum : image->xmpData())
        keys[datum.key()] = datum.toString();
    for (const auto& datum : image->iptcData())
        keys[datum.key()] = datum.toString();
    if (image->iccProfileDefined())
        keys["icc"] = std::to_string(image->iccProfile()->size_);
    return keys;
}

// The keys that tell where a picture was taken or whose camera took it.
std::vector<std::string> PrivateKeys(const std::map<std::string, std::string>& keys)
{
    std::vector<std::string> found;
    for (const auto& [key, value] : keys) {
        const std::string group = key.substr(0, key.find('.', key.find('.') + 1));
        const bool bPrivate = group == "Exif.GPSInfo" || key.find("GPS") != std::string::npos
            || key.find("SerialNumber") != std::string::npos || key.find("OwnerName") != std::string::npos
            || key == "Exif.Photo.MakerNote" || key == "Iptc.Application2.City"
            || (key.rfind("Exif.", 0) == 0 && Exiv2::ExifTags::isMakerGroup(group.substr(5)));
        if (bPrivate)
            found.push_back(key);
    }
    return found;
}

QByteArray FileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two patches, a red on the left and a green on the right, inside the sRGB gamut in every
// space, so that converting them changes them.
QImage Patches()
{
    QImage image(64, 32, QImage::Format_RGB888);
    image.fill(QColor(190, 70, 60));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(70, 170, 80));
    }
    return image;
}

// The PNG at path with chunk put right after its header.
bool AddChunk(const QString& path, const QByteArray& chunk)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray png = pngchunks::AfterHeader(file.readAll(), chunk);
    return file.seek(0) && file.write(png) == png.size();
}

// Writes the patches as a JPEG or PNG, as path ends, with the profile icc (none when empty). A
// profile Qt cannot take goes into a PNG's iCCP chunk as it stands.
bool WritePatches(const QString& path, const QByteArray& icc)
{
    QImage image = Patches();
    const QColorSpace space = icc.isEmpty() ? QColorSpace() : QColorSpace::fromIccProfile(icc);
    if (space.isValid())
        image.setColorSpace(space);
    QImageWriter writer(path);
    writer.setQuality(100);
    if (!writer.write(image))
        return false;
    // The chunk's data: a name, its end, the compression method (0) and the zlib stream.
    const QByteArray iccp = QByteArray("profile\0\0", 9) + qCompress(icc).mid(4);
    return space.isValid() || icc.isEmpty() || AddChunk(path, pngchunks::Chunk("iCCP", iccp));
}

// A profile whose header and list of tags can be read, but not its primaries.
QByteArray ProfileWithBrokenTags()
{
    QByteArray icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    for (qsizetype at = icc.indexOf("XYZ ", 128); at >= 0; at = icc.indexOf("XYZ ", at))
        icc.replace(at, 4, "????");
    return icc;
}

// The colours of a picture at the patches' centres, as 0xRRGGBB.
std::vector<int> PatchColours(const QString& path)
{
    fipImage img;
    EXPECT_TRUE(LoadPicture(img, path));
    std::vector<int> colours;
    for (const unsigned x : {img.getWidth() / 4, img.getWidth() * 3 / 4}) {
        RGBQUAD pixel{};
        img.getPixelColor(x, img.getHeight() / 2, &pixel);
        colours.push_back(pixel.rgbRed << 16 | pixel.rgbGreen << 8 | pixel.rgbBlue);
    }
    return colours;
}

QByteArray ProfileOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ReadJpegMetadata(file.readAll()).icc : QByteArray();
}

class WebCopy : public DocFixture {
protected:
    // Opens name from the Originals folder and saves it whole, for the web or not, into the
    // Processed folder; returns the copy's path.
    QString CropSave(const QString& name, bool bForWeb)
    {
        OpenAndSelect(name);
        const QString target = dir.filePath("Processed/" + name);
        host.AnswerSave(target, kindProcessed, false, bForWeb);
        doc->OnCropSave();
        EXPECT_TRUE(host.boxes.empty());
        return target;
    }
};

}  // namespace

TEST_F(WebCopy, LeavesOutLocationAndSerialNumbersOnlyWhenAsked)
{
    // A camera's GPS photo with its maker notes, and a picture with serial numbers, owner
    // names and locations in Exif, XMP and IPTC.
    testdata::copyPhoto("camera-samples/gps/DSCN0010.jpg", originals, "camera.jpg");
    const QString made = AddPicture("made.jpg", 320, 240);
    ASSERT_TRUE(madepictures::AddMetadata(made));
    doc->m_rcPixelBox = CRect(0, 0, 200, 200);
    for (const bool bRemove : {true, false}) {
        for (const QString name : {"camera.jpg", "made.jpg"}) {
            SCOPED_TRACE(testing::Message() << name.toStdString() << (bRemove ? " removed" : " kept"));
            doc->m_bRemovePrivate = bRemove;
            doc->m_bWebSrgb = false;  // the profile is then kept as it is
            const auto before = MetadataKeys(originals + "/" + name);
            const auto after = MetadataKeys(CropSave(name, true));
            ASSERT_FALSE(PrivateKeys(before).empty());
            if (bRemove) {
                EXPECT_EQ(PrivateKeys(after), std::vector<std::string>{});
            } else {
                EXPECT_EQ(PrivateKeys(after), PrivateKeys(before));
            }
            for (const char* key : {"Exif.Photo.DateTimeOriginal", "Exif.Image.Model", "Exif.Image.Copyright",
                                    "Xmp.dc.rights", "Iptc.Application2.Copyright", "icc"}) {
                if (before.count(key)) {
                    EXPECT_EQ(after.count(key) ? after.at(key) : "(none)", before.at(key)) << key;
                }
            }
        }
    }
}

TEST_F(WebCopy, CopiesForTheWebAreConvertedIntoSrgbWithItsProfile)
{
    // Patches as Little CMS itself converts them from the picture's profile, or from Display P3
    // for a HEIC whose colour box or a PNG whose cICP chunk names P3's primaries, and from a
    // PNG's profile written as a table, which only Little CMS reads; an untagged picture and
    // one whose profile or its tags cannot be read are taken as sRGB, which the status bar
    // says. Every copy for the web carries the sRGB profile, with or without private metadata;
    // a copy not for the web keeps the original's.
    const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    const QByteArray table = TableProfile(adobe);
    ASSERT_FALSE(table.isEmpty());
    const struct Case {
        const char* name;
        QByteArray written;    // the profile the file is written with
        QByteArray reference;  // the profile the copy is converted from; none for sRGB
        char codePoints[2];    // the primaries and transfer of a PNG's cICP chunk, which names
                               // the colours before any profile; none when 0
    } cases[] = {
        {"p3.jpg", p3, p3, {}},
        {"adobe.jpg", adobe, adobe, {}},
        {"p3.heic", {}, p3, {}},
        {"untagged.jpg", {}, {}, {}},
        {"broken.jpg", {}, {}, {}},
        {"p3-code-points.png", {}, p3, {12, 13}},
        {"srgb-code-points-over-adobe.png", adobe, {}, {1, 13}},
        {"table-profile.png", table, table, {}},
        {"broken-tags.png", ProfileWithBrokenTags(), {}, {}},
    };
    doc->m_rcPixelBox = CRect(0, 0, 600, 400);
    doc->m_nJpegQuality = 100;  // so that the encoding adds no more than a level
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = c.name;
        const QString original = originals + "/" + name;
        if (name.endsWith(".heic")) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VELLUMO_FIXTURES "/formats/p3.heic"), original));
        } else {
            ASSERT_TRUE(WritePatches(original, c.written));
        }
        if (name == "broken.jpg") {
            ASSERT_TRUE(madepictures::AddMetadata(original));  // a profile of nothing but its size
        }
        if (c.codePoints[0]) {
            const char codePoints[] = {c.codePoints[0], c.codePoints[1], 0, 1};  // no matrix, full range
            ASSERT_TRUE(AddChunk(original, pngchunks::Chunk("cICP", QByteArray(codePoints, sizeof codePoints))));
        }
        const std::vector<int> colours = PatchColours(original);
        const std::vector<int> expected = c.reference.isEmpty() ? colours : LcmsConverted(c.reference, {}, colours);
        EXPECT_EQ(ColourDifference(expected, colours) > 10, !c.reference.isEmpty());
        // Only the profile that cannot be used is named in the status bar, when it is shown.
        ASSERT_TRUE(doc->OpenFolder(originals));
        doc->SelectPicture(kindOriginal, name);
        doc->WaitForFullPicture();
        EXPECT_EQ(host.statusMessages.filter("colour profile cannot be used").size(), name.startsWith("broken") ? 1 : 0);
        for (const bool bRemove : {false, true}) {
            doc->m_bRemovePrivate = bRemove;
            const QString copy = CropSave(name, true);
            EXPECT_LE(ColourDifference(PatchColours(copy), expected), 2);
            EXPECT_EQ(ProfileOf(copy), SrgbProfile());
        }
        const QString kept = CropSave(name, false);
        EXPECT_LE(ColourDifference(PatchColours(kept), colours), 2);
        if (name.endsWith(".jpg")) {
            EXPECT_EQ(ProfileOf(kept), ProfileOf(original));
        }
    }
}

TEST_F(WebCopy, CopiesForTheWebAreSharpenedAsTheSettingSaysOthersNever)
{
    // Where the patches meet, a sharpened copy's red is further from the green than the
    // original's; the middles of the patches stay as they are.
    ASSERT_TRUE(WritePatches(originals + "/a.jpg", {}));
    doc->m_rcPixelBox = CRect(0, 0, 600, 400);
    doc->m_nJpegQuality = 100;
    const auto redAtTheEdge = [](const QString& path) {
        fipImage img;
        EXPECT_TRUE(LoadPicture(img, path));
        RGBQUAD pixel{};
        img.getPixelColor(img.getWidth() / 2 - 1, img.getHeight() / 2, &pixel);
        return int(pixel.rgbRed);
    };
    const int nPlain = redAtTheEdge(CropSave("a.jpg", true));
    doc->m_nWebSharpen = int(Sharpening::high);
    EXPECT_GT(redAtTheEdge(CropSave("a.jpg", true)), nPlain + 5);
    EXPECT_LE(ColourDifference(PatchColours(CropSave("a.jpg", true)), PatchColours(originals + "/a.jpg")), 2);
    EXPECT_EQ(redAtTheEdge(CropSave("a.jpg", false)), nPlain);
}

TEST_F(WebCopy, CopiesForTheWebTakeTheirQualityOthersKeepTheOriginals)
{
    ASSERT_TRUE(madepictures::WriteJpegWith(originals + "/a.jpg", 64, 48, 92 | JPEG_SUBSAMPLING_444));
    doc->m_rcPixelBox = CRect(0, 0, 600, 400);
    doc->m_nJpegQuality = 60;
    EXPECT_EQ(ReadJpegEncoding(FileContents(CropSave("a.jpg", false))), (JpegEncoding{92, JPEG_SUBSAMPLING_444}));
    EXPECT_EQ(ReadJpegEncoding(FileContents(CropSave("a.jpg", true))).nQuality, 60);
}

TEST_F(WebCopy, ASizeLimitGivesTheHighestQualityThatFits)
{
    fipImage photo;
    ASSERT_TRUE(LoadPictureReduced(photo, testdata::photo("camera-samples/hdr/canon_hdr_NO.jpg"), 1024, 1024));
    const QString path = dir.filePath("limited.jpg");
    const QString larger = dir.filePath("larger.jpg");
    JpegWritten written;
    ASSERT_TRUE(WriteJpeg(photo, path, nullptr, {95, true, 60000}, &written));
    EXPECT_TRUE(written.bFits);
    EXPECT_LE(QFileInfo(path).size(), 60000);
    EXPECT_EQ(ReadJpegEncoding(FileContents(path)).nQuality, written.nQuality);
    ASSERT_GT(written.nQuality, kMinJpegQuality);
    ASSERT_LT(written.nQuality, 95);
    // One step up does not fit.
    ASSERT_TRUE(WriteJpeg(photo, larger, nullptr, {written.nQuality + 1, true, 0}));
    EXPECT_GT(QFileInfo(larger).size(), 60000);
}

TEST_F(WebCopy, ALimitNotMetEvenAtTheLowestQualityIsWrittenThereAndToldInTheStatusBar)
{
    ASSERT_TRUE(madepictures::WriteJpegWith(originals + "/a.jpg", 640, 480, 95));
    doc->m_rcPixelBox = CRect(0, 0, 6000, 4000);
    doc->m_nMaxKB = 1;
    const QString copy = CropSave("a.jpg", true);
    EXPECT_EQ(ReadJpegEncoding(FileContents(copy)).nQuality, kMinJpegQuality);
    EXPECT_EQ(host.statusMessages, QStringList{"A copy is larger than 1 KB even at the lowest quality, 40."});
    // Copies not for the web know no limit.
    host.ClearRecords();
    EXPECT_EQ(ReadJpegEncoding(FileContents(CropSave("a.jpg", false))).nQuality, 95);
    EXPECT_TRUE(host.statusMessages.isEmpty());
}
