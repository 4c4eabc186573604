// The watchdog: counts the ticks since data last arrived from the console and drops
// the link when they reach the limit. It does not care whether a console is connected,
// so a configured console that never delivers data loses the link too.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "link/stop_event.h"

namespace calvessa {

class Watchdog {
  public:
    // `drop` runs on the watchdog's thread each time the limit is reached; the count
    // then starts again from 0.
    Watchdog(int limitTicks, std::chrono::milliseconds tick, const StopEvent& stop,
             std::function<void()> drop)
        : limitTicks_(limitTicks), tick_(tick), stop_(stop), drop_(std::move(drop)) {}

    void Start();
    // Waits for the thread to end; the stop must have been requested.
    void Join() {
        if (thread_.joinable()) thread_.join();
    }
    // Cleared by every receive of data, every accepted console connection and a drop.
    std::atomic<int>& IdleTicks() { return idleTicks_; }

  private:
    void Run();

    const int limitTicks_;
    const std::chrono::milliseconds tick_;
    const StopEvent& stop_;
    std::function<void()> drop_;
    std::atomic<int> idleTicks_{0};
    std::jthread thread_;  // ends at the stop
};

}  // namespace calvessa
