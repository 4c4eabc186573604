// One row of the Devices table as its readers see it: a console whose history was
// downloaded, and the name the user gave it.
#pragma once

#include <string>

namespace calvessa {

struct KnownDevice {
    std::string deviceId;  // the IP column: the console's MAC text
    std::string name;      // DEVNAME; empty when the row has none
    friend bool operator==(const KnownDevice&, const KnownDevice&) = default;
};

}  // namespace calvessa
