// A copy of the empty database the build ships, opened by a RecordsDatabase.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/records_database.h"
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

    // The Count of CountRecords over all time.
    std::int64_t StoredCount(std::string_view deviceId) {
        if (!db.CountRecords("0000", "9999", deviceId)) return -1;
        return db.Field<std::uint32_t>("Count").value_or(0xFFFFFFFF);
    }

    // TIME texts of SelectRecords, in the order returned.
    std::vector<std::string> Times(std::string_view start, std::string_view end,
                                   std::string_view deviceId) {
        std::vector<std::string> out;
        if (!db.SelectRecords(start, end, deviceId)) return {"<failed>"};
        for (; !db.AtEnd(); db.MoveNext()) out.push_back(db.Field<std::string>("TIME").value);
        db.CloseResult();
        return out;
    }

    TempDir dir;
    std::filesystem::path path = dir / "QW8100.db";
    RecordsDatabase db;
};

}  // namespace calvessa::testing
