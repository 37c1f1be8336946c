// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DecodeBudget.h"

#include "framework/SystemMemory.h"

#include <algorithm>

void CMemoryBudget::Acquire(quint64 nBytes)
{
    std::unique_lock lock(m_mutex);
    m_released.wait(lock, [&] { return m_nHeld == 0 || m_nHeld + nBytes <= m_nBytes; });
    m_nHeld += nBytes;
}

void CMemoryBudget::Release(quint64 nBytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_nHeld -= nBytes;
    }
    m_released.notify_all();
}

CMemoryBudget& DecodeBudget()
{
    // A machine whose memory is not known gets the budget of a small one.
    static CMemoryBudget budget(std::max<quint64>(PhysicalMemoryBytes(), 4ULL << 30) / 4);
    return budget;
}
