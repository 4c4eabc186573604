// The lines of the station-information dialog: each label followed directly by the
// console's text for it, as the console sent it. Nothing is parsed or checked.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "common/bytes.h"

namespace calvessa {

inline constexpr std::size_t kStationInfoLineCount = 11;

// In the dialog's order: model, total and available storage, hardware, OS and software
// versions, frequency, indoor and outdoor sensor ids, MAC text, IP text.
using StationInfoLines = std::array<std::string, kStationInfoLineCount>;

// `about` is the ABOUT block; each field ends at its NUL or at its width, never beyond.
// A block of the wrong size shows the labels alone.
StationInfoLines MakeStationInfoLines(Bytes about, const StationInfoLines& labels);

}  // namespace calvessa
