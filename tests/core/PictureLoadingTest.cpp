// SPDX-License-Identifier: GPL-3.0-or-later
// Loading in the background: the display copy is shown at once, the full picture follows
// from a load job, commands wait for it, and nothing of a picture already left arrives later.
#include "DocFixture.h"
#include "core/FittedPicture.h"
#include "core/PictureIO.h"
#include "core/PictureLoader.h"
#include "framework/CommandIds.h"
#include "support/PictureCompare.h"
#include "support/PoolBlocker.h"
#include "support/Settle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gmock/gmock.h>

using picturecompare::LookDifference;
using picturecompare::SamePixels;

namespace {

QSize SizeOf(const fipImage& img)
{
    return QSize(int(img.getWidth()), int(img.getHeight()));
}

}  // namespace

class PictureLoading : public DocFixture {
protected:
    void SetUp() override
    {
        DocFixture::SetUp();
        doc->m_rcView = CRect(0, 0, 400, 300);
    }
    void TearDown() override
    {
        DocFixture::TearDown();
        Settle();
    }
};

TEST_F(PictureLoading, RapidStepsEndOnTheLastPictureWithNothingOfTheOthersAfterIt)
{
    // Ten pictures of ten sizes, each needing a reduced decode and a full one.
    QStringList names;
    for (unsigned i = 0; i < 10; ++i) {
        names << QString("p%1.jpg").arg(i);
        AddPicture(names.back(), 1600 + 32 * i, 1200 - 16 * i);
    }
    ASSERT_TRUE(doc->OpenFolder(originals));
    for (int i = 0; i < names.size(); ++i) {
        host.ClearRecords();
        doc->SelectPicture(kindOriginal, names[i]);
        if (i + 1 < names.size())
            doc->PreparePicture(kindOriginal, names[i + 1]);
    }
    Settle();

    EXPECT_EQ(doc->GetState(), stateOriginal);
    EXPECT_EQ(doc->GetCaption(), "1888 X 1056  p9.jpg");
    EXPECT_EQ(SizeOf(doc->m_imgFull), QSize(1888, 1056));
    EXPECT_EQ(doc->GetPictureSize(false), QSize(400, 224));
    EXPECT_EQ(SizeOf(doc->m_imgFit), QSize(400, 224));
    fipImage expected;
    ASSERT_TRUE(LoadPicture(expected, originals + "/p9.jpg"));
    EXPECT_TRUE(SamePixels(doc->m_imgFull, expected));
    // Only the last selection's own hints (selected and shown, or shown at once when its
    // preparation was done, then its full picture), each but the last with its folder bar refresh.
    std::vector<UpdateHint> hints = host.Hints();
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.back(), hintFullPicture);
    hints.pop_back();
    EXPECT_THAT(hints, ::testing::AnyOf(std::vector<UpdateHint>{hintRedraw}, std::vector<UpdateHint>{hintRedraw, hintRedraw}));
    EXPECT_EQ(host.posted, std::vector<int>(hints.size(), ID_REFRESH_FOLDER_BAR));
}

TEST_F(PictureLoading, CommandsRightAfterAStepActOnTheFullPicture)
{
    const QString path = AddPicture("photo.jpg", 2000, 1500);  // shown at 0.2
    fipImage full;
    ASSERT_TRUE(LoadPicture(full, path));
    const struct {
        const char* what;
        int nID;
    } commands[] = {
        {"true size", ID_EDIT_TRUE_SIZE},
        {"flip", ID_EDIT_FLIP_HORIZONTAL},
        {"crop and save", ID_FILE_CROP_SAVE},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        doc->m_bSizeToFit = true;
        OpenAndSelect("photo.jpg", false);  // the full picture's job cannot start
        ASSERT_TRUE(doc->IsLoadingFullPicture());
        ASSERT_EQ(SizeOf(doc->GetDisplayImage()), QSize(400, 300));
        doc->m_rcCrop = CRect(40, 30, 240, 180);  // drawn on the display copy
        const QString target = dir.filePath("crop.jpg");
        if (command.nID == ID_FILE_CROP_SAVE)
            host.AnswerSave(target, kindOriginal, false, false);
        doc->OnCmdMsg(command.nID);

        EXPECT_FALSE(doc->IsLoadingFullPicture());
        EXPECT_GE(host.waitBegins, 1);
        EXPECT_EQ(host.waitDepth, 0);
        EXPECT_EQ(SizeOf(doc->m_imgFull), QSize(2000, 1500));
        if (command.nID == ID_EDIT_TRUE_SIZE) {
            EXPECT_TRUE(SamePixels(doc->GetDisplayImage(), full));
            EXPECT_EQ(doc->m_rcCrop, CRect(200, 150, 1200, 900));
        } else if (command.nID == ID_EDIT_FLIP_HORIZONTAL) {
            fipImage flipped = full;
            flipped.flipHorizontal();
            EXPECT_TRUE(SamePixels(doc->m_imgFull, flipped));
        } else {
            fipImage written;
            ASSERT_TRUE(LoadPicture(written, target));
            EXPECT_EQ(SizeOf(written), QSize(1000, 750));
            fipImage area;
            ASSERT_TRUE(full.copySubImage(area, 200, 150, 1200, 900));
            EXPECT_LT(LookDifference(written, area), 2.0);
        }
    }
}

TEST_F(PictureLoading, FullPictureThatFailsToDecodeGivesTheInvalidState)
{
    AddPicture("photo.jpg", 2000, 1500);
    for (const bool bByCommand : {true, false}) {
        SCOPED_TRACE(bByCommand ? "a command waits for it" : "its job reports it");
        const QString path = AddPicture("photo.jpg", 2000, 1500);
        OpenAndSelect("photo.jpg", false);  // the full picture's job cannot start
        // The file is damaged after its display copy was made.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a picture any more");
        file.close();
        if (bByCommand) {
            doc->OnCmdMsg(ID_EDIT_TRUE_SIZE);
        } else {
            heldPool.reset();
            Settle();
        }
        EXPECT_EQ(doc->GetState(), stateInvalid);
        EXPECT_EQ(doc->GetLoadState(), LoadState::failed);
        EXPECT_EQ(doc->GetFileSize(), 22);  // the damaged file's size on disk
        EXPECT_EQ(doc->GetReadProblem(), "The file is not a picture of any kind this program reads.");
        EXPECT_EQ(doc->m_strPicturePath, path);
        EXPECT_EQ(doc->GetCaption(), "0 X 0  photo.jpg");
        EXPECT_FALSE(doc->m_imgFull.isValid());
        EXPECT_FALSE(doc->m_imgFit.isValid());
        EXPECT_EQ(host.Hints(), std::vector<UpdateHint>{hintRedraw});
        EXPECT_EQ(host.posted, std::vector<int>{ID_REFRESH_FOLDER_BAR});
        doc->m_bSizeToFit = true;
    }
}

TEST_F(PictureLoading, StripedPhotoShowsAsAnEvenGreyFromItsReducedDecode)
{
    fipImage stripes(FIT_BITMAP, 1600, 1200, 24);
    for (unsigned y = 0; y < 1200; ++y) {
        BYTE* line = stripes.getScanLine(y);
        for (unsigned x = 0; x < 1600; ++x)
            std::fill_n(line + 3 * x, 3, BYTE((x % 2) * 255));
    }
    ASSERT_TRUE(stripes.save(QFile::encodeName(originals + "/stripes.jpg").constData(), JPEG_QUALITYSUPERB));
    doc->m_rcView = CRect(0, 0, 500, 400);
    OpenAndSelect("stripes.jpg");
    const fipImage& shown = doc->GetDisplayImage();
    ASSERT_EQ(SizeOf(shown), QSize(500, 375));
    for (unsigned y = 0; y < shown.getHeight(); ++y) {
        const BYTE* line = shown.getScanLine(y);
        for (unsigned i = 0; i < shown.getLine(); ++i)
            ASSERT_NEAR(line[i], 128, 10) << "line " << y << " byte " << i;
    }
}

// Only the latest load is delivered, and only once: a report left by a load started before,
// or by one a command already waited for, never reaches the document.
TEST_F(PictureLoading, LoaderDeliversOnlyTheLatestLoadOnce)
{
    const QString a = AddPicture("a.jpg", 800, 600);
    const QString b = AddPicture("b.jpg", 640, 480);
    std::vector<QSize> delivered;
    CPictureLoader loader([&](bool bOk, DisplayCopy& result) {
        EXPECT_TRUE(bOk);
        delivered.push_back(SizeOf(result.full));
    });
    loader.Start(CLoadTask::taskFullPicture, a);
    CPoolJob::Pool().waitForDone();  // a's report waits in the inbox
    {
        PoolBlocker blocker;
        loader.Start(CLoadTask::taskFullPicture, b);
        QCoreApplication::processEvents();
        EXPECT_TRUE(delivered.empty());
    }
    Settle();
    EXPECT_EQ(delivered, std::vector<QSize>{QSize(640, 480)});

    loader.Start(CLoadTask::taskFullPicture, a);
    CPoolJob::Pool().waitForDone();
    EXPECT_TRUE(loader.Wait());
    Settle();
    EXPECT_EQ(delivered, (std::vector<QSize>{QSize(640, 480), QSize(800, 600)}));
    EXPECT_FALSE(loader.IsLoading());
}

// The picture after the one shown is prepared in either mode and format, so that selecting it
// reads nothing on the window's thread: not its display copy, nor its full picture.
TEST_F(PictureLoading, PreparedPictureShowsWithoutAReadOnTheWindowsThread)
{
    AddPicture("a.jpg", 1600, 1200);
    AddPicture("b.jpg", 1600, 1200);
    fipImage png = madepictures::Gradient(1200, 900);
    ASSERT_TRUE(png.save(FIF_PNG, QFile::encodeName(originals + "/b.png").constData()));
    ASSERT_TRUE(doc->OpenFolder(originals));
    for (const bool bSizeToFit : {true, false}) {
        for (const char* name : {"b.jpg", "b.png"}) {
            SCOPED_TRACE(std::string(name) + (bSizeToFit ? " fitted" : " true size"));
            doc->m_bSizeToFit = bSizeToFit;
            doc->SelectPicture(kindOriginal, "a.jpg");
            doc->PreparePicture(kindOriginal, name);
            Settle();
            const int nReads = PictureReadsOnWindowThread();
            doc->SelectPicture(kindOriginal, name);
            Settle();
            EXPECT_TRUE(doc->WaitForFullPicture());
            EXPECT_EQ(PictureReadsOnWindowThread(), nReads);
            fipImage expected;
            ASSERT_TRUE(LoadPicture(expected, originals + "/" + name));
            EXPECT_TRUE(SamePixels(doc->m_imgFull, expected));
        }
    }
}

// A HEIC's thumbnail is shown first, enlarged, while the picture is decoded; the full picture
// then brings a display copy of its own. A batch or a prepared picture never reads the thumbnail.
TEST_F(PictureLoading, AHeicsThumbnailIsAFirstLookOnly)
{
    const QString path = originals + "/thumbnail.heic";
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELLUMO_FIXTURES "/formats/thumbnail.heic"), path));

    PictureRead look = ReadPicture(path, QSize(400, 300), ReadDetail::firstLook);
    EXPECT_EQ(SizeOf(look.img), QSize(160, 120));
    EXPECT_EQ(FullPictureSize(look.img), QSize(1280, 960));
    EXPECT_EQ(SizeOf(ReadPicture(path, QSize(400, 300)).img), QSize(1280, 960));

    OpenAndSelect("thumbnail.heic", false);  // the full picture's job is held
    EXPECT_EQ(doc->GetLoadState(), LoadState::displayCopy);
    EXPECT_EQ(doc->GetCaption(), "1280 X 960  thumbnail.heic");
    EXPECT_EQ(SizeOf(doc->m_imgFit), QSize(400, 300));
    heldPool.reset();
    Settle();
    EXPECT_EQ(doc->GetLoadState(), LoadState::fullPicture);
    EXPECT_EQ(host.Hints(), std::vector<UpdateHint>{hintRedraw});  // the new copy is shown
    DisplayCopy made;
    ASSERT_TRUE(LoadDisplayCopy(made, path, doc->m_rcView));
    EXPECT_FALSE(made.bCoarse);
    EXPECT_TRUE(SamePixels(doc->m_imgFit, made.img));
}
