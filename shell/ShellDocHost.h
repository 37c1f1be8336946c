// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document's way to the user interface in the running program: its views and commands go
// to the main frame, its boxes and dialogs open over the main window.
#include "core/DocHost.h"

class CMainFrame;

class CShellDocHost : public CDocHost {
public:
    // Until the frame exists, updates and commands go nowhere.
    void SetMainFrame(CMainFrame* pFrame) { m_pFrame = pFrame; }

    void UpdateAllViews(UpdateHint nHint, const QString* pObject = nullptr) override;
    void PostCommand(int nID) override;
    int MessageBox(const QString& text, unsigned nType = MB_OK) override;
    bool RunDialog(SaveDialogFields& fields) override;
    bool RunDialog(RotateDialogFields& fields) override;
    bool RunDialog(BulkDialogFields& fields) override;
    bool RunDialog(CropSizeDialogFields& fields) override;
    void BeginLevelLine() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    QPoint ScreenPixelsPerInch() override;
    void ShowProgress(int nCurrent, int nTotal) override;
    void SelectOriginal(const QString& name) override;
    void BatchStarted(std::function<void()> stop) override;
    void BatchEnded() override;
    void ShowStatusMessage(const QString& text) override;

private:
    CMainFrame* m_pFrame = nullptr;
};
