// SPDX-License-Identifier: GPL-3.0-or-later
// The command route of the main window: who runs a command, who decides whether it is
// enabled, and that keys reach the route through the window's actions.
#include "framework/CommandIds.h"
#include "framework/CommandTable.h"
#include "framework/FrameWnd.h"
#include "framework/View.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A command target that records the commands it ran under its own name.
class RecordingTarget : public CCmdTarget {
public:
    // The log belongs to the caller and is held by reference, so one list gathers the runs of
    // several targets in order.
    RecordingTarget(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    // The handler does nothing but note its run: a target named doc logs "doc:40001" for command
    // 40001.
    void Handle(int nID)
    {
        OnCommand(nID, [this, nID] { m_log << QStringLiteral("%1:%2").arg(m_name).arg(nID); });
    }
    // Sets a rule for the command's state without adding a handler, so that tests can tell who
    // decides from who runs.
    void Update(int nID, bool bEnable, bool bCheck = false)
    {
        OnUpdateCommand(nID, [bEnable, bCheck](CCmdUI& ui) {
            ui.Enable(bEnable);
            ui.SetCheck(bCheck);
        });
    }

private:
    QString m_name;
    QStringList& m_log;
};

// A widget and a command view in one object, which is why AddView gets the same pointer twice. A
// line edit takes the focus by Tab and by click, which the key test needs.
class RecordingView : public QLineEdit, public CView {
public:
    RecordingView(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    void Handle(int nID)
    {
        OnCommand(nID, [this, nID] { m_log << QStringLiteral("%1:%2").arg(m_name).arg(nID); });
    }

private:
    QString m_name;
    QStringList& m_log;
};

// Logs under the fixed name frame, and makes CreateMenuBar callable from the tests.
class Frame : public CFrameWnd {
public:
    explicit Frame(QStringList& log) : m_log(log) {}
    void Handle(int nID)
    {
        OnCommand(nID, [this, nID] { m_log << QStringLiteral("frame:%1").arg(nID); });
    }
    void Update(int nID, bool bEnable)
    {
        OnUpdateCommand(nID, [bEnable](CCmdUI& ui) { ui.Enable(bEnable); });
    }
    using CFrameWnd::CreateMenuBar;

private:
    QStringList& m_log;
};

class FrameWndTest : public ::testing::Test {
protected:
    // Puts two views, a document and an application around the frame. The tree is added first, and
    // the tests count on it being the active view at the start.
    FrameWndTest()
    {
        auto* pPanes = new QWidget;
        tree = new RecordingView("tree", log);
        picture = new RecordingView("picture", log);
        tree->setParent(pPanes);
        picture->setParent(pPanes);
        picture->move(0, 40);
        frame.setCentralWidget(pPanes);
        frame.AddView(tree, tree);
        frame.AddView(picture, picture);
        frame.SetDocument(&doc);
        frame.SetApplication(&app);
    }

    // Stays the first member: those below take a reference to it while they are constructed.
    QStringList log;
    Frame frame{log};
    // Both views belong to the panes widget, which the frame owns once it is the central widget,
    // so the fixture does not delete them.
    RecordingView* tree;
    RecordingView* picture;
    RecordingTarget doc{"doc", log};
    RecordingTarget app{"app", log};
};

TEST_F(FrameWndTest, FirstHandlerOnTheRouteWins)
{
    struct Case {
        QStringList handlers;
        QString expected;
    };
    const std::vector<Case> cases = {
        {{"tree", "doc", "frame", "app"}, "tree"},
        {{"picture", "doc", "frame", "app"}, "doc"},  // the picture view is not active
        {{"doc", "frame", "app"}, "doc"},
        {{"frame", "app"}, "frame"},
        {{"app"}, "app"},
    };
    int nID = 40000;
    for (const Case& c : cases) {
        // Each case takes a fresh number, 40001 to 40005, because handlers stay registered. With
        // one shared number the tree's handler from the first case would win all later ones.
        ++nID;
        for (const QString& who : c.handlers) {
            if (who == "tree") tree->Handle(nID);
            if (who == "picture") picture->Handle(nID);
            if (who == "doc") doc.Handle(nID);
            if (who == "frame") frame.Handle(nID);
            if (who == "app") app.Handle(nID);
        }
        log.clear();
        EXPECT_TRUE(frame.RouteCommand(nID));
        EXPECT_EQ(log, QStringList{QStringLiteral("%1:%2").arg(c.expected).arg(nID)});
    }
    log.clear();
    // Nobody handles 49999, so the route ends without a taker and returns false.
    EXPECT_FALSE(frame.RouteCommand(49999));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(FrameWndTest, FirstUpdateHandlerDecidesElseAHandlerEnables)
{
    app.Handle(40001);
    frame.Update(40001, false);  // the frame's rule comes before the app's handler
    EXPECT_FALSE(frame.QueryCommand(40001).m_bEnabled);

    doc.Update(40002, true, true);
    frame.Update(40002, false);  // the document is asked first
    EXPECT_TRUE(frame.QueryCommand(40002).m_bEnabled);
    // The check mark comes from the document's rule too: the frame's later rule is neither
    // preferred nor merged in.
    EXPECT_TRUE(frame.QueryCommand(40002).m_bChecked);

    app.Handle(40003);  // no update handler anywhere: enabled because someone handles it
    EXPECT_TRUE(frame.QueryCommand(40003).m_bEnabled);
    // 40004 has neither a rule nor a handler, so nothing could run it.
    EXPECT_FALSE(frame.QueryCommand(40004).m_bEnabled);
}

TEST_F(FrameWndTest, DisabledCommandIsNotRunAndActionsFollowTheRules)
{
    app.Handle(40001);
    frame.Update(40001, false);
    // The app's handler would log a run, so the empty log shows that the frame's rule stopped the
    // command.
    frame.SendCommand(40001);
    EXPECT_TRUE(log.isEmpty());

    // Both actions are made while their commands have no handler. Only 40003 gets one afterwards,
    // and UpdateCommandUI has to bring the actions in line with that.
    QAction* pOrphan = frame.CommandAction(40005);
    QAction* pHandled = frame.CommandAction(40003);
    app.Handle(40003);
    frame.UpdateCommandUI();
    EXPECT_FALSE(pOrphan->isEnabled());
    EXPECT_TRUE(pHandled->isEnabled());
    pHandled->trigger();
    EXPECT_EQ(log, QStringList{"app:40003"});
}

TEST_F(FrameWndTest, UserCommandsStartAtTheirViewAndAreRefusedWhenDisabledOrLocked)
{
    // Only the picture handles 40001, so it runs only when the route starts there. 40002 has a
    // handler but is disabled by the frame, which separates being able to run from being allowed
    // to.
    picture->Handle(40001);  // the tree is the active view
    doc.Handle(40002);
    frame.Update(40002, false);
    app.Handle(40003);
    QAction* pAction = frame.CommandAction(40003);
    QStatusBar* pStatus = frame.statusBar();

    struct Case {
        const char* what;
        int nID;
        CView* pView;
        bool bAnyState;
        bool bLocked;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"from the view it was chosen in", 40001, picture, false, false, {"picture:40001"}},
        {"from the active view", 40001, nullptr, false, false, {}},
        {"disabled", 40002, picture, false, false, {}},
        {"a gesture that runs in any state", 40002, picture, true, false, {"doc:40002"}},
        {"locked", 40001, picture, false, true, {}},
        {"locked, in any state", 40002, picture, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, as the lock would otherwise carry over from the case before.
        frame.LockCommands(c.bLocked);
        // Put up anew each time because an unlocked attempt clears it. The lock alone decides
        // that: the second and third cases run nothing and still clear the message.
        pStatus->showMessage("Resize All: 1 of 2");
        log.clear();
        frame.RunUserCommand(c.nID, c.pView, c.bAnyState);
        EXPECT_EQ(log, c.expected);
        // A command the user runs clears the message; a refused one leaves the batch's progress.
        EXPECT_EQ(pStatus->currentMessage().isEmpty(), !c.bLocked);
    }

    // While locked, the actions refuse too, and the program's own commands still run.
    frame.LockCommands(true);
    log.clear();
    pAction->trigger();
    EXPECT_TRUE(log.isEmpty());
    frame.SendCommand(40003);
    EXPECT_EQ(log, QStringList{"app:40003"});
    frame.LockCommands(false);
    log.clear();
    pAction->trigger();
    EXPECT_EQ(log, QStringList{"app:40003"});
}

TEST_F(FrameWndTest, PostedCommandRunsAfterTheCurrentEvent)
{
    frame.Handle(ID_REFRESH_FOLDER_BAR);
    // Posting only queues the command, so the log stays empty until events are processed.
    frame.PostCommand(ID_REFRESH_FOLDER_BAR);
    EXPECT_TRUE(log.isEmpty());
    QApplication::processEvents();
    // 102 is the value of ID_REFRESH_FOLDER_BAR.
    EXPECT_EQ(log, QStringList{"frame:102"});
}

TEST_F(FrameWndTest, KeysReachOnlyTheActiveViewAndPanesSwitchWithF6)
{
    // The keys pressed below belong to actions of the window, which the menu bar brings in.
    frame.CreateMenuBar(MainMenu());
    tree->Handle(ID_TREE_REFRESH_LIST);
    app.Handle(ID_HELP_FINDER);
    frame.show();
    QApplication::setActiveWindow(&frame);
    // A window's shortcuts work only while it is active, so no key may be sent before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    tree->setFocus();
    // The handlers were registered after the menu was built, and the shortcut of a disabled action
    // does not fire.
    frame.UpdateCommandUI();

    QTest::keyClick(&frame, Qt::Key_F5);
    EXPECT_EQ(log, QStringList{"tree:32812"});

    log.clear();
    QTest::keyClick(&frame, Qt::Key_F6);
    EXPECT_EQ(frame.GetActiveView(), static_cast<CView*>(picture));
    EXPECT_TRUE(picture->hasFocus());
    // The picture has no handler for F5's command, and the tree is off the route while it is not
    // active, so nothing runs.
    QTest::keyClick(&frame, Qt::Key_F5);
    EXPECT_TRUE(log.isEmpty());

    QTest::keyClick(&frame, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(frame.GetActiveView(), static_cast<CView*>(tree));

    // Tab moves the focus but leaves the active pane: F5 still refreshes the list.
    QTest::keyClick(tree, Qt::Key_Tab);
    ASSERT_TRUE(picture->hasFocus());
    EXPECT_EQ(frame.GetActiveView(), static_cast<CView*>(tree));
    QTest::keyClick(&frame, Qt::Key_F5);
    EXPECT_EQ(log, QStringList{"tree:32812"});
    log.clear();

    // Unlike Tab, a click makes the clicked view the active one as well as giving it the focus.
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(frame.GetActiveView(), static_cast<CView*>(picture));

    QTest::keyClick(&frame, Qt::Key_F1);
    QTest::keyClick(&frame, Qt::Key_F1, Qt::ShiftModifier);
    // F1 and Shift+F1 lead to the same command, 57667. The app handles it at the end of the route,
    // so it works with the picture active too.
    EXPECT_EQ(log, (QStringList{"app:57667", "app:57667"}));
}

}  // namespace
