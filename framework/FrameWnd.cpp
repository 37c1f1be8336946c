// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameWnd.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "StringTable.h"
#include "View.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

// Commands from actions, keys, context menus and gestures enter through RunUserCommand, the
// program's own through SendCommand or PostCommand, and RunCommand then asks the route, runs the
// handler and refreshes the actions. The constructor puts an event filter on the whole
// application: a press in a pane picks the view where the route starts, and mouse or key input
// schedules one refresh for when the event loop is idle. The actions in m_actions are made on
// demand and shared by menus and keys, so a refresh reaches both at once.
CFrameWnd::CFrameWnd(QWidget* pParent) : QMainWindow(pParent)
{
    OnCommand(ID_NEXT_PANE, [this] { ActivateNextPane(1); });
    OnCommand(ID_PREV_PANE, [this] { ActivateNextPane(-1); });
    qApp->installEventFilter(this);
}

CFrameWnd::~CFrameWnd()
{
    // The panes go with the window; nothing may route to them while they are destroyed.
    qApp->removeEventFilter(this);
    m_views.clear();
    m_pActiveView = nullptr;
    // Only the registered window withdraws itself; destroying another frame leaves the
    // registration alone.
    if (AfxGetMainWnd() == this)
        AfxSetMainWnd(nullptr);
}

void CFrameWnd::AddView(CView* pView, QWidget* pWidget)
{
    m_views.emplace_back(pView, pWidget);
    if (!m_pActiveView)
        m_pActiveView = pView;
}

void CFrameWnd::SetActiveView(CView* pView)
{
    if (pView == m_pActiveView)
        return;
    m_pActiveView = pView;
    UpdateCommandUI();
}

std::array<CCmdTarget*, 4> CFrameWnd::Route(CView* pView)
{
    // An entry is null while there is no view, document or application, so callers test each one.
    return {pView ? pView : m_pActiveView, m_pDocument, this, m_pApp};
}

bool CFrameWnd::RouteCommand(int nID, CView* pView)
{
    for (CCmdTarget* pTarget : Route(pView))
        if (pTarget && pTarget->OnCmdMsg(nID))
            return true;
    return false;
}

CCmdUI CFrameWnd::QueryCommand(int nID, CView* pView)
{
    const std::array<CCmdTarget*, 4> route = Route(pView);
    CCmdUI ui;
    ui.m_nID = nID;
    // The first target whose update handler answers settles the state; targets after it are not
    // asked.
    for (CCmdTarget* pTarget : route)
        if (pTarget && pTarget->OnUpdateCmdMsg(ui))
            return ui;
    // No update handler answered: the command is enabled exactly when some target on the route
    // could run it.
    bool bHandled = false;
    for (CCmdTarget* pTarget : route)
        bHandled = bHandled || (pTarget && pTarget->HandlesCommand(nID));
    ui.Enable(bHandled);
    return ui;
}

void CFrameWnd::UpdateCommandUI()
{
    // Cleared first, so a refresh still waiting on its timer finds nothing left to do.
    m_bIdleUpdatePending = false;
    for (const auto& [nID, pAction] : m_actions) {
        const CCmdUI ui = QueryCommand(nID);
        // The lock is applied here and not in QueryCommand, which SendCommand also relies on and
        // which must keep answering for the program's own commands.
        pAction->setEnabled(ui.m_bEnabled && !m_bCommandsLocked);
        if (pAction->isCheckable())
            pAction->setChecked(ui.m_bChecked);
    }
}

void CFrameWnd::LockCommands(bool bLocked)
{
    m_bCommandsLocked = bLocked;
    UpdateCommandUI();
}

QAction* CFrameWnd::CommandAction(int nID)
{
    // A reference into the map: a new nID gets a null entry, and the assignment below fills it in
    // place.
    QAction*& pAction = m_actions[nID];
    if (pAction)
        return pAction;
    pAction = new QAction(this);
    pAction->setStatusTip(PromptStatusText(nID));
    const QString tip = PromptToolTip(nID);
    if (!tip.isEmpty())
        pAction->setToolTip(tip);
    pAction->setShortcuts(AcceleratorKeys(nID));
    pAction->setCheckable(IsCheckableCommand(nID));
    // A menu draws a checkable item's icon in a sunken frame instead of its check mark; the
    // tool bar button keeps the icon.
    pAction->setIconVisibleInMenu(!pAction->isCheckable());
    connect(pAction, &QAction::triggered, this, [this, nID] { RunUserCommand(nID, nullptr); });
    return pAction;
}

void CFrameWnd::RunUserCommand(int nID, CView* pView, bool bAnyState)
{
    // Refused whichever way it came; the status bar keeps its message (a batch's progress).
    if (m_bCommandsLocked)
        return;
    // Cleared before the command runs, so that a message the command itself shows stays visible.
    ClearStatusMessage();
    RunCommand(nID, pView, bAnyState);
}

void CFrameWnd::SendCommand(int nID)
{
    RunCommand(nID, nullptr, false);
}

void CFrameWnd::RunCommand(int nID, CView* pView, bool bAnyState)
{
    if (bAnyState || QueryCommand(nID, pView).m_bEnabled)
        RouteCommand(nID, pView);
    // Needed even when the command did not run: Qt flips a checkable action's mark as it is
    // triggered, and this sets it back to the real state.
    UpdateCommandUI();
}

void CFrameWnd::PostCommand(int nID)
{
    // The update handlers are asked when the queued call runs, not now. With this as context, Qt
    // drops the call if the frame is destroyed first.
    QMetaObject::invokeMethod(this, [this, nID] { SendCommand(nID); }, Qt::QueuedConnection);
}

std::vector<QMenu*> CFrameWnd::CreateMenuBar(const std::vector<PopupMenu>& menus)
{
    std::vector<QMenu*> created;
    for (const PopupMenu& popup : menus) {
        QMenu* pMenu = menuBar()->addMenu(MenuText(popup.strCaption));
        for (const MenuItem& item : popup.items) {
            if (item.nID == 0) {
                pMenu->addSeparator();
                continue;
            }
            QAction* pAction = CommandAction(item.nID);
            pAction->setText(MenuText(item.strCaption));
            // Starting state from the table; the next UpdateCommandUI replaces it with what the
            // route answers.
            pAction->setChecked(item.bChecked);
            pAction->setEnabled(!item.bGrayed);
            pMenu->addAction(pAction);
            // The recent list's place: its other entries follow the first, hidden while unused.
            if (item.nID == ID_FILE_MRU_FILE1)
                for (int nID = ID_FILE_MRU_FILE2; nID <= ID_FILE_MRU_FILE4; ++nID) {
                    // The loop counts through the identifiers, so those of the recent files must
                    // stay consecutive.
                    CommandAction(nID)->setVisible(false);
                    pMenu->addAction(CommandAction(nID));
                }
        }
        connect(pMenu, &QMenu::aboutToShow, this, &CFrameWnd::UpdateCommandUI);
        created.push_back(pMenu);
    }
    // Keys work whether or not their command sits in a menu.
    for (const Accelerator& accel : Accelerators())
        addAction(CommandAction(accel.nID));
    return created;
}

bool CFrameWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        // A click into a pane makes its view the active one, whether or not it takes the focus.
        if (auto* pWidget = qobject_cast<QWidget*>(pWatched)) {
            // The press may reach a child of the pane's widget. isAncestorOf stops at window
            // borders, so a click in a dialog opened over a pane does not activate it.
            for (const auto& [pView, pViewWidget] : m_views)
                if (pViewWidget == pWidget || pViewWidget->isAncestorOf(pWidget))
                    SetActiveView(pView);
            // The filter sees every window of the application; clicks in other windows leave the
            // message standing.
            if (pWidget->window() == this)
                ClearStatusMessage();
        }
        ScheduleIdleUpdate();
        break;
    case QEvent::KeyPress:
        if (auto* pWidget = qobject_cast<QWidget*>(pWatched); pWidget && pWidget->window() == this)
            ClearStatusMessage();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Leave:
        ScheduleIdleUpdate();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

void CFrameWnd::ClearStatusMessage()
{
    // Looked up with findChild because QMainWindow::statusBar() would create a bar where there is
    // none.
    if (auto* pBar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
        pBar->clearMessage();
}

void CFrameWnd::ScheduleIdleUpdate()
{
    // A burst of mouse moves thus ends in a single refresh.
    if (m_bIdleUpdatePending)
        return;
    m_bIdleUpdatePending = true;
    // The flag is tested again when the timer fires, since a command may have refreshed the
    // actions meanwhile.
    QTimer::singleShot(0, this, [this] {
        if (m_bIdleUpdatePending)
            UpdateCommandUI();
    });
}

void CFrameWnd::ActivateNextPane(int nStep)
{
    if (m_views.empty())
        return;
    const int nCount = int(m_views.size());
    // Stays 0 when the active view is not among the panes, so the step then counts from the first
    // pane.
    int nIndex = 0;
    for (int i = 0; i < nCount; ++i)
        if (m_views[i].first == m_pActiveView)
            nIndex = i;
    // Adding nCount keeps the remainder from going negative: with 3 panes, stepping -1 from index
    // 0 gives (0 - 1 + 3) % 3 = 2, the last pane.
    const auto& [pView, pWidget] = m_views[(nIndex + nStep + nCount) % nCount];
    SetActiveView(pView);
    pWidget->setFocus(Qt::OtherFocusReason);
}
