#include "framework/PoolJob.h"

#include <QCoreApplication>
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

    void Leave(QPointer<QObject> pReceiver, std::function<void()> report)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_inbox.push_back({std::move(pReceiver), std::move(report)});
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
        for (Letter& letter : letters)
            if (letter.pReceiver)
                letter.report();
    }

private:
    struct Letter {
        QPointer<QObject> pReceiver;
        std::function<void()> report;
    };

    std::mutex m_mutex;
    std::vector<Letter> m_inbox;  // guarded by m_mutex
};

}  // namespace

void CPoolJob::Start(CPoolJob* pJob)
{
    Start(pJob, Pool());
}

void CPoolJob::Start(CPoolJob* pJob, QThreadPool& pool)
{
    CReportDesk::Instance();  // made before any report
    HandOver(pJob);
    pool.start(pJob);
}

QThreadPool& CPoolJob::Pool()
{
    static QThreadPool pool;
    return pool;
}

CPoolJob::CPoolJob(QObject* pReceiver) : m_pReceiver(pReceiver)
{
    setAutoDelete(true);
}

void CPoolJob::Report(std::function<void()> report)
{
    CReportDesk::Instance().Leave(m_pReceiver, std::move(report));
}

void CPoolJob::run()
{
    TakeOver(this);
    Work();
}

#include "PoolJob.moc"
