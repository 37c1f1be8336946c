// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: Select Originals and the recent list, the recent entries, a path
// on the command line, and what a restart keeps.
#include "ShellFixture.h"
#include "framework/CommandIds.h"
#include "shell/SelectionView.h"
#include "support/SpecialFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QToolTip>

namespace {

// Drives the application object through the test fixture: a test makes picture folders, starts the
// program on one of them, sends commands or mouse events, and compares the document, the menu, the
// window and the settings file with what it expects. The answer to a folder picker has to be set
// before the command that opens the picker. Runs within one test share one settings file, so what
// a run stores, or a test writes between runs, is what the next run starts from. RecentMenuText
// gives an empty string for an entry that is hidden, which is how the tests see that an entry is
// unused.
QString RecentMenuText(CMainFrame* pFrame, int nIndex)
{
    QAction* pAction = pFrame->CommandAction(ID_FILE_MRU_FILE1 + nIndex);
    return pAction->isVisible() ? pAction->text() : QString();
}

// Drags the edge between the tree and the picture, as the user does, to x pixels from the left.
void DragTreeEdge(CMainFrame* pFrame, int x)
{
    // QSplitter numbers its handles by the widget to their right, and handle 0 is always hidden,
    // so 1 is the first edge that can be dragged.
    QSplitterHandle* pHandle = pFrame->GetSplitter()->handle(1);
    const QPoint grip(pHandle->width() / 2, pHandle->height() / 2);
    QTest::mousePress(pHandle, Qt::LeftButton, {}, grip);
    // The position is relative to the handle, so the distance is x less the handle's own place:
    // from 100 to 180 the mouse moves 80 to the right.
    QTest::mouseMove(pHandle, grip + QPoint(x - pHandle->x(), 0));
    // The distance is worked out anew, because the handle may have followed the move: once it
    // stands at x the distance is 0 and the release falls on the grip.
    QTest::mouseRelease(pHandle, Qt::LeftButton, {}, grip + QPoint(x - pHandle->x(), 0));
}

}  // namespace

// Five picks run in one window: a good folder, an empty one, a cancelled picker, then the first
// and second folders again. Each step builds on the folder and the list the steps before it left.
TEST_F(ShellTest, SelectOriginalsListsOnlyAFolderWithPictures)
{
    const QString first = MakeFolder("First", {"a.jpg"});
    const QString second = MakeFolder("Second", {"b.jpg", "c.jpg"});
    const QString empty = MakeFolder("Empty", {});
    Start(first);
    // The folder the program starts with does not enter the list, so the first entry is still a
    // disabled placeholder.
    EXPECT_EQ(RecentMenuText(Frame(), 0), "Recent File");
    EXPECT_FALSE(Frame()->CommandAction(ID_FILE_MRU_FILE1)->isEnabled());

    QString openedAt;
    AnswerFolderPicker(second, &openedAt);
    Frame()->SendCommand(ID_FILE_SELECT_ORIGINALS);
    EXPECT_EQ(openedAt, first) << "the picker opens at the Originals folder";
    EXPECT_EQ(Doc().m_strOriginals, second);
    EXPECT_EQ(RecentMenuText(Frame(), 0), "&1 " + second);
    EXPECT_TRUE(Frame()->CommandAction(ID_FILE_MRU_FILE1)->isEnabled());
    EXPECT_TRUE(m_messages.isEmpty());

    AnswerFolderPicker(empty);
    Frame()->SendCommand(ID_FILE_SELECT_ORIGINALS);
    EXPECT_EQ(m_messages, QStringList{"There are no pictures in that folder. Please choose another. "
                                      "Picture files must end in jpg, jpeg, heic, heif, png, tif, tiff or webp."});
    EXPECT_EQ(Doc().m_strOriginals, second);
    // The refused folder is not listed: the one entry is the earlier pick.
    EXPECT_EQ(m_app->GetRecentFileList().GetSize(), 1);

    // Messages add up over a test, so they are cleared here to let the next check speak for the
    // cancelled picker alone.
    m_messages.clear();
    AnswerFolderPicker({});  // cancelled
    Frame()->SendCommand(ID_FILE_SELECT_ORIGINALS);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(Doc().m_strOriginals, second);

    // The open folder chosen again moves to the top.
    AnswerFolderPicker(first);
    Frame()->SendCommand(ID_FILE_SELECT_ORIGINALS);
    AnswerFolderPicker(second);
    Frame()->SendCommand(ID_FILE_SELECT_ORIGINALS);
    EXPECT_EQ(RecentMenuText(Frame(), 0), "&1 " + second);
    EXPECT_EQ(RecentMenuText(Frame(), 1), "&2 " + first);
    // The second folder was picked twice but is listed once. Picking it again moved its entry up,
    // so two folders fill two entries and the third stays hidden.
    EXPECT_EQ(RecentMenuText(Frame(), 2), QString());
}

TEST_F(ShellTest, RecentEntryOpensItsFolderAndStaysWhenItHasNoPictures)
{
    const QString first = MakeFolder("First", {"a.jpg"});
    const QString second = MakeFolder("Second", {"b.jpg"});
    Start(first);
    // The last folder picked is on top, so picking second and then first makes first entry 1 and
    // second entry 2.
    for (const QString& folder : {second, first}) {
        AnswerFolderPicker(folder);
        Frame()->SendCommand(ID_FILE_SELECT_ORIGINALS);
    }
    Frame()->CommandAction(ID_FILE_MRU_FILE2)->trigger();
    EXPECT_EQ(Doc().m_strOriginals, second);
    EXPECT_EQ(RecentMenuText(Frame(), 0), "&1 " + first);  // opening an entry does not reorder

    ASSERT_TRUE(QFile::remove(second + "/b.jpg"));
    // Entry 1 opens the first folder again, so that the failing entry 2 has another folder to
    // leave in place.
    Frame()->CommandAction(ID_FILE_MRU_FILE1)->trigger();
    Frame()->CommandAction(ID_FILE_MRU_FILE2)->trigger();
    // One message for two entries triggered: only the folder without pictures is reported.
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_EQ(Doc().m_strOriginals, first);
    EXPECT_EQ(RecentMenuText(Frame(), 1), "&2 " + second);
}

TEST_F(ShellTest, RestartKeepsRecentFoldersSplitterWidthAndSettings)
{
    const QString first = MakeFolder("First", {"a.jpg"});
    const QString second = MakeFolder("Second", {"b.jpg"});
    Start(first);
    // A name as short as a.jpg leaves the tree at 100, so a width of 180 can only come from the
    // drag below.
    EXPECT_EQ(Frame()->GetSplitter()->sizes().value(0), 100);
    AnswerFolderPicker(second);
    Frame()->SendCommand(ID_FILE_SELECT_ORIGINALS);
    DragTreeEdge(Frame(), 180);
    ASSERT_EQ(Frame()->GetSplitter()->sizes().value(0), 180);
    // Set on the document itself, without a dialog, so the value can come back only by being
    // stored in one run and read in the next.
    Doc().m_nWidth = 1234;
    Frame()->SendCommand(ID_APP_EXIT);
    EXPECT_FALSE(Frame()->isVisible());

    Restart();
    EXPECT_EQ(RecentMenuText(Frame(), 0), "&1 " + second);
    EXPECT_EQ(Frame()->GetSplitter()->sizes().value(0), 180);
    EXPECT_EQ(Doc().m_nWidth, 1234);
    // The first run began with the first folder, so finding the second here shows that the pick
    // was kept.
    EXPECT_EQ(Doc().m_strOriginals, second);
    // The file is read directly as well, which pins the section and key names that a round trip
    // through the program would not show.
    QSettings ini(ProfileFilePath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Settings/Splitter").toInt(), 180);
    EXPECT_EQ(ini.value("Recent File List/File1").toString(), second);
}

TEST_F(ShellTest, SplitterWidthOfZeroOrLessGivesTheDefault)
{
    const QString folder = MakeFolder("Photos", {"a.jpg"});
    for (const QString& stored : {QStringLiteral("0"), QStringLiteral("-40")}) {
        // Written before Start, because the window takes its width from the settings as it opens.
        // Stop ends each round so that the next value meets a new window.
        WriteProfileString("Settings", "Splitter", stored);
        Start(folder);
        EXPECT_EQ(Frame()->GetSplitter()->sizes().value(0), 100) << stored.toStdString();
        Stop();
    }
    // A column dragged shut is stored as 0 and not restored.
    Start(folder);
    DragTreeEdge(Frame(), 0);
    Restart();
    EXPECT_EQ(Frame()->GetSplitter()->sizes().value(0), 100);
}

TEST_F(ShellTest, StoredSizesBeyondTheScreenStillGiveAUsableWindow)
{
    const QString folder = MakeFolder("Photos", {"a.jpg"});
    // The second value is the largest 32-bit int, where adding anything to the width would
    // overflow.
    for (const QString& stored : {QStringLiteral("5000"), QStringLiteral("2147483647")}) {
        SCOPED_TRACE(stored.toStdString());
        WriteProfileString("Settings", "Splitter", stored);
        Start(folder);
        const QList<int> sizes = Frame()->GetSplitter()->sizes();
        EXPECT_EQ(sizes.value(0), Frame()->width() / 2);
        // The tree, the handle and the picture share the window's width. With a window of 800 and
        // a handle of 5, the tree gets 400 and the picture must get at least 395.
        EXPECT_GE(sizes.value(1), sizes.value(0) - Frame()->GetSplitter()->handleWidth());
        Stop();
    }
    // A window stored larger than the screen opens within it.
    Start(folder);
    Frame()->resize(30000, 20000);
    Restart();
    const QSize screen = Frame()->screen()->availableGeometry().size();
    EXPECT_LE(Frame()->width(), screen.width());
    EXPECT_LE(Frame()->height(), screen.height());
}

TEST_F(ShellTest, ASettingsFileThatIsNoRegularFileGivesTheDefaultsAndIsLeftAlone)
{
    const QString folder = MakeFolder("Photos", {"a.jpg"});
    // These writes make sure there is a file to remove, and they hold values unlike the ones
    // expected below, so a width or folder still taken from them would show.
    WriteProfileString("Settings", "Source", folder);
    WriteProfileString("Settings", "Splitter", "180");
    const QString settings = ProfileFilePath();
    ASSERT_TRUE(QFile::remove(settings));
    // Opening a FIFO to read blocks until something opens it to write, so a program that merely
    // tried the settings file could hang. The watchdog tells through Fired whether that happened.
    ASSERT_TRUE(specialfiles::MakeFifo(settings));
    FifoWatchdog watchdog({settings});

    // No folder is given, so the check below can tell whether the stored one was used.
    Start();

    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_NE(Doc().m_strOriginals, folder);
    EXPECT_EQ(Frame()->GetSplitter()->sizes().value(0), 100);
    EXPECT_EQ(Frame()->statusBar()->currentMessage(),
              "The settings file " + settings + " is not a regular file, so it was neither read nor written: "
                                                "the default settings are in use.");
    // The program is stopped before the last two checks so that they cover the writing at its end
    // as well as the reading at its start.
    Stop();
    EXPECT_FALSE(watchdog.Fired()) << "the settings file was opened";
    EXPECT_EQ(QFileInfo(settings).isFile(), false) << "the settings file is not replaced";
}

TEST_F(ShellTest, ATreeWidthTheUserNeverSetFollowsTheNamesOfEachFolder)
{
    const QString longer = MakeFolder("Longer", {"Holiday_at_sea_01.jpg", "Holiday_at_sea_02.jpg"});
    Start(MakeFolder("Short", {"a.jpg"}));
    const auto namesWhole = [this] {
        CSelectionView* pTree = Frame()->GetTree();
        for (int i = 0; i < pTree->FolderItem()->childCount(); ++i) {
            // The right edge must lie inside the viewport: in one 120 wide, a label that ends at
            // 119 is whole and one that ends at 120 is cut.
            if (pTree->ItemLabelRect(pTree->FolderItem()->child(i)).right() >= pTree->viewport()->width())
                return false;
        }
        return true;
    };
    AnswerFolderPicker(longer);
    Frame()->SendCommand(ID_FILE_SELECT_ORIGINALS);
    ASSERT_EQ(Doc().m_strOriginals, longer);
    EXPECT_TRUE(namesWhole());
    Restart();
    EXPECT_TRUE(namesWhole());
    // A width that came from the names is not kept as the user's choice. The value reads as 0,
    // which a missing key gives too, and 0 means the default at the next start.
    EXPECT_EQ(QSettings(ProfileFilePath(), QSettings::IniFormat).value("Settings/Splitter").toInt(), 0);
}

TEST_F(ShellTest, WithoutASavedWidthTheTreeShowsItsNamesUpToAThirdOfTheWindow)
{
    // Names the former 100 pixels cut.
    Start(MakeFolder("Photos", {"Landscape_0.jpg", "Portrait_10.jpg"}));
    CSelectionView* pTree = Frame()->GetTree();
    for (int i = 0; i < pTree->FolderItem()->childCount(); ++i) {
        const QTreeWidgetItem* pItem = pTree->FolderItem()->child(i);
        EXPECT_LT(pTree->ItemLabelRect(pItem).right(), pTree->viewport()->width()) << pItem->text(0).toStdString();
    }
    Stop();

    // A name longer than a third of the window is cut there; it shows whole in a tool tip, a
    // name not cut shows none.
    const QString longName = QString(150, 'x') + ".jpg";
    WriteProfileString("Settings", "Splitter", "0");  // the width the first run kept is forgotten
    Start(MakeFolder("Long", {"a.jpg", longName}));
    pTree = Frame()->GetTree();
    // The long name asks for more than its share, so the limit itself is the width, rounded down:
    // a window 1000 wide gives 333.
    EXPECT_EQ(Frame()->GetSplitter()->sizes().value(0), Frame()->width() / 3);
    const auto toolTipOver = [pTree](const QTreeWidgetItem* pItem) {
        const QPoint pos = pTree->visualItemRect(pItem).center();
        // The event is sent directly instead of waiting for the mouse to rest. Its first position
        // is in the viewport's coordinates, as the item lookup needs, and the second is on the
        // screen.
        QHelpEvent event(QEvent::ToolTip, pos, pTree->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(pTree->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The short name is tried first, while no tip from the long one can still be showing.
    EXPECT_EQ(toolTipOver(pTree->FolderItem()->child(0)), QString());
    EXPECT_EQ(toolTipOver(pTree->FolderItem()->child(1)), longName);
    QToolTip::hideText();
}

TEST_F(ShellTest, TheWindowKeepsItsSizePlaceAndMaximisedStateBetweenRuns)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    // The size without a stored placement, kept for the comparison at the end of the test.
    const QSize firstSize = Frame()->size();
    const QRect placed(60, 50, 640, 480);
    Frame()->setGeometry(placed);
    Restart();
    EXPECT_EQ(Frame()->geometry(), placed);
    EXPECT_FALSE(QSettings(ProfileFilePath(), QSettings::IniFormat).value("Settings/Window").toString().isEmpty());

    // Maximised, it opens maximised again, and goes back to the size and place it had before.
    Frame()->showMaximized();
    // Lets the change of state reach the window before its placement is stored.
    QApplication::processEvents();
    Restart();
    EXPECT_TRUE(Frame()->isMaximized());
    Frame()->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(Frame()->geometry(), placed);
    // The program stores its placement when it ends, so it must be stopped before the bad value is
    // written, or it would write over that value.
    Stop();

    // A value that is no saved placement gives the first size.
    WriteProfileString("Settings", "Window", "not a placement");
    Start();
    EXPECT_EQ(Frame()->size(), firstSize);
}

TEST_F(ShellTest, PathOnTheCommandLineOpensItsFolderOnceTheWindowIsUp)
{
    const QString first = MakeFolder("First", {"a.jpg"});
    const QString second = MakeFolder("Second", {"b.jpg", "c.jpeg"});
    QFile note(second + "/notes.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();

    // The file given is no picture, so its folder opens with the folder's first picture selected.
    // The folder is not added to the recent list.
    Start(first, {second + "/notes.txt"});
    EXPECT_EQ(Doc().m_strOriginals, second);
    EXPECT_EQ(Frame()->GetTree()->currentItem()->text(0), "b.jpg");
    EXPECT_EQ(m_app->GetRecentFileList().GetSize(), 0);
    Stop();

    // A picture given is the one shown, not the folder's first.
    Start(first, {second + "/c.jpeg"});
    EXPECT_EQ(Doc().m_strOriginals, second);
    EXPECT_EQ(Frame()->GetTree()->currentItem()->text(0), "c.jpeg");
    EXPECT_EQ(Doc().m_strPicturePath, second + "/c.jpeg");
    Stop();

    Start(second, {first});
    EXPECT_EQ(Doc().m_strOriginals, first);
    Stop();

    // A relative path is taken from the working folder, also when it begins with a dash.
    const QString dash = MakeFolder("-dash", {"d.jpg"});
    const QString workingFolder = QDir::currentPath();
    // The relative path means the right folder only while the working folder is its parent. The
    // old working folder is put back after Start, so that later tests are not affected.
    QDir::setCurrent(m_dir.path());
    Start(first, {"-dash"});
    QDir::setCurrent(workingFolder);
    EXPECT_EQ(Doc().m_strOriginals, dash);
    Stop();

    Start(first, {m_dir.path() + "/missing"});
    // A path that does not exist leaves the starting folder open and gives one message.
    EXPECT_EQ(Doc().m_strOriginals, first);
    EXPECT_EQ(m_messages.size(), 1);
}
