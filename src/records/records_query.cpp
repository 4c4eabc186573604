/*
 * Reads stored weather rows for one device and time range through a single SQLite connection, and
 * deletes a device's rows. Opening comes first: either way of opening drops the cached statements
 * and probes the file before reporting success. Each select is then prepared and bound here, while
 * the stepping loop in the header calls back into the row readers to fill one reused StoredRow.
 * Two selects stay cached between calls, one for full rows and one for the column list used last.
 */
#include "records/records_query.h"

#include "records/records_database.h"

#include <algorithm>

namespace calvessa {
namespace {

// A download's transaction may hold the write lock for a while; the clear waits for it.
constexpr int kBusyTimeoutMs = 10000;

// Indexed by ReadingColumn, so the order must match the enum: WindDir is 8 and finds "WIND_DIR".
// Too many names would not compile, but too few would leave empty ones at the end.
constexpr std::array<std::string_view, kReadingCount> kColumnNames{
    "IN_TEMP",    "IN_HUMI",   "OUT_TEMP", "OUT_HUMI",   "WIND_SPEED", "GUST_SPEED", "DEW_POINT",
    "WIND_CHILL", "WIND_DIR",  "ABS_BARO", "REL_BARO",   "RAIN_RATE",  "DAY_RAIN",   "WEEK_RAIN",
    "MONTH_RAIN", "YEAR_RAIN", "SOLAR",    "HEAT_INDEX", "UVI"};

// TIME first, then the readings in table order: column i + 1 is reading i.
constexpr std::string_view kSelectSql =
    "SELECT TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, GUST_SPEED, DEW_POINT, "
    "WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, DAY_RAIN, WEEK_RAIN, MONTH_RAIN, "
    "YEAR_RAIN, SOLAR, HEAT_INDEX, UVI FROM Records "
    "WHERE TIME >= ?1 AND TIME <= ?2 AND IP = ?3 ORDER BY TIME, rowid";

}  // namespace

std::string_view ColumnName(ReadingColumn column) {
    const auto i = static_cast<std::size_t>(column);
    return i < kColumnNames.size() ? kColumnNames[i] : std::string_view();
}

std::optional<HistoryRecord> RecordFromStored(const StoredRow& row) {
    return RecordFromStored(row.time, row.values);
}

bool RecordsQuery::Open(const std::filesystem::path& path) {
    // Statements belong to the connection that prepared them. One left alive would keep the old
    // file open past the close and would read from it afterwards.
    select_.reset();
    readings_.reset();
    if (!connection_.Open(path, sql::OpenMode::ExistingFile)) return false;
    // Reading the schema reads the file's header: a file that is no database fails here.
    if (!connection_.SetBusyTimeout(kBusyTimeoutMs) ||
        !connection_.Execute("SELECT count(*) FROM sqlite_master")) {
        // Close leaves the noted error alone, so LastError() still gives the reason the probe
        // failed.
        connection_.Close();
        return false;
    }
    return true;
}

bool RecordsQuery::OpenForReading(const std::filesystem::path& path) {
    select_.reset();
    readings_.reset();
    for (const sql::OpenMode mode : {sql::OpenMode::ReadOnly, sql::OpenMode::ReadOnlyImmutable}) {
        if (!connection_.Open(path, mode)) return false;
        if (connection_.SetBusyTimeout(kBusyTimeoutMs) &&
            connection_.Execute("SELECT count(*) FROM sqlite_master"))
            return true;
        // SQLITE_CANTOPEN and the read-only codes: the -shm could not be made or used.
        const int code = connection_.LastErrorCode() & 0xFF;
        if (code != 14 /* CANTOPEN */ && code != 8 /* READONLY */) break;
    }
    const std::string reason = connection_.LastError();
    connection_.Close();
    connection_.KeepError(reason);
    return false;
}

std::optional<std::vector<KnownDevice>> RecordsQuery::Devices() {
    return ReadKnownDevices(connection_);
}

std::optional<std::uint32_t> RecordsQuery::CountRecords(const TimeRange& range,
                                                        std::string_view deviceId) {
    auto statement = connection_.Prepare(
        "SELECT count(*) FROM Records WHERE TIME >= ?1 AND TIME <= ?2 AND IP = ?3");
    if (!statement ||
        !statement->BindAll({std::string_view(range.start), std::string_view(range.end), deviceId}))
        return std::nullopt;
    if (statement->Step() != sql::StepResult::Row) return std::nullopt;
    const std::int64_t n = statement->ColumnInt(0);
    // The count must fit the return type: 4294967295 passes, while 4294967296 gives an empty
    // result rather than wrapping to 0.
    if (n < 0 || n > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(n);
}

bool RecordsQuery::PrepareSelect(const TimeRange& range, std::string_view deviceId) {
    if (!select_) select_ = connection_.Prepare(kSelectSql);
    if (!select_) return false;
    // SQLite refuses to bind on a statement that is in the middle of a run, so the rewind has to
    // precede BindAll.
    select_->Reset();
    return select_->BindAll({std::string_view(range.start), std::string_view(range.end), deviceId});
}

void RecordsQuery::ReadRow(StoredRow& row) {
    row.time = select_->ColumnText(0);
    select_->ColumnIntegers(1, row.values, kNoStoredValue);
}

bool RecordsQuery::PrepareReadings(const TimeRange& range, std::string_view deviceId,
                                   std::span<const ReadingColumn> columns) {
    // ReadReadings uses a buffer of kReadingCount values, so a longer list would run past it.
    if (columns.size() > kReadingCount) return false;
    // The four-iterator form compares lengths as well as contents. The same columns in another
    // order also count as different, because results are matched by position.
    if (!readings_ || !std::equal(columns.begin(), columns.end(), readingColumns_.begin(),
                                  readingColumns_.end())) {
        readings_.reset();
        // The column names come from the table above, never from outside.
        std::string text = "SELECT TIME";
        for (const ReadingColumn c : columns) text.append(", ").append(ColumnName(c));
        text.append(
            " FROM Records WHERE TIME >= ?1 AND TIME <= ?2 AND IP = ?3 ORDER BY TIME, "
            "rowid");
        readings_ = connection_.Prepare(text);
        if (!readings_) return false;
        // Recorded only once the statement exists, so the list describes what readings_ selects.
        // After a failed prepare readings_ is empty, which forces a rebuild on the next call.
        readingColumns_.assign(columns.begin(), columns.end());
    }
    readings_->Reset();
    return readings_->BindAll(
        {std::string_view(range.start), std::string_view(range.end), deviceId});
}

void RecordsQuery::ReadReadings(StoredRow& row, std::span<const ReadingColumn> columns) {
    row.time = readings_->ColumnText(0);
    std::array<std::int64_t, kReadingCount> read{};
    readings_->ColumnIntegers(1, std::span(read).first(columns.size()), kNoStoredValue);
    // Result column i + 1 belongs to columns[i]. For {OutTemp, Solar}, the values land in slots 2
    // and 16; the other slots keep the kNoStoredValue that Steps filled in.
    for (std::size_t i = 0; i < columns.size(); ++i)
        row.values[static_cast<std::size_t>(columns[i])] = read[i];
}

bool RecordsQuery::DeleteRecords(std::string_view deviceId) {
    // Must not run from inside an onRow callback, since Steps still holds a reference to the
    // statement destroyed here. Later reads prepare their select again.
    select_.reset();
    readings_.reset();
    auto statement = connection_.Prepare("DELETE FROM Records WHERE IP = ?1");
    // A delete that matches no row also ends in Done, so an unknown device gives true.
    return statement && statement->BindText(1, deviceId) &&
           statement->Step() == sql::StepResult::Done;
}

}  // namespace calvessa
