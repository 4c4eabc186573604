// The status bar's right-hand pane: whether a console is connected, and how long the
// program has been waiting for one. The dashboard's refresh calls Update once per cycle
// (every two seconds) and CycleDone after it, so the second not-connected text appears
// after about a minute.
#pragma once

#include <map>
#include <string>

namespace calvessa {

enum class DeviceStatus {
    Connected,   // "Current Device:" and the device's name
    Waiting,     // "Not Connected. Please wait.."
    CheckWifi,   // "Not Connected. Check WiFi connection."
};

class ConnectionStatus {
public:
    // Cycles of waiting after which the user is told to check the network.
    static constexpr int kPatienceCycles = 30;

    DeviceStatus Update(bool connected);
    void CycleDone() { ++notConnectedCycles_; }
    int notConnectedCycles() const { return notConnectedCycles_; }

private:
    int notConnectedCycles_ = 0;
};

// The name shown for a console: its entry in the device names when it has one, else
// its id (the MAC text).
std::string DeviceDisplayName(const std::map<std::string, std::string>& deviceNames,
                              const std::string& deviceId);

}  // namespace calvessa
