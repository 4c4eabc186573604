// What the history browser and the graph take from the running program when they open:
// the database file, the consoles' names, the connected console and its units. The
// application fills it from the station link; tests fill it themselves.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "history/history_rows.h"

namespace calvessa {

struct HistoryContext {
    std::filesystem::path databasePath;
    std::map<std::string, std::string> deviceNames;  // deviceId -> name
    std::map<std::string, std::string> deviceIds;    // name -> deviceId
    std::string currentDeviceId;
    bool connected = false;
    // The console's SETUP units and light factor as the dialog opens; every load of the
    // dialog converts with these.
    HistoryUnits units;
    // Called after a console's records were cleared, so the link reads the names anew.
    std::function<void(const std::string& deviceId)> forgetDevice;
};

// The console id for the text shown in a console list: the id of that name, or the text
// itself when no console has that name.
inline std::string DeviceIdForListText(const HistoryContext& context, const std::string& text) {
    const auto it = context.deviceIds.find(text);
    return it != context.deviceIds.end() ? it->second : text;
}

// The list entry to select when a dialog opens: the connected console's name (or its id
// when it has none); the first entry when no console is connected. Empty: select none.
inline std::string InitialListText(const HistoryContext& context, const std::string& firstEntry) {
    if (!context.connected) return firstEntry;
    const auto it = context.deviceNames.find(context.currentDeviceId);
    return it != context.deviceNames.end() ? it->second : context.currentDeviceId;
}

}  // namespace calvessa
