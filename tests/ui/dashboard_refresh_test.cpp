/*
 * Checks the thread that rebuilds the dashboard's snapshot over and over until it is told to stop.
 * Each cycle asks the stop callback, rebuilds the snapshot, calls the cycle callback and then
 * sleeps for the given interval. The callbacks run on the refresh thread, so what they share with
 * the test is atomic or sits behind the mutex in the cycle log. The tests cover how the loop ends,
 * how the count of cycles without a console restarts, and that a reader gets a whole snapshot.
 */
#include "display/ui/dashboard_refresh.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace calvessa {
namespace {

using namespace std::chrono_literals;
constexpr auto kGenerous = 10s;  // an upper bound for a wait that should end at once

// Waits for the refresh thread's cycles from the test thread.
class CycleLog {
  public:
    void Add(int seen) {
        std::lock_guard lock(mutex_);
        seen_.push_back(seen);
        changed_.notify_all();
    }
    // A count that has already been reached returns at once, so a cycle that finished before the
    // call is not missed. False means the time ran out.
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kGenerous, [&] { return seen_.size() >= count; });
    }
    // Returns a copy made under the lock, so the caller can go through it while the refresh thread
    // keeps adding.
    std::vector<int> Seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int> seen_;
};

TEST(DashboardRefreshTest, StopsWithinOneCycleOfTheLinksStopFlag) {
    std::atomic<bool> stop{false};
    // The flag, the counter and the log are declared before the refresh, so they are destroyed
    // after it and outlive the callbacks that use them.
    std::atomic<int> rebuilds{0};
    CycleLog log;
    DashboardRefresh refresh([&](DashboardSnapshot&) { ++rebuilds; }, [&] { return stop.load(); },
                             [&] {
                                 if (rebuilds == 3) stop = true;  // set mid-cycle, as a close would
                                 log.Add(0);
                             },
                             1ms);
    refresh.Start();
    ASSERT_TRUE(refresh.WaitFinished(kGenerous));
    EXPECT_EQ(rebuilds.load(), 3);  // the flag is seen after that cycle's sleep: no fourth
}

TEST(DashboardRefreshTest, StopFlagSetBeforeStartRunsNoCycle) {
    std::atomic<int> rebuilds{0};
    // The stop callback is asked before the first rebuild as well, so a link that is already
    // closing costs no cycle.
    DashboardRefresh refresh([&](DashboardSnapshot&) { ++rebuilds; }, [] { return true; }, [] {},
                             1ms);
    refresh.Start();
    ASSERT_TRUE(refresh.WaitFinished(kGenerous));
    EXPECT_EQ(rebuilds.load(), 0);
}

TEST(DashboardRefreshTest, DestroyingTheOwnerWakesTheSleepAtOnce) {
    CycleLog log;
    {
        DashboardRefresh refresh([](DashboardSnapshot&) {}, [] { return false; },
                                 [&] { log.Add(0); }, 24h);
        refresh.Start();
        // Waiting for the first cycle makes sure the thread is really running, on its way into the
        // 24-hour sleep, when the destructor is called.
        ASSERT_TRUE(log.WaitFor(1));
    }  // a sleep that ignored the stop would hang here for a day
    // Waking up for the stop must end the loop, not start another cycle.
    EXPECT_EQ(log.Seen().size(), 1u);
}

TEST(DashboardRefreshTest, StatusSeesCyclesSinceLastConnectionAndResetStartsAgain) {
    // The cycle callback needs the refresh it belongs to, which does not exist yet when the lambda
    // is written. The pointer is set before Start, so no cycle can find it null.
    DashboardRefresh* self = nullptr;
    CycleLog log;
    std::atomic<bool> stop{false};
    DashboardRefresh refresh([](DashboardSnapshot&) {}, [&] { return stop.load(); },
                             [&] {
                                 // The count is read before Update, so cycle 1 sees 0. Update with
                                 // a connected console restarts it, and cycle 34 then sees 1.
                                 const int seen = self->Cycles().count();
                                 const std::size_t cycle = log.Seen().size() + 1;
                                 const bool connected = cycle == 33;  // a console is seen once
                                 const DevicePaneText pane = self->Cycles().Update(connected);
                                 if (!connected) {
                                     // The text changes on the 32nd cycle in a row without a
                                     // console, the first to see 31. Cycles 34 and 35 ask to wait
                                     // again.
                                     EXPECT_EQ(pane, seen <= 30 ? DevicePaneText::kPleaseWait
                                                                : DevicePaneText::kCheckWifi);
                                 }
                                 if (cycle == 35) stop = true;
                                 log.Add(seen);
                             },
                             1ms);
    self = &refresh;
    refresh.Start();
    ASSERT_TRUE(refresh.WaitFinished(kGenerous));
    std::vector<int> expected;
    for (int i = 0; i <= 32; ++i) expected.push_back(i);  // cycles 1..31 see 0..30, 32 sees 31
    expected.push_back(1);
    expected.push_back(2);
    EXPECT_EQ(log.Seen(), expected);
}

TEST(DashboardRefreshTest, PaintNeverSeesAHalfRebuiltSnapshot) {
    std::atomic<int> cycle{0};
    std::atomic<bool> stop{false};
    DashboardRefresh refresh(
        [&](DashboardSnapshot& s) {
            // Every text and the wind direction get the same number, so a reader that caught a
            // rebuild halfway would find two different ones. The interval of 0 ms makes the two
            // threads meet as often as possible.
            const QString n = QString::number(++cycle);
            for (auto& row : s.values)
                for (auto& text : row) text = n;
            s.windDirection = static_cast<std::uint16_t>(cycle.load());
        },
        [&] { return stop.load(); }, [] {}, 0ms);
    refresh.Start();
    while (cycle < 200) {
        // Works on its own copy, so the checks below compare values that all came from one call.
        const DashboardSnapshot s = refresh.Snapshot();
        const QString first = s.values[0][0];
        for (const auto& row : s.values)
            for (const auto& text : row) ASSERT_EQ(text, first);
        // Before the first rebuild the texts are empty and hold no number to compare with the
        // direction.
        if (!first.isEmpty()) {
            ASSERT_EQ(first.toInt(), s.windDirection);
        }
    }
    stop = true;
    EXPECT_TRUE(refresh.WaitFinished(kGenerous));
}

}  // namespace
}  // namespace calvessa
