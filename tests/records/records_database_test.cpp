/*
 * Exercises RecordsDatabase on real SQLite files: ids handled as data, the search for the newest
 * and the last stored row, console names and progress, transactions, and reads beside writes. Most
 * tests write through the fixture's db and check through db again or through a separate
 * RecordsQuery on the same path. Raw runs plain SQL where a test needs rows, triggers or foreign
 * writes that db would not make itself. The tests of failing opens use their own RecordsDatabase
 * in a temporary folder. Queries that return an optional give nullopt for failure, which the tests
 * keep apart from false, zero or empty text.
 */
#include "records/records_database.h"

#include <gtest/gtest.h>

#include "records/records_fixture.h"
#include "records/records_query.h"

namespace calvessa {
namespace {

using testing::RecordsDatabaseTest;
namespace fs = std::filesystem;

// Texts that break a statement built by pasting: each must arrive and come back as is.
class AwkwardDeviceId : public RecordsDatabaseTest,
                        public ::testing::WithParamInterface<const char*> {};

// Takes one awkward id through saving, inserting, reading, renaming and deleting, next to a second
// console whose rows must survive all of it.
TEST_P(AwkwardDeviceId, EveryOperationTreatsTheIdAsDataNotSql) {
    const std::string deviceId = GetParam();
    const std::string bystander = "00:11:22:33:44:55";
    ASSERT_TRUE(db.SaveDownloadProgress(bystander, {1, 1}, bystander));
    // The same minute as one of the awkward id's rows, so a delete that matched more than the id
    // would take this row too.
    const HistoryRecord other[] = {At(2020, 1, 1, 0, 0)};
    ASSERT_TRUE(db.InsertRecords(bystander, other));

    ASSERT_TRUE(db.SaveDownloadProgress(deviceId, {3, 2}, deviceId));
    const HistoryRecord rows[] = {At(2020, 1, 1, 0, 0), At(2020, 1, 1, 0, 5)};
    ASSERT_TRUE(db.InsertRecords(deviceId, rows));

    EXPECT_EQ(db.CountDevicesWithId(deviceId), 1u);
    EXPECT_EQ(db.DevicesWithId(deviceId), (std::vector<KnownDevice>{{deviceId, deviceId}}));
    EXPECT_EQ(db.StoredProgress(deviceId), (DownloadProgress{3, 2}));
    EXPECT_EQ(db.NewestRecordTime(deviceId), "2020-01-01 00:05");
    EXPECT_EQ(StoredCount(deviceId), 2);
    EXPECT_EQ(Times({"2020-01-01 00:00", "2020-01-01 23:59"}, deviceId),
              (std::vector<std::string>{"2020-01-01 00:00", "2020-01-01 00:05"}));
    // The name is a value in the statement as well, so it carries a quote of its own in addition
    // to the awkward text.
    const std::string name = std::string("Bob's ") + GetParam();
    ASSERT_TRUE(db.RenameDevice(deviceId, name));
    // Renaming changes the name only; the id remains the key by which the row is found.
    EXPECT_EQ(db.DevicesWithId(deviceId), (std::vector<KnownDevice>{{deviceId, name}}));

    EXPECT_TRUE(db.DeleteDevice(deviceId));
    EXPECT_EQ(StoredCount(deviceId), 0);
    EXPECT_EQ(db.CountDevicesWithId(deviceId), 0u);

    // The other console and both tables are untouched.
    EXPECT_EQ(StoredCount(bystander), 1);
    EXPECT_EQ(db.DevicesWithId(bystander), (std::vector<KnownDevice>{{bystander, bystander}}));
}

// Besides quotes and statement ends there are texts with a meaning elsewhere: "?1" is a parameter
// and "[IP]" a quoted column name in SQLite, "%s%d%n" is a printf format. The last texts with
// letters check that UTF-8 survives.
INSTANTIATE_TEST_SUITE_P(Texts, AwkwardDeviceId,
                         ::testing::Values("O'Brien", "it''s", "a\"b", "x'; DROP TABLE Records; --",
                                           "' OR '1'='1", "AA:BB;CC", "%s%d%n", "[IP]", "?1",
                                           "Wetterstation Müller", "測站 🌧", ""));

// The download compares the console's record with the row stored last: that is the
// latest insert, not the newest TIME (a clock set back writes older minutes), and not
// another console's row stored after it.
TEST_F(RecordsDatabaseTest, LastStoredRecordIsTheConsolesLatestInsertWhateverItsTime) {
    const HistoryRecord rows[] = {At(2020, 10, 25, 2, 50), At(2020, 10, 25, 2, 5)};
    // Compared with false rather than tested by EXPECT_FALSE, which would also accept the nullopt
    // of a failed query.
    EXPECT_EQ(db.HasRecords("a"), false);
    ASSERT_TRUE(db.InsertRecords("a", rows));
    const HistoryRecord other[] = {At(2021, 1, 1, 0, 0)};
    // The last row of the whole table now belongs to "b", so the search for "a" has to filter by
    // id before it takes the last one.
    ASSERT_TRUE(db.InsertRecords("b", other));
    EXPECT_EQ(db.HasRecords("a"), true);
    EXPECT_EQ(db.IsLastStoredRecord("a", rows[1]), true);
    EXPECT_EQ(db.IsLastStoredRecord("a", rows[0]), false);
    EXPECT_EQ(db.IsLastStoredRecord("b", other[0]), true);
    EXPECT_EQ(db.IsLastStoredRecord("a", other[0]), false);
    EXPECT_EQ(db.HasRecords("c"), false);
    EXPECT_EQ(db.IsLastStoredRecord("c", other[0]), false);
}

// The same minute twice (the hour repeated as daylight saving ends): the later insert is
// the last one, and a row stored after it makes it not the last.
TEST_F(RecordsDatabaseTest, LastStoredRecordOfARepeatedMinuteIsItsLaterInsert) {
    // Both records have the same time and differ only in inTemp, so comparing times alone could
    // not tell them apart.
    HistoryRecord first = At(2020, 10, 25, 2, 30), second = first;
    second.inTemp = 99;
    const HistoryRecord rows[] = {first, second};
    ASSERT_TRUE(db.InsertRecords("a", rows));
    EXPECT_EQ(db.IsLastStoredRecord("a", second), true);
    EXPECT_EQ(db.IsLastStoredRecord("a", first), false);
    const HistoryRecord later[] = {At(2020, 10, 25, 3, 0)};
    ASSERT_TRUE(db.InsertRecords("a", later));
    EXPECT_EQ(db.IsLastStoredRecord("a", second), false);
}

// Older versions stored unwritten memory as the year 60056: such a row neither counts as
// newest nor as one stored after the last real record.
TEST_F(RecordsDatabaseTest, ImpossibleTimesStoredBeforeCountNeitherAsNewestNorAsStoredLast) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 0, 0), At(2020, 1, 1, 0, 5)};
    ASSERT_TRUE(db.InsertRecords("a", rows));
    // As text '6...' sorts after '2...', so a plain maximum of TIME would return this row. The
    // 1601 row is the opposite case: too old, yet inserted later than the real ones.
    Raw("INSERT INTO Records (IP, TIME, IN_TEMP) VALUES ('a', '60056-05-28 05:36', 1)");
    Raw("INSERT INTO Records (IP, TIME, IN_TEMP) VALUES ('a', '1601-01-01 00:00', 1)");
    Raw("INSERT INTO Records (IP, TIME, IN_TEMP) VALUES ('a', '2020-01-01 00:07', 1)");
    // The limit is 00:06, which shuts out the well-formed 00:07 row and leaves 00:05 as the
    // newest.
    EXPECT_EQ(db.NewestRecordTime("a", {2020, 1, 1, 0, 6}), "2020-01-01 00:05");
    EXPECT_EQ(db.IsLastStoredRecord("a", rows[1], {2020, 1, 1, 0, 6}), true);
    // 00:07 is a possible time, so it has to go before the calls that pass no limit; the two
    // impossible rows stay in the table for them.
    Raw("DELETE FROM Records WHERE TIME = '2020-01-01 00:07'");
    EXPECT_EQ(db.NewestRecordTime("a"), "2020-01-01 00:05");
    EXPECT_EQ(db.IsLastStoredRecord("a", rows[1]), true);
    // Nor does a row later than the latest time the console's clock allows.
    EXPECT_EQ(db.NewestRecordTime("a", {2020, 1, 1, 0, 4}), "2020-01-01 00:00");
    // A console without rows gives empty text, not nullopt: the query worked and found nothing.
    EXPECT_EQ(db.NewestRecordTime("b"), "");
}

TEST_F(RecordsDatabaseTest, ShippedDatabaseHasBothTablesEmptyInWalMode) {
    EXPECT_EQ(db.CountDevices(), 0u);
    EXPECT_EQ(db.Devices(), std::vector<KnownDevice>{});
    EXPECT_EQ(StoredCount("any"), 0);
    EXPECT_EQ(db.NewestRecordTime("any"), "");
    // Bytes 18 and 19 of the header are 2 in WAL mode. Read them without opening the
    // shipped file: a connection would leave its log files in the program folder.
    const std::string header = testing::ReadFile(testing::kShippedDatabase).substr(0, 20);
    // Stops the test on a short file before bytes 18 and 19 are indexed.
    ASSERT_EQ(header.size(), 20u);
    // The signature is 16 bytes long, but the last is a zero byte that a comparison with a literal
    // would leave out, so 15 are compared.
    EXPECT_EQ(header.substr(0, 15), "SQLite format 3");
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(RecordsDatabaseTest, StoredTimeDropsSecondsAndRangeIncludesBothEnds) {
    // Inserted newest first, with one row a minute before the day begins, so that both the
    // ascending order and the lower bound are put to the test.
    const HistoryRecord rows[] = {At(2015, 10, 15, 0, 0), At(2015, 10, 14, 23, 59),
                                  At(2015, 10, 14, 1, 48), At(2015, 10, 14, 0, 0),
                                  At(2015, 10, 13, 23, 59)};
    ASSERT_TRUE(db.InsertRecords("id", rows));
    // The bounds have the stored form. Zero-padded text sorts in the same order as the times it
    // stands for.
    const TimeRange day{"2015-10-14 00:00", "2015-10-14 23:59"};
    EXPECT_EQ(Times(day, "id"), (std::vector<std::string>{"2015-10-14 00:00", "2015-10-14 01:48",
                                                          "2015-10-14 23:59"}));
    EXPECT_EQ(StoredCount("id", day), 3);
}

TEST_F(RecordsDatabaseTest, RepeatedHourWhenDaylightSavingEndsKeepsBothRowsInInsertOrder) {
    // The later insert has the lower reading, so rows of equal time sorted by their values would
    // come out as 90, 100 and fail.
    const HistoryRecord rows[] = {At(2025, 10, 26, 2, 30, 100), At(2025, 10, 26, 2, 30, 90)};
    ASSERT_TRUE(db.InsertRecords("id", rows));
    RecordsQuery query;
    ASSERT_TRUE(query.Open(path));
    std::vector<std::int64_t> inTemps;
    ASSERT_EQ(query.ForEachRecord({"2025-10-26 00:00", "2025-10-26 23:59"}, "id",
                                  [&](const StoredRow& row) {
                                      // Returning true asks for the next row; Done below then
                                      // confirms that the select ran to its end.
                                      inTemps.push_back(row[ReadingColumn::InTemp]);
                                      return true;
                                  }),
              ReadEnd::Done);
    EXPECT_EQ(inTemps, (std::vector<std::int64_t>{100, 90}));
}

TEST_F(RecordsDatabaseTest, FirstDownloadNamesTheConsoleByItsIdAndLaterOnesKeepTheUsersName) {
    // An unknown console has default progress, not nullopt, so a first download needs no special
    // case for it.
    EXPECT_EQ(db.StoredProgress("AA"), DownloadProgress{});
    ASSERT_TRUE(db.SaveDownloadProgress("AA", {7, 100}, "AA"));
    ASSERT_TRUE(db.RenameDevice("AA", "Garden"));
    // The id is passed as the name again, as in the first call, but a row that exists takes only
    // the new progress from it.
    ASSERT_TRUE(db.SaveDownloadProgress("AA", {8, 30}, "AA"));

    EXPECT_EQ(db.DevicesWithId("AA"), (std::vector<KnownDevice>{{"AA", "Garden"}}))
        << "one row per console";
    EXPECT_EQ(db.StoredProgress("AA"), (DownloadProgress{8, 30}));
    EXPECT_EQ(db.CountDevices(), 1u);
}

TEST_F(RecordsDatabaseTest, DeviceListGivesIdAndNameAndARowWithoutNameReadsEmpty) {
    ASSERT_TRUE(db.SaveDownloadProgress("A", {1, 0}, "A"));
    ASSERT_TRUE(db.SaveDownloadProgress("B", {1, 0}, "B"));
    ASSERT_TRUE(db.RenameDevice("B", "Roof"));
    // DEVNAME is left NULL here and must read as an empty name instead of failing the list.
    Raw("INSERT INTO Devices (IP) VALUES ('C')");
    EXPECT_EQ(db.Devices(), (std::vector<KnownDevice>{{"A", "A"}, {"B", "Roof"}, {"C", ""}}));
}

TEST_F(RecordsDatabaseTest, DeletingADeviceTakesItsRecordsAndRowTogetherOrNeither) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0)};
    ASSERT_TRUE(db.InsertRecords("id", rows));
    ASSERT_TRUE(db.SaveDownloadProgress("id", {1, 1}, "id"));

    // The row's delete fails after the records' delete ran: the records stay.
    Raw("CREATE TRIGGER refuse BEFORE DELETE ON Devices BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    // ABORT undoes only the statement that failed. The records deleted before it come back only
    // because DeleteDevice rolls back its own transaction.
    EXPECT_FALSE(db.DeleteDevice("id"));
    // The trigger's message must outlast the rollback, or the caller would not learn the real
    // reason.
    EXPECT_EQ(db.LastError(), "refused");
    EXPECT_EQ(StoredCount("id"), 1);
    EXPECT_EQ(db.StoredProgress("id"), (DownloadProgress{1, 1}));

    Raw("DROP TRIGGER refuse");
    EXPECT_TRUE(db.DeleteDevice("id"));
    EXPECT_EQ(StoredCount("id"), 0);
    EXPECT_EQ(db.DevicesWithId("id"), std::vector<KnownDevice>{});
}

TEST_F(RecordsDatabaseTest, CallersTransactionSpansTheOperationsAndRollbackKeepsEverything) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0)};
    ASSERT_TRUE(db.InsertRecords("id", rows));
    ASSERT_TRUE(db.SaveDownloadProgress("id", {1, 1}, "id"));

    ASSERT_TRUE(db.BeginTransaction());
    // SQLite refuses a BEGIN inside a transaction, so operations that group their own statements
    // have to join the caller's. Their success means done within it, not committed.
    EXPECT_TRUE(db.RenameDevice("id", "x"));  // nested inside the open transaction
    EXPECT_TRUE(db.DeleteDevice("id"));
    ASSERT_TRUE(db.RollbackTransaction());
    EXPECT_EQ(StoredCount("id"), 1);
    EXPECT_EQ(db.DevicesWithId("id"), (std::vector<KnownDevice>{{"id", "id"}}));
}

TEST_F(RecordsDatabaseTest, NextOpenDiscardsATransactionLeftOpen) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0)};
    ASSERT_TRUE(db.InsertRecords("id", rows));
    ASSERT_TRUE(db.BeginTransaction());
    ASSERT_TRUE(db.DeleteDevice("id"));
    // Opens the same object again without closing it first; the uncommitted delete must vanish
    // with the old connection.
    ASSERT_TRUE(db.Open(path));
    EXPECT_EQ(StoredCount("id"), 1);
    // One connection can hold only one transaction, so this would fail if the old one were still
    // open.
    EXPECT_TRUE(db.BeginTransaction()) << "a new transaction can start";
    EXPECT_TRUE(db.CommitTransaction());
}

TEST_F(RecordsDatabaseTest, ReaderReadsWhileTheDownloadCommits) {
    const HistoryRecord first[] = {At(2020, 1, 1, 1, 0), At(2020, 1, 1, 1, 5)};
    // A chunk stores its records and the progress reached in one call.
    ASSERT_TRUE(db.StoreDownloadChunk("id", first, {1, 2}));

    RecordsQuery reader;
    ASSERT_TRUE(reader.Open(path));
    int seen = 0;
    bool committed = false;
    // With a rollback journal this commit would wait for the reader's open select and
    // then fail.
    ASSERT_EQ(reader.ForEachRecord({"2020", "2021"}, "id",
                                   [&](const StoredRow&) {
                                       // Commits once, on the first row, while the reader's select
                                       // is still running.
                                       if (seen++ == 0) {
                                           const HistoryRecord more[] = {At(2020, 1, 1, 1, 10)};
                                           committed = db.StoreDownloadChunk("id", more, {1, 3});
                                       }
                                       return true;
                                   }),
              ReadEnd::Done);
    EXPECT_TRUE(committed) << db.LastError();
    EXPECT_EQ(seen, 2) << "the open select keeps the data committed before it started";
    // A new select starts from the latest commit and counts 2 + 1 = 3 rows.
    EXPECT_EQ(reader.CountRecords({"2020", "2021"}, "id"), 3u);
}

TEST_F(RecordsDatabaseTest, ReaderIsNotBlockedByAnOpenWriteTransaction) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0)};
    ASSERT_TRUE(db.InsertRecords("id", rows));
    ASSERT_TRUE(db.BeginTransaction());
    ASSERT_TRUE(db.DeleteDevice("id"));

    RecordsQuery reader;
    ASSERT_TRUE(reader.Open(path));
    // The bounds compare as text: "2020" is a prefix of every 2020 time and sorts before it, and
    // "2021" sorts after them all. The row still counts because its delete is not committed.
    EXPECT_EQ(reader.CountRecords({"2020", "2021"}, "id"), 1u);
    ASSERT_TRUE(db.CommitTransaction());
    // The same reader sees the delete now, so its first count left no old snapshot open.
    EXPECT_EQ(reader.CountRecords({"2020", "2021"}, "id"), 0u);
}

// The download reads its last stored row between writes: the read must not leave a
// snapshot behind that makes the next write fail once another connection has written.
TEST_F(RecordsDatabaseTest, WriteAfterAnotherConnectionWroteIsNotRefusedByAnEarlierRead) {
    ASSERT_TRUE(db.SaveDownloadProgress("id", {1, 0}, "id"));
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0)};
    ASSERT_TRUE(db.InsertRecords("id", rows));
    // In WAL mode a select that is not finished or reset keeps its snapshot. Once another
    // connection commits, as Raw does next, a write from that snapshot is refused as busy.
    ASSERT_EQ(db.IsLastStoredRecord("id", rows[0]), true);
    Raw("INSERT INTO Devices (IP, DEVNAME) VALUES ('other', 'other')");
    EXPECT_TRUE(db.RenameDevice("id", "Porch"));
    ASSERT_EQ(db.IsLastStoredRecord("id", rows[0]), true);
    Raw("DELETE FROM Devices WHERE IP = 'other'");
    // A chunk without records is valid and stores just the progress.
    EXPECT_TRUE(db.StoreDownloadChunk("id", {}, {2, 0}));
    // These two only need to succeed: they are further reads that could leave a snapshot open
    // before the next foreign write.
    ASSERT_TRUE(db.StoredProgress("id"));
    ASSERT_TRUE(db.NewestRecordTime("id"));
    Raw("INSERT INTO Devices (IP) VALUES ('third')");
    // The same rule within an explicit transaction, which must start from the state that holds
    // 'third'.
    ASSERT_TRUE(db.BeginTransaction());
    EXPECT_TRUE(db.DeleteDevice("third"));
    EXPECT_TRUE(db.CommitTransaction());
}

TEST(RecordsDatabaseOpen, MissingFileFailsWithTheEnginesReasonAndIsNeverCreated) {
    testing::TempDir dir;
    RecordsDatabase db;
    EXPECT_FALSE(db.Open(dir / "QW8100.db"));
    EXPECT_FALSE(fs::exists(dir / "QW8100.db"));
    // SQLite's own wording, so the engine's reason has to reach LastError.
    EXPECT_NE(db.LastError().find("unable to open"), std::string::npos) << db.LastError();

    // Every later operation fails, without touching the disk.
    EXPECT_EQ(db.CountDevices(), std::nullopt);
    EXPECT_EQ(db.Devices(), std::nullopt);
    EXPECT_EQ(db.HasRecords("c"), std::nullopt);
    EXPECT_EQ(db.IsLastStoredRecord("c", HistoryRecord{}), std::nullopt);
    // Even with nothing to insert the call fails: a closed database is reported before an empty
    // list counts as done.
    EXPECT_FALSE(db.InsertRecords("c", {}));
    EXPECT_FALSE(db.RenameDevice("c", "d"));
    EXPECT_FALSE(db.DeleteDevice("c"));
    EXPECT_EQ(db.StoredProgress("c"), std::nullopt);
    EXPECT_EQ(db.NewestRecordTime("c"), std::nullopt);
    const HistoryRecord rows[] = {HistoryRecord{}};
    EXPECT_FALSE(db.StoreDownloadChunk("c", rows, {1, 1}));
    // The later calls have replaced the message of the failed open with their own.
    EXPECT_EQ(db.LastError(), "no database is open");
    EXPECT_FALSE(fs::exists(dir / "QW8100.db"));
}

TEST(RecordsDatabaseOpen, FileThatIsNoDatabaseFailsAtOpen) {
    testing::TempDir dir;
    // The file exists and can be opened, but does not start with SQLite's signature. SQLite reads
    // a file only when first needed, so Open has to read from it to fail here and not at a later
    // query.
    testing::WriteFile(dir / "QW8100.db", std::string(4096, 'x'));
    RecordsDatabase db;
    EXPECT_FALSE(db.Open(dir / "QW8100.db"));
    EXPECT_NE(db.LastError().find("not a database"), std::string::npos) << db.LastError();
    // A failed Open leaves the object closed, although the engine could get at the file.
    EXPECT_FALSE(db.IsOpen());
}

}  // namespace
}  // namespace calvessa
