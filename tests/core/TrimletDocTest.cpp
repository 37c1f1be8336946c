// SPDX-License-Identifier: GPL-3.0-or-later
// The picture document: states, folders, crop conversions, captions and the writer.
#include "DocFixture.h"
#include "core/Paths.h"
#include "framework/CommandIds.h"
#include "support/FileContents.h"
#include "support/TestData.h"

#include <QFileInfo>

namespace {

// The tests below put picture files on disk, drive the fixture's document through selecting,
// opening folders, converting the crop or saving, and then compare its members with what the fake
// host recorded. A selection brings the display copy first and the full picture later from a load
// job, so m_imgFull is checked for validity only after WaitForFullPicture. These constants are the
// expected records.
const std::vector<UpdateHint> kRedraw{hintRedraw};
// OpenFolder and SetProcessedFolder send one refill and post one folder bar refresh when they take
// a folder. Comparing whole vectors also catches a notification sent twice.
const std::vector<UpdateHint> kRefill{hintRefill};
const std::vector<int> kFolderBar{ID_REFRESH_FOLDER_BAR};

}  // namespace

using DocState = DocFixture;

// The steps share one document, so each starts from the state the last one left. Their order
// matters: the folder item follows a picture once and a failed load once, and locked.jpg has to
// load right after broken.jpg failed.
TEST_F(DocState, EverySelectionSetsItsStateRedrawsAndRefreshesTheFolderBar)
{
    const QString first = AddPicture("a.jpg", 320, 200);
    AddPicture("b.jpg", 200, 320);
    QFile broken(originals + "/broken.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // These are 18 bytes, the size expected in the broken.jpg step.
    broken.write("this is no picture");
    // Closing flushes the text, so the size on disk is right before the document looks at it.
    broken.close();
    ASSERT_TRUE(doc->OpenFolder(originals));
    // Taken after OpenFolder, which may set this folder anew.
    const QString processed = doc->m_strProcessed;
    AddPicture("p.jpg", 100, 80, processed);
    // A picture the user may not write is still shown.
    const QString locked = AddPicture("locked.jpg", 120, 90);
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    // A failed load keeps the path of the file it tried, also for gone.jpg, which never existed;
    // only the folder item clears it.
    struct Step {
        TreeItemKind nKind;
        QString name;
        PictureState nState;
        bool bPicture;       // both images valid afterwards
        QString path;        // m_strPicturePath afterwards
        int nFileSize;
    } const steps[] = {
        {kindOriginal, "a.jpg", stateOriginal, true, first, int(QFileInfo(first).size())},
        {kindFolder, "", stateNone, false, "", 0},
        {kindProcessed, "p.jpg", stateProcessed, true, processed + "/p.jpg", int(QFileInfo(processed + "/p.jpg").size())},
        {kindOriginal, "gone.jpg", stateInvalid, false, originals + "/gone.jpg", 0},
        {kindOriginal, "broken.jpg", stateInvalid, false, originals + "/broken.jpg", 18},  // its size on disk
        {kindOriginal, "locked.jpg", stateOriginal, true, locked, int(QFileInfo(locked).size())},
        {kindOriginal, "b.jpg", stateOriginal, true, originals + "/b.jpg", int(QFileInfo(originals + "/b.jpg").size())},
        {kindProcessed, "gone.jpg", stateInvalid, false, processed + "/gone.jpg", 0},
        {kindFolder, "", stateNone, false, "", 0},  // after a failed load as after a picture
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "kind " << int(step.nKind) << " " << step.name.toStdString());
        // Set again for each step, since a failed load or the folder item has emptied it and the
        // next step could not tell a kept rectangle from a dropped one.
        doc->m_rcCrop = CRect(1, 1, 5, 5);
        host.ClearRecords();
        SelectAndShow(step.nKind, step.name);
        EXPECT_EQ(doc->GetState(), step.nState);
        // The display copy must be there as soon as the picture is shown, without waiting for the
        // full one.
        EXPECT_EQ(doc->m_imgFit.isValid(), step.bPicture);
        EXPECT_EQ(doc->m_strPicturePath, step.path);
        EXPECT_EQ(doc->GetFileSize(), step.nFileSize);
        // Only a failed load or the folder item drops the crop rectangle.
        EXPECT_EQ(doc->m_rcCrop.IsRectEmpty(), !step.bPicture);
        // A picture is selected, then shown when its first read arrives; the folder item at
        // once. The window waits for neither.
        const size_t nSteps = step.nKind == kindFolder ? 1 : 2;
        // A failed load counts as two steps as well: gone.jpg gives one redraw when it is selected
        // and one when the failure arrives.
        EXPECT_EQ(host.Hints(), std::vector<UpdateHint>(nSteps, hintRedraw));
        EXPECT_EQ(host.posted, std::vector<int>(nSteps, ID_REFRESH_FOLDER_BAR));
        EXPECT_EQ(host.waitBegins, 0);
        // The full picture follows from its load job.
        doc->WaitForFullPicture();
        EXPECT_EQ(doc->m_imgFull.isValid(), step.bPicture);
    }
}

TEST_F(DocState, AnUnreadableSelectionSaysWhyAndShowsTheFileSizeOnDisk)
{
    AddPicture("good.jpg", 320, 200);
    ASSERT_TRUE(WriteContents(originals + "/notes.jpg", "shopping list"));
    ASSERT_TRUE(WriteContents(originals + "/empty.jpg", ""));
    ASSERT_TRUE(WriteContents(originals + "/moved.jpg", "soon gone"));
    ASSERT_TRUE(doc->OpenFolder(originals));
    // Removed only after OpenFolder has listed it, so the file vanishes while the document still
    // counts on it.
    ASSERT_TRUE(QFile::remove(originals + "/moved.jpg"));
    // An empty file and a missing one both have size 0, so only the reason tells them apart. The
    // text in notes.jpg is 13 bytes long.
    struct Case {
        const char* name;
        int nFileSize;
        const char* reason;
    } const cases[] = {
        {"notes.jpg", 13, "The file is not a picture of any kind this program reads."},
        {"empty.jpg", 0, "The file is empty."},
        {"moved.jpg", 0, "The file is gone."},
    };
    for (const bool bSizeToFit : {true, false}) {
        doc->m_bSizeToFit = bSizeToFit;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (bSizeToFit ? " in Size to Fit" : " in True Size"));
            SelectAndShow(kindOriginal, c.name);
            EXPECT_EQ(doc->GetState(), stateInvalid);
            EXPECT_EQ(doc->GetFileSize(), c.nFileSize);
            EXPECT_EQ(doc->GetReadProblem(), c.reason);
            // A good picture between the failures shows that the reason is cleared and not carried
            // over to the next selection.
            SelectAndShow(kindOriginal, "good.jpg");
            EXPECT_EQ(doc->GetState(), stateOriginal);
            EXPECT_EQ(doc->GetReadProblem(), "");
        }
    }
}

TEST_F(DocState, FolderItemOfAnEmptyFolderGivesNoPictures)
{
    // The list is put in place directly because OpenFolder refuses a folder without pictures. With
    // pictures in the list the same folder item gives stateNone.
    doc->m_pList = std::make_unique<CPictureList>(originals);
    SelectAndShow(kindFolder, "");
    EXPECT_EQ(doc->GetState(), stateNoPictures);
}

TEST_F(DocState, SizeToFitMakesTheDisplayCopyAndTrueSizeLeavesIt)
{
    AddPicture("wide.jpg", 3000, 2000);
    AddPicture("tall.jpg", 2000, 3000);
    AddPicture("small.jpg", 500, 300);
    ASSERT_TRUE(doc->OpenFolder(originals));
    doc->m_rcView = CRect(0, 0, 800, 600);
    // The factor is the smaller of the two ratios and at most 1. For wide.jpg these are 800/3000 =
    // 0.267 and 600/2000 = 0.3, so the width decides and the height becomes 533. For tall.jpg
    // 600/3000 = 0.2 wins over 0.4. A fitted small.jpg would grow by 1.6, so it stays at 1.
    struct Case {
        const char* name;
        double dScale;
        int fitWidth, fitHeight;
    } const cases[] = {{"wide.jpg", 800.0 / 3000, 800, 533}, {"tall.jpg", 0.2, 400, 600}, {"small.jpg", 1.0, 500, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectAndShow(kindOriginal, c.name);
        EXPECT_DOUBLE_EQ(doc->m_dScale, c.dScale);
        EXPECT_EQ(doc->GetPictureSize(false), QSize(c.fitWidth, c.fitHeight));
        // Addresses are compared, as an equal picture in another object would not do.
        EXPECT_EQ(&doc->GetDisplayImage(), &doc->m_imgFit);
    }

    // A view without room: factor 0 and the copy unscaled.
    doc->m_rcView = CRect();
    SelectAndShow(kindOriginal, "wide.jpg");
    EXPECT_EQ(doc->m_dScale, 0.0);
    EXPECT_EQ(doc->GetPictureSize(false), QSize(3000, 2000));

    // True Size: the copy and the factor stay those of the last fit.
    doc->m_rcView = CRect(0, 0, 800, 600);
    // Fits tall.jpg first to leave 0.2 and a width of 400 behind. A new fit of wide.jpg would give
    // 0.267 and 800, so the old numbers below prove that nothing was computed again.
    SelectAndShow(kindOriginal, "tall.jpg");
    doc->m_bSizeToFit = false;
    SelectAndShow(kindOriginal, "wide.jpg");
    EXPECT_EQ(doc->m_dScale, 0.2);
    EXPECT_EQ(doc->m_imgFit.getWidth(), 400u);
    EXPECT_EQ(doc->GetPictureSize(false), QSize(3000, 2000));
    EXPECT_EQ(doc->GetPictureSize(true), QSize(3000, 2000));
    EXPECT_EQ(&doc->GetDisplayImage(), &doc->m_imgFull);
}

TEST_F(DocState, EveryTestPhotoLoadsOrIsInvalid)
{
    doc->m_rcView = CRect(0, 0, 1280, 800);
    for (const QString& path : testdata::allPhotos()) {
        SCOPED_TRACE(path.toStdString());
        // The photos may lie in different folders, so the folder is set directly for each; a
        // selection finds its file from this folder and the name.
        doc->m_strOriginals = GetFolderPart(path);
        SelectAndShow(kindOriginal, GetNamePart(path));
        doc->WaitForFullPicture();
        const PictureState nState = doc->GetState();
        ASSERT_TRUE(nState == stateOriginal || nState == stateInvalid);
        EXPECT_EQ(doc->m_imgFull.isValid(), nState == stateOriginal);
        if (nState == stateOriginal) {
            EXPECT_GT(doc->m_dScale, 0.0);
            EXPECT_LE(doc->GetPictureSize(false).width(), 1280);
            EXPECT_LE(doc->GetPictureSize(false).height(), 800);
        }
        // Either outcome is accepted for other formats and for files meant to be damaged, but an
        // ordinary JPEG has to load. Without this check the test would pass even if every photo
        // were invalid.
        if (path.endsWith(".jpg") && !path.contains("invalid/") && !path.contains("corrupted")
            && !path.contains("monkey12")) {
            EXPECT_EQ(nState, stateOriginal);
        }
    }
    // The one JPEG excepted by name above is pinned as invalid here, so a change in how it reads
    // is noticed.
    doc->m_strOriginals = GetFolderPart(testdata::photo("codec/monkey12.jpg"));
    SelectAndShow(kindOriginal, "monkey12.jpg");
    EXPECT_EQ(doc->GetState(), stateInvalid);
}

TEST_F(DocState, CaptionNamesTheSizeAndFileOrTheApplication)
{
    EXPECT_EQ(doc->GetCaption(), "Vellumo Image Processing");
    AddPicture("IMG_1.jpg", 640, 480);
    OpenAndSelect("IMG_1.jpg");
    EXPECT_EQ(doc->GetCaption(), "640 X 480  IMG_1.jpg");
    // Opening for writing creates the file, and the temporary closes it at the end of the
    // statement, leaving it empty. A picture that fails to load is still named in the caption,
    // with a size of 0 X 0, whether its file exists or not.
    QFile(originals + "/bad.jpg").open(QIODevice::WriteOnly);
    SelectAndShow(kindOriginal, "bad.jpg");
    EXPECT_EQ(doc->GetCaption(), "0 X 0  bad.jpg");
    SelectAndShow(kindOriginal, "gone.jpg");
    EXPECT_EQ(doc->GetCaption(), "0 X 0  gone.jpg");
    SelectAndShow(kindFolder, "");
    EXPECT_EQ(doc->GetCaption(), "Vellumo Image Processing");
}

using DocFolders = DocFixture;

TEST_F(DocFolders, OpenFolderRefusesAFolderWithoutPictures)
{
    const QString empty = dir.filePath("empty");
    QDir().mkpath(empty + "/sub.jpg");  // a folder with a picture's name is no picture
    QFile(empty + "/notes.txt").open(QIODevice::WriteOnly);
    const QString before = doc->m_strOriginals;
    // Kept only to compare addresses: a refused folder must leave the very same list in place, not
    // an equal one built again.
    CPictureList* list = doc->m_pList.get();
    for (const QString& folder : {empty, dir.filePath("missing")}) {
        EXPECT_FALSE(doc->OpenFolder(folder));
        EXPECT_EQ(doc->m_strOriginals, before);
        EXPECT_EQ(doc->m_pList.get(), list);
        // No record may exist at all, because a refill would rebuild the tree although nothing has
        // changed.
        EXPECT_TRUE(host.hints.empty());
        EXPECT_TRUE(host.posted.empty());
    }
}

TEST_F(DocFolders, OpenFolderSetsTheFoldersAndRefillsTheTree)
{
    QDir().mkpath(originals + "/a.jpg");  // a folder sorted first is not the first picture
    AddPicture("b.jpg", 64, 48);
    const QString other = dir.filePath("Other");
    AddPicture("c.jpg", 64, 48, other);

    doc->m_bAutoProcessed = true;
    ASSERT_TRUE(doc->OpenFolder(originals));
    EXPECT_EQ(doc->m_strOriginals, originals);
    EXPECT_EQ(doc->m_strProcessed, originals + "/Processed");
    EXPECT_EQ(doc->m_pList->Folder(), originals);
    EXPECT_EQ(host.Hints(), kRefill);
    EXPECT_EQ(host.posted, kFolderBar);

    // Auto off: the Processed folder stays, unless it is the new Originals folder.
    doc->m_bAutoProcessed = false;
    // This folder is neither the old nor the new Originals folder, so opening another folder has
    // no reason to touch it.
    doc->m_strProcessed = dir.filePath("Mine");
    ASSERT_TRUE(doc->OpenFolder(other));
    EXPECT_EQ(doc->m_strProcessed, dir.filePath("Mine"));
    // The trailing slash makes the text differ from the new Originals folder though the folder is
    // the same, so a plain string comparison would miss the clash and copies would land among the
    // originals.
    doc->m_strProcessed = other + "/";
    ASSERT_TRUE(doc->OpenFolder(other));
    EXPECT_EQ(doc->m_strProcessed, other + "/Processed");

    // Opening the same folder again rebuilds the tree once more.
    host.ClearRecords();
    ASSERT_TRUE(doc->OpenFolder(other));
    // SetProcessedFolder differs here: it ignores the folder it already has.
    EXPECT_EQ(host.Hints(), kRefill);
}

TEST_F(DocFolders, SetProcessedFolderIgnoresTheOriginalsRelativeFoldersAndTheSameFolder)
{
    AddPicture("a.jpg", 64, 48);
    ASSERT_TRUE(doc->OpenFolder(originals));
    host.ClearRecords();
    const QString before = doc->m_strProcessed;
    // The link has a path of its own but leads to the Originals folder, so comparing paths as text
    // is not enough to refuse it.
    ASSERT_TRUE(QFile::link(originals, dir.filePath("link")));
    // None rebuilds the tree: the same folder again would lose the selection and the crop.
    for (const QString& folder : {originals + "/", dir.filePath("link"), QString(), QString("Processed"), before,
                                  before + "/"}) {
        doc->SetProcessedFolder(folder);
        EXPECT_EQ(doc->m_strProcessed, before) << qPrintable(folder);
    }
    // Checked once after the loop, since the records add up over all the refused folders.
    EXPECT_TRUE(host.hints.empty());
    EXPECT_TRUE(host.posted.empty());

    doc->SetProcessedFolder(dir.filePath("Web"));
    EXPECT_EQ(doc->m_strProcessed, dir.filePath("Web"));
    EXPECT_EQ(host.Hints(), kRefill);
    EXPECT_EQ(host.posted, kFolderBar);
}

using DocCrop = DocFixture;

TEST_F(DocCrop, ConvertsBetweenDisplayedAndFullPicturePixels)
{
    // Set directly, without a file: converting to picture pixels clips to this size of 1200 x 900.
    doc->m_imgFull = madepictures::Gradient(1200, 900);
    // To the picture divides by the factor, to the display multiplies, and both round to the
    // nearest pixel by adding a half and cutting off. So 10 / 0.3 = 33.33 becomes 33.83 and then
    // 33, while -5 * 0.5 = -2.5 becomes -2. In the clipped case 400 / 0.25 = 1600 is cut to 1200
    // and 250 / 0.25 = 1000 to 900. A factor of 0 gives an empty rectangle in both directions,
    // with no division by zero.
    struct Case {
        CRect crop;
        double dScale;
        bool bToPicture;
        CRect expected;
        // Converting to the picture also puts the sides of m_rcCrop itself in order; converting to
        // the display leaves it as it was.
        CRect cropAfter;  // m_rcCrop after the call
    } const cases[] = {
        {{100, 50, 400, 250}, 0.25, true, {400, 200, 1200, 900}, {100, 50, 400, 250}},   // clipped
        {{400, 250, 100, 50}, 0.25, true, {400, 200, 1200, 900}, {100, 50, 400, 250}},   // put in order
        {{10, 10, 20, 20}, 0.3, true, {33, 33, 67, 67}, {10, 10, 20, 20}},               // 33.8, 67.2
        {{700, 500, 900, 800}, 0.5, true, {}, {700, 500, 900, 800}},                     // outside: empty
        {{10, 10, 20, 20}, 0.0, true, {}, {10, 10, 20, 20}},
        {{400, 200, 1600, 1000}, 0.25, false, {100, 50, 400, 250}, {400, 200, 1600, 1000}},
        {{1600, 1000, 400, 200}, 0.25, false, {400, 250, 100, 50}, {1600, 1000, 400, 200}},  // no ordering
        {{-5, 3, 7, 9}, 0.5, false, {-2, 2, 4, 5}, {-5, 3, 7, 9}},                          // toward zero
        {{10, 10, 20, 20}, 0.0, false, {0, 0, 0, 0}, {10, 10, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.crop.left << "," << c.crop.top << " scale " << c.dScale
                                        << (c.bToPicture ? " to picture" : " to display"));
        doc->m_rcCrop = c.crop;
        doc->m_dScale = c.dScale;
        // Starts with values that no case expects, so a call that leaves the result unwritten
        // fails.
        CRect out(9, 9, 9, 9);
        doc->ConvertCropRect(out, c.bToPicture);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(doc->m_rcCrop, c.cropAfter);
    }

    // The crop rectangle converted in place.
    doc->m_rcCrop = CRect(100, 50, 300, 150);
    doc->m_dScale = 0.25;
    // Source and result are the same object here, so the outcome must not depend on a side that
    // was already overwritten. The right side, 300 / 0.25 = 1200, just meets the picture's edge
    // and is not clipped.
    doc->ConvertCropRect(doc->m_rcCrop, true);
    EXPECT_EQ(doc->m_rcCrop, CRect(400, 200, 1200, 600));
}

using DocSave = DocFixture;

TEST_F(DocSave, MakesTheMissingFolderWithItsParents)
{
    fipImage img = madepictures::Gradient(64, 48);
    const QString path = dir.filePath("a/b/c/out.jpg");
    ASSERT_TRUE(doc->SavePicture(img, path));
    fipImage back;
    // Loading the file again shows that a readable picture was written, which the return value
    // alone does not prove.
    ASSERT_TRUE(back.load(QFile::encodeName(path).constData()));
    EXPECT_EQ(back.getWidth(), 64u);

    // A folder that cannot be made: a file stands where it should be.
    QFile(dir.filePath("file")).open(QIODevice::WriteOnly);
    // No folder can be made below a regular file, so saving has to report failure.
    EXPECT_FALSE(doc->SavePicture(img, dir.filePath("file/sub/out.jpg")));
}

TEST_F(DocSave, NeverReplacesAReadOnlyFile)
{
    const QString path = AddPicture("locked.jpg", 32, 32);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = Contents(path);
    fipImage img = madepictures::Gradient(64, 48);
    // The folder itself is writable, so the system would let a new file be renamed over this one.
    // The refusal has to come from looking at the file's own permission.
    EXPECT_FALSE(doc->SavePicture(img, path));
    EXPECT_EQ(Contents(path), before);
    // Hidden files are listed too, so a temporary file left behind by the refused save would show
    // up.
    EXPECT_EQ(QDir(originals).entryList(QDir::Files | QDir::Hidden), QStringList{"locked.jpg"});
}

TEST_F(DocSave, ReplacesAWritableFileWholeOrNotAtAll)
{
    const QString path = AddPicture("old.jpg", 32, 32);
    const QByteArray before = Contents(path);
    fipImage empty;
    // An image without a picture cannot be written. This runs before the good save, while the old
    // bytes are still there to compare.
    EXPECT_FALSE(doc->SavePicture(empty, path));
    EXPECT_EQ(Contents(path), before);
    fipImage img = madepictures::Gradient(64, 48);
    ASSERT_TRUE(doc->SavePicture(img, path));
    fipImage back;
    ASSERT_TRUE(back.load(QFile::encodeName(path).constData()));
    // The old picture was 32 wide, so 64 can only come from the new one.
    EXPECT_EQ(back.getWidth(), 64u);
    // Covers both saves above: neither the failed nor the successful one may leave a second file
    // in the folder.
    EXPECT_EQ(QDir(originals).entryList(QDir::Files | QDir::Hidden), QStringList{"old.jpg"});
}
