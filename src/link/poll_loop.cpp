#include "link/poll_loop.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "link/alarm_calibration_factory_blocks.h"
#include "link/block_exchange.h"
#include "link/setup_blocks.h"

namespace calvessa {

namespace {

// The console's clock as its DATETIME block read last; nothing before a sweep read it.
std::optional<CalendarMinute> ConsoleClock(const StationSnapshot& station) {
    const std::optional<DateTimeBlock> d = DateTimeBlock::Decode(station.Block(kDateTimeIndex));
    if (!d) return std::nullopt;
    const CalendarMinute clock{d->year, d->month, d->day, d->hour, d->minute};
    if (!IsPossibleTime(clock)) return std::nullopt;
    return clock;
}

}  // namespace

bool IsSweepTick(int counter) {
    return counter == 0 || (counter >= kSweepEveryTicks && counter % kSweepEveryTicks == 0);
}

bool IsDueTick(int counter) { return IsSweepTick(counter) || counter > kDownloadAfterTicks; }

PollLoop::PollLoop(ConsoleLink& link, LinkState& state, StationData& data, const StopEvent& stop,
                   SessionObserver& observer, Notifier& notifier, const DownloadSettings& download)
    : link_(link),
      state_(state),
      data_(data),
      stop_(stop),
      observer_(observer),
      notifier_(notifier),
      databasePath_(download.databasePath),
      buffer_(download.historyCapacity),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void PollLoop::ResetCounter() {
    counter_ = kPollCounterAtConnect;
    const std::uint64_t one = 1;
    if (wake_.Valid()) (void)!::write(wake_.Get(), &one, sizeof one);
}

bool PollLoop::SleepTicks(int ticks) {
    const std::chrono::milliseconds wait = link_.Timing().tick * ticks;
    // Without a descriptor the sleep runs its course; the drop only shows at its end.
    if (!wake_.Valid()) return stop_.Sleep(wait);
    switch (WaitReadable(wake_.Get(), &stop_, wait)) {
        case Readiness::Stopped:
            return false;
        case Readiness::Ready: {
            std::uint64_t count = 0;
            (void)!::read(wake_.Get(), &count, sizeof count);
            return true;
        }
        case Readiness::TimedOut:
            return true;
        case Readiness::Failed:
            break;
    }
    return stop_.Sleep(link_.Timing().tick);
}

void PollLoop::Start() {
    thread_ = std::jthread([this] { Run(); });
}

int TicksUntilDue(int counter) {
    int k = 0;
    while (!IsDueTick(counter + k)) ++k;
    return k;
}

void PollLoop::Run() {
    counter_ = kPollCounterAtConnect;
    int ticks = 1;  // to sleep before the next tick
    do {
        ticks = 1;
        if (state_.Connected()) {
            const int counter = counter_;
            if (IsSweepTick(counter)) Sweep();
            if (counter_ > kDownloadAfterTicks) {
                Download();
                counter_ = 0;
            }
            ++counter_;
            // The ticks in between only count: the thread sleeps through them, and counts
            // them when it wakes, unless a drop has set the counter back meanwhile.
            ticks += TicksUntilDue(counter_);
        } else {
            data_.ResetStationData();
            // Close dropped connections while nothing is exchanged.
            GateHold hold(link_.Gate(), std::chrono::milliseconds(0));
            if (hold) state_.CloseRetired();
        }
        const int expected = counter_;
        if (!SleepTicks(ticks)) break;
        int seen = expected;
        (void)counter_.compare_exchange_strong(seen, expected + ticks - 1);
    } while (true);
}

void PollLoop::KeepDeviceBlocks() {
    const StationSnapshot station = data_.Snapshot();
    // Only written when they changed; a failure costs nothing but stale units for an
    // export, and the next sweep tries again.
    (void)deviceBlocks_.Keep(databasePath_, state_.CurrentDeviceId(), station.Block(kSetupIndex),
                             station.Block(kCalibrationIndex),
                             {kCalibrationSettingsOffset, kCalibrationSettingsSize});
}

void PollLoop::Sweep() {
    // The sweep takes the gate itself, and gives up when it does not open.
    const SweepReport report = ReadSweepReport(link_, data_);
    lastSweep_ = std::chrono::steady_clock::now();
    if (report.ok()) KeepDeviceBlocks();
    observer_.SweepFinished(report);
}

void PollLoop::Download() {
    DownloadReport report;
    bool ok = false;
    {
        std::optional<GateHold> hold;
        hold.emplace(link_.Gate(), link_.Timing().gateWait);
        if (!*hold) return;
        const std::string deviceId = state_.CurrentDeviceId();
        ok = database_.Open(databasePath_) && database_.HoldCheckpoints();
        if (ok) trouble_.Worked();
        if (!ok) {
            trouble_.Failed(databasePath_, database_.LastError());
            report.failure = DownloadFailure::ReadProgress;
            report.databaseError = database_.LastError();
        }
        const ConsoleChannel channel = link_.Channel();
        DownloadContext context;
        context.consoleClock = ConsoleClock(data_.Snapshot());
        // A download of the whole memory takes minutes: the sweeps go on between its
        // pages at their own pace, each passing the gate like any exchange, so that a
        // settings write waiting for it gets its turn too.
        context.betweenPages = [&] {
            const auto sweepEvery = link_.Timing().tick * kSweepEveryTicks;
            if (std::chrono::steady_clock::now() - lastSweep_ < sweepEvery) return true;
            hold.reset();
            Sweep();
            hold.emplace(link_.Gate(), link_.Timing().gateWait);
            // A drop or a new connection meanwhile ends the download: its connection is
            // gone, and its descriptor may be closed.
            return static_cast<bool>(*hold) && link_.Channel().fd == channel.fd &&
                   state_.CurrentDeviceId() == deviceId;
        };
        ok = ok && DownloadHistory(channel, database_, deviceId, buffer_, &report, context);
    }
    // The log goes back into the file once the console is free for the next exchange.
    // What a reader keeps it from copying now, the next download's checkpoint copies.
    if (database_.IsOpen()) (void)database_.Checkpoint();
    if (report.failure == DownloadFailure::Store)  // the text the user knows, full-width colon
        notifier_.Notify(NoticeKind::Error, " INSERT\xEF\xBC\x9A" + report.databaseError + "    ");
    observer_.DownloadDone(ok, report);
}

}  // namespace calvessa
