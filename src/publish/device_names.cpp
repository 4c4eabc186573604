#include "publish/device_names.h"

#include <memory>

#include "records/records_database.h"

namespace calvessa {

std::function<std::string(const std::string& deviceId)> DeviceNameReader(
    std::filesystem::path databasePath) {
    auto database = std::make_shared<RecordsDatabase>();
    return [database, path = std::move(databasePath)](const std::string& deviceId) {
        if (!database->Open(path)) return std::string();
        const auto rows = database->DevicesWithId(deviceId);
        if (!rows || rows->empty()) return std::string();
        // The download names a new console after its id: that is no name of the user's.
        return rows->front().name == deviceId ? std::string() : rows->front().name;
    };
}

}  // namespace calvessa
