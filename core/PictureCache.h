#pragma once
// Display copies prepared ahead: the picture the user is likely to look at next is decoded
// and fitted by a load job while the current one is shown, so that selecting it shows it at
// once. It holds a few pictures only; a new preparation drops the oldest one. A prepared copy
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

    // Starts preparing the display copy of the picture at path for rcView, unless it is
    // prepared or being prepared already.
    void Prepare(const QString& path, const CRect& rcView);
    // Takes the display copy of the picture at path for rcView out of the cache, waiting for
    // it when its job is still at work. False when none was prepared, the file has changed
    // since, or it could not be read.
    bool Take(const QString& path, const CRect& rcView, DisplayCopy& copy);
    // Drops every preparation; jobs that have not started do no work.
    void Clear();

private:
    struct Entry {
        std::shared_ptr<CLoadTask> task;
        std::shared_ptr<CJobTicket> ticket;  // its job's: closed when the entry goes
        FileIdentity id;  // the file as it was when the preparation started
    };
    // Where path's preparation for rcView stands in m_entries, or end().
    std::deque<Entry>::iterator Find(const QString& path, const CRect& rcView);

    const size_t m_nCapacity;
    std::deque<Entry> m_entries;  // oldest first
    LoadReceiver m_receiver;
};
