#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace calvessa {
namespace {

std::filesystem::path ScratchLockPath(const char* tag) {
    return std::filesystem::path(::testing::TempDir()) /
           ("calvessa-lock-" + std::to_string(::getpid()) + "-" + tag + ".lock");
}

TEST(SingleInstanceLockPath, RuntimeFolderOnlyWhenAbsolute) {
    struct Case {
        const char* runtimeDir;
        const char* expected;
    };
    const Case cases[] = {
        {"/run/user/1000", "/run/user/1000/qw8100-wifi.lock"},
        {nullptr, "/tmp/qw8100-wifi-1000.lock"},
        {"", "/tmp/qw8100-wifi-1000.lock"},
        {"relative/dir", "/tmp/qw8100-wifi-1000.lock"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SingleInstanceLock::PathFor(c.runtimeDir, 1000).string(), c.expected)
            << (c.runtimeDir ? c.runtimeDir : "(unset)");
    }
}

TEST(SingleInstanceLock, SecondHolderIsRefusedUntilTheFirstReleases) {
    const auto path = ScratchLockPath("second");
    SingleInstanceLock first;
    SingleInstanceLock second;
    ASSERT_TRUE(first.Acquire(path));
    EXPECT_FALSE(second.Acquire(path));
    EXPECT_FALSE(second.held());
    first.Release();
    EXPECT_TRUE(second.Acquire(path));
    std::filesystem::remove(path);
}

TEST(SingleInstanceLock, HolderThatDiesWithoutReleasingDoesNotBlockTheNextStart) {
    const auto path = ScratchLockPath("crash");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and ends abruptly, as a crash would.
        auto* lock = new SingleInstanceLock;
        ::_exit(lock->Acquire(path) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    SingleInstanceLock next;
    EXPECT_TRUE(next.Acquire(path));
    std::filesystem::remove(path);
}

TEST(SingleInstanceLock, UnopenableLockFileIsRefused) {
    SingleInstanceLock lock;
    EXPECT_FALSE(lock.Acquire("/nonexistent-folder/qw8100-wifi.lock"));
}

}  // namespace
}  // namespace calvessa
