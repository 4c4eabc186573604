// Small value types shared by the link, the display and the records: the no-reading
// marker, the 5-byte time of an extreme and the unit codes of the SETUP block.
#pragma once

#include <array>
#include <cstdint>

#include "common/bytes.h"

namespace calvessa {

// A missing float reading: 4294967296.0, bit pattern 0x4F800000. Larger than every
// upper limit of the formatters, so it always prints in the dashed form.
inline constexpr float NoReading = 4294967296.0f;
inline constexpr std::uint8_t kNoByte = 0xFF;
inline constexpr std::uint16_t kNoWord = 0xFFFF;

// The time of an extreme: year - 2000, month, day, hour, minute. All five 0xFF: none.
struct ReadingTime {
    std::array<std::uint8_t, 5> bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

    std::uint8_t year() const { return bytes[0]; }
    std::uint8_t month() const { return bytes[1]; }
    std::uint8_t day() const { return bytes[2]; }
    std::uint8_t hour() const { return bytes[3]; }
    std::uint8_t minute() const { return bytes[4]; }
    bool IsEmpty() const {
        for (auto b : bytes)
            if (b != 0xFF) return false;
        return true;
    }
    friend bool operator==(const ReadingTime&, const ReadingTime&) = default;
};

// Bytes 0 to 6 of the SETUP block, as its decoded form gives them (SetupBlock::Units):
// the units and formats every shown value follows.
struct UnitSettings {
    std::uint8_t timeFormat = 1;
    std::uint8_t dateFormat = 0x10;
    std::uint8_t temperatureUnit = 0;
    std::uint8_t pressureUnit = 0;
    std::uint8_t windUnit = 0;
    std::uint8_t rainUnit = 0;
    std::uint8_t lightUnit = 0;
    friend bool operator==(const UnitSettings&, const UnitSettings&) = default;
};

}  // namespace calvessa
