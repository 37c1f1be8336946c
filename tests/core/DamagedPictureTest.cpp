// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged JPEG files, as a copy still under way or a card pulled early leaves them: read and
// shown with the damage named, copied when asked, and never written back over their file.
#include "DocFixture.h"
#include "core/PictureDamage.h"
#include "core/PictureIO.h"
#include "support/FileContents.h"
#include "support/TestData.h"

#include <QDir>

namespace {

const char* const kPhoto = "orientation/Landscape_1.jpg";  // 1800 x 1200, baseline

// The photo's file cut after that fraction of its bytes.
QByteArray Cut(double fraction)
{
    const QByteArray whole = Contents(testdata::photo(kPhoto));
    return whole.left(qsizetype(whole.size() * fraction));
}

// The photo's file with a marker in the middle of its picture data, where a bit flipped.
QByteArray WithStrayMarker()
{
    QByteArray bytes = Contents(testdata::photo(kPhoto));
    return bytes.replace(bytes.size() / 2, 2, "\xFF\xD3");
}

struct Damaged {
    const char* what;
    QByteArray bytes;
    QString damage;  // the start of the reason given
};

std::vector<Damaged> DamagedFiles()
{
    return {{"cut at a third", Cut(0.33), kEndsEarly},
            {"cut at two thirds", Cut(0.66), kEndsEarly},
            {"cut just before its end", Cut(0.995), kEndsEarly},
            {"a stray marker", WithStrayMarker(), "damaged picture: Corrupt JPEG data"}};
}

}  // namespace

TEST(PictureDamage, ACutOrCorruptJpegIsReadWholeSizedWithItsDamageNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.jpg");
    for (const Damaged& d : DamagedFiles()) {
        SCOPED_TRACE(d.what);
        ASSERT_TRUE(WriteContents(path, d.bytes));
        fipImage full;
        ASSERT_TRUE(LoadPicture(full, path));
        EXPECT_EQ(full.getWidth(), 1800u);
        EXPECT_TRUE(DamageOf(full).startsWith(d.damage)) << qPrintable(DamageOf(full));
        fipImage reduced;
        ASSERT_TRUE(LoadPictureReduced(reduced, path, 225, 150));
        EXPECT_LT(reduced.getWidth(), 1800u);
        EXPECT_TRUE(DamageOf(reduced).startsWith(d.damage)) << qPrintable(DamageOf(reduced));
    }
    fipImage whole;
    ASSERT_TRUE(LoadPicture(whole, testdata::photo(kPhoto)));
    EXPECT_EQ(DamageOf(whole), QString());
}

class DamagedPicture : public DocFixture {
protected:
    // Puts a damaged copy of the photo into the Originals folder as name and selects it.
    void OpenDamaged(const QByteArray& bytes, const QString& name = "cut.jpg")
    {
        ASSERT_TRUE(WriteContents(originals + "/" + name, bytes));
        doc->m_rcView = CRect(0, 0, 900, 600);
        OpenAndSelect(name);
    }
};

TEST_F(DamagedPicture, ATurnIsRefusedWithTheReasonAndTheFileStaysByteForByte)
{
    // Untouched, a JPEG turns without re-encoding; flipped, it is encoded again. Neither may
    // write a damaged picture over its file.
    for (const Damaged& d : DamagedFiles()) {
        for (const bool bFlipped : {false, true}) {
            SCOPED_TRACE(std::string(d.what) + (bFlipped ? ", flipped" : ""));
            OpenDamaged(d.bytes);
            EXPECT_TRUE(doc->GetDamage().startsWith(d.damage)) << qPrintable(doc->GetDamage());
            if (bFlipped)
                doc->OnFlipHorizontal();
            const fipImage shown = doc->m_imgFull;
            host.ClearRecords();

            doc->OnRotateRight();

            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_TRUE(host.boxes[0].text.contains(doc->GetDamage())) << qPrintable(host.boxes[0].text);
            EXPECT_TRUE(host.boxes[0].text.contains("Crop/Save Picture"));
            EXPECT_EQ(Contents(originals + "/cut.jpg"), d.bytes);
            EXPECT_EQ(doc->m_imgFull.getWidth(), shown.getWidth());
            EXPECT_EQ(QDir(originals).entryList(QDir::Files | QDir::Hidden), QStringList{"cut.jpg"});
        }
    }
}

TEST_F(DamagedPicture, TheDamageIsKnownInBothDisplayModesAndGoesWithThePicture)
{
    testdata::copyPhoto(kPhoto, originals, "whole.jpg");
    for (const bool bSizeToFit : {true, false}) {
        SCOPED_TRACE(bSizeToFit ? "Size to Fit" : "True Size");
        doc->m_bSizeToFit = bSizeToFit;
        OpenDamaged(Cut(0.5));
        EXPECT_EQ(doc->GetDamage(), kEndsEarly);
        SelectAndShow(kindOriginal, "whole.jpg");
        EXPECT_EQ(doc->GetDamage(), QString());
    }
}

TEST_F(DamagedPicture, CropSaveWritesACopyAndSaysItWasDamaged)
{
    OpenDamaged(Cut(0.5));
    const QString target = doc->m_strProcessed + "/cut.jpg";
    host.AnswerSave(target, kindProcessed, false, false);

    doc->OnCropSave();

    EXPECT_TRUE(host.boxes.empty());
    fipImage copy;
    ASSERT_TRUE(LoadPicture(copy, target));
    EXPECT_EQ(copy.getWidth(), 1800u);
    EXPECT_EQ(DamageOf(copy), QString()) << "the copy itself is a whole file";
    ASSERT_FALSE(host.statusMessages.isEmpty());
    EXPECT_EQ(host.statusMessages.back(), "cut.jpg was copied though damaged: incomplete picture: the file ends early.");
    EXPECT_EQ(Contents(originals + "/cut.jpg"), Cut(0.5));
}

TEST_F(DamagedPicture, ResizeAllCopiesDamagedPicturesAndCountsThem)
{
    testdata::copyPhoto(kPhoto, originals, "a-whole.jpg");
    ASSERT_TRUE(WriteContents(originals + "/b-cut.jpg", Cut(0.4)));
    ASSERT_TRUE(WriteContents(originals + "/c-stray.jpg", WithStrayMarker()));
    ASSERT_TRUE(doc->OpenFolder(originals));
    doc->m_rcPixelBox = CRect(0, 0, 600, 400);
    host.bulkAnswers.push_back([](BulkDialogFields&) { return true; });

    doc->OnResizeAll();

    for (const char* name : {"a-whole.jpg", "b-cut.jpg", "c-stray.jpg"})
        EXPECT_TRUE(QFile::exists(doc->m_strProcessed + "/" + name)) << name;
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes.back().text.contains("Copies written: 3\nOf these, copied though damaged: 2\n"
                                                "    b-cut.jpg\n    c-stray.jpg\nSkipped: 0"))
        << qPrintable(host.boxes.back().text);
}
