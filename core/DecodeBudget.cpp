// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DecodeBudget.h"

#include "framework/SystemMemory.h"

#include <algorithm>

void CMemoryBudget::Acquire(quint64 nBytes)
{
    for (;;) {
        unsigned nSeen = 0;
        {
            const std::lock_guard lock(m_mutex);
            // An idle budget admits even a request larger than itself, which would otherwise wait
            // forever.
            if (m_nHeld == 0 || m_nHeld + nBytes <= m_nBytes) {
                m_nHeld += nBytes;
                return;
            }
            // Read under the lock, so a release after the failed test changes the count and the
            // wait returns at once.
            nSeen = m_nReleases.load();
        }
        m_nReleases.wait(nSeen);
    }
}

void CMemoryBudget::Release(quint64 nBytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_nHeld -= nBytes;
        ++m_nReleases;
    }
    // One release can make room for several waiters; each tests again.
    m_nReleases.notify_all();
}

// Built on the first call, never below 1 GiB (4 GiB / 4).
CMemoryBudget& DecodeBudget()
{
    // A machine whose memory is not known gets the budget of a small one.
    static CMemoryBudget budget(std::max<quint64>(PhysicalMemoryBytes(), 4ULL << 30) / 4);
    return budget;
}
