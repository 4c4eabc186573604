// The browser's load in parts on several threads gives the rows, the order and the
// numbers of the one-pass load, whatever the parts' edges cut.
#include <gtest/gtest.h>

#include "history/history_rows.h"
#include "records/records_fixture.h"

namespace calvessa::testing {
namespace {

// Both tests call the LoadHistoryRows overload that takes a path and a HistoryParallelLoad. SetUp
// stores 4,798 rows for 'AA:BB' and one for 'CC:DD'; the base SetUp goes first because these
// inserts expect the Records table to exist. Serial runs the overload on an open RecordsQuery as
// the reference, and Texts turns both results into strings that can be compared.
class ParallelLoadTest : public RecordsDatabaseTest {
  protected:
    void SetUp() override {
        RecordsDatabaseTest::SetUp();
        // Three days of minutes, two rows in every tenth minute, rows stamped with
        // seconds and text after their minute, and another console between them.
        Raw("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4319) "
            "INSERT INTO Records (IP, TIME, IN_TEMP, OUT_TEMP) SELECT 'AA:BB', "
            "strftime('%Y-%m-%d %H:%M', '2025-03-01 00:00', '+' || i || ' minutes'), i % 600, "
            "CASE WHEN i % 7 = 0 THEN NULL ELSE i % 500 END FROM n");
        // The 599 tells a minute's second row from its first: minutes ending in 0 have i % 600 of
        // at most 590, so a swapped pair changes the texts. This runs before the ':30' rows go in,
        // or some of those would be doubled too.
        Raw("INSERT INTO Records (IP, TIME, IN_TEMP) SELECT IP, TIME, 599 FROM Records WHERE "
            "IP = 'AA:BB' AND CAST(substr(TIME, 16, 1) AS INTEGER) = 0");
        Raw("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4319) "
            "INSERT INTO Records (IP, TIME, IN_TEMP) SELECT 'AA:BB', "
            "strftime('%Y-%m-%d %H:%M', '2025-03-01 00:00', '+' || i || ' minutes') || ':30', "
            "100 FROM n WHERE i % 97 = 0");
        Raw("INSERT INTO Records (IP, TIME, IN_TEMP) VALUES ('AA:BB', '2025-03-02 11:59zz', 1), "
            "('CC:DD', '2025-03-02 12:00', 2)");
    }
    std::vector<std::string> Serial(const TimeRange& range) {
        RecordsQuery query;
        std::vector<HistoryListRow> rows;
        EXPECT_TRUE(query.Open(path) && LoadHistoryRows(query, range, "AA:BB", {}, rows));
        return Texts(rows);
    }
    static std::vector<std::string> Texts(const std::vector<HistoryListRow>& rows) {
        std::vector<std::string> out;
        for (const HistoryListRow& row : rows) {
            std::string line;
            // The bar after each cell keeps 1 and 23 from reading like 12 and 3. Column 0 is the
            // row's number, so wrong numbering across parts also shows.
            for (int c = 0; c < kHistoryColumnCount; ++c)
                line.append(HistoryCellText(row, c).view()).append("|");
            out.push_back(std::move(line));
        }
        return out;
    }
};

TEST_F(ParallelLoadTest, PartsOnThreadsGiveTheRowsOrderAndNumbersOfTheOnePassLoad) {
    // In order: exactly the stored days, edges inside a day, four minutes around noon, far wider
    // than the data, and past the last row.
    const TimeRange ranges[] = {{"2025-03-01 00:00", "2025-03-03 23:59"},
                                {"2025-03-01 07:13", "2025-03-02 18:01"},
                                {"2025-03-02 11:59", "2025-03-02 12:02"},
                                {"2025-02-01 00:00", "2025-04-01 00:00"},
                                {"2025-03-05 00:00", "2025-03-06 00:00"}};
    for (const TimeRange& range : ranges)
        for (const std::size_t rowsPerPart :
             {std::size_t{1}, std::size_t{700}, std::size_t{1} << 30}) {
            SCOPED_TRACE(range.start + " " + range.end + " " + std::to_string(rowsPerPart));
            HistoryParallelLoad load;
            load.rowsPerPart = rowsPerPart;
            std::size_t counted = 0;
            load.counted = [&](std::size_t n) { counted = n; };
            std::vector<HistoryListRow> rows(3);  // left over from an earlier load
            std::string error;
            ASSERT_TRUE(LoadHistoryRows(path, range, "AA:BB", {}, rows, load, error)) << error;
            EXPECT_EQ(counted, rows.size());
            // Compared as a bool, so a mismatch does not print thousands of rows.
            EXPECT_TRUE(Texts(rows) == Serial(range));
        }
}

TEST_F(ParallelLoadTest, AFailingSelectFailsTheLoadWithTheEnginesReason) {
    // The database still opens, so it is the SELECT that fails, and SQLite's message names the
    // missing table.
    Raw("ALTER TABLE Records RENAME TO Gone");
    HistoryParallelLoad load;
    load.rowsPerPart = 1;
    std::vector<HistoryListRow> rows;
    std::string error;
    EXPECT_FALSE(LoadHistoryRows(path, {"2025", "2026"}, "AA:BB", {}, rows, load, error));
    EXPECT_NE(error.find("Records"), std::string::npos) << error;
}

}  // namespace
}  // namespace calvessa::testing
