#include "core/LoadJob.h"

#include "core/PictureIO.h"

#include <QCoreApplication>
#include <QThreadPool>

std::shared_ptr<CLoadTask> CLoadTask::Start(Kind kind, const QString& path, const CRect& rcView,
                                            std::function<void()> onDone)
{
    auto task = std::make_shared<CLoadTask>(kind, path, rcView, std::move(onDone));
    QThreadPool::globalInstance()->start(new CLoadJob(task));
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

void CLoadTask::Run()
{
    if (m_bCancelled || !Claim())
        return;
    Decode();
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!m_onDone || m_bCancelled || !pApp)
        return;
    // The report holds the task only weakly: a task its owner has let go of is dropped.
    QMetaObject::invokeMethod(
        pApp,
        [task = weak_from_this()] {
            const std::shared_ptr<CLoadTask> pTask = task.lock();
            if (pTask && !pTask->m_bCancelled)
                pTask->m_onDone();
        },
        Qt::QueuedConnection);
}

void CLoadTask::Decode()
{
    DisplayCopy result;
    bool bOk = false;
    if (m_kind == taskFullPicture) {
        bOk = LoadPicture(result.full, m_strPath);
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
