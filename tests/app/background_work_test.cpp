/*
 * Checks that BackgroundWork runs jobs without holding up the caller, and that both JoinAll and
 * destruction wait for them, by counting finished jobs.
 */
#include "app/background_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>

namespace calvessa {
namespace {

TEST(BackgroundWork, StartReturnsBeforeTheJobEndsAndJoinWaitsForIt) {
    std::mutex mutex;
    std::condition_variable cv;
    bool release = false;
    std::atomic<int> finished{0};
    // Declared last so that it is destroyed first, before the mutex, flag and counter that the
    // jobs hold by reference.
    BackgroundWork work;
    for (int i = 0; i < 3; ++i) {
        work.Start([&] {
            std::unique_lock lock(mutex);
            cv.wait(lock, [&] { return release; });
            ++finished;
        });
    }
    EXPECT_EQ(finished.load(), 0);  // Start did not wait for the blocked jobs
    {
        // Set under the mutex, so a job about to wait cannot miss the wake-up.
        std::lock_guard lock(mutex);
        release = true;
    }
    cv.notify_all();
    work.JoinAll();
    EXPECT_EQ(finished.load(), 3);
}

TEST(BackgroundWork, DestructionJoinsWorkersStillRunning) {
    std::atomic<int> finished{0};
    {
        BackgroundWork work;
        for (int i = 0; i < 20; ++i) work.Start([&] { ++finished; });
    }
    EXPECT_EQ(finished.load(), 20);
}

}  // namespace
}  // namespace calvessa
