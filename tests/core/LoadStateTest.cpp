// SPDX-License-Identifier: GPL-3.0-or-later
// The selected picture's load states: the state each selection reaches, the hint the views get
// at each step, and nothing of a picture arriving once it was left or delivered already.
#include "DocFixture.h"
#include "core/PictureIO.h"
#include "framework/CommandIds.h"
#include "support/PictureCompare.h"
#include "support/PoolBlocker.h"
#include "support/Settle.h"

#include <QCoreApplication>

using picturecompare::SamePixels;

namespace {


const char* Name(LoadState load)
{
    switch (load) {
    case LoadState::none: return "none";
    case LoadState::loading: return "loading";
    case LoadState::displayCopy: return "displayCopy";
    case LoadState::fullPicture: return "fullPicture";
    case LoadState::failed: return "failed";
    }
    return "?";
}

}  // namespace

class LoadStates : public DocFixture {
protected:
    void SetUp() override
    {
        DocFixture::SetUp();
        doc->m_rcView = CRect(0, 0, 400, 300);
        AddPicture("large.jpg", 2000, 1500);
        AddPicture("small.jpg", 300, 200);  // fits the view: its display copy is the full picture
        QFile junk(originals + "/junk.jpg");
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("no picture at all");
    }
    void TearDown() override
    {
        DocFixture::TearDown();
        Settle();
    }
};

TEST_F(LoadStates, EachSelectionReachesItsStateAndTellsTheViews)
{
    const struct {
        const char* name;
        bool bSizeToFit;
        LoadState shown;  // when its first read arrives
        LoadState settled;
        PictureState nState;
    } cases[] = {
        {"large.jpg", true, LoadState::displayCopy, LoadState::fullPicture, stateOriginal},
        {"small.jpg", true, LoadState::fullPicture, LoadState::fullPicture, stateOriginal},
        {"large.jpg", false, LoadState::fullPicture, LoadState::fullPicture, stateOriginal},
        {"junk.jpg", true, LoadState::failed, LoadState::failed, stateInvalid},
        {"gone.jpg", true, LoadState::failed, LoadState::failed, stateInvalid},
        {"", true, LoadState::none, LoadState::none, stateNone},
    };
    ASSERT_TRUE(doc->OpenFolder(originals));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.bSizeToFit ? " fitted" : " true size"));
        const bool bPicture = *c.name;
        doc->m_bSizeToFit = c.bSizeToFit;
        host.ClearRecords();
        // A picture is loading the moment it is selected; a folder has nothing to load.
        doc->SelectPicture(bPicture ? kindOriginal : kindFolder, c.name);
        EXPECT_STREQ(Name(doc->GetLoadState()), Name(bPicture ? LoadState::loading : LoadState::none));
        EXPECT_EQ(doc->GetState(), bPicture ? stateOriginal : stateNone);
        EXPECT_EQ(host.Hints(), std::vector<UpdateHint>{hintRedraw});
        EXPECT_EQ(host.posted, std::vector<int>{ID_REFRESH_FOLDER_BAR});
        EXPECT_FALSE(doc->m_imgFull.isValid());

        ShowSelected();
        EXPECT_STREQ(Name(doc->GetLoadState()), Name(c.shown));
        EXPECT_EQ(doc->GetState(), c.nState);
        EXPECT_EQ(doc->m_imgFull.isValid(), c.shown == LoadState::fullPicture);

        heldPool.reset();
        Settle();
        EXPECT_STREQ(Name(doc->GetLoadState()), Name(c.settled));
        EXPECT_EQ(doc->m_imgFull.isValid(), c.settled == LoadState::fullPicture);
        // The first read's arrival and the full picture's are steps of their own.
        std::vector<UpdateHint> hints{hintRedraw};
        if (bPicture)
            hints.push_back(hintRedraw);
        if (c.shown != c.settled)
            hints.push_back(hintFullPicture);
        EXPECT_EQ(host.Hints(), hints);
        EXPECT_EQ(host.posted, std::vector<int>(bPicture ? 2 : 1, ID_REFRESH_FOLDER_BAR));
    }
}

// A command waits for the full picture and acts on it; the job's report, which was already on
// its way, must not put the unflipped picture back.
TEST_F(LoadStates, ReportArrivingAfterACommandWaitedIsDropped)
{
    fipImage flipped;
    ASSERT_TRUE(LoadPicture(flipped, originals + "/large.jpg"));
    flipped.flipHorizontal();
    OpenAndSelect("large.jpg", false);
    heldPool.reset();
    CPoolJob::Pool().waitForDone();  // decoded: its report waits for the event loop
    ASSERT_EQ(doc->GetLoadState(), LoadState::displayCopy);

    doc->OnCmdMsg(ID_EDIT_FLIP_HORIZONTAL);
    EXPECT_EQ(doc->GetLoadState(), LoadState::fullPicture);
    QCoreApplication::processEvents();

    EXPECT_TRUE(SamePixels(doc->m_imgFull, flipped));
    EXPECT_EQ(doc->m_nFlips, int(flipHorizontal));
    EXPECT_EQ(host.Hints(), (std::vector<UpdateHint>{hintFullPicture, hintRedraw}));
}

// A document closed while its full picture is decoded, or with the decode's report still on
// its way, hears nothing more: no hint reaches the host it no longer has.
TEST_F(LoadStates, DocumentDestroyedWithAJobInFlightHearsNothing)
{
    for (const bool bReportWaiting : {false, true}) {
        SCOPED_TRACE(bReportWaiting ? "report waiting" : "job queued");
        doc = std::make_unique<CTrimletDoc>(host);
        OpenAndSelect("large.jpg", false);  // the full picture's job is held
        if (!bReportWaiting)
            doc.reset();
        heldPool.reset();
        CPoolJob::Pool().waitForDone();
        doc.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(host.hints.empty());
    }
}

// With every worker busy, as behind a batch, selecting a picture of any format decodes nothing
// on the window's thread: it is loading until a worker is free, and then shown.
TEST_F(LoadStates, NoFormatIsDecodedOnTheWindowsThread)
{
    for (const char* fixture : {"plain.heic", "alpha.png", "rgb.tif", "lossless.webp"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELLUMO_FIXTURES "/formats/") + fixture, originals + "/" + fixture));
    ASSERT_TRUE(doc->OpenFolder(originals));
    for (const bool bSizeToFit : {true, false}) {
        doc->m_bSizeToFit = bSizeToFit;
        for (const char* name : {"plain.heic", "alpha.png", "rgb.tif", "lossless.webp", "large.jpg"}) {
            SCOPED_TRACE(std::string(name) + (bSizeToFit ? " fitted" : " true size"));
            {
                PoolBlocker blocker;
                doc->SelectPicture(kindOriginal, name);
                QCoreApplication::processEvents();
                EXPECT_STREQ(Name(doc->GetLoadState()), "loading");
            }
            ShowSelected();
            EXPECT_NE(doc->GetLoadState(), LoadState::loading);
            EXPECT_EQ(doc->GetState(), stateOriginal);
            EXPECT_TRUE(doc->GetDisplayImage().isValid());
        }
    }
}
