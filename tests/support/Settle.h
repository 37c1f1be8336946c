// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets every job of the thread pool finish and every report it posted arrive.
#include "core/TrimletDoc.h"
#include "framework/PoolJob.h"

#include <QCoreApplication>

inline void Settle()
{
    // A report may start one more job (the full picture after its display copy), and that
    // job's report another round.
    for (int nRound = 0; nRound < 3; ++nRound) {
        CPoolJob::Pool().waitForDone();
        QCoreApplication::processEvents();
    }
}

// Lets the selected picture's first read arrive, as the window's event loop would: the
// document is then past loading.
inline void SettleSelection(const CTrimletDoc& doc)
{
    while (doc.GetLoadState() == LoadState::loading) {
        CPoolJob::Pool().waitForDone();
        QCoreApplication::processEvents();
    }
}
