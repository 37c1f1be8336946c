// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LoadTask.h"

#include "core/PictureReader.h"

// Decodes one picture at most once, however many threads wait for it: the first caller of Wait
// claims the task and decodes on its own thread, and the others block until the done flag is set.
// The result is built in a local copy, swapped into the task and only then published through that
// flag.
CLoadTask::CLoadTask(Kind kind, const QString& path, const CRect& rcView) : m_kind(kind), m_strPath(path), m_rcView(rcView)
{
}

bool CLoadTask::IsDone()
{
    return m_bDone.load(std::memory_order_acquire);
}

bool CLoadTask::Wait()
{
    if (Claim())
        Decode();
    else
        m_bDone.wait(false, std::memory_order_acquire);
    return m_bOk;
}

void CLoadTask::Decode()
{
    DisplayCopy result;
    // Taken before the read, so that a change while reading also counts as a change.
    result.id = ReadFileIdentity(m_strPath);
    bool bOk = false;
    if (m_kind == taskFullPicture) {
        PictureRead read = ReadPicture(m_strPath);
        result.report = read.report;
        SwapPictures(result.full, read.img);
        bOk = result.full.isValid();
        result.sizeFull = QSize(int(result.full.getWidth()), int(result.full.getHeight()));
        result.bUnusableProfile = HasUnusableProfile(result.full);
        // With an empty view, the full picture is delivered without a display copy.
        if (bOk && !m_rcView.IsRectEmpty())
            MakeDisplayCopy(result.full, DisplaySize(result.sizeFull, m_rcView, result.dScale), result.img);
    } else {
        bOk = LoadDisplayCopy(result, m_strPath, m_rcView, m_kind == taskFirstLook ? ReadDetail::firstLook : ReadDetail::cover);
    }
    SwapDisplayCopies(m_result, result);
    m_bOk = bOk;
    m_bDone.store(true, std::memory_order_release);
    m_bDone.notify_all();
}
