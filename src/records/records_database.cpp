#include "records/records_database.h"

#include "records/schema_check.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace calvessa {
namespace {

// A download's transaction may hold the write lock for a while; a dialog's write waits.
constexpr int kBusyTimeoutMs = 10000;

// The columns of every insert, in this order.
constexpr std::string_view kInsertColumns =
    "INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
    "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, DAY_RAIN, "
    "WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) VALUES ";
// Per row: TIME and the nineteen readings; the IP is parameter 1 of every row.
constexpr int kParamsPerRow = 20;

// "(?1, ?2, ..., ?21), (?1, ?22, ...)" for `rows` rows.
std::string InsertSql(int rows) {
    std::string sqlText(kInsertColumns);
    char number[12];
    for (int row = 0; row < rows; ++row) {
        sqlText += row == 0 ? "(?1" : ", (?1";
        for (int p = 0; p < kParamsPerRow; ++p) {
            const int index = 2 + row * kParamsPerRow + p;
            const auto [end, ec] = std::to_chars(number, number + sizeof number, index);
            if (ec != std::errc()) return {};
            sqlText += ", ?";
            sqlText += std::string_view(number, static_cast<std::size_t>(end - number));
        }
        sqlText += ')';
    }
    return sqlText;
}

constexpr std::string_view kUpdateProgressSql =
    "UPDATE Devices SET FILE_NAME = ?1, RECORD_COUNT = ?2 WHERE IP = ?3";
constexpr std::string_view kInsertDeviceSql =
    "INSERT INTO Devices (IP, FILE_NAME, RECORD_COUNT, DEVNAME) VALUES (?1, ?2, ?3, ?4)";

// Writes `value` with at least `width` digits, zero-padded.
char* PutNumber(char* out, unsigned value, int width) {
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < width; ++i) *out++ = '0';
    while (n > 0) *out++ = digits[--n];
    return out;
}

}  // namespace

std::string_view FormatRecordTime(const HistoryRecord& r, std::span<char, 24> out) {
    char* p = out.data();
    p = PutNumber(p, r.year, 4);
    *p++ = '-';
    p = PutNumber(p, r.month, 2);
    *p++ = '-';
    p = PutNumber(p, r.day, 2);
    *p++ = ' ';
    p = PutNumber(p, r.hour, 2);
    *p++ = ':';
    p = PutNumber(p, r.minute, 2);
    return std::string_view(out.data(), static_cast<std::size_t>(p - out.data()));
}

RecordsDatabase::~RecordsDatabase() { Close(); }

void RecordsDatabase::DropState() {
    userTransaction_.reset();  // rolls back what a failed group left open
    if (connection_.InTransaction()) connection_.Execute("ROLLBACK");
}

bool RecordsDatabase::Open(const std::filesystem::path& path) {
    DropState();
    if (connection_.IsOpen() && path == path_) return true;

    Close();
    if (!connection_.Open(path, sql::OpenMode::ExistingFile)) return false;
    if (!connection_.SetBusyTimeout(kBusyTimeoutMs) || !HasRecordsTables(connection_)) {
        const std::string reason = connection_.LastError();
        Close();
        connection_.KeepError(reason);
        return false;
    }
    // Reading the journal mode reads the file's header, so a file that is no database
    // fails here rather than at the first statement. WAL lets readers run beside the
    // download's transaction; NORMAL sync is safe with WAL and keeps commits cheap.
    auto mode = connection_.Prepare("PRAGMA journal_mode = WAL");
    if (!mode || mode->Step() == sql::StepResult::Error ||
        !connection_.Execute("PRAGMA synchronous = NORMAL")) {
        mode.reset();
        const std::string reason = connection_.LastError();
        Close();
        connection_.KeepError(reason);
        return false;
    }
    mode.reset();
    path_ = path;
    return true;
}

void RecordsDatabase::Close() {
    DropState();
    insertRecord_.reset();
    insertRecordGroup_.reset();
    updateProgress_.reset();
    insertDevice_.reset();
    anyRecord_.reset();
    lastOfTime_.reset();
    insertedAfter_.reset();
    connection_.Close();
    path_.clear();
}

namespace {

// Reads "YYYY-MM-DD hh:mm" into the record's time fields.
bool ParseRecordTime(std::string_view t, HistoryRecord& r) {
    if (t.size() != kRecordTimeSize || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':')
        return false;
    auto number = [t](std::size_t at, std::size_t len, auto& out) {
        unsigned v = 0;
        const char* first = t.data() + at;
        const auto [end, ec] = std::from_chars(first, first + len, v);
        if (ec != std::errc() || end != first + len) return false;
        out = static_cast<std::remove_reference_t<decltype(out)>>(v);
        return true;
    };
    return number(0, 4, r.year) && number(5, 2, r.month) && number(8, 2, r.day) &&
           number(11, 2, r.hour) && number(14, 2, r.minute);
}

}  // namespace

std::optional<HistoryRecord> RecordFromStored(
    std::string_view time, std::span<const std::int64_t, kRecordReadings> readings) {
    HistoryRecord r;
    if (!ParseRecordTime(time, r)) return std::nullopt;
    bool ok = true;
    std::size_t next = 0;
    auto get = [&](auto& out) {
        using T = std::remove_reference_t<decltype(out)>;
        const std::int64_t v = readings[next++];
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
            ok = false;
            return;
        }
        out = static_cast<T>(v);
    };
    get(r.inTemp);
    get(r.inHumi);
    get(r.outTemp);
    get(r.outHumi);
    get(r.windSpeed);
    get(r.gustSpeed);
    get(r.dewPoint);
    get(r.windChill);
    get(r.windDir);
    get(r.absBaro);
    get(r.relBaro);
    get(r.rainRate);
    get(r.dayRain);
    get(r.weekRain);
    get(r.monthRain);
    get(r.yearRain);
    get(r.solar);
    get(r.heatIndex);
    get(r.uvi);
    if (!ok) return std::nullopt;
    return r;
}

namespace {

// The integer a column holds: an integer, a real without fraction or a text of digits,
// as a row changed by hand may hold. Nothing for NULL, a blob or anything else.
std::optional<std::int64_t> IntegerOf(sql::Statement& s, int column) {
    switch (s.TypeOf(column)) {
        case sql::ColumnType::Integer:
            return s.ColumnInt(column);
        case sql::ColumnType::Real: {
            const double d = s.ColumnReal(column);
            if (!(d >= -9.2e18 && d <= 9.2e18) || std::trunc(d) != d) return std::nullopt;
            return static_cast<std::int64_t>(d);
        }
        case sql::ColumnType::Text: {
            const std::string_view text = s.ColumnText(column);
            std::int64_t v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (text.empty() || ec != std::errc() || end != text.data() + text.size())
                return std::nullopt;
            return v;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

bool RecordsDatabase::BeginTransaction() {
    if (userTransaction_) return false;
    userTransaction_.emplace(connection_);
    if (!userTransaction_->active()) {
        userTransaction_.reset();
        return false;
    }
    return true;
}

bool RecordsDatabase::CommitTransaction() {
    if (!userTransaction_) return false;
    const bool ok = userTransaction_->Commit();
    userTransaction_.reset();  // a failed commit is rolled back here
    return ok;
}

bool RecordsDatabase::RollbackTransaction() {
    if (!userTransaction_) return false;
    userTransaction_.reset();
    return true;
}

bool RecordsDatabase::RunChange(std::string_view sqlText,
                                std::initializer_list<sql::Param> params) {
    std::optional<sql::Statement> stmt = connection_.Prepare(sqlText);
    return stmt && stmt->BindAll(params) && stmt->Step() != sql::StepResult::Error;
}

std::optional<std::uint32_t> RecordsDatabase::ReadCount(std::string_view sqlText,
                                                        std::initializer_list<sql::Param> params) {
    std::optional<sql::Statement> s = connection_.Prepare(sqlText);
    if (!s || !s->BindAll(params) || s->Step() != sql::StepResult::Row) return std::nullopt;
    const std::int64_t n = s->ColumnInt(0);
    if (n < 0 || n > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(n);
}

std::optional<std::vector<KnownDevice>> RecordsDatabase::Devices() {
    return ReadKnownDevices(connection_);
}

std::optional<std::vector<KnownDevice>> RecordsDatabase::DevicesWithId(std::string_view deviceId) {
    return ReadKnownDevices(connection_, deviceId);
}

std::optional<std::uint32_t> RecordsDatabase::CountDevices() {
    return ReadCount("SELECT count(*) AS Countw FROM Devices WHERE 1 = 1", {});
}

std::optional<std::uint32_t> RecordsDatabase::CountDevicesWithId(std::string_view deviceId) {
    return ReadCount("SELECT count(*) AS Countw FROM Devices WHERE IP = ?1", {deviceId});
}

bool RecordsDatabase::PrepareWriteStatements() {
    if (!insertRecord_) insertRecord_ = connection_.Prepare(InsertSql(1));
    if (!insertRecordGroup_) insertRecordGroup_ = connection_.Prepare(InsertSql(kRowsPerInsert));
    if (!updateProgress_) updateProgress_ = connection_.Prepare(kUpdateProgressSql);
    if (!insertDevice_) insertDevice_ = connection_.Prepare(kInsertDeviceSql);
    return insertRecord_ && insertRecordGroup_ && updateProgress_ && insertDevice_;
}

namespace {

// The readings of a record in table order, as the columns hold them.
std::array<std::int64_t, kRecordReadings> ReadingsOf(const HistoryRecord& r) {
    return {r.inTemp,    r.inHumi,   r.outTemp, r.outHumi,   r.windSpeed, r.gustSpeed, r.dewPoint,
            r.windChill, r.windDir,  r.absBaro, r.relBaro,   r.rainRate,  r.dayRain,   r.weekRain,
            r.monthRain, r.yearRain, r.solar,   r.heatIndex, r.uvi};
}

// Binds one record's TIME (formatted into `time`, which must outlive the step) and its
// readings from parameter `first` on, each with its own width and signedness.
bool BindRecord(sql::Statement& s, int first, const HistoryRecord& r, std::span<char, 24> time) {
    if (!s.BindTextNoCopy(first, FormatRecordTime(r, time))) return false;
    return s.BindInts(first + 1, ReadingsOf(r));
}

// Runs `s` once per group of `rows` records from `records`, the IP already bound.
bool StepGroups(sql::Statement& s, std::span<const HistoryRecord> records, std::size_t rows) {
    std::vector<std::array<char, 24>> times(rows);
    for (std::size_t at = 0; at + rows <= records.size(); at += rows) {
        for (std::size_t k = 0; k < rows; ++k)
            if (!BindRecord(s, 2 + static_cast<int>(k) * kParamsPerRow, records[at + k], times[k]))
                return false;
        if (s.Step() != sql::StepResult::Done) return false;
        s.Reset();
    }
    return true;
}

}  // namespace

bool RecordsDatabase::InsertRows(std::string_view deviceId, std::span<const HistoryRecord> records,
                                 RowsPerStatement rowsPerStatement) {
    // The TIME texts are bound without a copy and live on StepGroups' frame only.
    struct Unbind {
        sql::Statement& s;
        ~Unbind() {
            s.Reset();
            s.ClearBindings();
        }
    } unbindOne{*insertRecord_}, unbindGroup{*insertRecordGroup_};

    std::size_t grouped = 0;
    if (rowsPerStatement == RowsPerStatement::Many && records.size() >= kRowsPerInsert) {
        sql::Statement& group = *insertRecordGroup_;
        group.Reset();
        if (!group.BindText(1, deviceId) || !StepGroups(group, records, kRowsPerInsert))
            return false;
        grouped = records.size() - records.size() % kRowsPerInsert;
    }
    if (grouped == records.size()) return true;
    sql::Statement& one = *insertRecord_;
    one.Reset();
    return one.BindText(1, deviceId) && StepGroups(one, records.subspan(grouped), 1);
}

bool RecordsDatabase::StoreProgress(std::string_view deviceId, DownloadProgress progress,
                                    std::string_view name) {
    const std::int64_t fileId = progress.fileId, count = progress.recordCount;
    sql::Statement& update = *updateProgress_;
    update.Reset();
    const bool updated =
        update.BindAll({fileId, count, deviceId}) && update.Step() == sql::StepResult::Done;
    update.Reset();
    update.ClearBindings();
    if (!updated) return false;
    if (connection_.Changes() > 0) return true;

    sql::Statement& insert = *insertDevice_;
    insert.Reset();
    const bool inserted =
        insert.BindAll({deviceId, fileId, count, name}) && insert.Step() == sql::StepResult::Done;
    insert.Reset();
    insert.ClearBindings();
    return inserted;
}

bool RecordsDatabase::InsertRecords(std::string_view deviceId,
                                    std::span<const HistoryRecord> records) {
    if (!PrepareWriteStatements()) return false;
    sql::Transaction tx(connection_);
    return tx.active() && InsertRows(deviceId, records, RowsPerStatement::One) && tx.Commit();
}

bool RecordsDatabase::SaveDownloadProgress(std::string_view deviceId, DownloadProgress progress,
                                           std::string_view name) {
    if (!PrepareWriteStatements()) return false;
    sql::Transaction tx(connection_);
    return tx.active() && StoreProgress(deviceId, progress, name) && tx.Commit();
}

bool RecordsDatabase::RenameDevice(std::string_view deviceId, std::string_view name) {
    sql::Transaction tx(connection_);
    return tx.active() &&
           RunChange("UPDATE Devices SET DEVNAME = ?1 WHERE IP = ?2", {name, deviceId}) &&
           tx.Commit();
}

bool RecordsDatabase::DeleteDevice(std::string_view deviceId) {
    sql::Transaction tx(connection_);
    return tx.active() && RunChange("DELETE FROM Records WHERE IP = ?1", {deviceId}) &&
           RunChange("DELETE FROM Devices WHERE IP = ?1", {deviceId}) && tx.Commit();
}

std::optional<DownloadProgress> RecordsDatabase::StoredProgress(std::string_view deviceId) {
    std::optional<sql::Statement> s =
        connection_.Prepare("SELECT FILE_NAME, RECORD_COUNT FROM Devices WHERE IP = ?1");
    if (!s || !s->BindText(1, deviceId)) return std::nullopt;
    switch (s->Step()) {
        case sql::StepResult::Done:
            return DownloadProgress{};
        case sql::StepResult::Error:
            return std::nullopt;
        case sql::StepResult::Row:
            break;
    }
    const auto fits = [&s](int column, std::int64_t max) {
        return s->TypeOf(column) == sql::ColumnType::Integer && s->ColumnInt(column) >= 0 &&
               s->ColumnInt(column) <= max;
    };
    // A value the download never writes means the row was changed by hand: better to
    // fetch nothing than to guess and store every record again.
    if (!fits(0, std::numeric_limits<std::uint16_t>::max()) ||
        !fits(1, std::numeric_limits<std::uint32_t>::max())) {
        connection_.KeepError("the stored download progress is not a file id and a count");
        return std::nullopt;
    }
    return DownloadProgress{static_cast<std::uint16_t>(s->ColumnInt(0)),
                            static_cast<std::uint32_t>(s->ColumnInt(1))};
}

std::optional<std::string> RecordsDatabase::NewestRecordTime(std::string_view deviceId,
                                                             const CalendarMinute& latest) {
    // The (IP, TIME) index answers this from its end of the range, without reading rows.
    std::optional<sql::Statement> s = connection_.Prepare(
        "SELECT max(TIME) FROM Records WHERE IP = ?1 AND TIME >= ?2 AND TIME <= ?3");
    const std::string first = TimeText(kFirstPossibleTime), last = TimeText(latest);
    if (!s || !s->BindAll({deviceId, std::string_view(first), std::string_view(last)}) ||
        s->Step() != sql::StepResult::Row)
        return std::nullopt;
    if (s->TypeOf(0) == sql::ColumnType::Null) return std::string();
    return std::string(s->ColumnText(0));
}

namespace {

// Prepares `statement` once; ready for binding, or nothing.
sql::Statement* Prepared(sql::Connection& c, std::optional<sql::Statement>& statement,
                         const std::string& text) {
    if (!statement) statement = c.Prepare(text);
    return statement ? &*statement : nullptr;
}

// Leaves a kept statement reset, so that no read stays open between calls.
struct ResetAfter {
    sql::Statement* s;
    ~ResetAfter() {
        if (s) {
            s->Reset();
            s->ClearBindings();
        }
    }
};

std::string LastOfTimeSql() {
    std::string sqlText = "SELECT rowid";
    for (std::size_t i = 2; i < kRecordsColumns.size(); ++i) {
        sqlText += ", ";
        sqlText += kRecordsColumns[i];
    }
    // The latest insert of this TIME: the index keeps the rows of one (IP, TIME) in
    // rowid order.
    return sqlText + " FROM Records WHERE IP = ?1 AND TIME = ?2 ORDER BY rowid DESC LIMIT 1";
}

}  // namespace

std::optional<bool> RecordsDatabase::HasRecords(std::string_view deviceId) {
    sql::Statement* any =
        Prepared(connection_, anyRecord_, "SELECT 1 FROM Records WHERE IP = ?1 LIMIT 1");
    const ResetAfter reset{any};
    if (!any || !any->BindText(1, deviceId)) return std::nullopt;
    switch (any->Step()) {
        case sql::StepResult::Error:
            return std::nullopt;
        case sql::StepResult::Row:
            return true;
        case sql::StepResult::Done:
            break;
    }
    return false;
}

std::optional<bool> RecordsDatabase::IsLastStoredRecord(std::string_view deviceId,
                                                        const HistoryRecord& record,
                                                        const CalendarMinute& latest) {
    std::array<char, 24> timeBuffer{};
    const std::string_view time = FormatRecordTime(record, timeBuffer);
    std::int64_t rowid = 0;
    {
        sql::Statement* same = Prepared(connection_, lastOfTime_, LastOfTimeSql());
        const ResetAfter reset{same};
        if (!same || !same->BindAll({deviceId, time})) return std::nullopt;
        switch (same->Step()) {
            case sql::StepResult::Error:
                return std::nullopt;
            case sql::StepResult::Done:
                return false;
            case sql::StepResult::Row:
                break;
        }
        rowid = same->ColumnInt(0);
        const std::array<std::int64_t, kRecordReadings> expected = ReadingsOf(record);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // A value a hand wrote as text or real counts as the whole number it is.
            const std::optional<std::int64_t> v = IntegerOf(*same, static_cast<int>(i) + 1);
            if (!v || *v != expected[i]) return false;
        }
    }
    // Any row of the console inserted after it. The rows after it in the table are only
    // those stored since for other consoles, up to the console's next row if there is
    // one: the scan runs forward from it by rowid, never through the console's own rows
    // (the unary plus keeps the (IP, TIME) index out of it).
    sql::Statement* after = Prepared(
        connection_, insertedAfter_,
        "SELECT 1 FROM Records WHERE rowid > ?1 AND +IP = ?2 AND TIME >= ?3 AND TIME <= ?4 "
        "LIMIT 1");
    const ResetAfter reset{after};
    const std::string first = TimeText(kFirstPossibleTime);
    const std::string last = TimeText(latest);
    if (!after ||
        !after->BindAll({rowid, deviceId, std::string_view(first), std::string_view(last)}))
        return std::nullopt;
    switch (after->Step()) {
        case sql::StepResult::Error:
            return std::nullopt;
        case sql::StepResult::Row:
            return false;
        case sql::StepResult::Done:
            break;
    }
    return true;
}

bool RecordsDatabase::StoreDownloadChunk(std::string_view deviceId,
                                         std::span<const HistoryRecord> records,
                                         DownloadProgress progress) {
    if (!PrepareWriteStatements()) return false;
    sql::Transaction tx(connection_);
    return tx.active() && InsertRows(deviceId, records, RowsPerStatement::Many) &&
           StoreProgress(deviceId, progress, deviceId) && tx.Commit();
}

bool RecordsDatabase::HoldCheckpoints() {
    // A whole memory grows the log by some 600 MB; once copied back it shrinks to 64 MiB.
    return connection_.Execute(
        "PRAGMA wal_autocheckpoint = 0; PRAGMA journal_size_limit = 67108864");
}

bool RecordsDatabase::Checkpoint() { return connection_.Execute("PRAGMA wal_checkpoint(PASSIVE)"); }

}  // namespace calvessa
