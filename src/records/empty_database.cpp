/*
 * Builds a database beside the target under the added suffix ".new", and renames it over the
 * target only after the connection has closed without a recorded error. The returned text doubles
 * as the state that picks between rename and cleanup.
 */
#include "records/empty_database.h"

#include <system_error>

#include "records/sqlite.h"

namespace calvessa {

std::string MakeEmptyDatabase(const std::filesystem::path& target, const std::string& schemaSql) {
    std::filesystem::path temp = target;
    temp += ".new";
    std::error_code ec;
    // A leftover from an interrupted run would otherwise be opened and already hold tables.
    std::filesystem::remove(temp, ec);

    std::string error;
    {
        sql::Connection db;
        if (!db.Open(temp, sql::OpenMode::CreateFile) || !db.Execute("PRAGMA journal_mode = WAL") ||
            !db.Execute(schemaSql.c_str()))
            error = db.LastError().empty() ? "cannot make the database" : db.LastError();
    }  // closing checkpoints the log into the file and removes it
    if (error.empty()) {
        std::filesystem::rename(temp, target, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) {
        for (const char* extra : {"", "-wal", "-shm"}) {
            std::filesystem::path p = temp;
            p += extra;
            std::filesystem::remove(p, ec);
        }
    }
    return error;
}

}  // namespace calvessa
