// A thin owner of the SQLite C API: a connection, a prepared statement and a
// transaction guard. Nothing else in the program calls sqlite3_* itself. Failures are
// return values; the connection keeps the engine's last message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace calvessa::sql {

class Statement;

enum class OpenMode {
    ExistingFile,  // read-write; the file must already exist
    CreateFile,    // read-write, made when missing (the build's database tool)
    ReadOnly,
    // Read-only, taking the file as unchanging: no lock, no -shm. For a database the user
    // may only read whose write-ahead index cannot be made; what a -wal file still holds
    // is not seen.
    ReadOnlyImmutable,
};

class Connection {
  public:
    Connection() = default;
    ~Connection();
    // Statements point back at their connection, so it stays where it was made.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens `path`. On failure the connection stays closed and LastError() tells why.
    bool Open(const std::filesystem::path& path, OpenMode mode);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Runs one or more statements that return no rows.
    bool Execute(const char* sql);
    std::optional<Statement> Prepare(std::string_view sql);

    // How long a statement waits for another connection's write lock.
    bool SetBusyTimeout(int milliseconds);
    bool InTransaction() const;
    // Rows changed by the last insert, update or delete.
    std::int64_t Changes() const;

    // The engine's message for the last failure, without a trailing line break.
    const std::string& LastError() const { return lastError_; }
    int LastErrorCode() const { return lastErrorCode_; }
    // Keeps a failure found outside the engine, so that LastError() tells it.
    void KeepError(std::string message);

  private:
    friend class Statement;
    void NoteError(int code);
    void NoteError(int code, std::string message);

    sqlite3* db_ = nullptr;
    std::string lastError_;
    int lastErrorCode_ = 0;
};

enum class StepResult { Row, Done, Error };

// One parameter value for Statement::BindAll: a text (copied by the engine) or an integer.
struct Param {
    Param(std::string_view t) : text(t), isText(true) {}
    Param(const char* t) : text(t), isText(true) {}
    Param(std::int64_t n) : number(n) {}
    std::string_view text;
    std::int64_t number = 0;
    bool isText = false;
};

enum class ColumnType { Integer, Real, Text, Blob, Null };

class Statement {
  public:
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1. A text bound with BindText is copied by the engine; one
    // bound with BindTextNoCopy must stay alive until the next Step has run and the
    // parameter is bound anew or the bindings are cleared.
    bool BindText(int index, std::string_view text);
    bool BindTextNoCopy(int index, std::string_view text);
    bool BindInt(int index, std::int64_t value);
    // Binds values[i] to parameter first + i.
    bool BindInts(int first, std::span<const std::int64_t> values);
    bool BindNull(int index);
    // Binds the values to parameters 1, 2, ... in order.
    bool BindAll(std::initializer_list<Param> values);

    StepResult Step();
    // Rewinds for another run; the bindings stay.
    void Reset();
    void ClearBindings();

    int ColumnCount() const;
    std::string_view ColumnName(int column) const;
    ColumnType TypeOf(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnReal(int column) const;
    // Columns first, first + 1, ... into `out`: each column's integer, or `none` for a
    // value that is no integer (a NULL, a real, a blob, a text that is no whole number).
    // One call a row, for the readers of many integer columns.
    void ColumnIntegers(int first, std::span<std::int64_t> out, std::int64_t none);
    // The value as text; an integer gives its decimal digits.
    std::string_view ColumnText(int column);

  private:
    friend class Connection;
    Statement(Connection* owner, sqlite3_stmt* stmt) : owner_(owner), stmt_(stmt) {}
    bool Check(int code);

    Connection* owner_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

// Opens a transaction, or a savepoint inside one that is already open, and rolls it
// back at destruction unless Commit() succeeded. A write transaction takes the write
// lock at once, so that it waits out another writer (busy timeout) rather than failing
// half-way when a reader's snapshot is stale.
class Transaction {
  public:
    enum class Kind { Write, Read };
    explicit Transaction(Connection& connection, Kind kind = Kind::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool active() const { return active_; }
    bool Commit();
    void Rollback();

  private:
    Connection& connection_;
    bool active_ = false;
    bool nested_ = false;
};

}  // namespace calvessa::sql
