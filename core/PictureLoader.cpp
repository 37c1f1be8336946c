// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureLoader.h"

CPictureLoader::CPictureLoader(std::function<void(bool, DisplayCopy&)> onLoaded)
    : m_onLoaded(std::move(onLoaded)), m_receiver([this](std::shared_ptr<CLoadTask>&) { Deliver(); })
{
}

CPictureLoader::~CPictureLoader()
{
    Cancel();
}

void CPictureLoader::Start(CLoadTask::Kind kind, const QString& path, const CRect& rcView)
{
    Follow(std::make_shared<CLoadTask>(kind, path, rcView));
}

void CPictureLoader::Follow(std::shared_ptr<CLoadTask> task)
{
    // Only the latest load's ticket is open: a report of one started before is dropped.
    Cancel();
    m_task = std::move(task);
    const LoadReceiver::Address to = m_receiver.Issue();
    m_ticket = to.Ticket();
    CLoadJob::Start(m_task, to, JobPriority::selected);
}

void CPictureLoader::Cancel()
{
    if (m_ticket)
        m_ticket->Close();
    m_ticket.reset();
    m_task.reset();
}

bool CPictureLoader::Wait()
{
    return !m_task || Deliver();
}

bool CPictureLoader::Deliver()
{
    // Delivered once: a report of the job still on its way is dropped.
    m_ticket->Close();
    m_ticket.reset();
    const std::shared_ptr<CLoadTask> task = std::move(m_task);
    const bool bOk = task->Wait();
    DisplayCopy result;
    task->TakeResult(result);
    m_onLoaded(bOk, result);
    return bOk;
}
