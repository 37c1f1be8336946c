#pragma once
// Work handed to the application's thread pool, and its reports handed back to the window's
// thread.
// Qt hands both over under its own locks, which ThreadSanitizer cannot see unless Qt itself
// was built with it; so the start of a job is announced to it here, and reports travel through
// an inbox under a lock it sees. Outside such a build the announcement costs nothing.
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <functional>

class CPoolJob : public QRunnable {
public:
    // Queues pJob on Pool(), or on pool, which deletes it once it has run.
    static void Start(CPoolJob* pJob);
    static void Start(CPoolJob* pJob, QThreadPool& pool);
    // The application's own pool, one thread per core. Qt paints with the help of its global
    // pool and waits for that help: a batch queued there would hold every repaint of the
    // window back until it is done.
    static QThreadPool& Pool();

protected:
    // Reports go to pReceiver's thread, and are dropped once pReceiver is gone.
    explicit CPoolJob(QObject* pReceiver);

    // The job's work, on a worker thread.
    virtual void Work() = 0;
    // Runs report on the application's thread, after this job's earlier reports, unless the
    // receiver is gone by then.
    void Report(std::function<void()> report);

private:
    void run() final;

    const QPointer<QObject> m_pReceiver;
};
