// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's thread pool limited to a number of threads while a test or benchmark runs: one
// gives what a single thread makes, more than the machine's cores more pieces than cores.
#include "framework/PoolJob.h"

class PoolSize {
public:
    explicit PoolSize(int nThreads) : m_nOld(CPoolJob::Pool().maxThreadCount())
    {
        CPoolJob::Pool().setMaxThreadCount(nThreads);
    }
    ~PoolSize() { CPoolJob::Pool().setMaxThreadCount(m_nOld); }
    PoolSize(const PoolSize&) = delete;
    PoolSize& operator=(const PoolSize&) = delete;

private:
    const int m_nOld;
};
