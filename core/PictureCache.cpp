// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureCache.h"

#include <algorithm>

// A prepared copy is taken when it is wanted, not delivered: its job's report has nothing to do.
CPictureCache::CPictureCache(size_t nCapacity) : m_nCapacity(nCapacity), m_receiver([](std::shared_ptr<CLoadTask>&) {}) {}

// A repeated request returns early, so it neither starts a second job nor renews the entry's age.
// With room for two, preparing A, B, then A again and C drops A.
void CPictureCache::Prepare(CLoadTask::Kind kind, const QString& path, const CRect& rcView)
{
    if (Find(kind, path, rcView) != m_entries.end())
        return;
    auto task = std::make_shared<CLoadTask>(kind, path, kind == CLoadTask::taskFullPicture ? CRect() : rcView);
    const LoadReceiver::Address to = m_receiver.Issue();
    m_entries.push_back({task, to.Ticket()});
    CLoadJob::Start(task, to, JobPriority::preparedAhead);
    while (m_entries.size() > m_nCapacity) {
        m_entries.front().ticket->Close();
        m_entries.pop_front();
    }
}

std::shared_ptr<CLoadTask> CPictureCache::Take(CLoadTask::Kind kind, const QString& path, const CRect& rcView)
{
    const auto it = Find(kind, path, rcView);
    if (it == m_entries.end())
        return nullptr;
    // Copied, not referenced: erase destroys the entry, while its ticket and task are still needed
    // below.
    const Entry entry = *it;
    m_entries.erase(it);
    entry.ticket->Close();
    // A task still at work is handed over without the identity check below, which needs a finished
    // read.
    if (!entry.task->IsDone())
        return entry.task;
    const FileIdentity& id = entry.task->ReadIdentity();
    // The file's identity is read again now and compared with the one from before the decode, so a
    // file replaced since then gives null. The entry is already gone by then, so a later Prepare
    // starts afresh.
    if (!entry.task->Wait() || !id.IsValid() || ReadFileIdentity(path) != id)
        return nullptr;
    return entry.task;
}

void CPictureCache::Clear()
{
    for (const Entry& entry : m_entries)
        entry.ticket->Close();
    m_entries.clear();
}

std::deque<CPictureCache::Entry>::iterator CPictureCache::Find(CLoadTask::Kind kind, const QString& path,
                                                              const CRect& rcView)
{
    // The view is compared only for display copies, since full pictures are stored with an empty
    // one.
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.task->GetKind() == kind && entry.task->Path() == path &&
               (kind == CLoadTask::taskFullPicture || entry.task->View() == rcView);
    });
}
