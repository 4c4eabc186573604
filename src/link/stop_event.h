// A one-way latch that threads wait on together with their sockets. Once set it stays
// set, and every wait on it, running or still to come, ends at once: a stop never has
// to wait for a polling period to pass.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include "link/unique_fd.h"

namespace calvessa {

class StopEvent {
  public:
    StopEvent();
    StopEvent(const StopEvent&) = delete;
    StopEvent& operator=(const StopEvent&) = delete;

    void Set();
    bool IsSet() const { return set_.load(); }
    // Readable once set; -1 when the system gave no descriptor, and waits then look at
    // the latch at short intervals instead.
    int Fd() const { return fd_.Get(); }

    // Sleeps for `wait` unless the latch is set first; false when it was set.
    [[nodiscard]] bool Sleep(std::chrono::milliseconds wait) const;

  private:
    std::atomic<bool> set_{false};
    UniqueFd fd_;
};

enum class Readiness { Ready, TimedOut, Stopped, Failed };

// Waits until `fd` is readable, `stop` (when given) is set, or `wait` has passed; no
// `wait` waits without a limit. A signal resumes the wait with the time that is left.
// Ready also for a hang-up or an error on `fd`, which the next receive then reports.
[[nodiscard]] Readiness WaitReadable(int fd, const StopEvent* stop,
                                     std::optional<std::chrono::milliseconds> wait);

// The same with the stop given as a raw descriptor (-1: none).
[[nodiscard]] Readiness WaitReadable(int fd, int stopFd,
                                     std::optional<std::chrono::milliseconds> wait);

}  // namespace calvessa
