#include "link/poll_loop.h"

#include "link/block_exchange.h"

namespace calvessa {

PollLoop::PollLoop(ConsoleLink& link, LinkState& state, StationData& data, const StopEvent& stop,
                   SessionObserver& observer, Notifier& notifier, const DownloadSettings& download)
    : link_(link),
      state_(state),
      data_(data),
      stop_(stop),
      observer_(observer),
      databasePath_(download.databasePath),
      database_(&notifier),
      buffer_(download.historyCapacity) {}

void PollLoop::Start() {
    thread_ = std::jthread([this] { Run(); });
}

void PollLoop::Run() {
    counter_ = kPollCounterAtConnect;
    do {
        if (state_.Connected()) {
            const int counter = counter_;
            if (counter == 0 || (counter >= kSweepEveryTicks && counter % kSweepEveryTicks == 0))
                // The sweep takes the gate itself, and gives up when it does not open.
                observer_.SweepFinished(ReadSweepReport(link_, data_));
            if (counter_ > kDownloadAfterTicks) {
                Download();
                counter_ = 0;
            }
            ++counter_;
        } else {
            data_.ResetStationData();
            // Close dropped connections while nothing is exchanged.
            GateHold hold(link_.Gate(), std::chrono::milliseconds(0));
            if (hold) state_.CloseRetired();
        }
    } while (stop_.Sleep(link_.Timing().tick));
}

void PollLoop::Download() {
    GateHold hold(link_.Gate(), link_.Timing().gateWait);
    if (!hold) return;
    const std::string deviceId = state_.CurrentDeviceId();
    DownloadReport report;
    bool ok = database_.Open(databasePath_) >= 0;
    if (!ok) {
        report.failure = DownloadFailure::Database;
        report.databaseError = database_.LastError();
    }
    ok = ok && DownloadHistory(link_.Channel(), database_, deviceId, buffer_, &report);
    observer_.DownloadDone(ok, report);
}

}  // namespace calvessa
