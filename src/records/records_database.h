// One connection to the records database with the program's statements. Every user
// (the history download, the device-name load, the history browser, the graph, the
// setup dialog) owns its own object and uses it from one thread at a time. The file is
// in WAL mode with a busy timeout, so a dialog reads while the download writes.
//
// Every write (and BeginTransaction) first closes the current result set: its read
// snapshot would make the write fail once another connection has written.
//
// Statuses follow one rule: 0 or more when the statement ran, -1 after a failure
// (SelectMaxMin: 1 after a failure). Text values only ever enter a statement as bound
// parameters. Failures that the user must see go to the Notifier as the engine's text.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/notifier.h"
#include "records/history_record.h"
#include "records/sqlite.h"

namespace calvessa {

enum class FieldStatus {
    Ok,
    Null,        // the value is NULL (e.g. MAX1 over no rows)
    DoesNotFit,  // the value is outside the asked type (callers count it as no reading)
    NoColumn,    // the current row has no column of that name
    NoRow,       // there is no current row
};

template <class T>
struct FieldValue {
    FieldStatus status = FieldStatus::NoRow;
    T value{};
    bool ok() const { return status == FieldStatus::Ok; }
    bool isNull() const { return status == FieldStatus::Null; }
    T value_or(T fallback) const { return ok() ? value : fallback; }
};

// What the download has stored of a console: the last history file and its count.
struct DownloadProgress {
    std::uint16_t fileId = 0;
    std::uint32_t recordCount = 0;
    friend bool operator==(const DownloadProgress&, const DownloadProgress&) = default;
};

enum class ProgressLookup {
    Found,
    NoRow,   // a console never downloaded: start from (0, 0)
    Failed,  // the database could not say; download nothing rather than fetch it all again
};

struct ProgressLookupResult {
    ProgressLookup status = ProgressLookup::Failed;
    DownloadProgress progress;
};

class RecordsDatabase {
  public:
    static constexpr int kFailed = -1;

    explicit RecordsDatabase(Notifier* notifier = nullptr);
    ~RecordsDatabase();
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    void SetNotifier(Notifier* notifier) { notifier_ = notifier; }

    // Opens an existing database file; never creates one. Opening the file already open
    // keeps the connection (and its prepared statements) but ends any transaction and
    // result left over, so each group of operations starts clean.
    int Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return connection_.IsOpen(); }
    // The engine's reason for the last failure.
    const std::string& LastError() const { return connection_.LastError(); }

    // The current result set, left by the last select or count.
    bool HasResult() const { return result_.has_value(); }
    bool AtEnd() const { return !result_ || !onRow_; }
    void MoveNext();
    void CloseResult();
    // The current row's value of `column`, found without regard to case. T is one of
    // std::string, std::uint8_t, std::uint16_t, std::int16_t, std::uint32_t, std::int32_t.
    template <class T>
    FieldValue<T> Field(std::string_view column);
    template <class T>
    FieldValue<T> Field(int columnIndex);
    std::optional<int> ColumnIndex(std::string_view column) const;
    bool IsNull(std::string_view column);
    // The current row of a SelectRecords result as the record that was stored, with
    // every reading in its stored type. Empty when there is no row, a column is
    // missing, a value does not fit its type or TIME is not "YYYY-MM-DD hh:mm".
    std::optional<HistoryRecord> CurrentRecord();

    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();

    int CountDevices();                           // column Countw
    int CountDevicesWithIp(std::string_view ip);  // column Countw
    int SelectAllDevices();
    int SelectDevice(std::string_view ip);
    // Rows with start <= TIME <= end; column Count.
    int CountRecords(std::string_view start, std::string_view end, std::string_view ip);
    // The same rows, every column, in TIME order (and in insert order within one TIME).
    int SelectRecords(std::string_view start, std::string_view end, std::string_view ip);
    // MAX1 and Min1 of `column` over the rows with start < TIME <= end and
    // lower < column < upper. Only the Records reading columns are accepted.
    int SelectMaxMin(std::string_view column, std::string_view start, std::string_view end,
                     std::int64_t lower, std::int64_t upper, std::string_view ip);
    // All in one transaction: 1, or -1 with nothing stored.
    int InsertRecords(std::string_view ip, std::span<const HistoryRecord> records);
    // Creates the Devices row (with DEVNAME = name) or updates FILE_NAME and
    // RECORD_COUNT, keeping a name the user gave. 1 or -1.
    int SaveDownloadProgress(std::string_view ip, std::uint16_t fileNumber,
                             std::uint32_t recordCount, std::string_view name);
    int RenameDevice(std::string_view ip, std::string_view name);  // 1 or 0
    int DeleteDeviceRecords(std::string_view ip);                  // 0 or -1
    int DeleteDeviceRow(std::string_view ip);                      // 0 or -1

    // For the history download. Leaves the current result set alone.
    ProgressLookupResult LookUpDownloadProgress(std::string_view ip);
    // The newest TIME stored for the console, empty when it has no records; nothing when
    // the database could not say.
    std::optional<std::string> NewestRecordTime(std::string_view deviceId);
    // Stores one downloaded history file slot all or nothing: the records and the
    // Devices row's FILE_NAME/RECORD_COUNT (row made with DEVNAME = ip when missing) in
    // one transaction. False with nothing stored when any step fails.
    bool StoreDownloadedSlot(std::string_view ip, std::span<const HistoryRecord> records,
                             std::uint16_t fileId, std::uint32_t recordCount);

  private:
    void Notify(const std::string& text);
    void NotifyLastError();
    void DropState();
    // Prepares `sql`, binds the values in order, and leaves the rows as the current
    // result set, positioned on the first.
    int RunSelect(std::string_view sql, std::initializer_list<sql::Param> params,
                  bool notifyFailure);
    int RunChange(std::string_view sql, std::initializer_list<sql::Param> params);
    bool PrepareWriteStatements();
    bool InsertRows(std::string_view ip, std::span<const HistoryRecord> records);
    bool StoreProgress(std::string_view ip, std::uint16_t fileNumber, std::uint32_t recordCount,
                       std::string_view name);

    Notifier* notifier_;
    std::filesystem::path path_;
    // The connection first: everything after it is torn down before it closes.
    sql::Connection connection_;
    std::optional<sql::Statement> result_;
    bool onRow_ = false;
    // Column of each kRecordsColumns name in the current result, found once per result.
    std::optional<std::array<int, kRecordsColumns.size()>> recordColumns_;
    std::optional<sql::Statement> insertRecord_;
    std::optional<sql::Statement> updateProgress_;
    std::optional<sql::Statement> insertDevice_;
    std::optional<sql::Transaction> userTransaction_;
};

// "YYYY-MM-DD hh:mm" of a record into `out`; returns the text written.
std::string_view FormatRecordTime(const HistoryRecord& record, std::span<char, 24> out);

}  // namespace calvessa
