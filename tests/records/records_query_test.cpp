// The typed read side: the rows and bounds each select takes, the typed results, and a
// clear that removes both tables' rows or neither.
#include <gtest/gtest.h>

#include "history/history_rows.h"
#include "records/records_fixture.h"
#include "records/records_query.h"

namespace calvessa::testing {
namespace {

// Adds a RecordsQuery that stays open on the same file as the base's db. Rows arrive through Raw,
// which uses a connection of its own per call, so query reads what another connection has
// committed.
class RecordsQueryTest : public RecordsDatabaseTest {
  protected:
    void SetUp() override {
        // The base must run first: it puts the copied database at path, and RecordsQuery::Open
        // does not create a missing file.
        RecordsDatabaseTest::SetUp();
        ASSERT_TRUE(query.Open(path)) << query.LastError();
    }
    // Stores one row with a single reading. The arguments are pasted into the SQL as they are, so
    // time and ip must hold no apostrophe.
    void Insert(const std::string& time, const std::string& column, std::int64_t value,
                const std::string& ip = "AA:BB") {
        Raw("INSERT INTO Records (IP, TIME, " + column + ") VALUES ('" + ip + "', '" + time +
            "', " + std::to_string(value) + ")");
    }
    // Hides the base's Times, which opens a new query per call, so that the fixture's own query is
    // tested. The callback always goes on, so any end but Done is a failed read; the extra
    // "<failed>" then breaks the comparison with the expected list.
    std::vector<std::string> Times(const TimeRange& range, std::string_view ip) {
        std::vector<std::string> out;
        const ReadEnd end = query.ForEachRecord(range, ip, [&](const StoredRow& row) {
            out.emplace_back(row.time);
            return true;
        });
        if (end != ReadEnd::Done) out.push_back("<failed>");
        return out;
    }
    RecordsQuery query;
};

// Rows go in out of time order, so the expected order must come from the select. Times compare as
// text: "2015-10-15 00:00" sorts after the end "2015-10-14 23:59" and drops out. The 12:00 row is
// inside the range but belongs to OTHER.
TEST_F(RecordsQueryTest, SelectTakesBothEndMinutesInTimeOrderAndNotTheNextDay) {
    Insert("2015-10-15 00:00", "IN_TEMP", 1);
    Insert("2015-10-14 23:59", "IN_TEMP", 2);
    Insert("2015-10-14 00:00", "IN_TEMP", 3);
    Insert("2015-10-14 12:00", "IN_TEMP", 4, "OTHER");
    const TimeRange day{"2015-10-14 00:00", "2015-10-14 23:59"};
    EXPECT_EQ(Times(day, "AA:BB"),
              (std::vector<std::string>{"2015-10-14 00:00", "2015-10-14 23:59"}));
    EXPECT_EQ(query.CountRecords(day, "AA:BB"), 2u);
    // An unknown id is a successful count of zero; a failed count would be an empty optional,
    // which does not equal 0.
    EXPECT_EQ(query.CountRecords(day, "NOBODY"), 0u);
}

TEST_F(RecordsQueryTest, EqualStartAndEndSelectTheRowsOfThatMinute) {
    Insert("2015-10-14 08:30", "IN_TEMP", 1);
    Insert("2015-10-14 08:30", "IN_TEMP", 2);
    Insert("2015-10-14 08:31", "IN_TEMP", 3);
    std::vector<std::int64_t> values;
    ASSERT_EQ(query.ForEachRecord({"2015-10-14 08:30", "2015-10-14 08:30"}, "AA:BB",
                                  [&](const StoredRow& r) {
                                      values.push_back(r[ReadingColumn::InTemp]);
                                      return true;
                                  }),
              ReadEnd::Done);
    EXPECT_EQ(values, (std::vector<std::int64_t>{1, 2}));  // insert order within the minute
}

TEST_F(RecordsQueryTest, ReadsEachColumnIntoItsOwnPlace) {
    // Every reading column gets a distinct value, so a column read from the wrong index
    // shows up.
    std::string columns, values;
    // Column i holds 100 + i: the first 100, the next 101, and so on.
    for (std::size_t i = 0; i < kReadingCount; ++i) {
        columns += ", " + std::string(ColumnName(static_cast<ReadingColumn>(i)));
        values += ", " + std::to_string(100 + i);
    }
    Raw("INSERT INTO Records (IP, TIME" + columns + ") VALUES ('AA:BB', '2020-01-01 00:00'" +
        values + ")");
    StoredRow seen;
    // A bare year works as a bound because texts are compared: "2020-01-01 00:00" sorts after its
    // own prefix "2020" and before "2021".
    ASSERT_EQ(query.ForEachRecord({"2020", "2021"}, "AA:BB",
                                  [&](const StoredRow& r) {
                                      seen = r;
                                      return true;
                                  }),
              ReadEnd::Done);
    for (std::size_t i = 0; i < kReadingCount; ++i)
        EXPECT_EQ(seen.values[i], static_cast<std::int64_t>(100 + i))
            << ColumnName(ReadingColumn(i));
}

TEST_F(RecordsQueryTest, LimitAndStopEndTheReadEarly) {
    for (int m = 0; m < 5; ++m) Insert("2020-01-01 00:0" + std::to_string(m), "IN_TEMP", m);
    int n = 0;
    // Five rows match, but the limit of 3 ends the read. That still counts as Done, since the
    // callback never asked to stop.
    EXPECT_EQ(query.ForEachRecord(
                  {"2020", "2021"}, "AA:BB", [&](const StoredRow&) { return ++n, true; }, 3),
              ReadEnd::Done);
    EXPECT_EQ(n, 3);
    n = 0;
    // The first row gives 1 < 2 and goes on; the second gives 2 < 2, which is false and stops the
    // read. The stopping row has been delivered, so n is 2.
    EXPECT_EQ(
        query.ForEachRecord({"2020", "2021"}, "AA:BB", [&](const StoredRow&) { return ++n < 2; }),
        ReadEnd::Stopped);
    EXPECT_EQ(n, 2);
}

TEST_F(RecordsQueryTest, DevicesListsIdsAndNamesWithApostrophes) {
    Raw("INSERT INTO Devices (IP, FILE_NAME, RECORD_COUNT, DEVNAME) VALUES ('AA:BB', 1, 2, "
        "'Kim''s garden')");
    const auto devices = query.Devices();
    ASSERT_TRUE(devices);
    ASSERT_EQ(devices->size(), 1u);
    EXPECT_EQ((*devices)[0].deviceId, "AA:BB");
    EXPECT_EQ((*devices)[0].name, "Kim's garden");
}

TEST_F(RecordsQueryTest, ClearRemovesTheRecordsOfThatConsoleOnlyAndKeepsItsNameAndProgress) {
    Insert("2020-01-01 00:01", "IN_TEMP", 1);
    Insert("2020-01-01 00:01", "IN_TEMP", 1, "OTHER");
    Raw("INSERT INTO Devices (IP, FILE_NAME, RECORD_COUNT, DEVNAME) VALUES ('AA:BB', 3, 77, 'a'), "
        "('OTHER', 1, 1, 'b')");
    ASSERT_TRUE(query.DeleteRecords("AA:BB"));
    EXPECT_EQ(query.CountRecords({"0", "9"}, "AA:BB"), 0u);
    EXPECT_EQ(query.CountRecords({"0", "9"}, "OTHER"), 1u);
    const auto devices = query.Devices();
    ASSERT_TRUE(devices);
    ASSERT_EQ(devices->size(), 2u);
    EXPECT_EQ((*devices)[0].name, "a");
    // The pair stays 3, 77 although no record is left, so it is not recounted from the table. It
    // is read through db, a different connection from the one that cleared.
    EXPECT_EQ(db.StoredProgress("AA:BB"), (DownloadProgress{3, 77}));
}

TEST_F(RecordsQueryTest, AFailedClearKeepsEveryRecord) {
    Insert("2020-01-01 00:01", "IN_TEMP", 1);
    Insert("2020-01-01 00:02", "IN_TEMP", 1);
    Raw("INSERT INTO Devices (IP, DEVNAME) VALUES ('AA:BB', 'a')");
    // The delete fails after the first row went: that one must come back.
    Raw("CREATE TRIGGER keep BEFORE DELETE ON Records WHEN OLD.TIME = '2020-01-01 00:02' "
        "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_FALSE(query.DeleteRecords("AA:BB"));
    EXPECT_NE(query.LastError().find("kept"), std::string::npos);
    EXPECT_EQ(query.CountRecords({"0", "9"}, "AA:BB"), 2u);
    EXPECT_EQ(query.Devices()->size(), 1u);
}

TEST_F(RecordsQueryTest, AMissingFileIsNotCreated) {
    RecordsQuery other;
    EXPECT_FALSE(other.Open(dir / "missing.db"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.db"));
    // After the failed open the object can still be asked; it answers with empty optionals, not
    // with a zero count or an empty list.
    EXPECT_FALSE(other.CountRecords({"0", "9"}, "AA:BB"));
    EXPECT_FALSE(other.Devices());
}

TEST_F(RecordsQueryTest, LoadConvertsTheRowsAndNumbersThemFromOne) {
    Insert("2020-01-01 00:01", "IN_TEMP", 215);
    Insert("2020-01-01 00:02", "IN_TEMP", -401);
    std::vector<HistoryListRow> rows(5);  // left over from an earlier load
    std::size_t lastProgress = 0;
    HistoryLoad load;
    load.progress = [&](std::size_t n) { lastProgress = n; };
    // The load replaces what rows held: five old entries give way to two.
    ASSERT_TRUE(LoadHistoryRows(query, {"2020", "2021"}, "AA:BB", {}, rows, load));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(lastProgress, 2u);
    EXPECT_EQ(HistoryCellText(rows[1], 0).view(), "2");
    // Temperatures are stored in tenths: 215 shows as 21.5, while -401 would be -40.1 and shows as
    // no reading.
    EXPECT_EQ(HistoryCellText(rows[0], 2).view(), "21.5");
    EXPECT_EQ(HistoryCellText(rows[1], 2).view(), "--.-");
}

struct ForeignValueCase {
    const char* stored;  // an SQL literal
    std::int64_t read;
    // The same literal goes into both columns, which scale differently: 45 is 4.5 as a temperature
    // in tenths and 45 as a whole-number humidity.
    const char* tempCell;
    const char* humidityCell;
};

// An SQLite integer column converts a text or real only when nothing is lost. 'abc', 215.7, the
// empty text and the blob therefore keep their own type and read as kNoStoredValue.
const ForeignValueCase kForeignValues[] = {
    {"215", 215, "21.5", "--"},
    {"NULL", kNoStoredValue, "--.-", "--"},
    {"'abc'", kNoStoredValue, "--.-", "--"},
    {"215.7", kNoStoredValue, "--.-", "--"},
    {"''", kNoStoredValue, "--.-", "--"},
    {"X'00'", kNoStoredValue, "--.-", "--"},
    {"'45'", 45, "4.5", "45"},  // the column's integer type makes this 45
    {"45.0", 45, "4.5", "45"},  // likewise
};

TEST_F(RecordsQueryTest, AStoredNullTextOrRealReadsAsNoReadingNotAsZeroOrATruncatedValue) {
    for (const ForeignValueCase& c : kForeignValues) {
        SCOPED_TRACE(c.stored);
        // Leaves one row per case, so the one-element comparison below also shows that the row is
        // delivered and not skipped.
        Raw("DELETE FROM Records");
        Raw(std::string("INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI) VALUES ('AA:BB', "
                        "'2020-01-01 00:00', ") +
            c.stored + ", " + c.stored + ")");
        std::vector<std::int64_t> read;
        ASSERT_EQ(query.ForEachRecord({"2020", "2021"}, "AA:BB",
                                      [&](const StoredRow& r) {
                                          read.push_back(r[ReadingColumn::InTemp]);
                                          return true;
                                      }),
                  ReadEnd::Done);
        EXPECT_EQ(read, std::vector<std::int64_t>{c.read});
        std::vector<HistoryListRow> rows;
        ASSERT_TRUE(LoadHistoryRows(query, {"2020", "2021"}, "AA:BB", {}, rows));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(HistoryCellText(rows[0], 2).view(), c.tempCell);
        EXPECT_EQ(HistoryCellText(rows[0], 3).view(), c.humidityCell);
    }
}

TEST_F(RecordsQueryTest, ACancelledLoadStopsAndSaysSo) {
    Raw("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
        "INSERT INTO Records (IP, TIME, IN_TEMP) SELECT 'AA:BB', '2020-01-01 00:00', i FROM n");
    std::atomic<bool> cancel{true};
    std::vector<HistoryListRow> rows;
    HistoryLoad load;
    load.cancel = &cancel;
    EXPECT_FALSE(LoadHistoryRows(query, {"2020", "2021"}, "AA:BB", {}, rows, load));
    // The flag is set before the load begins, but some rows may be in by the time it is looked at.
    // The test asks only that fewer than the 10000 inserted rows were taken.
    EXPECT_LT(rows.size(), 10000u);
}

}  // namespace
}  // namespace calvessa::testing
