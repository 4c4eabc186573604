// The console's 104 time zones, in the order of the list the Setup dialog offers. A
// zone's position is the index the console stores; its offset (hours east of UTC) is
// written beside the index; whether it observes daylight saving comes from the
// time-zone file, whose record i belongs to zone i.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "link/block_limits.h"

namespace calvessa {

inline constexpr std::size_t kTimeZoneRecordSize = 172;
inline constexpr std::size_t kTimeZoneFileSize = kTimeZoneCount * kTimeZoneRecordSize;  // 17,888
// The two month fields of a record: standard-time date and daylight-time date.
inline constexpr std::size_t kStandardMonthOffset = 70;
inline constexpr std::size_t kDaylightMonthOffset = 154;
// The string number of zone 0's label; zone i has kTimeZoneFirstString + i.
inline constexpr int kTimeZoneFirstString = 190;

struct TimeZoneEntry {
    std::uint8_t index = 0;
    std::string_view label;  // English
    float offset = 0.0f;     // hours east of UTC
};

// The English label of zone `index`; empty past the last zone.
std::string_view TimeZoneLabel(unsigned index);
// The translation id of the label, "IDS_190" for zone 0.
std::string TimeZoneLabelId(unsigned index);
// The offset written for `index`: the zone's, or 0.0 for any index past the last zone
// (0xFF, no selection, included).
float TimeZoneOffset(unsigned index);
// The offset a label's prefix gives: "(GMT-04:30)" is -4.5, "(GMT + 05: 45)" 5.75,
// "(GMT)" 0.0.
float OffsetOfLabel(std::string_view label);

class TimeZoneTable {
  public:
    // Reads the file and sets the flag of every zone whose whole record has both month
    // fields non-zero. Flags are only ever set: a later load never clears one, and a
    // file shorter than the table sets nothing from the records it lacks. False when the
    // file is missing, is no regular file (a folder of that name) or cannot be opened for
    // reading (the program never writes it).
    [[nodiscard]] bool LoadDaylightFlags(const std::filesystem::path& path);

    // False for an index past the last zone.
    bool ObservesDaylightSaving(unsigned index) const;

  private:
    std::array<bool, kTimeZoneCount> daylight_{};
};

}  // namespace calvessa
