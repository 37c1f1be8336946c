#include "core/LoadJob.h"

#include "core/PictureReader.h"

#include <QCoreApplication>

std::shared_ptr<CLoadTask> CLoadTask::Start(Kind kind, const QString& path, const CRect& rcView,
                                            std::function<void()> onDone)
{
    auto task = std::make_shared<CLoadTask>(kind, path, rcView, std::move(onDone));
    CPoolJob::Start(new CLoadJob(task));
    return task;
}

CLoadTask::CLoadTask(Kind kind, const QString& path, const CRect& rcView, std::function<void()> onDone)
    : m_kind(kind), m_strPath(path), m_rcView(rcView), m_onDone(std::move(onDone))
{
}

void CLoadTask::Cancel()
{
    m_bCancelled = true;
}

bool CLoadTask::IsDone()
{
    const std::lock_guard lock(m_mutex);
    return m_bDone;
}

bool CLoadTask::Wait()
{
    if (Claim()) {
        Decode();
    } else {
        std::unique_lock lock(m_mutex);
        m_cvDone.wait(lock, [this] { return m_bDone; });
    }
    const std::lock_guard lock(m_mutex);
    return m_bOk;
}

bool CLoadTask::Run()
{
    if (m_bCancelled || !Claim())
        return false;
    Decode();
    return m_onDone && !m_bCancelled;
}

void CLoadTask::Announce()
{
    if (!m_bCancelled)
        m_onDone();
}

void CLoadTask::Decode()
{
    DisplayCopy result;
    bool bOk = false;
    if (m_kind == taskFullPicture) {
        PictureRead read = ReadPicture(m_strPath);
        result.report = read.report;
        SwapPictures(result.full, read.img);
        bOk = result.full.isValid();
        result.sizeFull = QSize(int(result.full.getWidth()), int(result.full.getHeight()));
    } else {
        bOk = LoadDisplayCopy(result, m_strPath, m_rcView);
    }
    {
        const std::lock_guard lock(m_mutex);
        SwapDisplayCopies(m_result, result);
        m_bOk = bOk;
        m_bDone = true;
    }
    m_cvDone.notify_all();
}

CLoadJob::CLoadJob(std::shared_ptr<CLoadTask> task) : CPoolJob(QCoreApplication::instance()), m_task(std::move(task))
{
}

void CLoadJob::Work()
{
    // The report holds the task only weakly: a task its owner has let go of is dropped.
    if (m_task->Run())
        Report([task = std::weak_ptr<CLoadTask>(m_task)] {
            if (const std::shared_ptr<CLoadTask> pTask = task.lock())
                pTask->Announce();
        });
}
