// What the device connection dialog does, without widgets: one row per discovered
// console, at most one ticked box, and the console id that "Save" hands to the link.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/device_entry.h"

namespace calvessa {

class ConnectDeviceForm {
  public:
    // Rebuilds the rows, ordered by MAC text, each named by its device name or, when it
    // has none, its MAC text; the linked console's row is ticked (`linked`) and selected.
    void Open(std::vector<DeviceEntry> devices, std::string_view linkedMac);

    const std::vector<DeviceEntry>& rows() const { return rows_; }
    // The number shown in front of a row: "1", "2", ...
    static std::string RowNumber(std::size_t row) { return std::to_string(row + 1); }
    std::optional<std::size_t> selectedRow() const { return selected_; }

    // The user set row `row`'s box to `checked`: it becomes the selected row and every
    // other box is cleared.
    void CheckBoxChanged(std::size_t row, bool checked);

    // "Save": the id of the selected row's console when its box is ticked; empty
    // (unlink) otherwise. The row's name is only what the user reads: two consoles may
    // share one, and a long one would not survive a cut. Kept for the next opening.
    std::string Save();
    const std::string& savedDeviceId() const { return savedDeviceId_; }

  private:
    std::vector<DeviceEntry> rows_;
    std::optional<std::size_t> selected_;
    std::string savedDeviceId_;
};

// The name shown for a console: its entry in the device names when it has one, else
// its id (the MAC text).
std::string DeviceDisplayName(const std::map<std::string, std::string>& deviceNames,
                              const std::string& deviceId);

}  // namespace calvessa
