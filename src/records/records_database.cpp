#include "records/records_database.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace calvessa {
namespace {

// A download's transaction may hold the write lock for a while; a dialog's write waits.
constexpr int kBusyTimeoutMs = 10000;

constexpr std::string_view kInsertRecordSql =
    "INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
    "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, DAY_RAIN, "
    "WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
    "?19, ?20, ?21)";
constexpr std::string_view kUpdateProgressSql =
    "UPDATE Devices SET FILE_NAME = ?1, RECORD_COUNT = ?2 WHERE IP = ?3";
constexpr std::string_view kInsertDeviceSql =
    "INSERT INTO Devices (IP, FILE_NAME, RECORD_COUNT, DEVNAME) VALUES (?1, ?2, ?3, ?4)";

// The reading columns of Records: the only names SelectMaxMin puts into its statement.
constexpr std::array<std::string_view, 19> kReadingColumns{
    "IN_TEMP",    "IN_HUMI",   "OUT_TEMP", "OUT_HUMI",   "WIND_SPEED", "GUST_SPEED", "DEW_POINT",
    "WIND_CHILL", "WIND_DIR",  "ABS_BARO", "REL_BARO",   "RAIN_RATE",  "DAY_RAIN",   "WEEK_RAIN",
    "MONTH_RAIN", "YEAR_RAIN", "SOLAR",    "HEAT_INDEX", "UVI"};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

template <class T>
FieldValue<T> Fit(std::int64_t v) {
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        return {FieldStatus::DoesNotFit, T{}};
    return {FieldStatus::Ok, static_cast<T>(v)};
}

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

RecordsDatabase::RecordsDatabase(Notifier* notifier) : notifier_(notifier) {}

RecordsDatabase::~RecordsDatabase() { Close(); }

void RecordsDatabase::Notify(const std::string& text) {
    if (notifier_) notifier_->Notify(NoticeKind::Error, text);
}

void RecordsDatabase::NotifyLastError() { Notify(connection_.LastError()); }

void RecordsDatabase::DropState() {
    userTransaction_.reset();  // rolls back what a failed group left open
    CloseResult();
    if (connection_.InTransaction()) connection_.Execute("ROLLBACK");
}

int RecordsDatabase::Open(const std::filesystem::path& path) {
    DropState();
    if (connection_.IsOpen() && path == path_) return 0;

    Close();
    if (!connection_.Open(path, sql::OpenMode::ExistingFile)) {
        NotifyLastError();
        return kFailed;
    }
    connection_.SetBusyTimeout(kBusyTimeoutMs);
    // Reading the journal mode reads the file's header, so a file that is no database
    // fails here rather than at the first statement. WAL lets readers run beside the
    // download's transaction; NORMAL sync is safe with WAL and keeps commits cheap.
    auto mode = connection_.Prepare("PRAGMA journal_mode = WAL");
    if (!mode || mode->Step() == sql::StepResult::Error) {
        mode.reset();
        NotifyLastError();
        Close();
        return kFailed;
    }
    mode.reset();
    connection_.Execute("PRAGMA synchronous = NORMAL");
    path_ = path;
    return 0;
}

void RecordsDatabase::Close() {
    DropState();
    insertRecord_.reset();
    updateProgress_.reset();
    insertDevice_.reset();
    connection_.Close();
    path_.clear();
}

void RecordsDatabase::MoveNext() {
    if (!result_ || !onRow_) return;
    onRow_ = result_->Step() == sql::StepResult::Row;
}

void RecordsDatabase::CloseResult() {
    result_.reset();
    onRow_ = false;
    recordColumns_.reset();
}

std::optional<int> RecordsDatabase::ColumnIndex(std::string_view column) const {
    if (!result_) return std::nullopt;
    const int n = result_->ColumnCount();
    for (int i = 0; i < n; ++i)
        if (EqualNoCase(result_->ColumnName(i), column)) return i;
    return std::nullopt;
}

template <class T>
FieldValue<T> RecordsDatabase::Field(int index) {
    if (AtEnd()) return {FieldStatus::NoRow, T{}};
    if (index < 0 || index >= result_->ColumnCount()) return {FieldStatus::NoColumn, T{}};
    const sql::ColumnType type = result_->TypeOf(index);
    if (type == sql::ColumnType::Null) return {FieldStatus::Null, T{}};

    if constexpr (std::is_same_v<T, std::string>) {
        return {FieldStatus::Ok, std::string(result_->ColumnText(index))};
    } else {
        switch (type) {
            case sql::ColumnType::Integer:
                return Fit<T>(result_->ColumnInt(index));
            case sql::ColumnType::Real: {
                const double d = result_->ColumnReal(index);
                if (!(d >= -9.2e18 && d <= 9.2e18) || std::trunc(d) != d)
                    return {FieldStatus::DoesNotFit, T{}};
                return Fit<T>(static_cast<std::int64_t>(d));
            }
            case sql::ColumnType::Text: {
                const std::string_view text = result_->ColumnText(index);
                std::int64_t v = 0;
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
                if (ec != std::errc() || end != text.data() + text.size() || text.empty())
                    return {FieldStatus::DoesNotFit, T{}};
                return Fit<T>(v);
            }
            default:
                return {FieldStatus::DoesNotFit, T{}};
        }
    }
}

template <class T>
FieldValue<T> RecordsDatabase::Field(std::string_view column) {
    if (AtEnd()) return {FieldStatus::NoRow, T{}};
    const std::optional<int> index = ColumnIndex(column);
    if (!index) return {FieldStatus::NoColumn, T{}};
    return Field<T>(*index);
}

template FieldValue<std::string> RecordsDatabase::Field<std::string>(std::string_view);
template FieldValue<std::uint8_t> RecordsDatabase::Field<std::uint8_t>(std::string_view);
template FieldValue<std::uint16_t> RecordsDatabase::Field<std::uint16_t>(std::string_view);
template FieldValue<std::int16_t> RecordsDatabase::Field<std::int16_t>(std::string_view);
template FieldValue<std::uint32_t> RecordsDatabase::Field<std::uint32_t>(std::string_view);
template FieldValue<std::int32_t> RecordsDatabase::Field<std::int32_t>(std::string_view);
template FieldValue<std::string> RecordsDatabase::Field<std::string>(int);
template FieldValue<std::uint8_t> RecordsDatabase::Field<std::uint8_t>(int);
template FieldValue<std::uint16_t> RecordsDatabase::Field<std::uint16_t>(int);
template FieldValue<std::int16_t> RecordsDatabase::Field<std::int16_t>(int);
template FieldValue<std::uint32_t> RecordsDatabase::Field<std::uint32_t>(int);
template FieldValue<std::int32_t> RecordsDatabase::Field<std::int32_t>(int);

bool RecordsDatabase::IsNull(std::string_view column) {
    return Field<std::string>(column).status == FieldStatus::Null;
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

std::optional<HistoryRecord> RecordsDatabase::CurrentRecord() {
    if (AtEnd()) return std::nullopt;
    if (!recordColumns_) {
        std::array<int, kRecordsColumns.size()> columns{};
        for (std::size_t i = 0; i < kRecordsColumns.size(); ++i) {
            const std::optional<int> index = ColumnIndex(kRecordsColumns[i]);
            if (!index) return std::nullopt;
            columns[i] = *index;
        }
        recordColumns_ = columns;
    }
    const auto& c = *recordColumns_;
    HistoryRecord r;
    bool ok = true;
    auto get = [&](std::size_t column, auto& out) {
        const auto v = Field<std::remove_reference_t<decltype(out)>>(c[column]);
        ok = ok && v.ok();
        out = v.value;
    };
    const FieldValue<std::string> time = Field<std::string>(c[1]);
    if (!time.ok() || !ParseRecordTime(time.value, r)) return std::nullopt;
    get(2, r.inTemp);
    get(3, r.inHumi);
    get(4, r.outTemp);
    get(5, r.outHumi);
    get(6, r.windSpeed);
    get(7, r.gustSpeed);
    get(8, r.dewPoint);
    get(9, r.windChill);
    get(10, r.windDir);
    get(11, r.absBaro);
    get(12, r.relBaro);
    get(13, r.rainRate);
    get(14, r.dayRain);
    get(15, r.weekRain);
    get(16, r.monthRain);
    get(17, r.yearRain);
    get(18, r.solar);
    get(19, r.heatIndex);
    get(20, r.uvi);
    if (!ok) return std::nullopt;
    return r;
}

bool RecordsDatabase::BeginTransaction() {
    if (userTransaction_) return false;
    // An open result holds a read snapshot; once another connection has written, a
    // write from that snapshot fails at once instead of waiting for the lock.
    CloseResult();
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

int RecordsDatabase::RunSelect(std::string_view sqlText, std::initializer_list<sql::Param> params,
                               bool notifyFailure) {
    CloseResult();
    std::optional<sql::Statement> stmt = connection_.Prepare(sqlText);
    sql::StepResult first = sql::StepResult::Error;
    if (stmt && stmt->BindAll(params)) first = stmt->Step();
    if (first == sql::StepResult::Error) {
        if (notifyFailure) NotifyLastError();
        return kFailed;
    }
    result_ = std::move(stmt);
    onRow_ = first == sql::StepResult::Row;
    return 0;
}

int RecordsDatabase::RunChange(std::string_view sqlText, std::initializer_list<sql::Param> params) {
    CloseResult();  // see BeginTransaction
    std::optional<sql::Statement> stmt = connection_.Prepare(sqlText);
    if (!stmt || !stmt->BindAll(params) || stmt->Step() == sql::StepResult::Error) return kFailed;
    return 0;
}

int RecordsDatabase::CountDevices() {
    return RunSelect("SELECT count(*) AS Countw FROM Devices WHERE 1 = 1", {}, true);
}

int RecordsDatabase::CountDevicesWithIp(std::string_view ip) {
    return RunSelect("SELECT count(*) AS Countw FROM Devices WHERE IP = ?1", {ip}, true);
}

int RecordsDatabase::SelectAllDevices() { return RunSelect("SELECT * FROM Devices", {}, false); }

int RecordsDatabase::SelectDevice(std::string_view ip) {
    return RunSelect("SELECT * FROM Devices WHERE IP = ?1", {ip}, false);
}

int RecordsDatabase::CountRecords(std::string_view start, std::string_view end,
                                  std::string_view ip) {
    return RunSelect(
        "SELECT count(*) AS \"Count\" FROM Records WHERE TIME >= ?1 AND TIME <= ?2 AND IP = ?3",
        {start, end, ip}, true);
}

int RecordsDatabase::SelectRecords(std::string_view start, std::string_view end,
                                   std::string_view ip) {
    // rowid keeps the insert order of rows that share a TIME: the hour a console's
    // clock repeats when daylight saving ends.
    return RunSelect(
        "SELECT * FROM Records WHERE TIME >= ?1 AND TIME <= ?2 AND IP = ?3 ORDER BY TIME, rowid",
        {start, end, ip}, false);
}

int RecordsDatabase::SelectMaxMin(std::string_view column, std::string_view start,
                                  std::string_view end, std::int64_t lower, std::int64_t upper,
                                  std::string_view ip) {
    constexpr int kMaxMinFailed = 1;
    const auto known =
        std::find_if(kReadingColumns.begin(), kReadingColumns.end(),
                     [column](std::string_view c) { return EqualNoCase(c, column); });
    if (known == kReadingColumns.end()) {
        CloseResult();
        Notify("no such column: " + std::string(column));
        return kMaxMinFailed;
    }
    const std::string c(*known);
    const std::string text = "SELECT max(" + c + ") AS MAX1, min(" + c +
                             ") AS Min1 FROM Records WHERE TIME > ?1 AND TIME <= ?2 AND " + c +
                             " > ?3 AND " + c + " < ?4 AND IP = ?5";
    return RunSelect(text, {start, end, lower, upper, ip}, true) < 0 ? kMaxMinFailed : 0;
}

bool RecordsDatabase::PrepareWriteStatements() {
    CloseResult();  // see BeginTransaction
    if (!insertRecord_) insertRecord_ = connection_.Prepare(kInsertRecordSql);
    if (!updateProgress_) updateProgress_ = connection_.Prepare(kUpdateProgressSql);
    if (!insertDevice_) insertDevice_ = connection_.Prepare(kInsertDeviceSql);
    return insertRecord_ && updateProgress_ && insertDevice_;
}

bool RecordsDatabase::InsertRows(std::string_view ip, std::span<const HistoryRecord> records) {
    sql::Statement& s = *insertRecord_;
    struct Unbind {  // the TIME text below lives on this frame only
        sql::Statement& s;
        ~Unbind() {
            s.Reset();
            s.ClearBindings();
        }
    } unbind{s};
    s.Reset();
    if (!s.BindText(1, ip)) return false;
    std::array<char, 24> time{};
    for (const HistoryRecord& r : records) {
        const bool bound =
            s.BindTextNoCopy(2, FormatRecordTime(r, time)) && s.BindInt(3, r.inTemp) &&
            s.BindInt(4, r.inHumi) && s.BindInt(5, r.outTemp) && s.BindInt(6, r.outHumi) &&
            s.BindInt(7, r.windSpeed) && s.BindInt(8, r.gustSpeed) && s.BindInt(9, r.dewPoint) &&
            s.BindInt(10, r.windChill) && s.BindInt(11, r.windDir) && s.BindInt(12, r.absBaro) &&
            s.BindInt(13, r.relBaro) && s.BindInt(14, r.rainRate) && s.BindInt(15, r.dayRain) &&
            s.BindInt(16, r.weekRain) && s.BindInt(17, r.monthRain) && s.BindInt(18, r.yearRain) &&
            s.BindInt(19, r.solar) && s.BindInt(20, r.heatIndex) && s.BindInt(21, r.uvi);
        if (!bound || s.Step() != sql::StepResult::Done) return false;
        s.Reset();
    }
    return true;
}

bool RecordsDatabase::StoreProgress(std::string_view ip, std::uint16_t fileNumber,
                                    std::uint32_t recordCount, std::string_view name) {
    sql::Statement& update = *updateProgress_;
    update.Reset();
    const bool updated =
        update.BindAll({std::int64_t{fileNumber}, std::int64_t{recordCount}, ip}) &&
        update.Step() == sql::StepResult::Done;
    update.Reset();
    update.ClearBindings();
    if (!updated) return false;
    if (connection_.Changes() > 0) return true;

    sql::Statement& insert = *insertDevice_;
    insert.Reset();
    const bool inserted =
        insert.BindAll({ip, std::int64_t{fileNumber}, std::int64_t{recordCount}, name}) &&
        insert.Step() == sql::StepResult::Done;
    insert.Reset();
    insert.ClearBindings();
    return inserted;
}

int RecordsDatabase::InsertRecords(std::string_view ip, std::span<const HistoryRecord> records) {
    if (!PrepareWriteStatements()) return kFailed;
    sql::Transaction tx(connection_);
    if (!tx.active() || !InsertRows(ip, records) || !tx.Commit()) return kFailed;
    return 1;
}

int RecordsDatabase::SaveDownloadProgress(std::string_view ip, std::uint16_t fileNumber,
                                          std::uint32_t recordCount, std::string_view name) {
    const bool ok = [&] {
        if (!PrepareWriteStatements()) return false;
        sql::Transaction tx(connection_);
        return tx.active() && StoreProgress(ip, fileNumber, recordCount, name) && tx.Commit();
    }();
    if (ok) return 1;
    Notify(" INSERT\xEF\xBC\x9A" + connection_.LastError() + "    ");  // full-width colon
    return kFailed;
}

int RecordsDatabase::RenameDevice(std::string_view ip, std::string_view name) {
    CloseResult();  // see BeginTransaction
    sql::Transaction tx(connection_);
    if (!tx.active() ||
        RunChange("UPDATE Devices SET DEVNAME = ?1 WHERE IP = ?2", {name, ip}) < 0 || !tx.Commit())
        return 0;
    return 1;
}

int RecordsDatabase::DeleteDeviceRecords(std::string_view ip) {
    return RunChange("DELETE FROM Records WHERE IP = ?1", {ip});
}

int RecordsDatabase::DeleteDeviceRow(std::string_view ip) {
    return RunChange("DELETE FROM Devices WHERE IP = ?1", {ip});
}

ProgressLookupResult RecordsDatabase::LookUpDownloadProgress(std::string_view ip) {
    ProgressLookupResult result;
    std::optional<sql::Statement> s =
        connection_.Prepare("SELECT FILE_NAME, RECORD_COUNT FROM Devices WHERE IP = ?1");
    if (!s || !s->BindText(1, ip)) return result;
    switch (s->Step()) {
        case sql::StepResult::Done:
            result.status = ProgressLookup::NoRow;
            return result;
        case sql::StepResult::Error:
            return result;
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
        !fits(1, std::numeric_limits<std::uint32_t>::max()))
        return result;
    result.status = ProgressLookup::Found;
    result.progress.fileId = static_cast<std::uint16_t>(s->ColumnInt(0));
    result.progress.recordCount = static_cast<std::uint32_t>(s->ColumnInt(1));
    return result;
}

std::optional<std::string> RecordsDatabase::NewestRecordTime(std::string_view deviceId) {
    // The (IP, TIME) index answers this without reading the rows.
    std::optional<sql::Statement> s =
        connection_.Prepare("SELECT max(TIME) FROM Records WHERE IP = ?1");
    if (!s || !s->BindText(1, deviceId) || s->Step() != sql::StepResult::Row) return std::nullopt;
    if (s->TypeOf(0) == sql::ColumnType::Null) return std::string();
    return std::string(s->ColumnText(0));
}

bool RecordsDatabase::StoreDownloadedSlot(std::string_view ip,
                                          std::span<const HistoryRecord> records,
                                          std::uint16_t fileId, std::uint32_t recordCount) {
    if (!PrepareWriteStatements()) return false;
    sql::Transaction tx(connection_);
    if (!tx.active() || !InsertRows(ip, records)) return false;
    if (!StoreProgress(ip, fileId, recordCount, ip)) {
        Notify(" INSERT\xEF\xBC\x9A" + connection_.LastError() + "    ");
        return false;
    }
    return tx.Commit();
}

}  // namespace calvessa
