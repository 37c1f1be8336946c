// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures prepared ahead: the picture the user is likely to look at next is decoded by a load
// job while the current one is shown, as a display copy in Size to Fit and whole in True Size,
// so that selecting it shows it at once. It holds a few pictures only; a new preparation drops the oldest one. A prepared copy
// is used only for the same view size and while its file is the one it was made from, by the
// file's identity taken before its job started. Window's thread only.
#include "core/LoadJob.h"
#include "framework/FileIdentity.h"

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
    // Takes the picture prepared so out of the cache, waiting for it when its job is still at
    // work. False when none was prepared, the file has changed since, or it could not be read.
    bool Take(CLoadTask::Kind kind, const QString& path, const CRect& rcView, DisplayCopy& copy);
    // Drops every preparation; jobs that have not started do no work.
    void Clear();

private:
    struct Entry {
        std::shared_ptr<CLoadTask> task;
        std::shared_ptr<CJobTicket> ticket;  // its job's: closed when the entry goes
        FileIdentity id;  // the file as it was when the preparation started
    };
    // Where the preparation stands in m_entries, or end().
    std::deque<Entry>::iterator Find(CLoadTask::Kind kind, const QString& path, const CRect& rcView);

    const size_t m_nCapacity;
    std::deque<Entry> m_entries;  // oldest first
    LoadReceiver m_receiver;
};
