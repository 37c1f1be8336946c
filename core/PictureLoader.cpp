#include "core/PictureLoader.h"

CPictureLoader::CPictureLoader(std::function<void(bool, DisplayCopy&)> onLoaded) : m_onLoaded(std::move(onLoaded)) {}

CPictureLoader::~CPictureLoader()
{
    Cancel();
}

void CPictureLoader::Start(const QString& path, QSize sizeFull)
{
    Cancel();
    m_sizeFull = sizeFull;
    // A report names its load: one arriving for a load started before is not delivered.
    m_task = CLoadTask::Start(CLoadTask::taskFullPicture, path, CRect(), [this, nSerial = ++m_nSerial] {
        if (m_task && nSerial == m_nSerial)
            Deliver();
    });
}

void CPictureLoader::Cancel()
{
    if (m_task)
        m_task->Cancel();
    m_task.reset();
}

bool CPictureLoader::Wait()
{
    return !m_task || Deliver();
}

bool CPictureLoader::Deliver()
{
    const std::shared_ptr<CLoadTask> task = std::move(m_task);
    const bool bOk = task->Wait();
    m_onLoaded(bOk, task->Result());
    return bOk;
}
