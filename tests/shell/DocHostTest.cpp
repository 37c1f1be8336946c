// SPDX-License-Identifier: GPL-3.0-or-later
// The document's host in the running program: dialogs get the document's values and give
// results back only on OK; views hear every update; commands reach the main window.
#include "ShellFixture.h"
#include "framework/CommandIds.h"
#include "shell/ShellDocHost.h"
#include "shell/SelectionView.h"
#include "support/DialogDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// Unticks "Ask before overwriting" in the Process All Images dialog and leaves by the button.
void UntickAndLeave(QWidget* pDialog, const QString& button, QString& shownCount)
{
    // Read before the button is clicked, while the dialog is sure to be open. findChild takes the
    // first line edit it meets, so this relies on the count being that one.
    shownCount = pDialog->findChild<QLineEdit*>()->text();
    pDialog->findChild<QCheckBox*>()->setChecked(false);
    for (QPushButton* pButton : pDialog->findChildren<QPushButton*>())
        if (pButton->text() == button)
            pButton->click();
}

}  // namespace

TEST_F(ShellTest, DialogResultsComeBackOnlyOnOk)
{
    Start(MakeFolder("Photos", {"a.jpg"}));
    CDocHost& host = Doc().Host();
    // Both ways out run the same steps on fresh fields, so the button is the only difference
    // between the two rounds.
    for (const QString& button : {QStringLiteral("Cancel"), QStringLiteral("OK")}) {
        BulkDialogFields fields;
        fields.m_nImages = 17;
        QString shown;
        // Set up before RunDialog, which does not return until the dialog has been left.
        OnNextModal([&](QWidget* pDialog) { UntickAndLeave(pDialog, button, shown); });
        const bool bOk = host.RunDialog(fields);
        EXPECT_EQ(shown, "17");
        EXPECT_EQ(bOk, button == "OK");
        // The box is unticked in both rounds. Cancel must leave the field at its starting value of
        // true, and OK must bring back false.
        EXPECT_EQ(fields.m_bAskOverwrite, button != "OK");
    }
}

TEST_F(ShellTest, HostReachesViewsFrameAndScreen)
{
    const QString folder = MakeFolder("Photos", {"a.jpg", "b.jpg"});
    Start(folder);
    CDocHost& host = Doc().Host();

    const QString added = folder + "/c.jpg";
    // No c.jpg exists on disk: the tree adds the name from the hint alone, which makes three of
    // the two it had.
    host.UpdateAllViews(hintAddOriginal, &added);
    EXPECT_EQ(Frame()->GetTree()->OriginalsCount(), 3);

    host.PostCommand(ID_VIEW_NEXT_PICTURE);
    // PostCommand only queues the command, so the selection has not moved yet. It moves when the
    // events are processed.
    EXPECT_EQ(Frame()->GetTree()->currentItem()->text(0), "a.jpg");
    QApplication::processEvents();
    EXPECT_EQ(Frame()->GetTree()->currentItem()->text(0), "b.jpg");
    host.PostCommand(ID_VIEW_PREVIOUS_PICTURE);
    EXPECT_EQ(Frame()->GetTree()->currentItem()->text(0), "b.jpg");
    QApplication::processEvents();
    EXPECT_EQ(Frame()->GetTree()->currentItem()->text(0), "a.jpg");

    const QPoint ppi = host.ScreenPixelsPerInch();
    EXPECT_EQ(ppi.x(), qRound(Frame()->screen()->logicalDotsPerInchX()));
    EXPECT_GT(ppi.y(), 0);

    {
        // The braces matter: the wait cursor lasts as long as this object and is gone when the
        // block ends.
        CWaitCursor wait(host);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    EXPECT_EQ(host.MessageBox("Something to say", MB_YESNO), IDOK);  // the fixture's hook answers
    EXPECT_EQ(m_messages, QStringList{"Something to say"});

    host.ShowProgress(12, 40);
    EXPECT_EQ(Frame()->statusBar()->currentMessage(), "Resize All: 12 of 40");
    // A progress of 0 of 0 means there is nothing to report and clears the message.
    host.ShowProgress(0, 0);
    EXPECT_EQ(Frame()->statusBar()->currentMessage(), "");
}

TEST_F(ShellTest, WhileABatchRunsNoDoubleClickOrContextMenuReachesThePanes)
{
    Start(MakeFolder("Photos", {"a.jpg", "b.jpg"}));
    CSelectionView* pTree = Frame()->GetTree();
    QTreeWidgetItem* pFolder = pTree->FolderItem();
    ASSERT_TRUE(pFolder->isExpanded());
    // The callback that would stop the batch is empty, as nothing in this test asks for a stop.
    Doc().Host().BatchStarted([] {});

    // A double click on the folder item would fold it.
    QTest::mouseDClick(pTree->viewport(), Qt::LeftButton, {}, pTree->visualItemRect(pFolder).center());
    EXPECT_TRUE(pFolder->isExpanded());

    // The tree's menu would open, and its Refresh List rebuild the tree the batch works on.
    bool bMenuShown = false;
    // Set before the event is sent, because an open menu may run its own event loop inside
    // sendEvent. Only a timer that fires in there could note the menu and close it, and without it
    // the test would hang.
    QTimer::singleShot(0, [&bMenuShown] {
        if (QWidget* pPopup = QApplication::activePopupWidget()) {
            bMenuShown = true;
            pPopup->close();
        }
    });
    const QRect row = pTree->visualItemRect(pFolder->child(0));
    const QPoint onName = row.topLeft() + QPoint(4, row.height() / 2);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, onName, pTree->viewport()->mapToGlobal(onName));
    QApplication::sendEvent(pTree->viewport(), &menu);
    // With no menu open the timer has not fired yet. It runs here, while the variable it refers to
    // still exists.
    QApplication::processEvents();
    EXPECT_FALSE(bMenuShown);

    Doc().Host().BatchEnded();
}

TEST_F(ShellTest, WhileABatchRunsOnlyStopAndEscReachTheWindow)
{
    Start(MakeFolder("Photos", {"a.jpg", "b.jpg"}));
    CDocHost& host = Doc().Host();
    CSelectionView* pTree = Frame()->GetTree();
    QPushButton* pStop = Frame()->GetStopButton();
    QAction* pNext = Frame()->CommandAction(ID_VIEW_NEXT_PICTURE);
    ASSERT_FALSE(pStop->isVisible());
    int nStops = 0;
    // Counts the requests to stop. The test plays the batch itself, so a request ends nothing and
    // the batch lasts until BatchEnded.
    host.BatchStarted([&nStops] { ++nStops; });

    EXPECT_TRUE(pStop->isVisible());
    EXPECT_FALSE(pNext->isEnabled());
    EXPECT_FALSE(Frame()->CommandAction(ID_FILE_SELECT_ORIGINALS)->isEnabled());
    // Down, the key of Next Picture and a click on the second name would each move the selection
    // to b.jpg. All three must be swallowed without counting as a request to stop.
    QTest::keyClick(pTree, Qt::Key_Down);
    QTest::keyClick(pTree, Qt::Key_F4);
    const QRect second = pTree->visualItemRect(pTree->FolderItem()->child(1));
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(pTree->currentItem()->text(0), "a.jpg");
    EXPECT_EQ(nStops, 0);
    QTest::keyClick(pTree, Qt::Key_Escape);
    EXPECT_EQ(nStops, 1);
    QTest::mouseClick(pStop, Qt::LeftButton);
    EXPECT_EQ(nStops, 2);
    // Closing the window stops the batch and keeps the window while the batch is on.
    EXPECT_FALSE(Frame()->close());
    EXPECT_EQ(nStops, 3);

    // The program shows the picture the batch is at, also the one selected already.
    host.SelectOriginal("b.jpg");
    EXPECT_EQ(pTree->currentItem()->text(0), "b.jpg");
    // With b.jpg already current, selecting it again changes nothing in the tree, so no change of
    // selection would load the picture. The emptied path shows whether SelectOriginal does so
    // itself.
    Doc().m_strPicturePath.clear();
    host.SelectOriginal("b.jpg");
    EXPECT_EQ(Doc().m_strPicturePath, Doc().m_strOriginals + "/b.jpg");

    host.BatchEnded();
    EXPECT_FALSE(pStop->isVisible());
    EXPECT_TRUE(pNext->isEnabled());
    QTest::keyClick(pTree, Qt::Key_Escape);
    // Once the batch has ended, Esc no longer calls the old callback, and the count stays at 3.
    EXPECT_EQ(nStops, 3);
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {}, pTree->visualItemRect(pTree->FolderItem()->child(0)).center());
    EXPECT_EQ(pTree->currentItem()->text(0), "a.jpg");
}

TEST_F(ShellTest, ClosingTheWindowDuringResizeAllStopsItShowsTheSummaryAndThenCloses)
{
    QStringList pictures;
    // Forty pictures give the timer below time to act before the batch is done. The numbers are
    // padded to two digits, p00 to p39, so the order by name is the order by number.
    for (int i = 0; i < 40; ++i)
        pictures << QStringLiteral("p%1.jpg").arg(i, 2, 10, QChar('0'));
    Start(MakeFolder("Photos", pictures));
    bool bShownWhileOpen = false;
    // Takes the place of the fixture's hook, to note whether the window is still open at the
    // moment the message is shown.
    SetMessageBoxHook([this, &bShownWhileOpen](const QString& text, unsigned) {
        m_messages << text;
        bShownWhileOpen = Frame()->isVisible();
        return int(IDOK);
    });
    // The user closes the window as soon as the batch has begun.
    QTimer closer;
    // Looks every millisecond for the Stop button, the sign that the batch is running. It can fire
    // during the command only because the batch lets events through. The timer is stopped first so
    // that the window is closed once.
    QObject::connect(&closer, &QTimer::timeout, [this, &closer] {
        if (Frame()->GetStopButton()->isVisible()) {
            closer.stop();
            Frame()->close();
        }
    });
    closer.start(1);
    // The dialog that comes before the batch is accepted unchanged. accept is called by name
    // because the hook is handed a plain QWidget.
    OnNextModal([](QWidget* pDialog) { QMetaObject::invokeMethod(pDialog, "accept"); });

    Frame()->SendCommand(ID_FILE_RESIZE_ALL);
    EXPECT_TRUE(Frame()->isVisible()) << "the window stays until the summary is read";
    // The close put off by the batch is carried out here, from the event queue, after the command
    // has returned.
    QApplication::processEvents();

    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith("Resize All was stopped.")) << qPrintable(m_messages[0]);
    EXPECT_TRUE(bShownWhileOpen);
    EXPECT_FALSE(Frame()->isVisible());
}
