// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding one picture off the window's thread: a load task, shared by the window's thread and
// the load jobs that work on it. Whoever claims the task first decodes it: a job on a worker,
// or the window's thread when it must wait for a job that has not started yet (the pool may be
// busy with a batch); the others wait for that decode. The window's thread alone makes a task
// and reads its result.
#include "core/DisplayCopy.h"

#include <atomic>

class CLoadTask {
public:
    enum Kind {
        taskFullPicture,  // the full picture, with its display copy for the view when one is given
        taskDisplayCopy,  // the display copy for the view
        taskFirstLook,    // the display copy for the view from a first look (ReadDetail)
    };

    CLoadTask(Kind kind, const QString& path, const CRect& rcView = {});
    CLoadTask(const CLoadTask&) = delete;
    CLoadTask& operator=(const CLoadTask&) = delete;

    Kind GetKind() const { return m_kind; }
    const QString& Path() const { return m_strPath; }
    const CRect& View() const { return m_rcView; }

    // Whether the result is there, without waiting.
    bool IsDone();
    // Waits for the result, decoding it on this thread when nobody has started on it yet;
    // true when the picture was read. The result is then the caller's to take.
    bool Wait();
    // The file as it was just before the read; once done.
    const FileIdentity& ReadIdentity() const { return m_result.id; }
    // Moves the result, once done, into copy; the task holds nothing more of it.
    void TakeResult(DisplayCopy& copy) { SwapDisplayCopies(copy, m_result); }

private:
    bool Claim() { return !m_bClaimed.exchange(true); }
    void Decode();

    const Kind m_kind;
    const QString m_strPath;
    const CRect m_rcView;
    std::atomic<bool> m_bClaimed{false};
    // Set, with release order, once the two below are written; they are read only once it is
    // seen set. Waited on as an atomic, whose order the thread sanitizer follows.
    std::atomic<bool> m_bDone{false};
    bool m_bOk = false;
    DisplayCopy m_result;
};
