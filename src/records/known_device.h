// One row of the Devices table as its readers see it: a console whose history was
// downloaded, and the name the user gave it. The reading of these rows lives here once,
// for the download's name load, the setup form and the history dialogs alike.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/sqlite.h"

namespace calvessa {

struct KnownDevice {
    std::string deviceId;  // the IP column: the console's MAC text
    std::string name;      // DEVNAME; empty when the row has none
    friend bool operator==(const KnownDevice&, const KnownDevice&) = default;
};

// Every Devices row, in the table's order. Nothing when the engine failed.
[[nodiscard]] std::optional<std::vector<KnownDevice>> ReadKnownDevices(sql::Connection& connection);
// The Devices rows of one console: none or one.
[[nodiscard]] std::optional<std::vector<KnownDevice>> ReadKnownDevices(sql::Connection& connection,
                                                                       std::string_view deviceId);

}  // namespace calvessa
