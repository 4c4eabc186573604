// The status bar's patience with a missing console: for about a minute (30 refresh
// cycles of 2 s) it asks the user to wait, then it tells them to check the Wi-Fi.
#pragma once

#include <cstdint>
#include <limits>

namespace calvessa {

// What the device pane shows after "Current Device:"; the not-connected values are the
// numbers of their texts in the string table.
enum class DevicePaneText : int {
    kDeviceName = 0,    // the console's name, or its MAC text when it has none
    kPleaseWait = 301,  // "Not Connected. Please wait.."
    kCheckWifi = 302,   // "Not Connected. Check WiFi connection."
};

// Refresh cycles since a console was last seen connected. The refresh cycle and the
// status update it triggers both run on the GUI thread.
class NotConnectedCycles {
  public:
    static constexpr std::int32_t kPatience = 30;

    // The status update of one cycle.
    DevicePaneText Update(bool connected) {
        if (connected) {
            cycles_ = 0;
            return DevicePaneText::kDeviceName;
        }
        return cycles_ <= kPatience ? DevicePaneText::kPleaseWait : DevicePaneText::kCheckWifi;
    }

    // After each cycle. Stops counting long before it could overflow.
    void CycleEnded() {
        if (cycles_ < std::numeric_limits<std::int32_t>::max()) ++cycles_;
    }

    std::int32_t count() const { return cycles_; }

  private:
    std::int32_t cycles_ = 0;
};

}  // namespace calvessa
