/*
 * Checks the lock file that lets one copy of the program run at a time. PathFor chooses the file,
 * and Acquire reports whether the lock was taken, is held elsewhere, or could not be used, with a
 * reason. A lock ends through Release or with the process that holds it.
 */
#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace calvessa {
namespace {

// The process id and the tag keep parallel runs and the tests of one run on separate files.
std::filesystem::path ScratchLockPath(const char* tag) {
    return std::filesystem::path(::testing::TempDir()) /
           ("calvessa-lock-" + std::to_string(::getpid()) + "-" + tag + ".lock");
}

TEST(SingleInstanceLockPath, RuntimeFolderOnlyWhenAbsolute) {
    struct Case {
        const char* runtimeDir;
        const char* expected;
    };
    // An unset, empty or relative folder falls back to /tmp, where the user id goes into the file
    // name, so each user has a separate lock.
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
    ASSERT_EQ(first.Acquire(path).outcome, LockOutcome::Acquired);
    EXPECT_EQ(second.Acquire(path).outcome, LockOutcome::AlreadyRunning);
    EXPECT_FALSE(second.held());
    first.Release();
    // The object that was refused can try again; a failed Acquire does not use it up.
    EXPECT_EQ(second.Acquire(path).outcome, LockOutcome::Acquired);
    std::filesystem::remove(path);
}

TEST(SingleInstanceLock, HolderThatDiesWithoutReleasingDoesNotBlockTheNextStart) {
    const auto path = ScratchLockPath("crash");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and ends abruptly, as a crash would.
        auto* lock = new SingleInstanceLock;
        ::_exit(lock->Acquire(path).outcome == LockOutcome::Acquired ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked before the exit status, which has a meaning only if the child ended by exiting.
    // Status 0 proves that the child really held the lock.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    SingleInstanceLock next;
    EXPECT_EQ(next.Acquire(path).outcome, LockOutcome::Acquired);
    std::filesystem::remove(path);
}

TEST(SingleInstanceLock, UnopenableLockFileIsAFailureWithItsReasonNotAnotherCopy) {
    const auto folder = ScratchLockPath("folder");
    // Creates a folder at the lock path itself, so that opening it as a file fails.
    std::filesystem::create_directories(folder);
    struct Case {
        const char* what;
        std::filesystem::path path;
        const char* reason;
    };
    const Case cases[] = {
        {"missing folder", "/nonexistent-folder/qw8100-wifi.lock", "No such file or directory"},
        {"lock path is a folder", folder, "Is a directory"},
    };
    for (const Case& c : cases) {
        SingleInstanceLock lock;
        const LockAttempt attempt = lock.Acquire(c.path);
        // Failed must stay distinct from AlreadyRunning, or a bad path would be reported as
        // another running copy.
        EXPECT_EQ(attempt.outcome, LockOutcome::Failed) << c.what;
        EXPECT_EQ(attempt.reason, c.reason) << c.what;
        EXPECT_FALSE(lock.held()) << c.what;
    }
    std::filesystem::remove(folder);
}

}  // namespace
}  // namespace calvessa
