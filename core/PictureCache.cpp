#include "core/PictureCache.h"

#include <QFileInfo>
#include <algorithm>

void CPictureCache::Prepare(const QString& path, const CRect& rcView)
{
    if (Find(path, rcView) != m_entries.end())
        return;
    const QFileInfo file(path);
    m_entries.push_back({CLoadTask::Start(CLoadTask::taskDisplayCopy, path, rcView), file.lastModified(), file.size()});
    while (m_entries.size() > m_nCapacity) {
        m_entries.front().task->Cancel();
        m_entries.pop_front();
    }
}

bool CPictureCache::Take(const QString& path, const CRect& rcView, DisplayCopy& copy)
{
    const auto it = Find(path, rcView);
    if (it == m_entries.end())
        return false;
    const Entry entry = *it;
    m_entries.erase(it);
    const QFileInfo file(path);
    if (file.lastModified() != entry.modified || file.size() != entry.nSize) {
        entry.task->Cancel();
        return false;
    }
    if (!entry.task->Wait())
        return false;
    SwapDisplayCopies(copy, entry.task->Result());
    return true;
}

void CPictureCache::Clear()
{
    for (const Entry& entry : m_entries)
        entry.task->Cancel();
    m_entries.clear();
}

std::deque<CPictureCache::Entry>::iterator CPictureCache::Find(const QString& path, const CRect& rcView)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.task->Path() == path && entry.task->View() == rcView;
    });
}
