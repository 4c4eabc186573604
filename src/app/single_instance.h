// Only one copy of the program runs per user. The lock is an advisory file lock, which
// the kernel drops when the holder ends in any way, so a crashed copy never blocks the
// next start.
#pragma once

#include <filesystem>
#include <string>

namespace calvessa {

enum class LockOutcome {
    Acquired,        // this process now holds the lock
    AlreadyRunning,  // another copy holds it
    Failed,          // the lock file could not be opened or locked; see `reason`
};

struct LockAttempt {
    LockOutcome outcome = LockOutcome::Failed;
    std::string reason;  // the system's reason when the attempt failed
    int error = 0;       // its errno
};

class SingleInstanceLock {
  public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock() { Release(); }
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // $XDG_RUNTIME_DIR/qw8100-wifi.lock, or /tmp/qw8100-wifi-<uid>.lock when the
    // variable is unset or not an absolute path. `xdgRuntimeDir` may be null.
    static std::filesystem::path PathFor(const char* xdgRuntimeDir, unsigned uid);
    // The same, from the process environment.
    static std::filesystem::path DefaultPath();

    // Takes the lock at `path`; never waits. A lock file that cannot be opened is a
    // failure of its own, not another copy.
    [[nodiscard]] LockAttempt Acquire(const std::filesystem::path& path);
    // Gives the lock up; a restarted copy can take it at once.
    void Release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace calvessa
