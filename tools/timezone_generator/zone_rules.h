// What the time-zone file generator reads from the system's time-zone database: the
// rule string at the end of a compiled zone file (the rule that holds from the last
// listed transition on), parsed, and turned into one 172-byte record of the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace calvessa::tz {

inline constexpr std::size_t kRecordSize = 172;

// A transition in the month/week/weekday form: week 1 to 5 (5: the last), weekday 0
// (Sunday) to 6, at `seconds` of local time (the rule may give -167 h to 167 h).
struct TransitionRule {
    int month = 0;
    int week = 0;
    int weekday = 0;
    long seconds = 2 * 3600;
    friend bool operator==(const TransitionRule&, const TransitionRule&) = default;
};

struct ZoneRule {
    std::string standardName;
    long standardOffset = 0;   // seconds west of UTC, as the rule string writes it
    std::string daylightName;  // empty: no daylight saving
    long daylightOffset = 0;   // seconds west of UTC while daylight saving holds
    std::optional<TransitionRule> daylightStart;
    std::optional<TransitionRule> daylightEnd;

    bool ObservesDaylightSaving() const { return daylightStart && daylightEnd; }
};

// Parses a rule string such as "PST8PDT,M3.2.0,M11.1.0" or "<+0545>-5:45". Nothing for a
// text it cannot read, or for transitions in the day-of-year forms.
std::optional<ZoneRule> ParseZoneRule(std::string_view text);

// The rule string of a compiled zone file (version 2 or later); nothing for a file that
// is not one or has no rule string.
std::optional<std::string> ReadFooter(const std::filesystem::path& zoneFile);

// The record of one zone, laid out as the time-zone information of the console
// software: bias in minutes (UTC = local + bias), the two names as NUL-terminated
// UTF-16LE fields of 32 units, and for a zone with daylight saving its transition dates
// in the day-of-week form (year 0) and its daylight bias; otherwise both months are 0.
std::array<std::uint8_t, kRecordSize> MakeRecord(const ZoneRule& rule);

}  // namespace calvessa::tz
