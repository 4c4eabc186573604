// The last SETUP and CALIBRATION blocks of each console, kept in a table of their own in
// the records database, so that an export run without a console (from the command line
// on a home server) converts into the units the console shows. The table is made when
// an older database lacks it; Records and Devices stay as they are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes.h"
#include "records/sqlite.h"

namespace calvessa {

struct StoredDeviceBlocks {
    std::vector<std::uint8_t> setup;
    std::vector<std::uint8_t> calibration;
};

class DeviceBlocksStore {
  public:
    // Keeps the blocks of `deviceId` when they differ from those kept last by this
    // object; opens `database` on first use. False when the write failed.
    [[nodiscard]] bool Keep(const std::filesystem::path& database, std::string_view deviceId,
                            Bytes setup, Bytes calibration);

  private:
    sql::Connection connection_;
    std::filesystem::path path_;
    std::string lastDeviceId_;
    StoredDeviceBlocks last_;
};

// The blocks kept for `deviceId`; nothing when none were kept or the file cannot say.
std::optional<StoredDeviceBlocks> LoadDeviceBlocks(const std::filesystem::path& database,
                                                   std::string_view deviceId);

}  // namespace calvessa
