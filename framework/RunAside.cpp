#include "framework/RunAside.h"

#include "framework/PoolJob.h"

#include <QEventLoop>

namespace {

class CAsideJob : public CPoolJob {
public:
    CAsideJob(const std::function<void()>& work, QObject* pReceiver, std::function<void()> onDone)
        : CPoolJob(pReceiver), m_work(work), m_onDone(std::move(onDone))
    {
    }

private:
    void Work() override
    {
        m_work();
        Report(m_onDone);
    }

    const std::function<void()>& m_work;  // the caller waits for it
    std::function<void()> m_onDone;
};

}  // namespace

void RunAside(const std::function<void()>& work)
{
    QObject receiver;
    QEventLoop loop;
    bool bDone = false;
    CPoolJob::Start(new CAsideJob(work, &receiver, [&] {
        bDone = true;
        loop.quit();
    }));
    loop.exec();
    // A loop that cannot run (the application is quitting) returns at once: the work is waited
    // for without events.
    if (!bDone)
        CPoolJob::Pool().waitForDone();
}
