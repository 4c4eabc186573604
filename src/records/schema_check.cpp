#include "records/schema_check.h"

namespace calvessa {

bool HasRecordsTables(sql::Connection& connection) {
    auto tables = connection.Prepare(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('Records', "
        "'Devices')");
    // A file that is no database at all fails here, with the engine's reason.
    if (!tables || tables->Step() != sql::StepResult::Row) return false;
    const bool both = tables->ColumnInt(0) == 2;
    tables.reset();
    if (!both) connection.KeepError(kNotARecordsDatabase);
    return both;
}

}  // namespace calvessa
