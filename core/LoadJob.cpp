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
    // A task another job claimed first is waited for: its result is this job's report. A
    // job cancelled meanwhile reports too, so that the task is always let go on the window's
    // thread, which writes to it, and never by a worker.
    if (!IsCancelled())
        m_task->Wait();
    Report(m_to.Delivery(std::move(m_task)));
}
