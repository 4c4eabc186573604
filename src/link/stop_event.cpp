#include "link/stop_event.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <cerrno>

namespace calvessa {

namespace {

using Clock = std::chrono::steady_clock;

// Without a descriptor for the latch a wait looks at it this often.
constexpr std::chrono::milliseconds kLatchCheck{50};

}  // namespace

StopEvent::StopEvent() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void StopEvent::Set() {
    set_ = true;
    if (fd_.Valid()) {
        const std::uint64_t one = 1;
        // A full counter is still readable, which is all a waiter looks at.
        [[maybe_unused]] const ssize_t n = ::write(fd_.Get(), &one, sizeof one);
    }
}

bool StopEvent::Sleep(std::chrono::milliseconds wait) const {
    return WaitReadable(-1, this, wait) != Readiness::Stopped;
}

Readiness WaitReadable(int fd, const StopEvent* stop,
                       std::optional<std::chrono::milliseconds> wait) {
    if (stop == nullptr) return WaitReadable(fd, -1, wait);
    if (stop->IsSet()) return Readiness::Stopped;
    if (stop->Fd() >= 0) return WaitReadable(fd, stop->Fd(), wait);
    // No descriptor for the latch: wait in short steps and look at it in between.
    const auto deadline = wait ? std::optional(Clock::now() + *wait) : std::nullopt;
    for (;;) {
        auto step = kLatchCheck;
        if (deadline) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return Readiness::TimedOut;
            step = std::min(step, left);
        }
        const Readiness r = WaitReadable(fd, -1, step);
        if (r != Readiness::TimedOut) return r;
        if (stop->IsSet()) return Readiness::Stopped;
    }
}

Readiness WaitReadable(int fd, int stopFd, std::optional<std::chrono::milliseconds> wait) {
    const auto deadline = wait ? std::optional(Clock::now() + *wait) : std::nullopt;
    pollfd p[2] = {{stopFd, POLLIN, 0}, {fd, POLLIN, 0}};
    for (;;) {
        int timeout = -1;
        if (deadline) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
            // Rounded up, so that a wait never ends a little before its deadline.
            timeout = static_cast<int>(std::max<long long>(left.count() + 1, 0));
            if (left.count() < 0) timeout = 0;
        }
        const int r = ::poll(p, 2, timeout);
        if (r < 0) {
            if (errno == EINTR) continue;
            return Readiness::Failed;
        }
        if (p[0].revents != 0) return Readiness::Stopped;
        if (r == 0) return Readiness::TimedOut;
        if (p[1].revents & POLLNVAL) return Readiness::Failed;
        return Readiness::Ready;
    }
}

}  // namespace calvessa
