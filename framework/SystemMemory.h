// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's memory, for budgets that scale with it.
#include <QtGlobal>

// The physical memory of the machine in bytes.
quint64 PhysicalMemoryBytes();
