// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace specialfiles {

// Makes FIFOs and odd links, and runs a watchdog thread that frees readers stuck on a FIFO. The
// thread sleeps on a condition variable until the destructor sets m_bStopping or the timeout
// passes; after that it probes the FIFOs every 50 milliseconds until stopped.
bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

QStringList MakeSpecialFiles(const QString& folder, bool* ok)
{
    const QDir dir(folder);
    const QString fifo = dir.filePath("a.jpg");
    *ok = MakeFifo(fifo) && QFile::link("/dev/zero", dir.filePath("zero.jpg")) &&
          QFile::link(dir.filePath("missing.jpg"), dir.filePath("gone.jpg")) &&
          QFile::link(dir.filePath("loop.jpg"), dir.filePath("loop.jpg"));
    // The path is returned even when ok is false, so callers must check ok.
    return {fifo};
}

}  // namespace specialfiles

// The thread starts in the initializer list and uses the other members at once, which is why
// m_thread is declared last.
FifoWatchdog::FifoWatchdog(QStringList fifos, std::chrono::milliseconds timeout)
    : m_fifos(std::move(fifos)), m_thread([this, timeout] { Watch(timeout); })
{
}

FifoWatchdog::~FifoWatchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the mutex so that the thread cannot miss the change between testing the flag
        // and going to sleep.
        m_bStopping = true;
    }
    m_stop.notify_one();
    m_thread.join();
}

void FifoWatchdog::Watch(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    if (m_stop.wait_for(lock, timeout, [this] { return m_bStopping; }))
        return;
    // Opening for writing without waiting succeeds only while a reader waits; the reader then
    // reads the end of the file at once.
    while (!m_stop.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_bStopping; })) {
        for (const QString& fifo : m_fifos) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // Only a successful open counts, so a timeout that passes with no reader waiting
                // does not set it.
                m_bFired = true;
                ::close(fd);
            }
        }
    }
}
