#include "framework/RunAside.h"

#include "framework/PoolJob.h"

#include <QEventLoop>
#include <QThreadPool>

namespace {

using AsideReceiver = CJobReceiver<bool>;

class CAsideJob : public CPoolJob {
public:
    CAsideJob(const std::function<void()>& work, AsideReceiver::Address to)
        : CPoolJob(to.Ticket()), m_work(work), m_to(std::move(to))
    {
    }

private:
    void Work() override
    {
        m_work();
        Report(m_to.Delivery(true));
    }

    const std::function<void()>& m_work;  // the caller waits for it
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

void RunAside(const std::function<void()>& work)
{
    QEventLoop loop;
    bool bDone = false;
    const AsideReceiver receiver([&](bool&) {
        bDone = true;
        loop.quit();
    });
    CPoolJob::Start(new CAsideJob(work, receiver.Issue()), JobPriority::waitedFor, AsidePool());
    loop.exec();
    // A loop that cannot run (the application is quitting) returns at once: the work is waited
    // for without events.
    if (!bDone)
        AsidePool().waitForDone();
}
