/*
 * Wraps SQLite's C calls in owning objects. A Connection opens the file and prepares Statements,
 * which are bound, stepped, read by column and reset for another run. Each Statement keeps a
 * pointer to its Connection and notes failed binds and steps there, so the connection must stay
 * alive while its statements are in use. Transaction issues its SQL through the same connection
 * and undoes uncommitted work when it is destroyed.
 */
#include "records/sqlite.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <limits>
#include <mutex>
#include <utility>

namespace calvessa::sql {
namespace {

// Strips the whole run of trailing breaks, so "x\r\n" becomes "x" and a text of nothing but breaks
// becomes empty.
std::string WithoutTrailingBreak(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// Once per process, before the engine starts: its memory statistics take a global mutex
// on every allocation, and nothing here reads them.
void ConfigureEngineOnce() {
    // sqlite3_config is accepted only before sqlite3_initialize, so the two calls must keep this
    // order. Threads that open at the same moment wait here until the first has finished.
    static std::once_flag once;
    std::call_once(once, [] {
        // Fails harmlessly when someone started the engine already.
        (void)sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        (void)sqlite3_initialize();
    });
}

}  // namespace

Connection::~Connection() { Close(); }

bool Connection::Open(const std::filesystem::path& path, OpenMode mode) {
    ConfigureEngineOnce();
    // The previous database is closed before the new one is tried, so a failed Open leaves the
    // connection closed rather than on the old file.
    Close();
    int flags = SQLITE_OPEN_NOMUTEX;  // each connection is used by one thread at a time
    switch (mode) {
        case OpenMode::ExistingFile:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case OpenMode::CreateFile:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case OpenMode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case OpenMode::ReadOnlyImmutable:
            // SQLITE_OPEN_URI makes the engine parse the "file:" name built below; without it the
            // whole text would be taken as a plain file name.
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            break;
    }
    std::string name = path.string();
    if (mode == OpenMode::ReadOnlyImmutable) {
        // A URI: every byte but the unreserved ones and '/' percent-encoded.
        std::string uri = "file:";
        constexpr char kHex[] = "0123456789ABCDEF";
        for (const unsigned char c : name) {
            if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
                uri.push_back(static_cast<char>(c));
            } else {
                // A '?' in a file name is 0x3F: the high half gives '3' and the low half 15 gives
                // 'F', so it becomes "%3F". Left raw, it would end the path and start the URI's
                // parameters.
                uri.push_back('%');
                uri.push_back(kHex[c >> 4]);
                uri.push_back(kHex[c & 15]);
            }
        }
        name = uri + "?immutable=1";
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when the open fails, and that handle holds the
        // message. It must be read before the close; closing a null handle does nothing.
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if (rc == SQLITE_CANTOPEN) message += ": " + path.string();
        sqlite3_close(db);
        NoteError(rc, std::move(message));
        return false;
    }
    // From here on error codes may carry detail above the low byte, so a caller that compares with
    // a primary code has to mask with 0xFF first.
    sqlite3_extended_result_codes(db, 1);
    db_ = db;
    lastError_.clear();
    lastErrorCode_ = 0;
    return true;
}

void Connection::Close() {
    // Every Statement is owned by someone who outlives its use; a statement still
    // alive here would keep the file open, so close_v2 defers until it is finalized.
    if (db_) sqlite3_close_v2(db_);
    // Makes a second Close do nothing. The last error is left in place, so a caller can close
    // after a failure and still report why.
    db_ = nullptr;
}

// The engine's message describes its most recent call, so this has to run straight after the
// failing one, before another call replaces it.
void Connection::NoteError(int code) {
    NoteError(code, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
}

void Connection::NoteError(int code, std::string message) {
    lastErrorCode_ = code;
    lastError_ = WithoutTrailingBreak(std::move(message));
}

void Connection::KeepError(std::string message) { NoteError(SQLITE_ERROR, std::move(message)); }

bool Connection::Execute(const char* sql) {
    if (!db_) {
        NoteError(SQLITE_MISUSE, "no database is open");
        return false;
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // NoteError copies the text into a std::string, so the engine's buffer can be freed right
        // after. Success leaves the last error as it was; an earlier failure can still show there.
        NoteError(rc, message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::optional<Statement> Connection::Prepare(std::string_view sql) {
    if (!db_) {
        NoteError(SQLITE_MISUSE, "no database is open");
        return std::nullopt;
    }
    // The engine takes the length as an int, so a longer text is turned away before the cast could
    // change its size.
    if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    sqlite3_stmt* stmt = nullptr;
    // The persistent flag tells the engine that the statement may be kept and reused for long. The
    // null last argument discards the tail: only the first statement in the text is compiled.
    const int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    // An empty text or a lone comment compiles to SQLITE_OK with no statement. Treating that as a
    // failure means a returned Statement starts with a real handle.
    if (rc != SQLITE_OK || !stmt) {
        NoteError(rc == SQLITE_OK ? SQLITE_MISUSE : rc);
        sqlite3_finalize(stmt);
        return std::nullopt;
    }
    return Statement(this, stmt);
}

bool Connection::SetBusyTimeout(int milliseconds) {
    return db_ && sqlite3_busy_timeout(db_, milliseconds) == SQLITE_OK;
}

// Autocommit is off exactly while a BEGIN or an outermost SAVEPOINT is open, and Transaction
// relies on this to choose between the two.
bool Connection::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

std::int64_t Connection::Changes() const { return db_ ? sqlite3_changes64(db_) : 0; }

// Finalizing a null handle does nothing, so a moved-from statement can be destroyed normally.
Statement::~Statement() { sqlite3_finalize(stmt_); }

// Emptying the source leaves one owner of the handle; otherwise both destructors would finalize
// it.
Statement::Statement(Statement&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The old handle is released before the new one is taken. Without the self check above,
        // this would finalize the very statement being kept.
        sqlite3_finalize(stmt_);
        owner_ = std::exchange(other.owner_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

bool Statement::Check(int code) {
    if (code == SQLITE_OK) return true;
    if (owner_) owner_->NoteError(code);
    return false;
}

// SQLITE_TRANSIENT makes the engine copy the text before returning, so a temporary may be passed.
// A view whose data pointer is null binds SQL NULL, not an empty text.
bool Statement::BindText(int index, std::string_view text) {
    return Check(
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::BindTextNoCopy(int index, std::string_view text) {
    return Check(
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool Statement::BindInt(int index, std::int64_t value) {
    return Check(sqlite3_bind_int64(stmt_, index, value));
}

// With first = 3 and values {7, 9}, parameter 3 gets 7 and parameter 4 gets 9. It stops at the
// first failure, leaving the earlier parameters bound.
bool Statement::BindInts(int first, std::span<const std::int64_t> values) {
    for (const std::int64_t v : values)
        if (!Check(sqlite3_bind_int64(stmt_, first++, v))) return false;
    return true;
}

bool Statement::BindNull(int index) { return Check(sqlite3_bind_null(stmt_, index)); }

bool Statement::BindAll(std::initializer_list<Param> values) {
    int index = 1;
    for (const Param& p : values) {
        if (!(p.isText ? BindText(index, p.text) : BindInt(index, p.number))) return false;
        ++index;
    }
    return true;
}

StepResult Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return StepResult::Row;
    if (rc == SQLITE_DONE) return StepResult::Done;
    Check(rc);
    return StepResult::Error;
}

// The result is dropped because sqlite3_reset repeats the error of the last step, which Step has
// already noted.
void Statement::Reset() { sqlite3_reset(stmt_); }

void Statement::ClearBindings() { sqlite3_clear_bindings(stmt_); }

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string_view Statement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? std::string_view(name) : std::string_view();
}

ColumnType Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return ColumnType::Integer;
        case SQLITE_FLOAT:
            return ColumnType::Real;
        case SQLITE_TEXT:
            return ColumnType::Text;
        case SQLITE_BLOB:
            return ColumnType::Blob;
        default:
            return ColumnType::Null;
    }
}

// The engine converts whatever is stored, so NULL reads as 0. ColumnIntegers is the one to use
// when a missing value must differ from zero.
std::int64_t Statement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::ColumnReal(int column) const { return sqlite3_column_double(stmt_, column); }

void Statement::ColumnIntegers(int first, std::span<std::int64_t> out, std::int64_t none) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int column = first + static_cast<int>(i);
        // The type is asked before any value is read, because reading a column as another type may
        // convert it and make its reported type meaningless.
        const int type = sqlite3_column_type(stmt_, column);
        if (type == SQLITE_INTEGER) {
            out[i] = sqlite3_column_int64(stmt_, column);
        } else if (type == SQLITE_TEXT) {
            // A file without the columns' integer type may keep "215" as a text.
            const std::string_view text = ColumnText(column);
            std::int64_t value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must parse: "215" gives 215, while "21.5" stops at the point and
            // gives `none`. An empty text, a leading space or a number beyond 64 bits also gives
            // `none`.
            out[i] = ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value
                                                                                            : none;
        } else {
            out[i] = none;
        }
    }
}

std::string_view Statement::ColumnText(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!text) return {};
    // The byte count is asked after the text, so it measures the UTF-8 form, and zero bytes inside
    // the value are kept. The view points into engine memory and ends with the next Step or Reset.
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

Transaction::Transaction(Connection& connection, Kind kind) : connection_(connection) {
    // Decided once and remembered, since Commit and Rollback must match the statement that opened
    // this level. Inside an open transaction `kind` has no effect; the savepoint works under
    // whatever lock the outer one has.
    nested_ = connection_.InTransaction();
    if (nested_)
        active_ = connection_.Execute("SAVEPOINT calvessa_nested");
    else
        active_ = connection_.Execute(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() { Rollback(); }

bool Transaction::Commit() {
    if (!active_) return false;
    // A failed commit, for instance while another connection is busy, leaves active_ set. The
    // caller can try again, and otherwise the destructor rolls back.
    if (!connection_.Execute(nested_ ? "RELEASE calvessa_nested" : "COMMIT")) return false;
    active_ = false;
    return true;
}

void Transaction::Rollback() {
    if (!active_) return;
    active_ = false;
    if (nested_) {
        // ROLLBACK TO undoes the changes but keeps the savepoint open, so RELEASE has to follow.
        // SQLite picks the innermost savepoint of that name, so deeper guards can share it as long
        // as they end in reverse order.
        connection_.Execute("ROLLBACK TO calvessa_nested");
        connection_.Execute("RELEASE calvessa_nested");
    } else if (connection_.InTransaction()) {
        // Some errors make the engine roll back by itself. Checking InTransaction first avoids a
        // second ROLLBACK, which would fail and overwrite the error that caused it.
        connection_.Execute("ROLLBACK");
    }
}

}  // namespace calvessa::sql
