// Whether a file is a records database at all, asked before anything writes to it: a
// file of another program under the database's name must stay exactly as it is, and
// even switching its journal mode would change it.
#pragma once

#include "records/sqlite.h"

namespace calvessa {

// The reason an open fails with when the file lacks the tables.
inline constexpr const char* kNotARecordsDatabase =
    "it has no Records and Devices tables, so it is not a records database";

// True when the connection's file has both the Records and the Devices table. Only
// reads; false, with the engine's or kNotARecordsDatabase's reason kept in the
// connection's LastError(), otherwise.
[[nodiscard]] bool HasRecordsTables(sql::Connection& connection);

}  // namespace calvessa
