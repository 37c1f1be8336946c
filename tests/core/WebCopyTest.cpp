// SPDX-License-Identifier: GPL-3.0-or-later
// Copies for the web or e-mail: without the owner's private metadata when asked, at their own
// JPEG quality, and within a size limit; other copies keep their original's quality.
#include "DocFixture.h"
#include "support/TestData.h"
#include "core/JpegQuality.h"
#include "core/PictureIO.h"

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
