// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LoadJob.h"

void CLoadJob::Start(std::shared_ptr<CLoadTask> task, const LoadReceiver::Address& to, JobPriority priority)
{
    CPoolJob::Start(new CLoadJob(std::move(task), to), priority);
}

CLoadJob::CLoadJob(std::shared_ptr<CLoadTask> task, LoadReceiver::Address to)
    : CPoolJob(to.Ticket()), m_task(std::move(task)), m_to(std::move(to))
{
}

void CLoadJob::Work()
{
    if (!IsCancelled() && m_task->Run())
        Report(m_to.Delivery(m_task));
}
