// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame: enable and check rules per picture state, the folder bar's texts and
// layout, stepping through the pictures, and drops from a file manager.
#include "ShellFixture.h"
#include "core/Paths.h"
#include "framework/CommandIds.h"
#include "shell/FolderBar.h"
#include "shell/SelectionView.h"
#include "support/Accessibility.h"
#include "view/TrimletView.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

namespace {

// Commands that act on a shown picture. Two tests check them as one group; Next and Previous are
// left out because they follow a rule of their own and stay enabled with no picture selected.
const std::vector<int> kPictureCommands = {ID_FILE_CROP_SAVE,       ID_EDIT_ROTATE_RIGHT,  ID_EDIT_ROTATE_LEFT,
                                           ID_EDIT_ADJUST_ROTATION, ID_EDIT_FLIP_VERTICAL, ID_EDIT_FLIP_HORIZONTAL,
                                           ID_EDIT_TRUE_SIZE,       ID_EDIT_SIZE_TO_FIT};

class FrameTest : public ShellTest {
protected:
    // The label is used unchecked, so nID must name a QLabel of the folder bar.
    QString Text(int nID) const { return Frame()->GetFolderBar()->GetDlgItem<QLabel>(nID)->text(); }
    // Name of the tree's current item: a picture's file name, or the folder's name while the
    // folder item is selected. With no current item it is an empty string, so a check fails with a
    // mismatch instead of a crash.
    QString Current() const
    {
        const QTreeWidgetItem* pItem = Frame()->GetTree()->currentItem();
        return pItem ? pItem->text(0) : QString();
    }
    // Plays a file manager's drop: a drag enter that the frame has to accept, then the drop
    // itself. Both events point at data on the stack, which works because sendEvent returns only
    // after delivery. A failed assertion ends Drop only; the calling test carries on with its own
    // checks.
    void Drop(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Frame(), &drop);
        // Lets work that the drop queued finish before the caller looks at the document and the
        // tree.
        QApplication::processEvents();
    }
};

TEST_F(FrameTest, PictureCommandsFollowThePictureState)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    struct Case {
        PictureState nState;
        bool bPicture;
        bool bStep;
    };
    // Only the original and the processed state have a picture to act on. Stepping is barred by
    // stateNoPictures alone: in stateNone and stateInvalid the user can still move to another
    // picture.
    for (const Case& c : {Case{stateNone, false, true}, Case{stateOriginal, true, true}, Case{stateProcessed, true, true},
                          Case{stateNoPictures, false, false}, Case{stateInvalid, false, true}}) {
        SCOPED_TRACE(int(c.nState));
        // The state is written straight into the document, so one picture file serves for every
        // row. UpdateCommandUI must then run before the actions are read.
        Doc().m_nState = c.nState;
        Frame()->UpdateCommandUI();
        for (int nID : kPictureCommands)
            EXPECT_EQ(Frame()->CommandAction(nID)->isEnabled(), c.bPicture) << nID;
        for (int nID : {ID_VIEW_NEXT_PICTURE, ID_VIEW_PREVIOUS_PICTURE})
            EXPECT_EQ(Frame()->CommandAction(nID)->isEnabled(), c.bStep) << nID;
        // Tool bar buttons show the same rules.
        EXPECT_EQ(Frame()->GetToolBar()->widgetForAction(Frame()->CommandAction(ID_FILE_CROP_SAVE))->isEnabled(),
                  c.bPicture);
    }
}

TEST_F(FrameTest, DisplayModeChecksExcludeEachOther)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    QAction* pTrueSize = Frame()->CommandAction(ID_EDIT_TRUE_SIZE);
    QAction* pSizeToFit = Frame()->CommandAction(ID_EDIT_SIZE_TO_FIT);
    // Both check marks come from the one flag. Trying false and then true makes at least one pass
    // change it, whatever its value after start-up.
    for (bool bSizeToFit : {false, true}) {
        Doc().m_bSizeToFit = bSizeToFit;
        Frame()->UpdateCommandUI();
        EXPECT_EQ(pSizeToFit->isChecked(), bSizeToFit);
        EXPECT_EQ(pTrueSize->isChecked(), !bSizeToFit);
    }
}

TEST_F(FrameTest, EmptyOriginalsFolderDisablesEverythingPictureRelated)
{
    Start(MakeFolder("Empty", {}));
    // A folder without pictures gives stateNoPictures, not the stateNone of a selected folder
    // item, so Next and Previous are off as well.
    EXPECT_EQ(Doc().GetState(), stateNoPictures);
    for (int nID : kPictureCommands)
        EXPECT_FALSE(Frame()->CommandAction(nID)->isEnabled()) << nID;
    EXPECT_FALSE(Frame()->CommandAction(ID_VIEW_NEXT_PICTURE)->isEnabled());
    EXPECT_FALSE(Frame()->CommandAction(ID_VIEW_PREVIOUS_PICTURE)->isEnabled());
    EXPECT_EQ(Text(IDC_PICTURE_CAPTION), "Vellumo Image Processing");
    EXPECT_EQ(Text(IDC_FILE_SIZE), "File Size (bytes): 0  Download (56K): 0 seconds");
    EXPECT_EQ(Text(IDC_ORIGINALS_COUNT), "0");
}

TEST_F(FrameTest, FolderBarFollowsEachStep)
{
    const QString folder = MakeFolder("Photos", {"a.jpg", "b.jpg", "c.jpg"});
    Start(folder);
    // Read from the disk, so the expected size and time hold for whatever picture the fixture puts
    // there.
    const int nSize = int(QFileInfo(folder + "/a.jpg").size());
    EXPECT_EQ(Current(), "a.jpg");
    EXPECT_EQ(Text(IDC_ORIGINALS_FOLDER), folder);
    EXPECT_EQ(Text(IDC_PROCESSED_FOLDER), Doc().m_strProcessed);
    EXPECT_EQ(Text(IDC_PICTURE_CAPTION), Doc().GetCaption());
    EXPECT_TRUE(Text(IDC_PICTURE_CAPTION).endsWith("  a.jpg"));
    EXPECT_EQ(Text(IDC_FILE_SIZE),
              QStringLiteral("File Size (bytes): %1  Download (56K): %2 seconds").arg(nSize).arg(DownloadSeconds(nSize)));
    EXPECT_EQ(Text(IDC_ORIGINALS_COUNT), "3");
    EXPECT_EQ(Text(IDC_PROCESSED_COUNT), "0");

    // The key has to do the same as the Next command sent below; F3 later does the same for
    // Previous.
    QTest::keyClick(Frame(), Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_EQ(Current(), "b.jpg");
    EXPECT_TRUE(Text(IDC_PICTURE_CAPTION).endsWith("  b.jpg"));

    // Next on the last picture stays there.
    Frame()->SendCommand(ID_VIEW_NEXT_PICTURE);
    // From b.jpg the first Next reaches c.jpg, so this second one is the step past the end.
    Frame()->SendCommand(ID_VIEW_NEXT_PICTURE);
    EXPECT_EQ(Current(), "c.jpg");

    // Previous from the first picture shows the folder item and no picture.
    Frame()->SendCommand(ID_FIRST_PICTURE);
    EXPECT_EQ(Current(), "a.jpg");
    QTest::keyClick(Frame(), Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_EQ(Current(), "Photos");
    // The folder still has pictures but none is selected. Next therefore stays enabled as the way
    // back in, while Crop/Save has nothing to work on.
    EXPECT_EQ(Doc().GetState(), stateNone);
    EXPECT_EQ(Text(IDC_PICTURE_CAPTION), "Vellumo Image Processing");
    EXPECT_EQ(Text(IDC_FILE_SIZE), "File Size (bytes): 0  Download (56K): 0 seconds");
    EXPECT_TRUE(Frame()->CommandAction(ID_VIEW_NEXT_PICTURE)->isEnabled());
    EXPECT_FALSE(Frame()->CommandAction(ID_FILE_CROP_SAVE)->isEnabled());
}

TEST(FolderBar, DownloadTimeRoundsToTheNearestSecond)
{
    // The pair 3537 and 3538 marks the half second, which puts the rate near 7075 bytes a second.
    // 2000000 bytes then take about 282.7 seconds and must give 283, where cutting off the
    // fraction would give 282.
    const std::vector<std::pair<int, int>> cases = {{0, 0},        {3537, 0},     {3538, 1},      {100000, 14},
                                                    {250000, 35},  {1000000, 141}, {2000000, 283}};
    for (const auto& [nBytes, nSeconds] : cases)
        EXPECT_EQ(DownloadSeconds(nBytes), nSeconds) << nBytes;
}

TEST_F(FrameTest, FolderPathsEndThirtyPixelsShortOfTheWindow)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    CFolderBar* pBar = Frame()->GetFolderBar();
    QWidget* pOriginals = pBar->GetDlgItem(IDC_ORIGINALS_FOLDER);
    QWidget* pProcessed = pBar->GetDlgItem(IDC_PROCESSED_FOLDER);
    // The left edge comes from the bar's own layout and must survive both resizes. Were it 200,
    // the paths would be 1000 - 200 - 30 = 770 wide.
    const int nLeft = pOriginals->x();
    Frame()->resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(pOriginals->width(), 1000 - nLeft - 30);
    EXPECT_EQ(pProcessed->width(), 1000 - nLeft - 30);
    EXPECT_EQ(pOriginals->x(), nLeft);

    // Narrower than the statics' left edge plus the margin: nothing of the paths shows.
    Frame()->resize(nLeft + 10, 600);
    QApplication::processEvents();
    // At the requested width the sum is nLeft + 10 - nLeft - 30 = -20, hence the limit at 0. The
    // frame's real width is used because a window may refuse to shrink below its minimum size.
    EXPECT_EQ(pOriginals->width(), std::max(0, Frame()->width() - nLeft - 30));

    // The caption and the two counts share a font as tall as the caption's static.
    const auto* pCaption = qobject_cast<QLabel*>(pBar->GetDlgItem(IDC_PICTURE_CAPTION));
    EXPECT_LE(QFontMetrics(pCaption->font()).height(), pCaption->height());
    EXPECT_GT(QFontMetrics(pCaption->font()).height(), QFontMetrics(pBar->font()).height());
    EXPECT_EQ(pBar->GetDlgItem(IDC_ORIGINALS_COUNT)->font(), pCaption->font());
    EXPECT_EQ(pBar->GetDlgItem(IDC_PROCESSED_COUNT)->font(), pCaption->font());
    EXPECT_EQ(pBar->GetDlgItem(IDC_FILE_SIZE)->font(), pBar->font());
}

TEST_F(FrameTest, CountsHaveRoomForTheirNumbers)
{
    // A folder of 5,000 pictures (empty files are listed like any other).
    const QString many = MakeFolder("Many", {});
    // Creates p0000.jpg to p4999.jpg. Opening for writing is enough to make a file, and the
    // temporary QFile closes it at once, so handles do not pile up.
    for (int i = 0; i < 5000; ++i)
        ASSERT_TRUE(QFile(QStringLiteral("%1/p%2.jpg").arg(many).arg(i, 4, 10, QChar('0'))).open(QIODevice::WriteOnly));
    Start(many);
    CFolderBar* pBar = Frame()->GetFolderBar();
    // Only x is used: the left edge in pixels that the paths have when the counts need no extra
    // room.
    const int nLaidOut = pBar->MapDialogRect(QRect(331, 2, 68, 12)).x();  // the folders' place in the template
    const auto* pCount = pBar->GetDlgItem<QLabel>(IDC_ORIGINALS_COUNT);
    QWidget* pOriginals = pBar->GetDlgItem(IDC_ORIGINALS_FOLDER);
    QWidget* pProcessed = pBar->GetDlgItem(IDC_PROCESSED_FOLDER);
    ASSERT_EQ(pCount->text(), "5000");
    // The contents rectangle leaves out the label's frame, so this compares the room really left
    // for the digits.
    EXPECT_GE(pCount->contentsRect().width(), pCount->fontMetrics().horizontalAdvance("5000"));
    EXPECT_EQ(pBar->GetDlgItem(IDC_PROCESSED_COUNT)->width(), pCount->width());
    for (QWidget* pFolder : {pOriginals, pProcessed}) {
        EXPECT_GT(pFolder->x(), pCount->geometry().right());
        // QRect::right() is the last pixel inside, x + width - 1, so 1 is added to get the edge.
        // In a window 1000 wide that edge is 970.
        EXPECT_EQ(pFolder->geometry().right() + 1, Frame()->width() - 30) << "the paths still end short of the edge";
    }

    // A folder of a few pictures: the bar as laid out.
    m_app->OpenPath(MakeFolder("Few", {"a.jpg"}));
    QApplication::processEvents();
    ASSERT_EQ(pCount->text(), "1");
    // The room made for four digits has to be given back: the paths return to their place in the
    // template.
    EXPECT_EQ(pOriginals->x(), nLaidOut);
    EXPECT_EQ(pProcessed->x(), nLaidOut);
}

TEST_F(FrameTest, StatusPanesHoldTheirLongestTexts)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    for (int nID : {ID_INDICATOR_CROP, ID_INDICATOR_POS}) {
        const QLabel* pPane = Frame()->GetPane(nID);
        // Both panes are measured against the same text, with five digits for each coordinate.
        EXPECT_GE(pPane->contentsRect().width(),
                  pPane->fontMetrics().horizontalAdvance("CROP: (12345, 12345)"))
            << nID;
    }
}

TEST_F(FrameTest, DropOpensTheFolderOfOneFileOrFolder)
{
    const QString first = MakeFolder("First", {"a.jpg"});
    const QString second = MakeFolder("Second", {"b.jpg", "c.jpg"});
    const QString empty = MakeFolder("Empty", {});
    QFile note(second + "/notes.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("not a picture");
    note.close();
    Start(first);

    // Two files are refused whether they lie in different folders or, as in the next drop, in the
    // same one.
    Drop({first + "/a.jpg", second + "/b.jpg"});
    Drop({second + "/b.jpg", second + "/c.jpg"});
    const QString dropOne = "Drag and drop a single file, or drop a single folder containing the pictures you want to "
                            "process.  If you drop a single file, all pictures in that file's folder will be used.";
    EXPECT_EQ(m_messages, (QStringList{dropOne, dropOne}));
    EXPECT_EQ(Doc().m_strOriginals, first);

    m_messages.clear();
    // A file that is no picture still names its folder, which opens with its first picture
    // selected.
    Drop({second + "/notes.txt"});
    EXPECT_EQ(Doc().m_strOriginals, second);
    EXPECT_EQ(Current(), "b.jpg");
    // A dropped picture is the one selected, also in the folder already open.
    Drop({second + "/c.jpg"});
    EXPECT_EQ(Current(), "c.jpg");
    EXPECT_TRUE(Doc().m_strPicturePath.endsWith("/c.jpg"));
    // A folder of PNG pictures alone is a folder with pictures.
    const QString scans = MakeFolder("Scans", {});
    // The upper-case suffix shows that the case of the ending does not matter.
    for (const char* name : {"a.png", "b.PNG"})
        ASSERT_TRUE(QFile::copy(VELLUMO_FIXTURES "/formats/palette.png", scans + '/' + name));
    Drop({scans + "/b.PNG"});
    EXPECT_EQ(Doc().m_strOriginals, scans);
    EXPECT_EQ(Current(), "b.PNG");

    Drop({first});
    EXPECT_EQ(Doc().m_strOriginals, first);

    Drop({empty});
    // The list was last cleared before the notes were dropped, so this also proves that the
    // successful drops in between gave no message. The refused folder leaves the open one in
    // place.
    EXPECT_EQ(m_messages, QStringList{"There are no pictures in that folder. Please choose another. "
                                      "Picture files must end in jpg, jpeg, heic, heif, png, tif, tiff or webp."});
    EXPECT_EQ(Doc().m_strOriginals, first);
    // None of the drops, accepted or refused, adds to the recent folders.
    EXPECT_EQ(m_app->GetRecentFileList().GetSize(), 0);
}

TEST_F(FrameTest, OnlyLocalFilesMayBeDragged)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    QMimeData data;
    data.setUrls({QUrl("https://example.org/picture.jpg")});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Clears the accepted flag first, so that only the frame's handler could set it.
    enter.ignore();
    QApplication::sendEvent(Frame(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

}  // namespace

// A screen reader finds a name for everything in the window that takes the focus, and the
// picture view says which picture it shows, how large, and the crop frame drawn on it.
TEST_F(FrameTest, EveryPartThatTakesTheFocusHasANameAndTheViewNamesItsPicture)
{
    Start(MakeFolder("Photos", {"a.jpg", "b.jpg"}));
    EXPECT_EQ(UnnamedControls(*Frame()), QStringList());

    const QSize size = Doc().GetPictureSize(true);
    CTrimletView* pView = Frame()->GetPictureView();
    EXPECT_EQ(pView->accessibleName(), QString("a.jpg, %1 x %2 pixels").arg(size.width()).arg(size.height()));
    // The frame is set in the document only, so the commands are updated before the view's name is
    // read again.
    Doc().m_rcCrop = CRect(0, 0, 20, 10);
    Frame()->UpdateCommandUI();
    EXPECT_TRUE(pView->accessibleName().contains(", crop ")) << qPrintable(pView->accessibleName());
}
