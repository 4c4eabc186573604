// The units a console's history is shown in where no console is linked: those of its
// last SETUP and CALIBRATION blocks, kept in the records database.
#pragma once

#include <filesystem>
#include <string_view>

#include "history/history_rows.h"

namespace calvessa {

// The units of the console's last kept blocks, otherwise the base units: how the
// command line's exports and the page's history choose them.
[[nodiscard]] HistoryUnits HistoryUnitsOf(const std::filesystem::path& database,
                                          std::string_view deviceId);

}  // namespace calvessa
