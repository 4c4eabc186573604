/*
 * Turns the discovered consoles and the user's ticks into one id to link. Open fills the rows,
 * CheckBoxChanged moves the tick, and Save reads the selection and tick together.
 */
#include "app/connect_device_form.h"

#include <algorithm>

namespace calvessa {

void ConnectDeviceForm::Open(std::vector<DeviceEntry> devices, std::string_view linkedMac) {
    // Sorting comes before the loop because selected_ is an index into the sorted rows.
    std::sort(devices.begin(), devices.end(),
              [](const DeviceEntry& a, const DeviceEntry& b) { return a.deviceId < b.deviceId; });
    rows_ = std::move(devices);
    selected_.reset();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        DeviceEntry& row = rows_[i];
        if (row.name.empty()) row.name = row.deviceId;
        row.linked = !linkedMac.empty() && row.deviceId == linkedMac;
        if (row.linked) selected_ = i;
    }
}

void ConnectDeviceForm::CheckBoxChanged(std::size_t row, bool checked) {
    if (row >= rows_.size()) return;
    // Clearing a box keeps its row selected but leaves no row linked, so Save then returns an
    // empty id.
    selected_ = row;
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].linked = (i == row) && checked;
}

std::string ConnectDeviceForm::Save() {
    savedDeviceId_.clear();
    if (selected_ && *selected_ < rows_.size() && rows_[*selected_].linked)
        savedDeviceId_ = rows_[*selected_].deviceId;
    return savedDeviceId_;
}

std::string DeviceDisplayName(const std::map<std::string, std::string>& deviceNames,
                              const std::string& deviceId) {
    const auto it = deviceNames.find(deviceId);
    return it != deviceNames.end() ? it->second : deviceId;
}

}  // namespace calvessa
