#pragma once
// Decoding one picture off the window's thread: a load task, shared by the window's thread
// and a named job on the thread pool. Whoever claims the task first decodes it: the job on a
// worker, or the window's thread when it must wait for a job that has not started yet (the
// pool may be busy with a batch). The window's thread alone starts, cancels and reads a task.
#include "core/DisplayCopy.h"
#include "framework/PoolJob.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class CLoadTask {
public:
    enum Kind { taskFullPicture, taskDisplayCopy };

    // Queues a job decoding the picture at path: the full picture, or its display copy for
    // rcView. Once the job has decoded it, onDone (if any) runs on the application's thread,
    // unless the task was cancelled before.
    static std::shared_ptr<CLoadTask> Start(Kind kind, const QString& path, const CRect& rcView,
                                            std::function<void()> onDone = {});

    CLoadTask(Kind kind, const QString& path, const CRect& rcView, std::function<void()> onDone);
    CLoadTask(const CLoadTask&) = delete;
    CLoadTask& operator=(const CLoadTask&) = delete;

    const QString& Path() const { return m_strPath; }
    const CRect& View() const { return m_rcView; }

    // Drops the task: a job that has not started does no work, and nothing is reported.
    void Cancel();
    // Whether the result is there, without waiting.
    bool IsDone();
    // Waits for the result, decoding it on this thread when no job has started on it yet;
    // true when the picture was read. The result is then the caller's to take.
    bool Wait();
    DisplayCopy& Result() { return m_result; }

    // The job's part: claims the task and decodes it; true when it did and the owner is to be
    // told.
    bool Run();
    // Tells the owner the result is there, unless the task was cancelled meanwhile.
    void Announce();

private:
    bool Claim() { return !m_bClaimed.exchange(true); }
    void Decode();

    const Kind m_kind;
    const QString m_strPath;
    const CRect m_rcView;
    const std::function<void()> m_onDone;
    std::atomic<bool> m_bClaimed{false};
    std::atomic<bool> m_bCancelled{false};
    std::mutex m_mutex;
    std::condition_variable m_cvDone;
    bool m_bDone = false;  // guarded by m_mutex, as the two below until it is set
    bool m_bOk = false;
    DisplayCopy m_result;
};

// The named job of the thread pool that runs one load task.
class CLoadJob : public CPoolJob {
public:
    explicit CLoadJob(std::shared_ptr<CLoadTask> task);

private:
    void Work() override;

    const std::shared_ptr<CLoadTask> m_task;
};
