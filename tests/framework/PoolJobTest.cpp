// SPDX-License-Identifier: GPL-3.0-or-later
// The application's thread pool beside Qt's own use of threads.
#include "support/PoolBlocker.h"
#include "support/Settle.h"
#include "support/PoolSize.h"

#include <QCoreApplication>
#include <QImage>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

using NumberReceiver = CJobReceiver<int>;

// Reports its number; notes in *pWorked whether it did its work at all.
class NumberJob : public CPoolJob {
public:
    NumberJob(int nNumber, NumberReceiver::Address to, std::shared_ptr<std::atomic<bool>> pWorked = {})
        : CPoolJob(to.Ticket()), m_nNumber(nNumber), m_to(std::move(to)), m_pWorked(std::move(pWorked))
    {
    }

private:
    void Work() override
    {
        if (IsCancelled())
            return;
        if (m_pWorked)
            *m_pWorked = true;
        Report(m_to.Delivery(m_nNumber));
    }

    const int m_nNumber;
    const NumberReceiver::Address m_to;
    const std::shared_ptr<std::atomic<bool>> m_pWorked;
};

// A report is delivered once, and only while its ticket is open and its receiver alive: one
// left for a ticket closed or a receiver destroyed after the job ran never reaches the consumer.
TEST(PoolJob, ReportsReachOnlyAnOpenTicketOfALiveReceiver)
{
    for (const char* how : {"open", "ticket closed", "receiver gone"}) {
        SCOPED_TRACE(how);
        const std::string what = how;
        std::vector<int> delivered;
        auto receiver = std::make_unique<NumberReceiver>([&](int& n) { delivered.push_back(n); });
        const NumberReceiver::Address to = receiver->Issue();
        CPoolJob::Start(new NumberJob(7, to), JobPriority::selected);
        CPoolJob::Pool().waitForDone();  // the report waits in the inbox
        if (what == "ticket closed")
            to.Ticket()->Close();
        else if (what == "receiver gone")
            receiver.reset();
        QCoreApplication::processEvents();
        EXPECT_EQ(delivered, what == "open" ? std::vector<int>{7} : std::vector<int>{});
        EXPECT_FALSE(to.Ticket()->IsOpen());  // delivered or dropped, never twice
    }
}

TEST(PoolJob, JobsOfAClosedTicketSkipTheirWork)
{
    std::vector<int> delivered;
    NumberReceiver receiver([&](int& n) { delivered.push_back(n); });
    auto pWorked = std::make_shared<std::atomic<bool>>(false);
    {
        PoolBlocker blocker;
        const NumberReceiver::Address to = receiver.Issue();
        CPoolJob::Start(new NumberJob(1, to, pWorked), JobPriority::selected);
        to.Ticket()->Close();
    }
    Settle();
    EXPECT_FALSE(*pWorked);
    EXPECT_TRUE(delivered.empty());
}

// The program's end drops the jobs not started and does not wait for one at work beyond the
// time it gives.
TEST(PoolJob, DrainDropsQueuedJobsAndStopsWaitingForOnesAtWork)
{
    std::vector<int> delivered;
    NumberReceiver receiver([&](int& n) { delivered.push_back(n); });
    auto pWorked = std::make_shared<std::atomic<bool>>(false);
    PoolBlocker blocker;  // the jobs at work
    CPoolJob::Start(new NumberJob(1, receiver.Issue(), pWorked), JobPriority::selected);
    EXPECT_FALSE(CPoolJob::Drain(50));
    blocker.Release();
    CPoolJob::Pool().waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(*pWorked);
    EXPECT_TRUE(delivered.empty());
}

// With the workers busy, the selected picture's job runs before the ones prepared ahead that
// were queued first, and a caller's waited-for pieces before both.
TEST(PoolJob, QueuedJobsRunByPriority)
{
    const PoolSize oneThread(1);
    std::mutex mutex;
    std::vector<int> order;
    class Noting : public CPoolJob {
    public:
        Noting(int n, std::mutex& mutex, std::vector<int>& order) : m_n(n), m_mutex(mutex), m_order(order) {}
        void Work() override
        {
            const std::lock_guard lock(m_mutex);
            m_order.push_back(m_n);
        }
        const int m_n;
        std::mutex& m_mutex;
        std::vector<int>& m_order;
    };
    {
        PoolBlocker blocker;
        CPoolJob::Start(new Noting(1, mutex, order), JobPriority::preparedAhead);
        CPoolJob::Start(new Noting(2, mutex, order), JobPriority::batch);
        CPoolJob::Start(new Noting(3, mutex, order), JobPriority::selected);
        CPoolJob::Start(new Noting(4, mutex, order), JobPriority::waitedFor);
    }
    CPoolJob::Pool().waitForDone();
    EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1}));
}

// Qt's smooth scaling, like its raster painting, hands parts of a large picture to Qt's global
// pool and waits for them: with every worker of the application's pool busy, as during Resize
// All, it still finishes.
TEST(PoolJob, BusyWorkersNeverHoldQtsScalingBack)
{
    PoolBlocker blocker;
    QImage image(2000, 2000, QImage::Format_RGBA8888);
    image.fill(QColor(10, 20, 30));
    auto scaled = std::async(std::launch::async, [&image] {
        return image.scaled(1000, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    const bool bScaled = scaled.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    blocker.Release();
    EXPECT_TRUE(bScaled);
    EXPECT_EQ(scaled.get().pixel(999, 999), qRgb(10, 20, 30));
}

}  // namespace
