// SPDX-License-Identifier: GPL-3.0-or-later
// Crop/Save Picture: what is written, where, and what the document tells its views.
#include "DocFixture.h"
#include "core/Paths.h"
#include "framework/CommandIds.h"
#include "framework/StringTable.h"

namespace {

// Reads the file with the image library directly, not through the document, so tests see what was
// really written. A missing or undecodable file gives an invalid QSize, which matches no expected
// size and so fails the comparison.
QSize SizeOf(const QString& path)
{
    fipImage img;
    if (!img.load(QFile::encodeName(path).constData()))
        return {};
    return QSize(int(img.getWidth()), int(img.getHeight()));
}

}  // namespace

// Each test queues the Save dialog's answer with host.AnswerSave (path, kind, go to next, for the
// web), runs OnCropSave and then looks at three things: the written file, the document's fields
// and what the fake host recorded.
class CropSave : public DocFixture {
protected:
    // A 3000 x 2000 current picture in a 750 x 500 view (factor 0.25) with a 600 x 400 box.
    void SetUp() override
    {
        DocFixture::SetUp();
        source = AddPicture("photo.jpg", 3000, 2000);
        AddPicture("next.jpg", 300, 200);
        // The view has to be set before the picture is opened, because the factor checked below
        // comes from it: 750 / 3000 and 500 / 2000 both give 0.25.
        doc->m_rcView = CRect(0, 0, 750, 500);
        doc->m_rcPixelBox = CRect(0, 0, 600, 400);
        OpenAndSelect("photo.jpg");
        ASSERT_DOUBLE_EQ(doc->m_dScale, 0.25);
        // Taken from the document once the folder is open, so the tests follow its choice of
        // processed folder instead of repeating it. Nothing has created that folder on disk yet.
        processed = doc->m_strProcessed;
        target = processed + "/photo.jpg";
    }

    QString source;
    QString processed;
    QString target;
};

TEST_F(CropSave, WithoutAPictureOnlyTellsTheUser)
{
    // A folder item leaves the document without a current picture. The records are cleared
    // afterwards so that the selection's own traces are not counted.
    SelectAndShow(kindFolder, "");
    host.ClearRecords();
    doc->OnCmdMsg(ID_FILE_CROP_SAVE);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "You must select an image to process.");
    EXPECT_EQ(host.boxes[0].nType, unsigned(MB_OK));
    EXPECT_TRUE(host.saveDialogs.empty());
}

TEST_F(CropSave, DialogGetsTheNameFoldersAndOptionsAndCancelChangesNothing)
{
    doc->m_bGoToNext = false;
    doc->m_bResize = 0;
    // A frame that is not empty is what makes the dialog's m_bCropped true below.
    doc->m_rcCrop = CRect(10, 10, 50, 50);
    doc->OnCropSave();  // no scripted answer: cancelled
    ASSERT_EQ(host.saveDialogs.size(), 1u);
    const SaveDialogFields& fields = host.saveDialogs[0];
    EXPECT_EQ(fields.m_strName, "photo.jpg");
    EXPECT_EQ(fields.m_strOriginals, originals);
    EXPECT_EQ(fields.m_strProcessed, processed);
    EXPECT_FALSE(fields.m_bGoToNext);
    EXPECT_FALSE(fields.m_bForWeb);
    EXPECT_TRUE(fields.m_bCropped);
    EXPECT_EQ(fields.m_nSaveIn, folderProcessed);
    EXPECT_FALSE(doc->m_bGoToNext);
    EXPECT_EQ(doc->m_bResize, 0);
    // The processed folder is made when a picture is written, not when the dialog opens, so a
    // cancelled save must leave none behind.
    EXPECT_FALSE(QFile::exists(processed));
    EXPECT_TRUE(host.hints.empty());
    EXPECT_TRUE(host.posted.empty());
}

TEST_F(CropSave, WritesTheCropAreaInEitherModeScaledIntoTheBoxForTheWeb)
{
    // In Size to Fit the crop is in view pixels and is divided by the factor 0.25, so 300 x 200
    // writes 1200 x 800. At True Size it already counts picture pixels. The clipped case reaches
    // past the 750 x 500 view: 150 x 100 of it remains, which writes 600 x 400.
    struct Case {
        const char* what;
        bool bSizeToFit;
        CRect crop;
        bool bForWeb;
        // For the web the crop is shrunk into the 600 x 400 box, which is turned for a portrait:
        // 800 x 1200 becomes 400 x 600. A crop of 300 x 200 already fits and is not enlarged.
        QSize written;
    } const cases[] = {
        {"whole picture", true, {}, false, {3000, 2000}},
        {"true size crop", false, {100, 50, 400, 250}, false, {300, 200}},
        {"fitted crop", true, {100, 50, 400, 250}, false, {1200, 800}},
        {"fitted crop clipped", true, {600, 400, 800, 600}, false, {600, 400}},
        {"web landscape", true, {100, 50, 400, 250}, true, {600, 400}},
        {"web portrait", false, {100, 100, 900, 1300}, true, {400, 600}},
        {"web small", false, {100, 50, 400, 250}, true, {300, 200}},
        {"web whole", true, {}, true, {600, 400}},
    };
    const QByteArray original = Contents(source);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a case that wrote nothing would pass on the file left by the case before
        // it.
        QFile::remove(target);
        doc->m_bSizeToFit = c.bSizeToFit;
        doc->m_rcCrop = c.crop;
        // Go to next is on, but the fake host just records the posted command, so photo.jpg stays
        // the current picture for all cases.
        host.AnswerSave(target, kindProcessed, true, c.bForWeb);
        doc->OnCropSave();
        EXPECT_EQ(SizeOf(target), c.written);
        EXPECT_EQ(doc->m_rcCrop, c.crop);  // kept for the next picture
        EXPECT_EQ(doc->m_bResize, c.bForWeb ? 1 : 0);
    }
    EXPECT_EQ(Contents(source), original);
    EXPECT_EQ(doc->GetPictureSize(true), QSize(3000, 2000));
}

TEST_F(CropSave, SavedCopyIsAddedToTheTreeAndTheNextPictureSelected)
{
    host.AnswerSave(target, kindProcessed, true, true);
    doc->OnCropSave();
    ASSERT_EQ(host.hints.size(), 1u);
    EXPECT_EQ(host.hints[0].nHint, hintAddProcessed);
    EXPECT_EQ(host.hints[0].object, target);
    // The folder bar is refreshed after the step, also when there is no next picture.
    EXPECT_EQ(host.posted, (std::vector<int>{ID_VIEW_NEXT_PICTURE, ID_REFRESH_FOLDER_BAR}));
    EXPECT_TRUE(host.boxes.empty());
    // The wait cursor was begun once, and a depth of 0 shows that it was also ended.
    EXPECT_EQ(host.waitBegins, 1);
    EXPECT_EQ(host.waitDepth, 0);
    EXPECT_EQ(doc->GetState(), stateOriginal);

    // Go to next off: the folder bar is refreshed instead.
    host.ClearRecords();
    // A new name in the Originals folder: the copy is announced with the Originals hint, not the
    // processed one.
    const QString other = originals + "/copy.jpg";
    host.AnswerSave(other, kindOriginal, false, false);
    doc->OnCropSave();
    EXPECT_EQ(host.Hints(), std::vector<UpdateHint>{hintAddOriginal});
    EXPECT_EQ(host.hints[0].object, other);
    EXPECT_EQ(host.posted, std::vector<int>{ID_REFRESH_FOLDER_BAR});
    EXPECT_FALSE(doc->m_bGoToNext);
    EXPECT_EQ(doc->GetPictureSize(true), QSize(3000, 2000));  // another file: nothing reloaded
}

TEST_F(CropSave, MakesAMissingProcessedFolderWithItsParents)
{
    // None of the three folders Web, 2024 and June exists, so making just the last one would not
    // be enough.
    const QString deep = dir.filePath("Web/2024/June/photo.jpg");
    host.AnswerSave(deep, kindProcessed, true, true);
    doc->OnCropSave();
    EXPECT_EQ(SizeOf(deep), QSize(600, 400));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CropSave, ReplacingTheCurrentFileReloadsItUnlessGoingToTheNext)
{
    // At True Size the frame counts the file's own pixels, so the replaced file must measure 300 x
    // 200.
    doc->m_bSizeToFit = false;
    doc->m_rcCrop = CRect(100, 50, 400, 250);
    host.AnswerSave(source, kindOriginal, false, false);
    doc->OnCropSave();
    // The reload arrives later, as a read does after selecting. Without settling, the checks below
    // could still see the old 3000 x 2000 picture.
    SettleSelection(*doc);
    EXPECT_EQ(SizeOf(source), QSize(300, 200));
    EXPECT_EQ(doc->GetState(), stateOriginal);
    EXPECT_EQ(doc->GetPictureSize(true), QSize(300, 200));
    // Selected again, listed, then shown.
    EXPECT_EQ(host.Hints(), (std::vector<UpdateHint>{hintRedraw, hintAddOriginal, hintRedraw}));
    // Parentheses matter here: they make three equal entries, where braces would make the two
    // entries 3 and the command.
    EXPECT_EQ(host.posted, std::vector<int>(3, ID_REFRESH_FOLDER_BAR));

    // With Go to next on the file is replaced but the picture in memory stays.
    host.ClearRecords();
    // This frame lies on the reloaded 300 x 200 picture. Afterwards the file is 100 x 100 while
    // the document still holds 300 x 200, which shows that no reload took place.
    doc->m_rcCrop = CRect(0, 0, 100, 100);
    host.AnswerSave(source, kindOriginal, true, false);
    doc->OnCropSave();
    EXPECT_EQ(SizeOf(source), QSize(100, 100));
    EXPECT_EQ(doc->GetPictureSize(true), QSize(300, 200));
    EXPECT_EQ(host.posted, (std::vector<int>{ID_VIEW_NEXT_PICTURE, ID_REFRESH_FOLDER_BAR}));
}

TEST_F(CropSave, ReplacingAProcessedCopyReloadsItFromTheProcessedFolder)
{
    // The Originals folder holds a picture of the same name and another size: reloading it
    // with the wrong kind would show that one.
    AddPicture("photo.jpg", 500, 400, processed);
    SelectAndShow(kindProcessed, "photo.jpg");
    ASSERT_EQ(doc->GetState(), stateProcessed);
    doc->m_bSizeToFit = false;
    doc->m_rcCrop = CRect(0, 0, 120, 90);
    host.ClearRecords();
    host.AnswerSave(target, kindProcessed, false, false);
    doc->OnCropSave();
    SettleSelection(*doc);
    EXPECT_EQ(doc->GetState(), stateProcessed);
    EXPECT_EQ(doc->m_strPicturePath, target);
    EXPECT_EQ(doc->GetPictureSize(true), QSize(120, 90));
}

TEST_F(CropSave, FailedWriteTellsTheUserAndChangesNothingElse)
{
    // The temporary QFile creates an empty file and closes it at once. A plain file standing where
    // a folder is needed makes creating the path below it fail.
    QFile(dir.filePath("blocker")).open(QIODevice::WriteOnly);
    const QString readOnly = AddPicture("locked.jpg", 32, 32, processed);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The third case's crop runs 100 pixels past the 3000 x 2000 picture on both axes. At True
    // Size this is a failure, unlike the fitted crop that is clipped in the table of written
    // sizes.
    struct Case {
        const char* what;
        QString path;
        CRect crop;
        bool bSizeToFit;
        QString cause;  // the message's second line
    } const cases[] = {
        {"folder cannot be made", dir.filePath("blocker/sub/out.jpg"), {}, true,
         dir.filePath("blocker") + ": This is a file, not a folder."},
        {"read-only file", readOnly, {}, true, readOnly + ": The file is read-only."},
        {"crop outside the picture", processed + "/out.jpg", {2900, 1900, 3100, 2100}, false,
         processed + "/out.jpg: The picture cannot be encoded as JPEG."},
        {"relative path", "out.jpg", {}, true, "out.jpg: The path is not a full path."},
    };
    const QByteArray lockedBefore = Contents(readOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearRecords();
        doc->m_bSizeToFit = c.bSizeToFit;
        doc->m_rcCrop = c.crop;
        // Both options start as the opposite of the dialog's answer, so the checks at the end of
        // the loop prove that the answer was taken over although the write failed.
        doc->m_bGoToNext = true;
        doc->m_bResize = 1;
        host.AnswerSave(c.path, kindProcessed, false, false);
        doc->OnCropSave();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, LoadString(IDS_CANNOT_SAVE) + "\n" + c.cause);
        EXPECT_TRUE(host.hints.empty());
        EXPECT_TRUE(host.posted.empty());
        // The wait cursor must be ended on the failing paths too.
        EXPECT_EQ(host.waitDepth, 0);
        // The options chosen in the dialog stay.
        EXPECT_FALSE(doc->m_bGoToNext);
        EXPECT_EQ(doc->m_bResize, 0);
    }
    EXPECT_EQ(Contents(readOnly), lockedBefore);
    // The crop that could not be encoded must not leave an empty or partial file under its name.
    EXPECT_FALSE(QFile::exists(processed + "/out.jpg"));
}
