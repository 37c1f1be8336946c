// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHost.h"

namespace {

// Records the calls made to the host and answers them from queues that a test fills beforehand.
// Each call is recorded first, and only then runs its optional callback or takes the next scripted
// answer, so that code already finds the call in the records. The shared log keeps the order
// across different kinds of call, though progress is left out of it. Dialogs go through
// runScripted, which returns false and leaves the fields alone when no answer is queued.
template <typename Fields>
bool runScripted(std::deque<std::function<bool(Fields&)>>& answers, Fields& fields)
{
    if (answers.empty())
        return false;
    auto answer = std::move(answers.front());
    answers.pop_front();
    return answer(fields);
}

}  // namespace

void FakeHost::AnswerBox(int nAnswer)
{
    boxAnswers.push_back([nAnswer](const QString&, unsigned) { return nAnswer; });
}

void FakeHost::AnswerSave(const QString& path, TreeItemKind nSavedIn, bool bGoToNext, bool bForWeb)
{
    // The values are captured by copy because the answer runs later; fields not set here keep what
    // the caller put in them.
    saveAnswers.push_back([=](SaveDialogFields& f) {
        f.m_strPath = path;
        f.m_nSavedIn = nSavedIn;
        f.m_bGoToNext = bGoToNext;
        f.m_bForWeb = bForWeb;
        return true;
    });
}

// Scripted answers, callbacks, stopBatch and waitDepth are kept, so a wait cursor still open can
// be balanced by its end.
void FakeHost::ClearRecords()
{
    hints.clear();
    posted.clear();
    boxes.clear();
    saveDialogs.clear();
    rotateDialogs.clear();
    bulkDialogs.clear();
    cropSizeDialogs.clear();
    levelLines = 0;
    selectedOriginals.clear();
    progress.clear();
    statusMessages.clear();
    waitBegins = 0;
    log.clear();
}

std::vector<UpdateHint> FakeHost::Hints() const
{
    std::vector<UpdateHint> list;
    for (const Hint& h : hints)
        list.push_back(h.nHint);
    return list;
}

void FakeHost::UpdateAllViews(UpdateHint nHint, const QString* pObject)
{
    Hint h{nHint, {}};
    // A null object is recorded as an empty string; the text is copied, so the record does not
    // depend on the caller's string.
    if (pObject)
        h.object = *pObject;
    hints.push_back(h);
    log << QStringLiteral("hint %1%2").arg(int(nHint)).arg(pObject ? " " + *pObject : QString());
    if (onUpdate)
        onUpdate(nHint, pObject);
}

void FakeHost::PostCommand(int nID)
{
    posted.push_back(nID);
    log << QStringLiteral("post %1").arg(nID);
    if (onPost)
        onPost(nID);
}

int FakeHost::MessageBox(const QString& text, unsigned nType)
{
    boxes.push_back({text, nType});
    log << "box " + text;
    if (!boxAnswers.empty()) {
        // Taking the answer off the queue before running it lets it queue further answers itself.
        auto answer = std::move(boxAnswers.front());
        boxAnswers.pop_front();
        return answer(text, nType);
    }
    const unsigned buttons = nType & MB_TYPEMASK;
    // An unscripted box is agreed to, with Yes or OK, whereas ScriptedMessageBoxes fails the test
    // on an unscripted question.
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

bool FakeHost::RunDialog(SaveDialogFields& fields)
{
    // The copy is made before the answer changes the fields, so it holds what the dialog opened
    // with.
    saveDialogs.push_back(fields);
    log << QStringLiteral("dialog save");
    return runScripted(saveAnswers, fields);
}

bool FakeHost::RunDialog(RotateDialogFields& fields)
{
    rotateDialogs.push_back(fields);
    log << QStringLiteral("dialog rotate");
    return runScripted(rotateAnswers, fields);
}

bool FakeHost::RunDialog(BulkDialogFields& fields)
{
    bulkDialogs.push_back(fields);
    log << QStringLiteral("dialog bulk");
    return runScripted(bulkAnswers, fields);
}

bool FakeHost::RunDialog(CropSizeDialogFields& fields)
{
    cropSizeDialogs.push_back(fields);
    log << QStringLiteral("dialog crop size");
    return runScripted(cropSizeAnswers, fields);
}

void FakeHost::BeginLevelLine()
{
    ++levelLines;
    log << QStringLiteral("level line");
    if (onLevelLine)
        onLevelLine();
}

void FakeHost::BeginWaitCursor()
{
    ++waitBegins;
    // After two begins and one end, waitBegins has risen by 2 and waitDepth by 1.
    ++waitDepth;
    log << QStringLiteral("wait begin");
}

void FakeHost::EndWaitCursor()
{
    --waitDepth;
    log << QStringLiteral("wait end");
}

void FakeHost::ShowProgress(int nCurrent, int nTotal)
{
    progress.emplace_back(nCurrent, nTotal);
    if (onProgress)
        onProgress(nCurrent, nTotal);
}

void FakeHost::SelectOriginal(const QString& name)
{
    selectedOriginals.push_back(name);
    log << "select " + name;
    if (onSelectOriginal)
        onSelectOriginal(name);
}

void FakeHost::BatchStarted(std::function<void()> stop)
{
    // Kept until BatchEnded so that a callback, such as onProgress, can stop the batch while it
    // runs.
    stopBatch = std::move(stop);
    log << QStringLiteral("batch begin");
}

void FakeHost::BatchEnded()
{
    // Calling an empty std::function throws, so stopBatch must be tested before use outside a
    // batch.
    stopBatch = nullptr;
    log << QStringLiteral("batch end");
}
