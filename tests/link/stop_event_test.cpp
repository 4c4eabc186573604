/*
 * Checks that a StopEvent ends waits that are already running as well as later ones, and that
 * WaitReadable tells its four outcomes apart. Most waits are an hour long or unlimited, so that a
 * missed stop shows as a hanging test.
 */
#include "link/stop_event.h"

#include <gtest/gtest.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <thread>
#include <vector>

namespace calvessa {
namespace {

using namespace std::chrono_literals;

TEST(StopEvent, ASetLatchEndsAnHourLongWaitStartedBeforeIt) {
    StopEvent stop;
    // The pause gives the wait below time to begin, so that the stop has to wake it.
    std::jthread setter([&] {
        std::this_thread::sleep_for(20ms);
        stop.Set();
    });
    EXPECT_EQ(WaitReadable(-1, &stop, std::chrono::hours(1)), Readiness::Stopped);
    EXPECT_FALSE(stop.Sleep(std::chrono::hours(1)));  // and every wait after it
    EXPECT_TRUE(stop.IsSet());
}

TEST(StopEvent, WithoutADescriptorTheLatchStillEndsAWait) {
    // Made while every descriptor is taken, as under a flood of connections; the limit
    // is lowered first so that taking them all is quick.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<UniqueFd> fillers;
    for (;;) {
        UniqueFd f(::eventfd(0, EFD_CLOEXEC));
        if (!f.Valid()) break;
        fillers.push_back(std::move(f));
    }
    // Built while no descriptor can be had, so it has to work without one.
    StopEvent stop;
    fillers.clear();
    // Restored before the check below, which would otherwise leave the low limit to later tests
    // when it fails.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    ASSERT_EQ(stop.Fd(), -1);
    std::jthread setter([&] {
        std::this_thread::sleep_for(20ms);
        stop.Set();
    });
    EXPECT_EQ(WaitReadable(-1, &stop, std::chrono::hours(1)), Readiness::Stopped);
}

TEST(StopEvent, AWaitWithoutLimitEndsOnTheStop) {
    StopEvent stop;
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    UniqueFd a(pair[0]), b(pair[1]);
    std::jthread setter([&] {
        std::this_thread::sleep_for(20ms);
        stop.Set();
    });
    // No time limit is given and the peer sends nothing, so the stop is what can end this.
    EXPECT_EQ(WaitReadable(a.Get(), &stop, std::nullopt), Readiness::Stopped);
}

TEST(StopEvent, ReadyTimedOutAndFailedAreToldApart) {
    StopEvent stop;
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    UniqueFd a(pair[0]), b(pair[1]);
    EXPECT_EQ(WaitReadable(a.Get(), &stop, 10ms), Readiness::TimedOut);
    ASSERT_EQ(::send(b.Get(), "x", 1, 0), 1);
    EXPECT_EQ(WaitReadable(a.Get(), &stop, std::chrono::hours(1)), Readiness::Ready);
    // A peer that hung up is ready too: the receive then reports the end.
    b.Reset();
    char c;
    // Takes the waiting byte out first, so that the next Ready comes from the hang-up.
    ASSERT_EQ(::recv(a.Get(), &c, 1, 0), 1);
    EXPECT_EQ(WaitReadable(a.Get(), &stop, std::chrono::hours(1)), Readiness::Ready);
    // Release() gives up ownership, so the destructor does not close the same number a second
    // time.
    const int closed = a.Release();
    ::close(closed);
    EXPECT_EQ(WaitReadable(closed, &stop, std::chrono::hours(1)), Readiness::Failed);
}

}  // namespace
}  // namespace calvessa
