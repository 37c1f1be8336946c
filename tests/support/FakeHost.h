// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document host for tests: records everything the document asks of the user interface
// and answers message boxes and dialogs from a script.
#include "core/DocHost.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class FakeHost : public CDocHost {
public:
    struct Hint {
        UpdateHint nHint = hintRedraw;
        std::optional<QString> object;  // the text the hint pointed to, if any
    };
    struct Box {
        QString text;
        unsigned nType = 0;
    };

    // What happened, in order.
    std::vector<Hint> hints;
    std::vector<int> posted;
    std::vector<Box> boxes;
    std::vector<SaveDialogFields> saveDialogs;      // the fields as each dialog received them
    std::vector<RotateDialogFields> rotateDialogs;
    std::vector<BulkDialogFields> bulkDialogs;
    std::vector<CropSizeDialogFields> cropSizeDialogs;
    int levelLines = 0;  // BeginLevelLine's calls
    std::vector<QString> selectedOriginals;  // SelectOriginal's names
    std::vector<std::pair<int, int>> progress;  // ShowProgress's figures
    QStringList statusMessages;
    int waitBegins = 0;
    int waitDepth = 0;     // wait cursors still shown
    QStringList log;       // one line per call: "hint 1 <path>", "post 102",
                           // "box <text>", "dialog save|rotate|bulk", "wait begin|end",
                           // "select <name>", "batch begin|end"
    // While a batch runs: what its Stop button would call.
    std::function<void()> stopBatch;

    // The screen's pixels per inch.
    QPoint ppi{96, 96};

    // Answers, taken from the front one per call. A message box without a scripted answer
    // gets its first button (IDOK or IDYES); a dialog without one is cancelled.
    std::deque<std::function<int(const QString& text, unsigned nType)>> boxAnswers;
    std::deque<std::function<bool(SaveDialogFields&)>> saveAnswers;
    std::deque<std::function<bool(RotateDialogFields&)>> rotateAnswers;
    std::deque<std::function<bool(BulkDialogFields&)>> bulkAnswers;
    std::deque<std::function<bool(CropSizeDialogFields&)>> cropSizeAnswers;
    // Called by BeginLevelLine, as the picture view would start taking the line.
    std::function<void()> onLevelLine;

    // Called after each record, so a test can play the part of the views or the main window
    // (for example select a picture when the first-picture command is sent).
    std::function<void(UpdateHint nHint, const QString* pObject)> onUpdate;
    std::function<void(int nID)> onPost;
    std::function<void(const QString& name)> onSelectOriginal;
    std::function<void(int nCurrent, int nTotal)> onProgress;

    // Shorthands for scripting.
    void AnswerBox(int nAnswer);
    void AnswerSave(const QString& path, TreeItemKind nSavedIn, bool bGoToNext, bool bForWeb);

    // Forgets everything recorded so far (not the scripts).
    void ClearRecords();
    // The hints only, in order.
    std::vector<UpdateHint> Hints() const;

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
    QPoint ScreenPixelsPerInch() override { return ppi; }
    void ShowProgress(int nCurrent, int nTotal) override;
    void SelectOriginal(const QString& name) override;
    void BatchStarted(std::function<void()> stop) override;
    void BatchEnded() override;
    void ShowStatusMessage(const QString& text) override { statusMessages << text; }
};
