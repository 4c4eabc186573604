#include "app/headless.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "link/bound_socket.h"
#include "support/temp_dir.h"

namespace calvessa {
namespace {

struct IpCase {
    const char* name;
    const char* ip;
    const char* errorPart;  // empty: accepted
};

class HeadlessLocalIp : public ::testing::TestWithParam<IpCase> {};

TEST_P(HeadlessLocalIp, AcceptsOnlyAnAddressOfThisMachine) {
    const std::vector<LocalAddress> list{{"192.168.1.20", 0}, {"127.0.0.1", 0}};
    const std::string error = CheckLocalIp(GetParam().ip, list);
    if (*GetParam().errorPart == '\0') {
        EXPECT_EQ(error, "");
    } else {
        EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessLocalIp,
    ::testing::Values(IpCase{"Listed", "127.0.0.1", ""}, IpCase{"Missing", "", "needs --local-ip"},
                      IpCase{"Foreign", "127.0.0.77",
                             "127.0.0.77 is not an address of this machine"},
                      IpCase{"NamesTheChoices", "10.0.0.5", "192.168.1.20, 127.0.0.1"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Headless, AForeignAddressEndsWithTheUsageCodeBeforeAnythingStarts) {
    CommandLineOptions options;
    options.headless = true;
    options.localIp = "127.0.0.77";  // loopback, but not an address the machine lists
    EXPECT_EQ(RunHeadless(options), kHeadlessUsageError);
    options.localIp.clear();
    EXPECT_EQ(RunHeadless(options), kHeadlessUsageError);
}

TEST(Headless, EachStateChangeIsOneLine) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    ASSERT_NE(out, nullptr);
    {
        HeadlessReporter r(out, out);
        r.ConsoleFound("MAC", "127.0.0.2");
        r.Linked("MAC");
        r.Connected("MAC", "127.0.0.2");
        r.Refused("127.0.0.3");
        r.SweepDone(true);
        r.DownloadDone(true, {2, 1234});
        r.DownloadDone(false, {0, 0});
        r.Dropped();
        r.Notify(NoticeKind::Error, "IP change or wifi off,Please restart the program.");
    }
    std::fclose(out);
    EXPECT_EQ(std::string(text, size),
              "console found: MAC at 127.0.0.2\n"
              "linked: MAC\n"
              "connected: MAC from 127.0.0.2\n"
              "refused: connection from 127.0.0.3\n"
              "sweep: ok\n"
              "download: 1234 records stored\n"
              "download failed: 0 records stored\n"
              "dropped: no data from the console\n"
              "calvessa: IP change or wifi off,Please restart the program.\n");
    std::free(text);
}

}  // namespace
}  // namespace calvessa

namespace calvessa {
namespace {

TEST(Headless, ASecondCopyWhosePortIsTakenSaysSoAndEndsInsteadOfWaiting) {
    UniqueFd holder = BindSocket(SOCK_DGRAM, "127.0.0.1", 0).fd;
    ASSERT_TRUE(holder.Valid());
    testing::TempDir dir;
    CommandLineOptions options;
    options.headless = true;
    options.localIp = "127.0.0.1";
    options.dataDir = dir.path().string();
    HeadlessEnvironment environment;
    environment.ports = {0, BoundPort(holder.Get()), 9};
    EXPECT_EQ(RunHeadless(options, environment), kHeadlessPortUnavailable);
}

TEST(Headless, AStopSignalEndsTheIdleRunWithinATenthOfASecond) {
    testing::TempDir dir;
    CommandLineOptions options;
    options.headless = true;
    options.localIp = "127.0.0.1";
    options.dataDir = dir.path().string();
    HeadlessEnvironment environment;
    environment.ports = {0, 0, 9};
    // Blocked here first, so that the signal can only ever reach the runner's wait.
    sigset_t term, saved;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &term, &saved), 0);
    std::atomic<int> code{-1};
    std::thread runner([&] { code = RunHeadless(options, environment); });
    // Idle: the data folder is made and the link has had time to start.
    while (!std::filesystem::exists(dir / "QW8100.ini"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(pthread_kill(runner.native_handle(), SIGTERM), 0);
    runner.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(code, 0);
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

}  // namespace
}  // namespace calvessa
