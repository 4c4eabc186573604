// One console found by discovery: what the device connection dialog lists and the
// window's status bar names.
#pragma once

#include <string>

namespace calvessa {

struct DeviceEntry {
    std::string deviceId;  // its MAC text, the key
    std::string ip;
    std::string name;     // its name in the Devices table, else the MAC text
    bool linked = false;  // it is the linked console; in the dialog: its box is ticked

    friend bool operator==(const DeviceEntry&, const DeviceEntry&) = default;
};

}  // namespace calvessa
