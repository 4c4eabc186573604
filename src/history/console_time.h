// The console's clock time with no time zone: the TIME text "YYYY-MM-DD hh:mm" and the
// minutes counted from 1970-01-01 00:00 of that same clock. Neither ever passes through
// the PC's time zone or its daylight-saving rules, so 02:30 on a spring-forward night
// exists and the repeated hour of a fall-back night is simply the same minutes again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calvessa {

// Minutes from 1970-01-01 00:00 of the console's clock.
using ConsoleMinutes = std::int64_t;

// The minutes of the first 16 characters of `timeText`, "YYYY-MM-DD hh:mm"; nothing when
// they are no possible date and time (2025-02-30 is none).
[[nodiscard]] std::optional<ConsoleMinutes> ConsoleMinutesOf(std::string_view timeText);
// True for exactly 16 characters that ConsoleMinutesOf reads.
[[nodiscard]] bool IsConsoleTimeText(std::string_view text);
// The TIME text of `minutes` (years 0000 to 9999; empty outside).
std::string ConsoleTimeText(ConsoleMinutes minutes);
// The same into `out` (16 characters, no terminator); false outside years 0000 to 9999.
bool WriteConsoleTimeText(ConsoleMinutes minutes, char* out);

}  // namespace calvessa
