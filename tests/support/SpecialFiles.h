// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that are no regular files, named like pictures, and a watchdog that keeps a test which
// wrongly opens a FIFO from hanging the run.
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace specialfiles {

// Makes in folder a FIFO "a.jpg", a link to /dev/zero "zero.jpg", a dangling link "gone.jpg"
// and a link loop "loop.jpg"; returns the FIFOs' paths. False through ok when one cannot be made.
QStringList MakeSpecialFiles(const QString& folder, bool* ok);
// Makes a FIFO at path; true on success.
bool MakeFifo(const QString& path);

}  // namespace specialfiles

// Until it is destroyed, waits up to timeout; past it, keeps opening the FIFOs for writing,
// which releases anything blocked opening them for reading, and records that it had to.
class FifoWatchdog {
public:
    explicit FifoWatchdog(QStringList fifos, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Whether something blocked on a FIFO until the timeout.
    bool Fired() const { return m_bFired; }

private:
    void Watch(std::chrono::milliseconds timeout);

    QStringList m_fifos;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_bStopping = false;
    std::atomic<bool> m_bFired{false};
    std::thread m_thread;
};
