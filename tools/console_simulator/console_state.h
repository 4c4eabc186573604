// Everything one simulated console knows: its weather, its eleven blocks, its max/min
// memory and its history files, behind one lock. The connection threads ask it for
// payloads and hand it the blocks the PC writes.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console_simulator/extremes_tracker.h"
#include "console_simulator/history_store.h"
#include "console_simulator/simulator_options.h"
#include "console_simulator/weather_model.h"
#include "link/blocks.h"

namespace calvessa::sim {

// Local wall-clock time in milliseconds.
std::int64_t LocalNowMs();

class ConsoleState {
  public:
    // Preloads the history so that its last record is `nowMs`.
    ConsoleState(const ConsoleOptions& options, std::int64_t nowMs);

    // Moves the weather to `nowMs`, adding every history record that fell due.
    void AdvanceTo(std::int64_t nowMs);

    // The READ reply payload of a block item; nullopt for an item that is not a block.
    std::optional<std::vector<std::uint8_t>> ReadBlock(std::string_view item);
    // Applies a WRITE; false for an item that cannot be written or a payload of the
    // wrong size.
    bool ApplyWrite(std::string_view item, Bytes payload);

    std::array<std::uint8_t, kHistoryListingSize> HistoryListing();
    std::size_t CopyHistory(std::uint16_t id, std::uint32_t first, std::size_t count,
                            std::vector<std::uint8_t>& out);

    // Adds `count` records at once, one interval apart after the last one.
    void AppendRecords(std::size_t count);
    void StartNewHistoryFile();

    std::vector<HistoryFile> HistoryFiles();
    std::size_t HistoryCount();
    SetupBlock Setup();
    LiveRecord Live();

  private:
    double LuxPerWm2() const;
    void AddRecord(std::int64_t atMs);
    void RestoreFactorySettings();

    std::mutex mutex_;
    ConsoleOptions options_;
    WeatherModel model_;
    HistoryStore history_;
    ExtremesTracker extremes_;
    std::int64_t nowMs_;
    std::int64_t nextRecordMs_;
    std::int64_t lastRecordMs_;

    DateTimeBlock dateTime_;
    BacklightBlock backlight_;
    PositionBlock position_;
    UploadBlock upload_;
    SetupBlock setup_;
    AlarmBlock alarm_;
    CalibrationBlock calibration_;
    FactoryBlock factory_;
    StationInfo info_;
    std::uint8_t indoorSensorId_ = 0x1A;
    std::uint8_t outdoorSensorId_ = 0x2B;
};

}  // namespace calvessa::sim
