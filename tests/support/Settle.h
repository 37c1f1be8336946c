// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets every job of the thread pool finish and every report it posted arrive.
#include "framework/PoolJob.h"

#include <QCoreApplication>

inline void Settle()
{
    CPoolJob::Pool().waitForDone();
    QCoreApplication::processEvents();
}
