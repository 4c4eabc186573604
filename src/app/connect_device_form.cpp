#include "app/connect_device_form.h"

#include <algorithm>

namespace calvessa {

void ConnectDeviceForm::Open(std::vector<DiscoveredDevice> devices, std::string_view linkedMac) {
    std::sort(devices.begin(), devices.end(),
              [](const DiscoveredDevice& a, const DiscoveredDevice& b) { return a.mac < b.mac; });
    rows_.clear();
    selected_.reset();
    for (DiscoveredDevice& device : devices) {
        DeviceRow row;
        row.number = std::to_string(rows_.size() + 1);
        row.name = device.name.empty() ? device.mac : std::move(device.name);
        row.mac = std::move(device.mac);
        row.checked = !linkedMac.empty() && row.mac == linkedMac;
        if (row.checked) selected_ = rows_.size();
        rows_.push_back(std::move(row));
    }
}

void ConnectDeviceForm::CheckBoxChanged(std::size_t row, bool checked) {
    if (row >= rows_.size()) return;
    selected_ = row;
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].checked = (i == row) && checked;
}

std::string ConnectDeviceForm::Save() {
    savedDeviceId_.clear();
    if (selected_ && *selected_ < rows_.size() && rows_[*selected_].checked)
        savedDeviceId_ = rows_[*selected_].mac;
    return savedDeviceId_;
}

std::string DeviceDisplayName(const std::map<std::string, std::string>& deviceNames,
                              const std::string& deviceId) {
    const auto it = deviceNames.find(deviceId);
    return it != deviceNames.end() ? it->second : deviceId;
}

}  // namespace calvessa
