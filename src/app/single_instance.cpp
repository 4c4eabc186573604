/*
 * Holds a per-user lock through a non-blocking exclusive flock on a file whose descriptor stays
 * open in fd_. Acquire sets fd_ only after both the open and the flock succeed, so a failed
 * attempt leaves the object not held. Release unlocks and closes but leaves the file on disk,
 * since only the lock counts.
 */
#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace calvessa {

std::filesystem::path SingleInstanceLock::PathFor(const char* xdgRuntimeDir, unsigned uid) {
    if (xdgRuntimeDir != nullptr && xdgRuntimeDir[0] == '/') {
        return std::filesystem::path(xdgRuntimeDir) / "qw8100-wifi.lock";
    }
    return std::filesystem::path("/tmp") / ("qw8100-wifi-" + std::to_string(uid) + ".lock");
}

std::filesystem::path SingleInstanceLock::DefaultPath() {
    return PathFor(std::getenv("XDG_RUNTIME_DIR"), static_cast<unsigned>(::getuid()));
}

LockAttempt SingleInstanceLock::Acquire(const std::filesystem::path& path) {
    // A lock already held is given up first: a second open of the same file would conflict with
    // our own descriptor and look like another copy.
    Release();
    // O_NOFOLLOW: in a shared /tmp another user could plant a link under our name.
    // O_CLOEXEC: a program we start must not inherit the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int error = errno;
        return {LockOutcome::Failed, std::generic_category().message(error), error};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Copied before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return {LockOutcome::AlreadyRunning, {}};
        return {LockOutcome::Failed, std::generic_category().message(error), error};
    }
    fd_ = fd;
    return {LockOutcome::Acquired, {}};
}

void SingleInstanceLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace calvessa
