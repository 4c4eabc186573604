/*
 * Chooses the pane's state from a count of cycles that a connection sets back to zero.
 */
#include "app/connection_status.h"

namespace calvessa {

DeviceStatus ConnectionStatus::Update(bool connected) {
    if (connected) {
        notConnectedCycles_ = 0;
        return DeviceStatus::Connected;
    }
    // From a fresh start, counts 0 to 30 give Waiting and 31 gives CheckWifi.
    return notConnectedCycles_ <= kPatienceCycles ? DeviceStatus::Waiting
                                                  : DeviceStatus::CheckWifi;
}

std::string DeviceDisplayName(const std::map<std::string, std::string>& deviceNames,
                              const std::string& deviceId) {
    const auto it = deviceNames.find(deviceId);
    return it != deviceNames.end() ? it->second : deviceId;
}

}  // namespace calvessa
