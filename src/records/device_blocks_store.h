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

// The bytes of a block that hold settings, the rest being readings that change with the
// weather.
struct SettingBytes {
    std::size_t offset = 0;
    std::size_t size = static_cast<std::size_t>(-1);  // to the end
};

class DeviceBlocksStore {
  public:
    // Keeps the blocks of `deviceId` when a setting in them differs from those kept (the
    // whole SETUP block, the `calibrationSettings` of the CALIBRATION block); opens
    // `database` on first use, and compares with what the file holds the first time a
    // console is seen. A sweep every 16 s with unchanged settings writes nothing, so a
    // home server's memory card is not synced for readings nobody reads from there.
    // False when the write failed.
    [[nodiscard]] bool Keep(const std::filesystem::path& database, std::string_view deviceId,
                            Bytes setup, Bytes calibration, SettingBytes calibrationSettings = {});
    // Rows written since this object was made.
    std::size_t Writes() const { return writes_; }

  private:
    sql::Connection connection_;
    std::filesystem::path path_;  // the file connection_ has open
    // The file and console last_ was read for or written to.
    std::filesystem::path lastPath_;
    std::string lastDeviceId_;
    StoredDeviceBlocks last_;
    bool haveLast_ = false;  // last_ is what the file holds
    std::size_t writes_ = 0;
};

// The blocks kept for `deviceId`; nothing when none were kept or the file cannot say.
std::optional<StoredDeviceBlocks> LoadDeviceBlocks(const std::filesystem::path& database,
                                                   std::string_view deviceId);

}  // namespace calvessa
