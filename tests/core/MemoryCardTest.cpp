// SPDX-License-Identifier: GPL-3.0-or-later
// A memory card's folders with sub-folders included: Resize All and Crop/Save write each copy
// into the same sub-folder of the Processed folder under the writing rules, name copies by the
// pattern, say so when two pictures of a batch would share a copy's name, and give copies the
// time their pictures were taken.
#include "DocFixture.h"
#include "core/FittedPicture.h"
#include "core/Paths.h"
#include "core/PictureReader.h"

#include <QDateTime>

namespace {

class MemoryCard : public DocFixture {
protected:
    void SetUp() override
    {
        DocFixture::SetUp();
        doc->m_bSubFolders = true;
        doc->m_rcPixelBox = CRect(0, 0, 600, 400);
        processed = originals + "/Processed";
    }

    // Opens the card and runs Resize All, asking before a copy is replaced.
    void ResizeAll()
    {
        ASSERT_TRUE(doc->OpenFolder(originals));
        ASSERT_EQ(doc->m_strProcessed, processed);
        host.ClearRecords();
        host.bulkAnswers.push_back([](BulkDialogFields&) { return true; });
        doc->OnResizeAll();
    }

    QString Summary() const { return host.boxes.empty() ? QString() : host.boxes.back().text; }

    static QSize SizeOf(const QString& path)
    {
        fipImage img;
        return LoadPicture(img, path) ? QSize(int(img.getWidth()), int(img.getHeight())) : QSize();
    }
    static QDateTime ModifiedAt(const QString& path) { return QFileInfo(path).lastModified(); }
    static void SetModified(const QString& path, const QDateTime& time)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    QString processed;
};

TEST_F(MemoryCard, ResizeAllWritesEachCopyIntoTheSameSubFolderOfTheProcessedFolder)
{
    AddPicture("100CANON/IMG_0001.JPG", 1200, 800);
    AddPicture("101CANON/IMG_0001.JPG", 800, 1200);
    const QByteArray first = Contents(originals + "/100CANON/IMG_0001.JPG");
    ResizeAll();

    EXPECT_EQ(SizeOf(processed + "/100CANON/IMG_0001.JPG"), QSize(600, 400));
    EXPECT_EQ(SizeOf(processed + "/101CANON/IMG_0001.JPG"), QSize(400, 600));
    EXPECT_EQ(QDir(processed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"100CANON", "101CANON"}));
    EXPECT_EQ(Contents(originals + "/100CANON/IMG_0001.JPG"), first);
    EXPECT_TRUE(Summary().contains("Copies written: 2")) << Summary().toStdString();
    // Each copy is listed under the picture that wrote it, both named inside their folders.
    std::vector<QString> listed;
    for (const FakeHost::Hint& hint : host.hints)
        if (hint.nHint == hintAddOwnCopy)
            listed.push_back(hint.object.value_or(QString()));
    EXPECT_EQ(listed, (std::vector<QString>{"100CANON/IMG_0001.JPG", "101CANON/IMG_0001.JPG"}));
    EXPECT_EQ(doc->m_copyOwners.Owner(processed, "101CANON/IMG_0001.JPG"), "101CANON/IMG_0001.JPG");

    // Run again: the question names the copy with its sub-folder; No keeps it.
    QStringList questions;
    host.boxAnswers.push_back([&questions](const QString& text, unsigned) { return questions << text, IDNO; });
    host.boxAnswers.push_back([&questions](const QString& text, unsigned) { return questions << text, IDYES; });
    ResizeAll();
    ASSERT_GE(questions.size(), 2);
    EXPECT_TRUE(questions[0].contains("100CANON/IMG_0001.JPG")) << questions[0].toStdString();
    EXPECT_TRUE(questions[1].contains("101CANON/IMG_0001.JPG")) << questions[1].toStdString();
}

TEST_F(MemoryCard, WritingRulesHoldInEverySubFolder)
{
    AddPicture("100CANON/IMG_0001.JPG", 1200, 800);
    AddPicture("101CANON/IMG_0001.JPG", 1200, 800);
    // A folder there already under another letter case takes the copies of its sub-folder.
    ASSERT_TRUE(QDir().mkpath(processed + "/100canon"));
    // A link that leads out of the Processed folder, here to the originals themselves, is
    // never written through.
    ASSERT_TRUE(QFile::link(originals + "/101CANON", processed + "/101CANON"));
    const QByteArray original = Contents(originals + "/101CANON/IMG_0001.JPG");
    ResizeAll();

    EXPECT_EQ(SizeOf(processed + "/100canon/IMG_0001.JPG"), QSize(600, 400));
    EXPECT_FALSE(QFileInfo::exists(processed + "/100CANON"));
    EXPECT_EQ(Contents(originals + "/101CANON/IMG_0001.JPG"), original);
    EXPECT_EQ(QDir(originals + "/101CANON").entryList(QDir::Files), QStringList({"IMG_0001.JPG"}));
    const bool bTold = std::any_of(host.boxes.begin(), host.boxes.end(), [](const FakeHost::Box& box) {
        return box.text.contains("leads out of the Processed folder") && box.text.contains("101CANON");
    });
    EXPECT_TRUE(bTold);
    EXPECT_TRUE(Summary().contains("stopped")) << Summary().toStdString();
}

TEST_F(MemoryCard, ClashOfTwoPicturesOfOneBatchIsNamedInTheSummary)
{
    doc->m_strNamePattern = "{name}_web";
    AddPicture("100CANON/IMG_0001.jpeg", 1200, 800);
    AddPicture("100CANON/IMG_0001.jpg", 1200, 800);
    AddPicture("101CANON/IMG_0001.jpg", 1200, 800);  // another folder: no clash
    ResizeAll();

    EXPECT_TRUE(QFileInfo::exists(processed + "/100CANON/IMG_0001_web.jpg"));
    EXPECT_TRUE(QFileInfo::exists(processed + "/101CANON/IMG_0001_web.jpg"));
    EXPECT_TRUE(Summary().contains("Copies written: 2")) << Summary().toStdString();
    EXPECT_TRUE(Summary().contains("another picture's copy has the same name: 1\n    100CANON/IMG_0001.jpg"))
        << Summary().toStdString();
}

TEST_F(MemoryCard, CopiesCarryTheTimeThePictureWasTaken)
{
    const QString withExif = AddPicture("100CANON/IMG_0001.JPG", 1200, 800);
    ASSERT_TRUE(madepictures::AddMetadata(withExif));
    const QString withoutExif = AddPicture("100CANON/IMG_0002.JPG", 1200, 800);
    const QDateTime fileTime(QDate(2020, 1, 2), QTime(3, 4, 5));
    SetModified(withoutExif, fileTime);
    doc->m_strNamePattern = "{date}_{time}_{name}";
    ResizeAll();

    const QString exifCopy = processed + "/100CANON/2024-05-06_070809_IMG_0001.jpg";
    const QString fileTimeCopy = processed + "/100CANON/2020-01-02_030405_IMG_0002.jpg";
    EXPECT_EQ(ModifiedAt(exifCopy), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    EXPECT_EQ(ModifiedAt(fileTimeCopy), fileTime);

    // Crop/Save too; with the setting off a copy is dated when it is written.
    doc->SelectPicture(kindOriginal, "100CANON/IMG_0001.JPG");
    ASSERT_TRUE(doc->WaitForFullPicture());
    const QString saved = processed + "/100CANON/crop.jpg";
    host.AnswerSave(saved, kindProcessed, false, true);
    doc->OnCropSave();
    EXPECT_EQ(host.saveDialogs.back().m_strName, "2024-05-06_070809_IMG_0001.jpg");
    EXPECT_EQ(host.saveDialogs.back().m_strProcessed, processed + "/100CANON");
    EXPECT_EQ(ModifiedAt(saved), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    doc->m_bKeepDates = false;
    host.AnswerSave(saved, kindProcessed, false, true);
    doc->OnCropSave();
    EXPECT_GT(ModifiedAt(saved), QDateTime::currentDateTime().addSecs(-60));
}

TEST_F(MemoryCard, WithSubFoldersOffOnlyTheFoldersOwnPicturesAreCopied)
{
    doc->m_bSubFolders = false;
    AddPicture("top.jpg", 1200, 800);
    AddPicture("100CANON/IMG_0001.JPG", 1200, 800);
    ResizeAll();
    EXPECT_EQ(QDir(processed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"top.jpg"}));
}

}  // namespace
