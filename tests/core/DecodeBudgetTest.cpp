// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DecodeBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

// Decodes that fit the budget together run together; one that does not waits until enough is
// released, and one larger than the whole budget still runs when it is alone.
TEST(DecodeBudget, ADecodeWaitsUntilItFitsAndOneAloneAlwaysRuns)
{
    CMemoryBudget budget(100);
    budget.Acquire(60);
    budget.Acquire(40);
    std::atomic<bool> bTaken{false};
    std::thread waiter([&] {
        budget.Acquire(30);
        bTaken = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(bTaken) << "taken beyond the budget";
    budget.Release(60);
    waiter.join();
    EXPECT_TRUE(bTaken);
    budget.Release(40);
    budget.Release(30);

    budget.Acquire(1000);
    budget.Release(1000);
}
