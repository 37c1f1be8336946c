// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/RunAside.h"

#include "framework/PoolJob.h"

#include <QEventLoop>
#include <QThreadPool>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

using AsideReceiver = CJobReceiver<bool>;

// The end of the work, which the caller waits for whether or not its events could run.
struct AsideEnd {
    std::mutex mutex;
    std::condition_variable ended;
    bool bEnded = false;  // guarded by mutex
};

class CAsideJob : public CPoolJob {
public:
    CAsideJob(std::function<void()> work, std::shared_ptr<AsideEnd> end, AsideReceiver::Address to)
        : CPoolJob(to.Ticket()), m_work(std::move(work)), m_end(std::move(end)), m_to(std::move(to))
    {
    }

private:
    void Work() override
    {
        m_work();
        {
            const std::lock_guard lock(m_end->mutex);
            m_end->bEnded = true;
        }
        m_end->ended.notify_all();
        Report(m_to.Delivery(true));  // wakes the caller's event loop
    }

    const std::function<void()> m_work;
    const std::shared_ptr<AsideEnd> m_end;
    const AsideReceiver::Address m_to;
};

// Work that waits on the disk more than on a core has threads of its own, so that it never
// waits behind pictures being decoded or resized.
QThreadPool& AsidePool()
{
    static QThreadPool pool;
    return pool;
}

}  // namespace

void RunAside(std::function<void()> work)
{
    QEventLoop loop;
    const auto end = std::make_shared<AsideEnd>();
    const AsideReceiver receiver([&](bool&) { loop.quit(); });
    CPoolJob::Start(new CAsideJob(std::move(work), end, receiver.Issue()), JobPriority::waitedFor, AsidePool());
    loop.exec();
    // A loop that cannot run (the application is quitting) returns at once: the work is then
    // waited for without events.
    std::unique_lock lock(end->mutex);
    end->ended.wait(lock, [&] { return end->bEnded; });
}
