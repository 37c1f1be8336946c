// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellDocHost.h"

#include "MainFrame.h"
#include "SelectionView.h"
#include "dialogs/BulkProcess.h"
#include "dialogs/CropSizeDlg.h"
#include "dialogs/SaveDlg.h"
#include "framework/MessageBox.h"
#include "view/RotateDlg.h"
#include "view/TrimletView.h"

#include <QApplication>
#include <QScreen>
#include <QStatusBar>

namespace {

// Runs a dialog that carries the fields as its own members: the fields go in, and come back
// only when the user pressed OK.
template <class Dialog, class Fields>
bool RunModal(Fields& fields, QWidget* pParent)
{
    // The dialog is built before the fields go in, so its constructor sees only its own defaults;
    // the caller's values are there by the time DoModal runs.
    Dialog dialog(pParent);
    static_cast<Fields&>(dialog) = fields;
    // A cancelled dialog returns before the copy back, so the caller's fields keep exactly the
    // values they had.
    if (dialog.DoModal() != IDOK)
        return false;
    fields = static_cast<const Fields&>(dialog);
    return true;
}

}  // namespace

void CShellDocHost::UpdateAllViews(UpdateHint nHint, const QString* pObject)
{
    if (m_pFrame)
        m_pFrame->UpdateAllViews(nHint, pObject);
}

void CShellDocHost::PostCommand(int nID)
{
    if (m_pFrame)
        m_pFrame->PostCommand(nID);
}

void CShellDocHost::ShowProgress(int nCurrent, int nTotal)
{
    if (m_pFrame)
        m_pFrame->ShowProgress(nCurrent, nTotal);
}

void CShellDocHost::SelectOriginal(const QString& name)
{
    if (m_pFrame)
        m_pFrame->GetTree()->SelectOriginal(name);
}

// The callback is moved on to the frame. With no frame it is dropped with the parameter and never
// called from here.
void CShellDocHost::BatchStarted(std::function<void()> stop)
{
    if (m_pFrame)
        m_pFrame->BeginBatch(std::move(stop));
}

void CShellDocHost::BatchEnded()
{
    if (m_pFrame)
        m_pFrame->EndBatch();
}

void CShellDocHost::ShowStatusMessage(const QString& text)
{
    if (m_pFrame)
        m_pFrame->statusBar()->showMessage(text);
}

// No test for the frame here, unlike the calls above: the caller needs an answer, so the box is
// asked for even while the parent is null.
int CShellDocHost::MessageBox(const QString& text, unsigned nType)
{
    return AfxMessageBox(text, nType, m_pFrame);
}

// The argument's type picks the overload, and with it the dialog; RunModal deduces Fields from the
// argument.
bool CShellDocHost::RunDialog(SaveDialogFields& fields)
{
    return RunModal<CSaveDlg>(fields, m_pFrame);
}

bool CShellDocHost::RunDialog(RotateDialogFields& fields)
{
    return RunModal<CRotateDlg>(fields, m_pFrame);
}

bool CShellDocHost::RunDialog(BulkDialogFields& fields)
{
    return RunModal<CBulkProcess>(fields, m_pFrame);
}

bool CShellDocHost::RunDialog(CropSizeDialogFields& fields)
{
    return RunModal<CCropSizeDlg>(fields, m_pFrame);
}

void CShellDocHost::BeginLevelLine()
{
    if (m_pFrame)
        m_pFrame->GetPictureView()->BeginLevelLine();
}

// Qt keeps override cursors on a stack, so each call needs its own EndWaitCursor; with nested
// pairs the wait cursor stays until the outermost one ends.
void CShellDocHost::BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CShellDocHost::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

QPoint CShellDocHost::ScreenPixelsPerInch()
{
    const QScreen* pScreen = m_pFrame ? m_pFrame->screen() : QGuiApplication::primaryScreen();
    // Logical resolutions may be fractions, so each axis is rounded to the nearest whole number:
    // 95.6 becomes 96.
    return QPoint(qRound(pScreen->logicalDotsPerInchX()), qRound(pScreen->logicalDotsPerInchY()));
}
