// The dashboard's refresh cycle: every period the value texts and live numbers are
// rebuilt from the station's blocks under the lock the paint also takes, then the view is
// told (status bar, repaint). The cycle ends at most one period after the link asks it
// to stop, and at once when the owner is destroyed.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "display/not_connected_cycles.h"
#include "display/ui/dashboard_painter.h"

namespace calvessa {

class DashboardRefresh {
  public:
    // Runs on the refresh thread with the lock held: copy the blocks, rebuild the texts.
    using Rebuild = std::function<void(DashboardSnapshot&)>;
    // The link's stop flag, read before the first cycle and after every sleep.
    using StopRequested = std::function<bool()>;
    // Runs on the refresh thread after each rebuild, without the lock. Must not block on
    // the GUI thread: it only hands the status update and the repaint over.
    using CycleDone = std::function<void()>;

    static constexpr std::chrono::milliseconds kPeriod{2000};

    DashboardRefresh(Rebuild rebuild, StopRequested stopRequested, CycleDone cycleDone,
                     std::chrono::milliseconds period = kPeriod);
    ~DashboardRefresh();
    DashboardRefresh(const DashboardRefresh&) = delete;
    DashboardRefresh& operator=(const DashboardRefresh&) = delete;

    // Starts the thread; later calls do nothing.
    void Start();
    // Captions are loaded once on the GUI thread, before or after Start.
    void SetCaptions(QHash<int, QString> captions);
    // A copy of everything the paint reads, taken under the lock.
    DashboardSnapshot Snapshot() const;

    // Cycles since a console was last seen connected: the refresh counts one after each
    // sleep, the status update (GUI thread) resets it while a console is connected.
    NotConnectedCycles& Cycles() { return notConnectedCycles_; }

    // True once the thread has ended; waits at most `wait` for that.
    bool WaitFinished(std::chrono::milliseconds wait) const;

  private:
    void Run(std::stop_token stop);

    Rebuild rebuild_;
    StopRequested stopRequested_;
    CycleDone cycleDone_;
    std::chrono::milliseconds period_;

    mutable std::mutex mutex_;  // guards snapshot_, shared with the paint
    DashboardSnapshot snapshot_;
    NotConnectedCycles notConnectedCycles_;

    mutable std::mutex stateMutex_;  // guards finished_; also the sleep's wait
    mutable std::condition_variable_any stateChanged_;
    bool finished_ = false;
    bool started_ = false;

    std::jthread thread_;  // last: stopped and joined before the members above go
};

}  // namespace calvessa
