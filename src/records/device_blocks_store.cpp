/*
 * Remembers each console's two blocks as one row of hexadecimal text and rewrites that row only
 * when a setting in them has changed. Keep compares the incoming blocks with a copy in memory,
 * which LoadDeviceBlocks refills from the file when the console or the database differs from the
 * last call's. On a difference it opens the database for writing, makes the table if needed and
 * inserts or updates the row. The copy in memory changes only after a successful write, so after a
 * failed one the next call still sees the difference.
 */
#include "records/device_blocks_store.h"

#include <algorithm>

#include "records/schema_check.h"

namespace calvessa {
namespace {

constexpr const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS DeviceBlocks (IP TEXT PRIMARY KEY NOT NULL, SETUP TEXT, "
    "CALIBRATION TEXT)";

// Blocks of different length differ whatever their settings hold. The compared span is clamped by
// subtraction, so the default size, the largest std::size_t, cannot overflow: with 100 bytes and
// offset 10 it becomes 90. An offset past the end compares nothing and counts as the same.
bool Same(const std::vector<std::uint8_t>& kept, Bytes now, SettingBytes settings = {}) {
    if (kept.size() != now.size()) return false;
    const std::size_t from = std::min(settings.offset, kept.size());
    const std::size_t size = std::min(settings.size, kept.size() - from);
    return std::equal(kept.begin() + static_cast<std::ptrdiff_t>(from),
                      kept.begin() + static_cast<std::ptrdiff_t>(from + size),
                      now.begin() + static_cast<std::ptrdiff_t>(from));
}

// The blocks are kept as hexadecimal text, two digits a byte.
std::string Hex(Bytes bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0xF]);
    }
    return text;
}

// Empty text gives an empty block, while an odd length or a single foreign character rejects the
// whole text. "3F" gives 3 * 16 + 15 = 63.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

}  // namespace

bool DeviceBlocksStore::Keep(const std::filesystem::path& database, std::string_view deviceId,
                             Bytes setup, Bytes calibration, SettingBytes calibrationSettings) {
    if (deviceId.empty()) return false;
    if (deviceId != lastDeviceId_ || database != lastPath_) {
        // What an earlier run kept may be what the console holds still.
        std::optional<StoredDeviceBlocks> kept = LoadDeviceBlocks(database, deviceId);
        lastDeviceId_ = std::string(deviceId);
        lastPath_ = database;
        last_ = kept ? std::move(*kept) : StoredDeviceBlocks{};
        // Moving the blocks out leaves the optional engaged, so has_value still tells whether a
        // row was read. Without this flag two empty incoming blocks would match an empty last_ and
        // never get a row.
        haveLast_ = kept.has_value();
    }
    if (haveLast_ && Same(last_.setup, setup) &&
        Same(last_.calibration, calibration, calibrationSettings))
        return true;
    if (!connection_.IsOpen() || path_ != database) {
        // path_ is set again only once the table is there, so after a failed attempt the next call
        // that has to write starts over.
        path_.clear();
        if (!connection_.Open(database, sql::OpenMode::ExistingFile)) return false;
        // The download may hold the write lock for a moment.
        // Another program's file under the database's name gets no table of ours.
        if (!connection_.SetBusyTimeout(10000) || !HasRecordsTables(connection_) ||
            !connection_.Execute(kCreateSql)) {
            connection_.Close();
            return false;
        }
        path_ = database;
    }
    auto statement = connection_.Prepare(
        "INSERT INTO DeviceBlocks (IP, SETUP, CALIBRATION) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (IP) DO UPDATE SET SETUP = excluded.SETUP, CALIBRATION = "
        "excluded.CALIBRATION");
    if (!statement || !statement->BindText(1, deviceId) || !statement->BindText(2, Hex(setup)) ||
        !statement->BindText(3, Hex(calibration)) || statement->Step() != sql::StepResult::Done)
        return false;
    ++writes_;
    haveLast_ = true;
    last_.setup.assign(setup.begin(), setup.end());
    last_.calibration.assign(calibration.begin(), calibration.end());
    return true;
}

std::optional<StoredDeviceBlocks> LoadDeviceBlocks(const std::filesystem::path& database,
                                                   std::string_view deviceId) {
    sql::Connection connection;
    if (!connection.Open(database, sql::OpenMode::ReadOnly)) return std::nullopt;
    auto statement =
        connection.Prepare("SELECT SETUP, CALIBRATION FROM DeviceBlocks WHERE IP = ?1");
    // An older database has no such table: nothing was kept.
    if (!statement || !statement->BindText(1, deviceId)) return std::nullopt;
    if (statement->Step() != sql::StepResult::Row) return std::nullopt;
    auto setup = FromHex(statement->ColumnText(0));
    auto calibration = FromHex(statement->ColumnText(1));
    // One undecodable block discards both; Keep then takes the row as absent and writes it anew.
    if (!setup || !calibration) return std::nullopt;
    return StoredDeviceBlocks{std::move(*setup), std::move(*calibration)};
}

}  // namespace calvessa
