// What the device connection dialog does, without widgets: one row per discovered
// console, at most one ticked box, and the name that "Save" hands to the link.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvessa {

struct DiscoveredDevice {
    std::string mac;   // the console's id
    std::string name;  // its name from the device list, or empty when it has none
};

struct DeviceRow {
    std::string mac;
    std::string number;  // "1", "2", ...
    std::string name;    // the device name, or the MAC text when it has none
    bool checked = false;
};

class ConnectDeviceForm {
  public:
    // The link keeps device names in a 20-character field.
    static constexpr std::size_t kMaxNameCharacters = 19;

    // Rebuilds the rows, ordered by MAC text; the linked console's row is ticked and
    // selected.
    void Open(std::vector<DiscoveredDevice> devices, std::string_view linkedMac);

    const std::vector<DeviceRow>& rows() const { return rows_; }
    std::optional<std::size_t> selectedRow() const { return selected_; }

    // The user set row `row`'s box to `checked`: it becomes the selected row and every
    // other box is cleared.
    void CheckBoxChanged(std::size_t row, bool checked);

    // "Save": the selected row's name when its box is ticked, cut to 19 characters;
    // empty (unlink) otherwise. The name is kept for the next opening.
    std::string Save();
    const std::string& savedName() const { return savedName_; }

  private:
    std::vector<DeviceRow> rows_;
    std::optional<std::size_t> selected_;
    std::string savedName_;
};

// The name shown for a console: its entry in the device names when it has one, else
// its id (the MAC text).
std::string DeviceDisplayName(const std::map<std::string, std::string>& deviceNames,
                              const std::string& deviceId);

// The first `count` characters of a UTF-8 text; a character is never split.
std::string FirstCharacters(std::string_view utf8, std::size_t count);

}  // namespace calvessa
