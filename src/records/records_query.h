// The read side of the records database for the history browser, the graph and the
// exports: typed results, one forward pass per select, each column read by its index
// with one integer call. Every object owns its own connection and is used by one thread
// at a time, so a load may run on a worker while the download writes on another.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/history_record.h"
#include "records/known_device.h"
#include "records/sqlite.h"

namespace calvessa {

// A span of TIME texts ("YYYY-MM-DD hh:mm"), both ends included by the selects.
struct TimeRange {
    std::string start;
    std::string end;
};

// The reading columns of Records, in the order of the table.
enum class ReadingColumn : std::uint8_t {
    InTemp,
    InHumi,
    OutTemp,
    OutHumi,
    WindSpeed,
    GustSpeed,
    DewPoint,
    WindChill,
    WindDir,
    AbsBaro,
    RelBaro,
    RainRate,
    DayRain,
    WeekRain,
    MonthRain,
    YearRain,
    Solar,
    HeatIndex,
    Uvi,
    Count
};
inline constexpr std::size_t kReadingCount = static_cast<std::size_t>(ReadingColumn::Count);
static_assert(kReadingCount == kRecordReadings);

std::string_view ColumnName(ReadingColumn column);

// A stored value that is no integer (NULL, a text, a real): no reading. It fits no
// reader's type, so every reader's range test turns it into its "no reading".
inline constexpr std::int64_t kNoStoredValue = INT64_MIN;

// One stored row as the select gives it. The readings keep the engine's 64-bit value,
// so that a reader can tell a value that does not fit its type from a small one.
struct StoredRow {
    std::string_view time;  // valid during the callback only
    // The program only ever stores integers; what someone else stored that is no
    // integer reads as kNoStoredValue, never as 0 or as a truncated real.
    std::array<std::int64_t, kReadingCount> values{};

    std::int64_t operator[](ReadingColumn c) const { return values[static_cast<std::size_t>(c)]; }
};

// The stored row back as the record that was stored; empty when a reading does not
// fit its width or TIME is not "YYYY-MM-DD hh:mm" (see RecordFromStored).
[[nodiscard]] std::optional<HistoryRecord> RecordFromStored(const StoredRow& row);

// MAX1 and Min1 of one column. Both empty when no row qualified.
struct ColumnSpan {
    std::optional<std::int64_t> max;
    std::optional<std::int64_t> min;
};

// How a select ended: every row read, stopped by the caller, or failed in the engine.
enum class ReadEnd { Done, Stopped, Failed };

class RecordsQuery {
  public:
    RecordsQuery() = default;
    RecordsQuery(const RecordsQuery&) = delete;
    RecordsQuery& operator=(const RecordsQuery&) = delete;

    // Opens an existing database file; never creates one. LastError() says why not.
    [[nodiscard]] bool Open(const std::filesystem::path& path);
    // The same for reading only, as the exports open it: a file the user may only read,
    // in a folder where the write-ahead index cannot be made, is read as it stands.
    [[nodiscard]] bool OpenForReading(const std::filesystem::path& path);
    bool IsOpen() const { return connection_.IsOpen(); }
    const std::string& LastError() const { return connection_.LastError(); }

    // Every Devices row, in table order.
    [[nodiscard]] std::optional<std::vector<KnownDevice>> Devices();
    // The rows with start <= TIME <= end of the console.
    [[nodiscard]] std::optional<std::uint32_t> CountRecords(const TimeRange& range,
                                                            std::string_view deviceId);

    // Calls `onRow(const StoredRow&)` for the rows of CountRecords, in TIME order (insert
    // order within one minute), at most `limit` of them. `onRow` returns false to stop.
    template <class OnRow>
    [[nodiscard]] ReadEnd ForEachRecord(const TimeRange& range, std::string_view deviceId,
                                        OnRow&& onRow, std::uint64_t limit = UINT64_MAX);

    // The same rows with TIME and only `columns` read (the others hold kNoStoredValue):
    // the graph reads the few columns it draws. At most kReadingCount columns.
    template <class OnRow>
    [[nodiscard]] ReadEnd ForEachReading(const TimeRange& range, std::string_view deviceId,
                                         std::span<const ReadingColumn> columns, OnRow&& onRow);

    // Clear Record: every Records row of the console. Its Devices row stays, with the
    // download's progress and the name the user gave it, so that what the console still
    // holds is not fetched again: the next download brings only the records made since.
    [[nodiscard]] bool DeleteRecords(std::string_view deviceId);

  private:
    bool PrepareSelect(const TimeRange& range, std::string_view deviceId);
    bool PrepareReadings(const TimeRange& range, std::string_view deviceId,
                         std::span<const ReadingColumn> columns);
    void ReadRow(StoredRow& row);
    void ReadReadings(StoredRow& row, std::span<const ReadingColumn> columns);
    template <class Read, class OnRow>
    ReadEnd Steps(sql::Statement& statement, Read&& read, OnRow&& onRow, std::uint64_t limit);

    sql::Connection connection_;
    std::optional<sql::Statement> select_;
    std::optional<sql::Statement> readings_;
    std::vector<ReadingColumn> readingColumns_;  // what readings_ selects
};

template <class Read, class OnRow>
ReadEnd RecordsQuery::Steps(sql::Statement& statement, Read&& read, OnRow&& onRow,
                            std::uint64_t limit) {
    StoredRow row;
    row.values.fill(kNoStoredValue);
    ReadEnd end = ReadEnd::Done;
    for (std::uint64_t n = 0;; ++n) {
        if (n == limit) break;
        const sql::StepResult step = statement.Step();
        if (step == sql::StepResult::Done) break;
        if (step == sql::StepResult::Error) {
            end = ReadEnd::Failed;
            break;
        }
        read(row);
        if (!onRow(static_cast<const StoredRow&>(row))) {
            end = ReadEnd::Stopped;
            break;
        }
    }
    // Ends the read snapshot at once, so the download's checkpoint is not held back.
    statement.Reset();
    return end;
}

template <class OnRow>
ReadEnd RecordsQuery::ForEachRecord(const TimeRange& range, std::string_view deviceId,
                                    OnRow&& onRow, std::uint64_t limit) {
    if (!PrepareSelect(range, deviceId)) return ReadEnd::Failed;
    return Steps(
        *select_, [this](StoredRow& row) { ReadRow(row); }, onRow, limit);
}

template <class OnRow>
ReadEnd RecordsQuery::ForEachReading(const TimeRange& range, std::string_view deviceId,
                                     std::span<const ReadingColumn> columns, OnRow&& onRow) {
    if (!PrepareReadings(range, deviceId, columns)) return ReadEnd::Failed;
    return Steps(
        *readings_, [this, columns](StoredRow& row) { ReadReadings(row, columns); }, onRow,
        UINT64_MAX);
}

}  // namespace calvessa
