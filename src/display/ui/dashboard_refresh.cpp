#include "display/ui/dashboard_refresh.h"

#include <utility>

namespace calvessa {

DashboardRefresh::DashboardRefresh(Rebuild rebuild, StopRequested stopRequested,
                                   CycleDone cycleDone, std::chrono::milliseconds period)
    : rebuild_(std::move(rebuild)),
      stopRequested_(std::move(stopRequested)),
      cycleDone_(std::move(cycleDone)),
      period_(period) {}

DashboardRefresh::~DashboardRefresh() {
    if (thread_.joinable()) {
        thread_.request_stop();  // wakes the sleep at once
        thread_.join();
    }
}

void DashboardRefresh::Start() {
    {
        std::lock_guard lock(stateMutex_);
        if (started_) return;
        started_ = true;
    }
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void DashboardRefresh::SetCaptions(QHash<int, QString> captions) {
    std::lock_guard lock(mutex_);
    snapshot_.captions = std::move(captions);
}

DashboardSnapshot DashboardRefresh::Snapshot() const {
    std::lock_guard lock(mutex_);
    DashboardSnapshot copy = snapshot_;
    // The paint's texts get buffers of their own, so the two threads never share one.
    // Qt's shared buffers would be safe, but the thread sanitizer cannot see that inside
    // an uninstrumented Qt and reports the refresh's frees.
    for (auto& row : copy.values)
        for (QString& text : row) text = QString(text.constData(), text.size());
    return copy;
}

bool DashboardRefresh::WaitFinished(std::chrono::milliseconds wait) const {
    std::unique_lock lock(stateMutex_);
    return stateChanged_.wait_for(lock, wait, [this] { return finished_; });
}

void DashboardRefresh::Run(std::stop_token stop) {
    auto stopping = [&] { return stop.stop_requested() || (stopRequested_ && stopRequested_()); };
    while (!stopping()) {
        {
            std::lock_guard lock(mutex_);
            if (rebuild_) rebuild_(snapshot_);
        }
        if (cycleDone_) cycleDone_();
        {
            std::unique_lock lock(stateMutex_);
            stateChanged_.wait_for(lock, stop, period_, [] { return false; });
        }
        notConnectedCycles_.CycleEnded();
    }
    std::lock_guard lock(stateMutex_);
    finished_ = true;
    stateChanged_.notify_all();
}

}  // namespace calvessa
