// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/PoolJob.h"

#include <QCoreApplication>
#include <QObject>
#include <mutex>
#include <utility>
#include <vector>

#ifdef VELLUMO_TSAN
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace {

void HandOver([[maybe_unused]] void* p)
{
#ifdef VELLUMO_TSAN
    __tsan_release(p);
#endif
}

void TakeOver([[maybe_unused]] void* p)
{
#ifdef VELLUMO_TSAN
    __tsan_acquire(p);
#endif
}

// Lives on the application's thread and runs the reports the workers leave in its inbox, in
// the order they were left.
class CReportDesk : public QObject {
    Q_OBJECT
public:
    // The one desk, on the application's thread whichever thread asks first.
    static CReportDesk& Instance()
    {
        static CReportDesk* pDesk = [] {
            auto* pNew = new CReportDesk;
            if (const QCoreApplication* pApp = QCoreApplication::instance())
                pNew->moveToThread(pApp->thread());
            return pNew;
        }();
        return *pDesk;
    }

    void Leave(std::shared_ptr<CJobTicket> ticket, std::function<void()> report)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_inbox.push_back({std::move(ticket), std::move(report)});
        }
        QMetaObject::invokeMethod(this, "RunReports", Qt::QueuedConnection);
    }

    Q_INVOKABLE void RunReports()
    {
        std::vector<Letter> letters;
        {
            const std::lock_guard lock(m_mutex);
            letters.swap(m_inbox);
        }
        // Delivering a report closes its ticket; one closed meanwhile is not delivered.
        for (Letter& letter : letters) {
            if (!letter.ticket->IsOpen())
                continue;
            letter.ticket->Close();
            letter.report();
        }
    }

private:
    struct Letter {
        std::shared_ptr<CJobTicket> ticket;
        std::function<void()> report;
    };

    std::mutex m_mutex;
    std::vector<Letter> m_inbox;  // guarded by m_mutex
};

// Qt's pool queues a job it hands to a thread that is just waking up at priority 0, whatever
// was asked; a batch's jobs run at 0 so that they all keep the order they were started in.
int QtPriority(JobPriority priority)
{
    return int(priority) - int(JobPriority::batch);
}

}  // namespace

void CPoolJob::Start(CPoolJob* pJob, JobPriority priority, QThreadPool& pool)
{
    CReportDesk::Instance();  // made before any report
    HandOver(pJob);
    pool.start(pJob, QtPriority(priority));
}

QThreadPool& CPoolJob::Pool()
{
    static QThreadPool pool;
    return pool;
}

bool CPoolJob::Drain(int nMsecs)
{
    Pool().clear();
    return Pool().waitForDone(nMsecs);
}

CPoolJob::CPoolJob()
{
    setAutoDelete(true);
}

CPoolJob::CPoolJob(std::shared_ptr<CJobTicket> ticket) : m_ticket(std::move(ticket))
{
    setAutoDelete(true);
}

void CPoolJob::Report(std::function<void()> report)
{
    Q_ASSERT(m_ticket);
    CReportDesk::Instance().Leave(m_ticket, std::move(report));
}

void CPoolJob::run()
{
    TakeOver(this);
    Work();
}

#include "PoolJob.moc"
