// The exchanges that keep StationData in step with the console: the READ sweep of all
// eleven blocks, and the four block writes of the settings dialogs. Each takes the
// exchange gate itself, so the caller must not hold it; an exchange that does not get
// the gate within the gate wait is abandoned and returns false.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "link/console_link.h"
#include "link/items.h"
#include "link/station_data.h"

namespace calvessa {

// What one READ sweep achieved.
struct SweepReport {
    bool gateOpened = false;
    bool connected = false;  // there was a console connection to read from
    // Sweep-order names of the blocks that did not arrive intact.
    std::vector<std::string_view> failedBlocks;
    bool ok() const { return gateOpened && connected && failedBlocks.empty(); }
};

// Reads the eleven blocks in sweep order and applies those that arrived intact together
// at the end; the others keep their contents. Without a connection it resets the store
// instead.
SweepReport ReadSweepReport(ConsoleLink& link, StationData& data);
// The same; false only when the gate did not open.
bool ReadSweep(ConsoleLink& link, StationData& data);

// Reads the blocks of the given sweep indices and applies those that arrived intact
// together; true when all of them did. A settings write reads its blocks back this way
// at once, so that the next opening of the dialog shows what the console now holds.
[[nodiscard]] bool ReadBlocks(ConsoleLink& link, StationData& data,
                              std::span<const std::size_t> indices);

// Each write returns true when the console confirmed it. None changes StationData: the
// console's new values come back with the next sweep, or with ReadBlocks.
bool WriteSetup(ConsoleLink& link, std::span<const std::uint8_t, kDateTimeSize> dateTime,
                std::span<const std::uint8_t, kBacklightSize> backlight,
                std::span<const std::uint8_t, kPositionSize> position,
                std::span<const std::uint8_t, kUploadSize> upload,
                std::span<const std::uint8_t, kSetupSize> setup);
// The same with the 343 bytes already laid out in sweep order.
bool WriteSetup(ConsoleLink& link, std::span<const std::uint8_t, kSetupWriteSize> payload);
bool WriteAlarm(ConsoleLink& link, std::span<const std::uint8_t, kAlarmSize> alarm);
bool WriteCalibration(ConsoleLink& link,
                      std::span<const std::uint8_t, kCalibrationSize> calibration);
bool WriteFactory(ConsoleLink& link, std::span<const std::uint8_t, kFactorySize> factory);

}  // namespace calvessa
