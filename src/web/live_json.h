// The live frame as the page and the API get it: every text of the dashboard for the
// same blocks, the extremes with their times as the Max/Min dialog shows them, the
// numbers the page draws (wind direction, rain totals and scales), the readings in SI units as the
// other outlets publish them, and the link's state.
#pragma once

#include <string>

#include "display/dashboard_texts.h"
#include "link/station_data.h"

namespace calvessa::web {

struct LiveView {
    StationSnapshot snapshot;
    bool connected = false;
    std::string deviceId;   // the linked console; empty when none
    std::string name;       // its name in the program; empty when it has none
    std::string lastSweep;  // "YYYY-MM-DD hh:mm:ss" of this computer's clock; empty: none yet
};

// The JSON text of the frame. Console texts (id, name) are carried as JSON strings; the
// page puts them on screen as text, never as markup.
[[nodiscard]] std::string LiveJson(const LiveView& view);

}  // namespace calvessa::web
