#pragma once
// The global thread pool limited to a number of threads while a test or benchmark runs: one
// gives what a single thread makes, more than the machine's cores more pieces than cores.
#include <QThreadPool>

class PoolSize {
public:
    explicit PoolSize(int nThreads) : m_nOld(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(nThreads);
    }
    ~PoolSize() { QThreadPool::globalInstance()->setMaxThreadCount(m_nOld); }
    PoolSize(const PoolSize&) = delete;
    PoolSize& operator=(const PoolSize&) = delete;

private:
    const int m_nOld;
};
