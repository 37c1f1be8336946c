// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the document needs from the user interface, without widgets: the shell
// implements it for the running program, tests with a fake that records what happens.
#include "core/DialogFields.h"
#include "core/DocTypes.h"
#include "framework/MessageBoxTypes.h"

#include <QPoint>
#include <QString>
#include <functional>

class CDocHost {
public:
    virtual ~CDocHost() = default;

    // Tells every view of a change; pObject names the file the hint is about.
    virtual void UpdateAllViews(UpdateHint nHint, const QString* pObject = nullptr) = 0;
    // Queues a command for the main window, to run after the current one.
    virtual void PostCommand(int nID) = 0;
    // Shows a message box (caption the application title); returns the answer.
    virtual int MessageBox(const QString& text, unsigned nType = MB_OK) = 0;
    // Runs a modal dialog on the fields; true when the user pressed OK.
    virtual bool RunDialog(SaveDialogFields& fields) = 0;
    virtual bool RunDialog(RotateDialogFields& fields) = 0;
    virtual bool RunDialog(BulkDialogFields& fields) = 0;
    virtual bool RunDialog(CropSizeDialogFields& fields) = 0;
    // The picture view takes the next drag on the picture as a line to level it by.
    virtual void BeginLevelLine() {}
    // Shows the wait cursor until the matching EndWaitCursor; use CWaitCursor.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // The screen's logical pixels per inch, horizontally and vertically.
    virtual QPoint ScreenPixelsPerInch() = 0;
    // Shows how far a batch has come, "12 of 40" in the status bar: it is at picture nCurrent
    // of nTotal. (0, 0) ends the display.
    virtual void ShowProgress(int /*nCurrent*/, int /*nTotal*/) {}
    // Selects the Originals picture of that name in the tree, which makes the document load
    // it, also when it is selected already.
    virtual void SelectOriginal(const QString& /*name*/) {}
    // A batch runs until BatchEnded: the window offers stop (a Stop button, Esc), which ends
    // the batch after the pictures in flight, and runs no other command meanwhile.
    virtual void BatchStarted(std::function<void()> /*stop*/) {}
    virtual void BatchEnded() {}
    // Shows a message in the status bar until the next one.
    virtual void ShowStatusMessage(const QString& /*text*/) {}
};

// Shows the wait cursor for as long as it lives.
class CWaitCursor {
public:
    explicit CWaitCursor(CDocHost& host) : m_host(host) { m_host.BeginWaitCursor(); }
    ~CWaitCursor() { m_host.EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    CDocHost& m_host;
};
