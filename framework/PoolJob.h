// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work handed to the application's thread pool, and its reports handed back to the window's
// thread.
// One rule for every job that reports: its consumer owns a receiver (CJobReceiver) and gives
// each job a ticket from it; the job holds what it works on and the ticket, never its owner. A
// report runs on the window's thread only while its ticket is open, and delivering it closes
// the ticket. The consumer closes a ticket when it no longer wants the result (it moved on, or
// took the result itself); a job whose ticket is closed before it starts skips its work.
// Destroying the receiver closes every ticket it issued.
// Qt hands both over under its own locks, which ThreadSanitizer cannot see unless Qt itself
// was built with it; so the start of a job is announced to it here, and reports travel through
// an inbox under a lock it sees. Outside such a build the announcement costs nothing.
#include <QRunnable>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

// Which queued job a worker takes first: pieces a caller is waiting for, then the selected
// picture's work, then a batch's, and last the pictures prepared ahead.
enum class JobPriority : int { preparedAhead = 0, batch = 1, selected = 2, waitedFor = 3 };

// One job's right to deliver its result. Workers only ask whether it is open; the window's
// thread alone closes it.
class CJobTicket {
public:
    explicit CJobTicket(std::shared_ptr<const std::atomic<bool>> pReceiverOpen) : m_pReceiverOpen(std::move(pReceiverOpen)) {}

    bool IsOpen() const { return m_bOpen.load() && m_pReceiverOpen->load(); }
    void Close() { m_bOpen = false; }

private:
    const std::shared_ptr<const std::atomic<bool>> m_pReceiverOpen;
    std::atomic<bool> m_bOpen{true};
};

class CPoolJob : public QRunnable {
public:
    // Queues pJob on pool, the application's own unless another is given, which deletes it once
    // it has run.
    static void Start(CPoolJob* pJob, JobPriority priority, QThreadPool& pool = Pool());
    // The application's own pool, one thread per core. Qt paints with the help of its global
    // pool and waits for that help: a batch queued there would hold every repaint of the
    // window back until it is done.
    static QThreadPool& Pool();
    // At the program's end: drops the jobs not started yet and waits up to nMsecs for those at
    // work; false when some are still at work (a long decode cannot be interrupted).
    static bool Drain(int nMsecs);

protected:
    // A job that never reports.
    CPoolJob();
    // A job whose reports are delivered while ticket is open.
    explicit CPoolJob(std::shared_ptr<CJobTicket> ticket);

    // The job's work, on a worker thread.
    virtual void Work() = 0;
    // Whether the consumer has let go of the result: the work may be skipped.
    bool IsCancelled() const { return m_ticket && !m_ticket->IsOpen(); }
    // Runs report on the application's thread, after this job's earlier reports, unless the
    // ticket is closed by then; running it closes the ticket.
    void Report(std::function<void()> report);

private:
    void run() final;

    const std::shared_ptr<CJobTicket> m_ticket;
};

// The consumer's end of its jobs, on the window's thread: onResult receives each result whose
// ticket is still open when it arrives. The receiver is a member of the consumer, so onResult
// may use the consumer freely.
template <class Result>
class CJobReceiver {
    struct Core {
        std::atomic<bool> bOpen{true};
        std::function<void(Result&)> onResult;
    };

public:
    // What a job holds to reach the receiver: its ticket and the way to hand over its result.
    class Address {
    public:
        const std::shared_ptr<CJobTicket>& Ticket() const { return m_ticket; }
        // The report that hands result to the receiver.
        std::function<void()> Delivery(Result result) const
        {
            return [pCore = m_pCore, result = std::move(result)]() mutable { pCore->onResult(result); };
        }

    private:
        friend class CJobReceiver;
        Address(std::shared_ptr<Core> pCore, std::shared_ptr<CJobTicket> ticket)
            : m_pCore(std::move(pCore)), m_ticket(std::move(ticket))
        {
        }
        std::shared_ptr<Core> m_pCore;
        std::shared_ptr<CJobTicket> m_ticket;
    };

    explicit CJobReceiver(std::function<void(Result&)> onResult) : m_pCore(std::make_shared<Core>())
    {
        m_pCore->onResult = std::move(onResult);
    }
    ~CJobReceiver() { m_pCore->bOpen = false; }
    CJobReceiver(const CJobReceiver&) = delete;
    CJobReceiver& operator=(const CJobReceiver&) = delete;

    // A new open ticket for one job.
    Address Issue() const
    {
        return Address(m_pCore, std::make_shared<CJobTicket>(std::shared_ptr<const std::atomic<bool>>(m_pCore, &m_pCore->bOpen)));
    }

private:
    const std::shared_ptr<Core> m_pCore;
};
