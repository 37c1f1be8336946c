// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds every thread of the application's pool while it lives (or until Release), so other
// jobs wait in its queue as they do behind a batch.
#include "framework/PoolJob.h"

#include <QSemaphore>
#include <memory>

class PoolBlocker {
public:
    PoolBlocker() : m_nThreads(CPoolJob::Pool().maxThreadCount())
    {
        for (int i = 0; i < m_nThreads; ++i)
            CPoolJob::Start(new BlockingJob(m_semaphores), JobPriority::waitedFor);
        m_semaphores->started.acquire(m_nThreads);
    }
    ~PoolBlocker() { Release(); }
    void Release()
    {
        m_semaphores->release.release(m_nThreads);
        m_nThreads = 0;
    }

private:
    struct Semaphores {
        QSemaphore started;
        QSemaphore release;
    };
    // Shared with the blocking jobs, which may still be leaving it when the blocker is gone.
    class BlockingJob : public CPoolJob {
    public:
        explicit BlockingJob(std::shared_ptr<Semaphores> semaphores) : m_semaphores(std::move(semaphores)) {}

    private:
        void Work() override
        {
            m_semaphores->started.release();
            m_semaphores->release.acquire();
        }
        const std::shared_ptr<Semaphores> m_semaphores;
    };
    int m_nThreads;
    std::shared_ptr<Semaphores> m_semaphores = std::make_shared<Semaphores>();
};
