// The poll thread: one tick a second drives every exchange of the link. While a
// console is connected it runs a READ sweep on the counter values 16, 32 and 48 of each
// 61-tick cycle and a history download once the counter passes 60. The counter stands
// at 12 when a console becomes connected, so the first sweep runs on the fifth connected
// tick and the first download on the fiftieth. While none is connected it resets the
// station data every tick instead. The ticks on which nothing is due are counted, not
// woken for: while connected the thread sleeps from one due tick to the next, and a drop
// of the link wakes it at once. A long download lets the sweeps run between its pages.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

#include "common/notifier.h"
#include "link/console_link.h"
#include "link/history_download.h"
#include "link/link_state.h"
#include "link/records_trouble.h"
#include "link/session_observer.h"
#include "link/station_data.h"
#include "link/stop_event.h"
#include "link/unique_fd.h"
#include "records/device_blocks_store.h"
#include "records/records_database.h"

namespace calvessa {

// The counter's value when a console becomes connected, and after every drop.
inline constexpr int kPollCounterAtConnect = 12;
// Sweeps run on the multiples of this (and on 0), downloads once the counter passes
// kDownloadAfterTicks.
inline constexpr int kSweepEveryTicks = 16;
inline constexpr int kDownloadAfterTicks = 60;

// A tick on which a sweep runs, and one on which anything runs; the poll thread sleeps
// through the ticks in between.
[[nodiscard]] bool IsSweepTick(int counter);
[[nodiscard]] bool IsDueTick(int counter);
// The ticks from `counter` on to the next due one (0 when it is due).
[[nodiscard]] int TicksUntilDue(int counter);

struct DownloadSettings {
    std::filesystem::path databasePath;
    std::size_t historyCapacity = kHistoryChunkRecords;
};

class PollLoop {
  public:
    PollLoop(ConsoleLink& link, LinkState& state, StationData& data, const StopEvent& stop,
             SessionObserver& observer, Notifier& notifier, const DownloadSettings& download);

    void Start();
    // Waits for the thread to end; the stop must have been requested.
    void Join() {
        if (thread_.joinable()) thread_.join();
    }
    // Back to kPollCounterAtConnect, as every drop of the link does; a sleep through the
    // ticks between exchanges ends at once.
    void ResetCounter();
    int Counter() const { return counter_; }
    // Where every user of the records database tells that it cannot open it.
    RecordsTrouble& Trouble() { return trouble_; }

  private:
    void Run();
    // Sleeps `ticks` ticks or until the counter is set back; false at the stop.
    bool SleepTicks(int ticks);
    void Sweep();
    void Download();
    // Keeps the console's SETUP and CALIBRATION blocks for exports without a console.
    void KeepDeviceBlocks();

    ConsoleLink& link_;
    LinkState& state_;
    StationData& data_;
    const StopEvent& stop_;
    SessionObserver& observer_;
    Notifier& notifier_;
    const std::filesystem::path databasePath_;
    std::atomic<int> counter_{kPollCounterAtConnect};
    // Used by the poll thread only, inside the gate.
    RecordsDatabase database_;
    HistoryBuffer buffer_;
    DeviceBlocksStore deviceBlocks_;
    RecordsTrouble trouble_{observer_};
    UniqueFd wake_;                                    // readable after a ResetCounter
    std::chrono::steady_clock::time_point lastSweep_;  // the poll thread's own
    std::jthread thread_;                              // ends at the stop
};

}  // namespace calvessa
