#include "records/records_database.h"

#include <gtest/gtest.h>

#include "records_fixture.h"

namespace calvessa {
namespace {

using testing::RecordsDatabaseTest;
namespace fs = std::filesystem;

// Texts that break a statement built by pasting: each must arrive and come back as is.
class AwkwardIp : public RecordsDatabaseTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AwkwardIp, EveryOperationTreatsTheIdAsDataNotSql) {
    const std::string ip = GetParam();
    const std::string bystander = "00:11:22:33:44:55";
    ASSERT_EQ(db.SaveDownloadProgress(bystander, 1, 1, bystander), 1);
    const HistoryRecord other[] = {At(2020, 1, 1, 0, 0)};
    ASSERT_EQ(db.InsertRecords(bystander, other), 1);

    ASSERT_EQ(db.SaveDownloadProgress(ip, 3, 2, ip), 1);
    const HistoryRecord rows[] = {At(2020, 1, 1, 0, 0), At(2020, 1, 1, 0, 5)};
    ASSERT_EQ(db.InsertRecords(ip, rows), 1);

    ASSERT_EQ(db.CountDevicesWithIp(ip), 0);
    EXPECT_EQ(db.Field<std::int32_t>("Countw").value, 1);
    ASSERT_EQ(db.SelectDevice(ip), 0);
    EXPECT_EQ(db.Field<std::string>("IP").value, ip);
    EXPECT_EQ(db.Field<std::string>("DEVNAME").value, ip);
    EXPECT_EQ(StoredCount(ip), 2);
    EXPECT_EQ(Times("2020-01-01 00:00", "2020-01-01 23:59", ip),
              (std::vector<std::string>{"2020-01-01 00:00", "2020-01-01 00:05"}));
    ASSERT_EQ(db.SelectMaxMin("IN_TEMP", "2019", "2021", -600, 800, ip), 0);
    EXPECT_EQ(db.Field<std::string>("Max1").value, "215");

    const std::string name = std::string("Bob's ") + GetParam();
    ASSERT_EQ(db.RenameDevice(ip, name), 1);
    ASSERT_EQ(db.SelectDevice(ip), 0);
    EXPECT_EQ(db.Field<std::string>("DEVNAME").value, name);

    EXPECT_EQ(db.DeleteDeviceRecords(ip), 0);
    EXPECT_EQ(db.DeleteDeviceRow(ip), 0);
    EXPECT_EQ(StoredCount(ip), 0);
    ASSERT_EQ(db.CountDevicesWithIp(ip), 0);
    EXPECT_EQ(db.Field<std::int32_t>("Countw").value, 0);

    // The other console and both tables are untouched.
    EXPECT_EQ(StoredCount(bystander), 1);
    ASSERT_EQ(db.SelectDevice(bystander), 0);
    EXPECT_EQ(db.Field<std::string>("DEVNAME").value, bystander);
    EXPECT_TRUE(notes.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, AwkwardIp,
                         ::testing::Values("O'Brien", "it''s", "a\"b", "x'; DROP TABLE Records; --",
                                           "' OR '1'='1", "AA:BB;CC", "%s%d%n", "[IP]", "?1",
                                           "Wetterstation Müller", "測站 🌧", ""));

TEST_F(RecordsDatabaseTest, ShippedDatabaseHasBothTablesEmptyInWalMode) {
    ASSERT_EQ(db.CountDevices(), 0);
    EXPECT_EQ(db.Field<std::uint32_t>("Countw").value, 0u);
    ASSERT_EQ(db.SelectAllDevices(), 0);
    EXPECT_TRUE(db.AtEnd());
    EXPECT_EQ(StoredCount("any"), 0);
    // Bytes 18 and 19 of the header are 2 in WAL mode. Read them without opening the
    // shipped file: a connection would leave its log files in the program folder.
    const std::string header = testing::ReadFile(testing::kShippedDatabase).substr(0, 20);
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header.substr(0, 15), "SQLite format 3");
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(RecordsDatabaseTest, StoredTimeDropsSecondsAndRangeIncludesBothEnds) {
    const HistoryRecord rows[] = {At(2015, 10, 15, 0, 0), At(2015, 10, 14, 23, 59),
                                  At(2015, 10, 14, 1, 48), At(2015, 10, 14, 0, 0),
                                  At(2015, 10, 13, 23, 59)};
    ASSERT_EQ(db.InsertRecords("id", rows), 1);
    EXPECT_EQ(
        Times("2015-10-14 00:00", "2015-10-14 23:59", "id"),
        (std::vector<std::string>{"2015-10-14 00:00", "2015-10-14 01:48", "2015-10-14 23:59"}));
    ASSERT_EQ(db.CountRecords("2015-10-14 00:00", "2015-10-14 23:59", "id"), 0);
    EXPECT_EQ(db.Field<std::uint32_t>("Count").value, 3u);
}

TEST_F(RecordsDatabaseTest, RepeatedHourWhenDaylightSavingEndsKeepsBothRowsInInsertOrder) {
    const HistoryRecord rows[] = {At(2025, 10, 26, 2, 30, 100), At(2025, 10, 26, 2, 30, 90)};
    ASSERT_EQ(db.InsertRecords("id", rows), 1);
    ASSERT_EQ(db.SelectRecords("2025-10-26 00:00", "2025-10-26 23:59", "id"), 0);
    EXPECT_EQ(db.Field<std::int16_t>("IN_TEMP").value, 100);
    db.MoveNext();
    EXPECT_EQ(db.Field<std::int16_t>("IN_TEMP").value, 90);
    db.MoveNext();
    EXPECT_TRUE(db.AtEnd());
}

TEST_F(RecordsDatabaseTest, FirstDownloadNamesTheConsoleByItsIdAndLaterOnesKeepTheUsersName) {
    EXPECT_EQ(db.LookUpDownloadProgress("AA").status, ProgressLookup::NoRow);
    ASSERT_EQ(db.SaveDownloadProgress("AA", 7, 100, "AA"), 1);
    ASSERT_EQ(db.RenameDevice("AA", "Garden"), 1);
    ASSERT_EQ(db.SaveDownloadProgress("AA", 8, 30, "AA"), 1);

    ASSERT_EQ(db.SelectDevice("AA"), 0);
    EXPECT_EQ(db.Field<std::uint16_t>("FILE_NAME").value, 8);
    EXPECT_EQ(db.Field<std::uint32_t>("RECORD_COUNT").value, 30u);
    EXPECT_EQ(db.Field<std::string>("DEVNAME").value, "Garden");
    db.MoveNext();
    EXPECT_TRUE(db.AtEnd()) << "one row per console";

    const ProgressLookupResult p = db.LookUpDownloadProgress("AA");
    EXPECT_EQ(p.status, ProgressLookup::Found);
    EXPECT_EQ(p.progress, (DownloadProgress{8, 30}));
    ASSERT_EQ(db.CountDevices(), 0);
    EXPECT_EQ(db.Field<std::uint32_t>("Countw").value, 1u);
}

TEST_F(RecordsDatabaseTest, DeviceListGivesIdAndName) {
    ASSERT_EQ(db.SaveDownloadProgress("A", 1, 0, "A"), 1);
    ASSERT_EQ(db.SaveDownloadProgress("B", 1, 0, "B"), 1);
    ASSERT_EQ(db.RenameDevice("B", "Roof"), 1);
    ASSERT_EQ(db.SelectAllDevices(), 0);
    std::vector<std::pair<std::string, std::string>> seen;
    for (; !db.AtEnd(); db.MoveNext())
        seen.emplace_back(db.Field<std::string>("IP").value,
                          db.Field<std::string>("DEVNAME").value);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"A", "A"}, {"B", "Roof"}}));
}

TEST_F(RecordsDatabaseTest, MaxMinExcludesStartTimeAndBoundsAndIsNullOverNoRow) {
    auto baro = [](std::uint8_t minute, std::int16_t value) {
        HistoryRecord r = At(2020, 5, 1, 12, minute);
        r.absBaro = value;
        return r;
    };
    // 0 and -1 (the console's 0xFFFF) are codes for no reading; 12:00 is the start itself.
    const HistoryRecord rows[] = {baro(0, 9000), baro(1, 0), baro(2, -1), baro(3, 10130),
                                  baro(4, 9990)};
    ASSERT_EQ(db.InsertRecords("id", rows), 1);
    ASSERT_EQ(
        db.SelectMaxMin("ABS_BARO", "2020-05-01 12:00", "2020-05-01 12:59", 3000, 11000, "id"), 0);
    EXPECT_EQ(db.Field<std::string>("MAX1").value, "10130");
    EXPECT_EQ(db.Field<std::string>("min1").value, "9990");

    ASSERT_EQ(
        db.SelectMaxMin("ABS_BARO", "2020-05-01 12:00", "2020-05-01 12:02", 3000, 11000, "id"), 0);
    EXPECT_TRUE(db.IsNull("Max1"));
    EXPECT_TRUE(db.Field<std::string>("Min1").isNull());
    EXPECT_TRUE(db.Field<std::int32_t>("Max1").isNull());
}

TEST_F(RecordsDatabaseTest, MaxMinOfNegativeTemperaturesReadsAsSignedText) {
    HistoryRecord cold = At(2020, 1, 1, 1, 0);
    cold.outTemp = -123;
    const HistoryRecord rows[] = {cold};
    ASSERT_EQ(db.InsertRecords("id", rows), 1);
    ASSERT_EQ(db.SelectMaxMin("out_temp", "2019", "2021", -600, 800, "id"), 0);
    EXPECT_EQ(db.Field<std::string>("Max1").value, "-123");
}

TEST_F(RecordsDatabaseTest, MaxMinRefusesAnyColumnButAReadingWithoutRunningSql) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0)};
    ASSERT_EQ(db.InsertRecords("id", rows), 1);
    for (const char* column : {"IN_TEMP) AS MAX1, 1 AS Min1 FROM Records; DELETE FROM Records; --",
                               "IP", "TIME", "rowid", "", "IN_TEMP "}) {
        notes.clear();
        EXPECT_EQ(db.SelectMaxMin(column, "2019", "2021", -600, 800, "id"), 1) << column;
        EXPECT_FALSE(db.HasResult());
        EXPECT_EQ(notes.texts().size(), 1u);
    }
    EXPECT_EQ(StoredCount("id"), 1);
}

TEST_F(RecordsDatabaseTest, ClearingRunsInOneTransactionAndRollbackKeepsEverything) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0)};
    ASSERT_EQ(db.InsertRecords("id", rows), 1);
    ASSERT_EQ(db.SaveDownloadProgress("id", 1, 1, "id"), 1);

    ASSERT_TRUE(db.BeginTransaction());
    EXPECT_EQ(db.DeleteDeviceRecords("id"), 0);
    EXPECT_EQ(db.RenameDevice("id", "x"), 1);  // nested inside the open transaction
    EXPECT_EQ(db.DeleteDeviceRow("id"), 0);
    ASSERT_TRUE(db.RollbackTransaction());
    EXPECT_EQ(StoredCount("id"), 1);
    ASSERT_EQ(db.SelectDevice("id"), 0);
    EXPECT_EQ(db.Field<std::string>("DEVNAME").value, "id");

    ASSERT_TRUE(db.BeginTransaction());
    EXPECT_EQ(db.DeleteDeviceRecords("id"), 0);
    EXPECT_EQ(db.DeleteDeviceRow("id"), 0);
    ASSERT_TRUE(db.CommitTransaction());
    EXPECT_EQ(StoredCount("id"), 0);
    EXPECT_EQ(db.LookUpDownloadProgress("id").status, ProgressLookup::NoRow);
}

TEST_F(RecordsDatabaseTest, NextOpenDiscardsATransactionLeftOpen) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0)};
    ASSERT_EQ(db.InsertRecords("id", rows), 1);
    ASSERT_TRUE(db.BeginTransaction());
    ASSERT_EQ(db.DeleteDeviceRecords("id"), 0);
    ASSERT_EQ(db.Open(path), 0);
    EXPECT_EQ(StoredCount("id"), 1);
    EXPECT_TRUE(db.BeginTransaction()) << "a new transaction can start";
    EXPECT_TRUE(db.CommitTransaction());
}

TEST_F(RecordsDatabaseTest, ReaderReadsWhileTheDownloadCommits) {
    const HistoryRecord first[] = {At(2020, 1, 1, 1, 0), At(2020, 1, 1, 1, 5)};
    ASSERT_TRUE(db.StoreDownloadedSlot("id", first, 1, 2));

    RecordsDatabase reader;
    ASSERT_EQ(reader.Open(path), 0);
    ASSERT_EQ(reader.SelectRecords("2020", "2021", "id"), 0);  // holds its snapshot open
    ASSERT_FALSE(reader.AtEnd());

    // With a rollback journal this commit would wait for the reader and then fail.
    const HistoryRecord more[] = {At(2020, 1, 1, 1, 10)};
    ASSERT_TRUE(db.StoreDownloadedSlot("id", more, 1, 3));

    int seen = 0;
    for (; !reader.AtEnd(); reader.MoveNext()) ++seen;
    EXPECT_EQ(seen, 2) << "the open result keeps the data committed before it started";
    ASSERT_EQ(reader.CountRecords("2020", "2021", "id"), 0);
    EXPECT_EQ(reader.Field<std::uint32_t>("count").value, 3u);
}

TEST_F(RecordsDatabaseTest, ReaderIsNotBlockedByAnOpenWriteTransaction) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0)};
    ASSERT_EQ(db.InsertRecords("id", rows), 1);
    ASSERT_TRUE(db.BeginTransaction());
    ASSERT_EQ(db.DeleteDeviceRecords("id"), 0);

    RecordsDatabase reader;
    ASSERT_EQ(reader.Open(path), 0);
    ASSERT_EQ(reader.CountRecords("2020", "2021", "id"), 0);
    EXPECT_EQ(reader.Field<std::uint32_t>("Count").value, 1u);
    ASSERT_TRUE(db.CommitTransaction());
    ASSERT_EQ(reader.CountRecords("2020", "2021", "id"), 0);
    EXPECT_EQ(reader.Field<std::uint32_t>("Count").value, 0u);
}

TEST_F(RecordsDatabaseTest, WriteAfterAnotherConnectionWroteIsNotRefusedByAStaleResult) {
    ASSERT_EQ(db.SaveDownloadProgress("id", 1, 0, "id"), 1);
    ASSERT_EQ(db.SelectAllDevices(), 0);  // left open, as a dialog may leave it
    Raw("INSERT INTO Devices (IP, DEVNAME) VALUES ('other', 'other')");
    EXPECT_EQ(db.RenameDevice("id", "Porch"), 1);
    ASSERT_EQ(db.SelectAllDevices(), 0);
    Raw("DELETE FROM Devices WHERE IP = 'other'");
    EXPECT_TRUE(db.StoreDownloadedSlot("id", {}, 2, 0));
    ASSERT_EQ(db.SelectAllDevices(), 0);
    Raw("INSERT INTO Devices (IP) VALUES ('third')");
    ASSERT_TRUE(db.BeginTransaction());
    EXPECT_EQ(db.DeleteDeviceRow("third"), 0);
    EXPECT_TRUE(db.CommitTransaction());
}

TEST(RecordsDatabaseOpen, MissingFileIsReportedOnceAndNeverCreated) {
    testing::TempDir dir;
    testing::RecordingNotifier notes;
    RecordsDatabase db(&notes);
    EXPECT_EQ(db.Open(dir / "QW8100.db"), RecordsDatabase::kFailed);
    EXPECT_FALSE(fs::exists(dir / "QW8100.db"));
    EXPECT_EQ(notes.texts().size(), 1u);

    EXPECT_EQ(db.CountDevices(), RecordsDatabase::kFailed);  // shows its own message
    EXPECT_EQ(notes.texts().size(), 2u);
    EXPECT_FALSE(db.HasResult());
    EXPECT_EQ(db.SelectAllDevices(), RecordsDatabase::kFailed);  // silently
    EXPECT_EQ(db.SelectRecords("a", "b", "c"), RecordsDatabase::kFailed);
    EXPECT_EQ(db.InsertRecords("c", {}), RecordsDatabase::kFailed);
    EXPECT_EQ(db.RenameDevice("c", "d"), 0);
    EXPECT_EQ(db.DeleteDeviceRow("c"), RecordsDatabase::kFailed);
    EXPECT_EQ(db.LookUpDownloadProgress("c").status, ProgressLookup::Failed);
    const HistoryRecord rows[] = {HistoryRecord{}};
    EXPECT_FALSE(db.StoreDownloadedSlot("c", rows, 1, 1));
    EXPECT_EQ(notes.texts().size(), 2u);
    EXPECT_TRUE(db.AtEnd());
}

TEST(RecordsDatabaseOpen, FileThatIsNoDatabaseFailsAtOpen) {
    testing::TempDir dir;
    testing::WriteFile(dir / "QW8100.db", std::string(4096, 'x'));
    testing::RecordingNotifier notes;
    RecordsDatabase db(&notes);
    EXPECT_EQ(db.Open(dir / "QW8100.db"), RecordsDatabase::kFailed);
    ASSERT_EQ(notes.texts().size(), 1u);
    EXPECT_NE(notes.texts()[0].find("not a database"), std::string::npos) << notes.texts()[0];
    EXPECT_FALSE(db.IsOpen());
}

}  // namespace
}  // namespace calvessa
