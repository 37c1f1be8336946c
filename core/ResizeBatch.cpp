// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ResizeBatch.h"

#include "core/Paths.h"
#include "core/PictureFormats.h"
#include "core/PictureSwap.h"
#include "core/TrimletDoc.h"
#include "core/WriteTarget.h"
#include "framework/StringTable.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace {

// The shortest time between two pictures shown while the batch runs.
constexpr qint64 kDisplayIntervalMs = 250;

// The pictures queued at most at once: enough to keep every worker busy while the window's
// thread reports, few enough that it gets back to the user's input after each report, and
// that a stop drops the rest at once.
int MaxInFlight()
{
    return 2 * std::max(1, CPoolJob::Pool().maxThreadCount());
}

}  // namespace

CResizeBatch::CResizeBatch(CDocHost& host, QStringList names, QStringList copyNames, Settings settings,
                           CopyListings copies, CCopyOwners& owners)
    : m_host(host), m_names(std::move(names)), m_copyNames(std::move(copyNames)), m_settings(std::move(settings)),
      m_owners(owners), m_nMaxInFlight(MaxInFlight()), m_copies(std::move(copies))
{
}

ResizeSummary CResizeBatch::Run()
{
    Advance();
    if (!Finished())
        m_loop.exec();
    m_host.ShowProgress(0, 0);
    return m_summary;
}

void CResizeBatch::Stop()
{
    if (m_bStopping)
        return;
    m_bStopping = true;
    *m_pStop = true;
    m_summary.bStopped = !m_summary.bWriteFailed;
    Advance();
}

bool CResizeBatch::Finished() const
{
    return m_nInFlight == 0 && m_done.empty() && (m_bStopping || m_nNext == m_names.size());
}

// Reports what is done and queues what may be queued, until neither is possible. A message
// box opened on the way runs the event loop, and jobs report back meanwhile: their outcomes
// wait for this loop, so the user sees everything in order.
void CResizeBatch::Advance()
{
    if (m_bBusy)
        return;
    m_bBusy = true;
    while (ReportNext() || QueueNext()) {
    }
    m_bBusy = false;
    if (Finished())
        m_loop.quit();
}

bool CResizeBatch::ReportNext()
{
    const auto it = m_done.begin();
    // Every picture queued reports back, dropped or not, so there are no gaps.
    if (it == m_done.end() || it->first != m_nReported)
        return false;
    const int nIndex = it->first;
    const ResizeResult result = std::move(it->second);
    m_done.erase(it);
    m_nReported = nIndex + 1;
    Report(nIndex, result);
    return true;
}

bool CResizeBatch::QueueNext()
{
    // Once a write failed, no other picture is asked about or started.
    if (m_bStopping || *m_pStop || m_nNext == m_names.size() || m_nInFlight >= m_nMaxInFlight)
        return false;
    const int nIndex = m_nNext;
    const QString& name = m_names[nIndex];
    QString copy;
    const WriteTarget target = CopyTarget(nIndex, copy);
    // Names that differ only in letter case are one name for the copies: pictures whose copies
    // would share one (IMG.HEIC, IMG.jpg, img.webp) leave it to the first, rather than the
    // last silently replacing the others' copies.
    const QString taken = target.path.toCaseFolded();
    const bool bTaken = !target.path.isEmpty() && m_targets.contains(taken);
    // A read-only copy is not asked about: its write fails and stops the batch.
    const bool bAsk = !target.path.isEmpty() && !bTaken && m_settings.bAskOverwrite && target.nState == fileWritable;
    // A question waits for the pictures in flight: should one of their writes fail, the batch
    // ends there and nothing more is asked.
    if (bAsk && m_nInFlight > 0)
        return false;
    ++m_nNext;
    if (target.path.isEmpty()) {
        // A refused copy ends the batch as a failed write does, once the pictures before it
        // are done: nothing after it is asked about or started.
        m_bStopping = true;
        m_done.emplace(nIndex, ResizeResult{outcomeWriteFailed, target.cause, false, false, {}});
        return true;
    }
    if (bTaken) {
        m_summary.nameTaken << name;
        m_done.emplace(nIndex, ResizeResult{});
        return true;
    }
    m_targets.insert(taken);
    if (bAsk && !Ask(name, copy)) {
        ++m_summary.nSkipped;
        m_done.emplace(nIndex, ResizeResult{});
        return true;
    }
    if (m_bStopping) {  // stopped while the question was open
        m_done.emplace(nIndex, ResizeResult{});
        return true;
    }
    ++m_nInFlight;
    m_inFlightCopies.insert(nIndex, copy);
    CPoolJob::Start(new CResizeJob(nIndex, JoinPath(m_settings.strOriginals, name), target.path, m_settings.copies,
                                   m_pStop, m_receiver.Issue()),
                    JobPriority::batch);
    return true;
}

WriteTarget CResizeBatch::CopyTarget(int nIndex, QString& copy) const
{
    // A picture of a sub-folder has its copy in the same sub-folder of the Processed folder.
    const auto folder = m_copies.constFind(GetFolderPart(m_names[nIndex]));
    WriteTarget target;
    if (folder == m_copies.cend() || folder->path.isEmpty()) {
        target.cause = folder == m_copies.cend() ? QString() : folder->cause;
        return target;
    }
    target = ResolveCopyTarget(folder->path, m_copyNames[nIndex], &folder->names);
    copy = JoinPath(folder->relative, target.name);
    return target;
}

bool CResizeBatch::Ask(const QString& name, const QString& copy)
{
    // The question shows over the picture it is about, and the display stays there until
    // it is answered.
    m_bAsking = true;
    m_host.SelectOriginal(name);
    //: %1 is the copy's path.
    const QString question = QCoreApplication::translate("ResizeAll", "File exists: %1\nDo you want to replace it?").arg(copy);
    const bool bYes = m_host.MessageBox(question, MB_YESNO) == IDYES;
    m_bAsking = false;
    return bYes;
}

void CResizeBatch::OnJobDone(int nIndex, const ResizeResult& result)
{
    --m_nInFlight;
    m_done.emplace(nIndex, result);
    Advance();
}

void CResizeBatch::Report(int nIndex, const ResizeResult& result)
{
    const QString& name = m_names[nIndex];
    const QString copy = m_inFlightCopies.take(nIndex);
    switch (result.outcome) {
    case outcomeWritten:
        ++m_summary.nWritten;
        m_summary.nOverLimit += result.bOverLimit ? 1 : 0;
        if (result.bDamaged)
            m_summary.damaged << name;
        m_owners.Record(m_settings.strProcessed, copy, name);
        m_host.UpdateAllViews(hintAddOwnCopy, &copy);
        break;
    case outcomeUnreadable:
        m_summary.unreadable << name;
        break;
    case outcomeWriteFailed:
        if (m_summary.bWriteFailed)
            return;  // one message is enough
        m_summary.bWriteFailed = true;
        m_summary.strLast = name;
        Stop();
        m_host.MessageBox(WithCause(LoadString(IDS_CANNOT_SAVE), result.cause));
        return;
    case outcomeDropped:
        if (m_bStopping)
            return;  // never started: the batch did not come to it
        break;       // skipped on the user's answer
    }
    if (m_summary.bWriteFailed)
        return;  // the window stays on the picture whose write failed
    m_summary.strLast = name;
    m_pLastRead = result.pRead;
    m_host.ShowProgress(nIndex + 1, int(m_names.size()));
    // The display follows at a steady pace, when the window's thread is free: it shows the
    // latest picture done, skipping those the batch did meanwhile, so that its loads take
    // little from the workers.
    if (!m_bDisplayPending) {
        m_bDisplayPending = true;
        const qint64 nWait = m_sinceShown.isValid() ? kDisplayIntervalMs - m_sinceShown.elapsed() : 0;
        QTimer::singleShot(std::max<qint64>(nWait, 0), &m_context, [this] { ShowLatest(); });
    }
}

bool CResizeBatch::TakeRead(const QString& name, fipImage& img)
{
    if (!m_pLastRead || name != m_summary.strLast)
        return false;
    SwapPictures(img, *m_pLastRead);
    m_pLastRead.reset();
    return true;
}

void CResizeBatch::ShowLatest()
{
    m_bDisplayPending = false;
    if (m_bAsking)
        return;  // the question's picture stays; the next report shows the latest
    m_sinceShown.start();
    if (!m_summary.strLast.isEmpty())
        m_host.SelectOriginal(m_summary.strLast);
}
