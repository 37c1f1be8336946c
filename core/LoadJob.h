// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named job of the thread pool that runs one load task and hands the task to its receiver.
#include "core/LoadTask.h"
#include "framework/PoolJob.h"

#include <memory>

using LoadReceiver = CJobReceiver<std::shared_ptr<CLoadTask>>;

class CLoadJob : public CPoolJob {
public:
    // Queues a job decoding task, reporting to the receiver of to.
    static void Start(std::shared_ptr<CLoadTask> task, const LoadReceiver::Address& to, JobPriority priority);

private:
    CLoadJob(std::shared_ptr<CLoadTask> task, LoadReceiver::Address to);
    void Work() override;

    std::shared_ptr<CLoadTask> m_task;  // handed on with the report
    const LoadReceiver::Address m_to;
};
