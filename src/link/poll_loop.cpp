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
      notifier_(notifier),
      databasePath_(download.databasePath),
      buffer_(download.historyCapacity) {}

void PollLoop::Start() {
    thread_ = std::jthread([this] { Run(); });
}

void PollLoop::Run() {
    counter_ = kPollCounterAtConnect;
    do {
        if (state_.Connected()) {
            const int counter = counter_;
            if (counter == 0 || (counter >= kSweepEveryTicks && counter % kSweepEveryTicks == 0)) {
                // The sweep takes the gate itself, and gives up when it does not open.
                const SweepReport report = ReadSweepReport(link_, data_);
                if (report.ok()) KeepDeviceBlocks();
                observer_.SweepFinished(report);
            }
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

void PollLoop::KeepDeviceBlocks() {
    const StationSnapshot station = data_.Snapshot();
    // Only written when they changed; a failure costs nothing but stale units for an
    // export, and the next sweep tries again.
    (void)deviceBlocks_.Keep(databasePath_, state_.CurrentDeviceId(), station.Block(kSetupIndex),
                             station.Block(kCalibrationIndex));
}

void PollLoop::Download() {
    DownloadReport report;
    bool ok = false;
    {
        GateHold hold(link_.Gate(), link_.Timing().gateWait);
        if (!hold) return;
        const std::string deviceId = state_.CurrentDeviceId();
        ok = database_.Open(databasePath_) && database_.HoldCheckpoints();
        if (ok) trouble_.Worked();
        if (!ok) {
            trouble_.Failed(databasePath_, database_.LastError());
            report.failure = DownloadFailure::ReadProgress;
            report.databaseError = database_.LastError();
        }
        ok = ok && DownloadHistory(link_.Channel(), database_, deviceId, buffer_, &report);
    }
    // The log goes back into the file once the console is free for the next exchange.
    // What a reader keeps it from copying now, the next download's checkpoint copies.
    if (database_.IsOpen()) (void)database_.Checkpoint();
    if (report.failure == DownloadFailure::Store)  // the text the user knows, full-width colon
        notifier_.Notify(NoticeKind::Error, " INSERT\xEF\xBC\x9A" + report.databaseError + "    ");
    observer_.DownloadDone(ok, report);
}

}  // namespace calvessa
