// One connection to the records database with the program's writing statements and
// the download's reads. Every user (the history download, the device-name load, the
// setup dialog) owns its own object and uses it from one thread at a time. The file is
// in WAL mode with a busy timeout, so a dialog reads (see RecordsQuery) while the
// download writes.
//
// Every operation that can fail says so by its result (false or nothing) and leaves the
// engine's reason in LastError(); the callers compose what the user is told. No select
// stays open between calls: a read snapshot left behind would make a later write fail
// once another connection has written. Text values only ever enter a statement as
// bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/history_record.h"
#include "records/known_device.h"
#include "records/record_time.h"
#include "records/sqlite.h"

namespace calvessa {

// What the download has stored of a console: the last history file and its count.
// A console without a Devices row has stored (0, 0).
struct DownloadProgress {
    std::uint16_t fileId = 0;
    std::uint32_t recordCount = 0;
    friend bool operator==(const DownloadProgress&, const DownloadProgress&) = default;
};

class RecordsDatabase {
  public:
    // Rows of one insert statement of a download chunk; the tail goes one by one.
    static constexpr std::size_t kRowsPerInsert = 50;

    RecordsDatabase() = default;
    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    // Opens an existing database file; never creates one. Opening the file already open
    // keeps the connection (and its prepared statements) but ends any transaction and
    // result left over, so each group of operations starts clean.
    [[nodiscard]] bool Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return connection_.IsOpen(); }
    // The engine's reason for the last failure.
    const std::string& LastError() const { return connection_.LastError(); }

    [[nodiscard]] bool BeginTransaction();
    [[nodiscard]] bool CommitTransaction();
    [[nodiscard]] bool RollbackTransaction();

    // The consoles of the Devices table, in the table's order.
    [[nodiscard]] std::optional<std::vector<KnownDevice>> Devices();
    // The Devices rows of one console: none or one.
    [[nodiscard]] std::optional<std::vector<KnownDevice>> DevicesWithId(std::string_view deviceId);
    [[nodiscard]] std::optional<std::uint32_t> CountDevices();
    [[nodiscard]] std::optional<std::uint32_t> CountDevicesWithId(std::string_view deviceId);
    // Sets DEVNAME of the console's row, in one transaction.
    [[nodiscard]] bool RenameDevice(std::string_view deviceId, std::string_view name);
    // The console's records and its Devices row, both or neither: the console is
    // forgotten. Clear Record is not this: it keeps the row (RecordsQuery::DeleteRecords).
    [[nodiscard]] bool DeleteDevice(std::string_view deviceId);

    // All in one transaction: true, or false with nothing stored.
    [[nodiscard]] bool InsertRecords(std::string_view deviceId,
                                     std::span<const HistoryRecord> records);
    // Creates the Devices row (with DEVNAME = name) or updates FILE_NAME and
    // RECORD_COUNT, keeping a name the user gave.
    [[nodiscard]] bool SaveDownloadProgress(std::string_view deviceId, DownloadProgress progress,
                                            std::string_view name);

    // For the history download. They leave the current result set alone.
    // The stored progress; (0, 0) when the console has no row. Nothing when the database
    // could not say, or the row holds a value the download never writes.
    [[nodiscard]] std::optional<DownloadProgress> StoredProgress(std::string_view deviceId);
    // The newest possible TIME stored for the console, at most `latest`: empty when it has
    // none. Times no console writes (the year 60056 of unwritten memory, stored by older
    // versions) do not count.
    [[nodiscard]] std::optional<std::string> NewestRecordTime(
        std::string_view deviceId, const CalendarMinute& latest = kLastPossibleTime);
    // Whether the console has any row. Nothing when the database could not say.
    [[nodiscard]] std::optional<bool> HasRecords(std::string_view deviceId);
    // Whether `record` is the console's row stored last, as far as rows of possible times
    // up to `latest` tell: the latest insert of its TIME holds the same readings, and no
    // row of the console was inserted after it. Found through the (IP, TIME) index, and
    // the rows after it are only those stored since for other consoles, so it costs a
    // few pages however many rows are stored. Nothing when the database could not say.
    [[nodiscard]] std::optional<bool> IsLastStoredRecord(
        std::string_view deviceId, const HistoryRecord& record,
        const CalendarMinute& latest = kLastPossibleTime);
    // Whether a row of the console holds `record`: its TIME and every reading. Found
    // through the (IP, TIME) index. Nothing when the database could not say.
    [[nodiscard]] std::optional<bool> HoldsRecord(std::string_view deviceId,
                                                  const HistoryRecord& record);
    // Stores one chunk of a download all or nothing: the records and the progress they
    // reach (the Devices row made with DEVNAME = deviceId when missing) in one
    // transaction.
    [[nodiscard]] bool StoreDownloadChunk(std::string_view deviceId,
                                          std::span<const HistoryRecord> records,
                                          DownloadProgress progress);
    // The download's connection leaves the log to grow while it stores, so that no
    // commit copies it back into the file while the console waits; Checkpoint() does
    // that afterwards, outside the exchange, as far as readers let it.
    [[nodiscard]] bool HoldCheckpoints();
    [[nodiscard]] bool Checkpoint();

  private:
    void DropState();
    bool RunChange(std::string_view sql, std::initializer_list<sql::Param> params);
    std::optional<std::uint32_t> ReadCount(std::string_view sql,
                                           std::initializer_list<sql::Param> params);
    bool PrepareWriteStatements();
    enum class RowsPerStatement { One, Many };
    bool InsertRows(std::string_view deviceId, std::span<const HistoryRecord> records,
                    RowsPerStatement rowsPerStatement);
    bool StoreProgress(std::string_view deviceId, DownloadProgress progress, std::string_view name);

    std::filesystem::path path_;
    // The connection first: everything after it is torn down before it closes.
    sql::Connection connection_;
    std::optional<sql::Statement> insertRecord_;       // one row
    std::optional<sql::Statement> insertRecordGroup_;  // kRowsPerInsert rows
    std::optional<sql::Statement> updateProgress_;
    std::optional<sql::Statement> insertDevice_;
    // The download's check of the row stored last.
    std::optional<sql::Statement> anyRecord_, lastOfTime_, insertedAfter_, ofTime_;
    std::optional<sql::Transaction> userTransaction_;
};

// "YYYY-MM-DD hh:mm" of a record into `out`; returns the text written.
std::string_view FormatRecordTime(const HistoryRecord& record, std::span<char, 24> out);

// A stored row back as the record that was stored: TIME and the nineteen readings in
// table order, each checked against its stored width and signedness. Empty when TIME is
// not "YYYY-MM-DD hh:mm" or a reading does not fit (a -1 never reads as 65535).
[[nodiscard]] std::optional<HistoryRecord> RecordFromStored(
    std::string_view time, std::span<const std::int64_t, kRecordReadings> readings);

}  // namespace calvessa
