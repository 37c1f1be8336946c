// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's command machinery: one QAction per command identifier, shared by the
// menu bar, the tool bar and the keys, and the command route that every command travels:
// the active view (or the view a context menu or a mouse gesture chose it in), the document,
// the main frame itself, then the application; the first target with a handler runs it.
// Update handlers decide whether each action is enabled or checked; they run before a menu
// opens, after every command, when the document changes and once the event loop is idle
// after user input. A command they disable does not run, whatever sent it, unless it comes from
// a gesture that answers in every state; while the commands are locked, no command the user
// chose runs.
#include "CmdTarget.h"
#include "MainWnd.h"

#include <QMainWindow>
#include <array>
#include <map>
#include <vector>

class QAction;
class QMenu;
class CView;
struct PopupMenu;

class CFrameWnd : public QMainWindow, public CCmdTarget, public CCommandSink {
    Q_OBJECT
public:
    explicit CFrameWnd(QWidget* pParent = nullptr);
    ~CFrameWnd() override;

    // The targets on the route besides the views and the frame itself.
    void SetDocument(CCmdTarget* pDocument) { m_pDocument = pDocument; }
    void SetApplication(CCmdTarget* pApp) { m_pApp = pApp; }

    // Views are panes of the frame: pWidget is the view's own widget. The first view added
    // becomes the active view; a click into a view or Next / Previous Pane (F6, Shift+F6)
    // activates it. Tab only moves the keyboard focus: the keys of the active view (F5 in the
    // tree) keep working wherever the focus went.
    void AddView(CView* pView, QWidget* pWidget);
    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* pView);

    // Runs nID along the route from pView, or from the active view when null; false when no
    // target handles it.
    bool RouteCommand(int nID, CView* pView = nullptr);
    // Asks the update handlers of the route from pView about nID (see CCmdTarget::OnUpdateCmdMsg).
    CCmdUI QueryCommand(int nID, CView* pView = nullptr);
    // Runs every update handler and shows the result on the actions.
    virtual void UpdateCommandUI();
    // While locked (a batch runs), every command's action is disabled and every command the
    // user chooses is refused, whatever its update handlers say; commands sent or posted by
    // the program itself still run.
    void LockCommands(bool bLocked);

    // The action of a command: created on first use with its prompt as status tip and tool
    // tip and its keys from the accelerator table; triggering it runs the command as the
    // user's.
    QAction* CommandAction(int nID);

    // The user's command: refused while locked; clears the status bar's message and runs.
    void RunUserCommand(int nID, CView* pView, bool bAnyState = false) override;
    // Runs the command now, unless its update handlers disable it.
    void SendCommand(int nID) override;
    // Runs the command once the current event has been handled.
    void PostCommand(int nID) override;

protected:
    // Builds the menu bar from the table, with every key of the accelerator table on the
    // window; returns the menus in order.
    std::vector<QMenu*> CreateMenuBar(const std::vector<PopupMenu>& menus);
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The targets in route order, from pView or the active view.
    std::array<CCmdTarget*, 4> Route(CView* pView);
    // Runs the command from pView, unless its update handlers disable it and bAnyState is
    // false; then updates the actions.
    void RunCommand(int nID, CView* pView, bool bAnyState);
    void ActivateNextPane(int nStep);
    // A message in the status bar stays until the user's next command: a click or a key in
    // this window, or a command's menu item, button or key.
    void ClearStatusMessage();
    void ScheduleIdleUpdate();

    CCmdTarget* m_pDocument = nullptr;
    CCmdTarget* m_pApp = nullptr;
    CView* m_pActiveView = nullptr;
    std::vector<std::pair<CView*, QWidget*>> m_views;
    std::map<int, QAction*> m_actions;
    bool m_bIdleUpdatePending = false;
    bool m_bCommandsLocked = false;
};
