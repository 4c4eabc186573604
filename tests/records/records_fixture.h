// A copy of the empty database the build ships, opened by a RecordsDatabase.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/records_database.h"
#include "records/records_query.h"
#include "support/temp_dir.h"

namespace calvessa::testing {

inline const std::filesystem::path kShippedDatabase =
    std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.db";

class RecordsDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::copy_file(kShippedDatabase, path));
        ASSERT_TRUE(db.Open(path)) << db.LastError();
    }

    // Runs SQL straight on the file, beside the object under test.
    void Raw(const std::string& sqlText) {
        sql::Connection c;
        ASSERT_TRUE(c.Open(path, sql::OpenMode::ExistingFile)) << c.LastError();
        ASSERT_TRUE(c.Execute(sqlText.c_str())) << c.LastError();
    }

    static HistoryRecord At(std::uint16_t y, std::uint8_t mo, std::uint8_t d, std::uint8_t h,
                            std::uint8_t mi, std::int16_t inTemp = 215) {
        HistoryRecord r;
        r.year = y;
        r.month = mo;
        r.day = d;
        r.hour = h;
        r.minute = mi;
        r.inTemp = inTemp;
        return r;
    }

    // The console's rows with start <= TIME <= end, read by a connection of its own as
    // a dialog reads them; -1 when the read failed.
    std::int64_t StoredCount(std::string_view deviceId, const TimeRange& range = {"0000", "9999"}) {
        RecordsQuery query;
        if (!query.Open(path)) return -1;
        const std::optional<std::uint32_t> n = query.CountRecords(range, deviceId);
        return n ? std::int64_t{*n} : -1;
    }

    // TIME texts of the console's rows with start <= TIME <= end, in the order read.
    std::vector<std::string> Times(const TimeRange& range, std::string_view deviceId) {
        std::vector<std::string> out;
        RecordsQuery query;
        if (!query.Open(path) || query.ForEachRecord(range, deviceId, [&out](const StoredRow& row) {
                out.emplace_back(row.time);
                return true;
            }) != ReadEnd::Done)
            return {"<failed>"};
        return out;
    }

    TempDir dir;
    std::filesystem::path path = dir / "QW8100.db";
    RecordsDatabase db;
};

}  // namespace calvessa::testing
