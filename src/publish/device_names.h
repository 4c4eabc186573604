// The consoles' names as the program keeps them, read from the records database on the
// outlet's own thread: a rename made in any window reaches the broker with the next
// sweep, and the outlet never waits on the link's locks.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace calvessa {

// A reader with a connection of its own, opened on first use. Empty when the console
// has no name, or the database cannot say.
std::function<std::string(const std::string& deviceId)> DeviceNameReader(
    std::filesystem::path databasePath);

}  // namespace calvessa
