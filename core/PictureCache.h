// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures prepared ahead: the picture the user is likely to look at next is decoded by a load
// job while the current one is shown, as a display copy in Size to Fit and whole in True Size,
// so that selecting it shows it at once. It holds a few pictures only; a new preparation drops
// the oldest one. A prepared copy is used only for the same view size and, once decoded, while
// its file is the one it was read from, by the file's identity taken before the read.
// Window's thread only.
#include "core/LoadJob.h"

#include <deque>
#include <memory>

class CPictureCache {
public:
    explicit CPictureCache(size_t nCapacity = 2);
    ~CPictureCache() { Clear(); }
    CPictureCache(const CPictureCache&) = delete;
    CPictureCache& operator=(const CPictureCache&) = delete;

    // Starts preparing the picture at path: its display copy for rcView, or its full picture
    // (rcView is then of no account), unless it is prepared or being prepared already.
    void Prepare(CLoadTask::Kind kind, const QString& path, const CRect& rcView = {});
    // Takes the preparation of the picture so out of the cache: a task still at work, or one
    // done whose file is as it read it. Null when there is none, or its read failed or is out
    // of date.
    std::shared_ptr<CLoadTask> Take(CLoadTask::Kind kind, const QString& path, const CRect& rcView);
    // Drops every preparation; jobs that have not started do no work.
    void Clear();

private:
    struct Entry {
        std::shared_ptr<CLoadTask> task;
        std::shared_ptr<CJobTicket> ticket;  // its job's: closed when the entry goes
    };
    // Where the preparation stands in m_entries, or end().
    std::deque<Entry>::iterator Find(CLoadTask::Kind kind, const QString& path, const CRect& rcView);

    const size_t m_nCapacity;
    std::deque<Entry> m_entries;  // oldest first
    LoadReceiver m_receiver;
};
