// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/SystemMemory.h"

#include <unistd.h>

// Multiplies the physical page count by the page size in 64 bits; 0 if either query fails.
quint64 PhysicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? quint64(pages) * quint64(pageSize) : 0;
}
