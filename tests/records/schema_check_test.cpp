/*
 * Offers files that merely carry the database's name, and then a copy of the shipped database, to
 * RecordsDatabase and DeviceBlocksStore. A foreign file is made, read into memory, offered to both
 * classes and read again: both must refuse it and its bytes must not change. The shipped copy must
 * be accepted by both, so a check that refuses everything fails too.
 */
#include "records/schema_check.h"

#include <gtest/gtest.h>

#include "records/device_blocks_store.h"
#include "records/records_database.h"
#include "support/temp_dir.h"

namespace calvessa {
namespace {

using testing::ReadFile;
using testing::TempDir;

// Files under the database's name that are not ours; each is made by running its SQL
// (or holds the given bytes when there is none).
struct ForeignFile {
    const char* what;
    const char* sql;
    const char* bytes;
};

constexpr ForeignFile kForeignFiles[] = {
    {"another program's database", "CREATE TABLE Notes (text TEXT); INSERT INTO Notes VALUES ('x')",
     nullptr},
    {"only a Records table", "CREATE TABLE Records (IP TEXT)", nullptr},
    {"only a Devices table", "CREATE TABLE Devices (IP TEXT)", nullptr},
    {"a Devices view instead of a table",
     "CREATE TABLE Records (IP TEXT); CREATE VIEW Devices AS SELECT IP FROM Records", nullptr},
    {"an empty database", "PRAGMA user_version = 7", nullptr},
    {"not a database at all", nullptr, "hello, I am a text file\n"},
};

TEST(SchemaCheck, AFileWithoutTheRecordsAndDevicesTablesIsRefusedAndLeftByteForByte) {
    for (const ForeignFile& f : kForeignFiles) {
        TempDir d;
        const std::filesystem::path file = d / "QW8100.db";
        if (f.sql) {
            sql::Connection other;
            ASSERT_TRUE(other.Open(file, sql::OpenMode::CreateFile)) << f.what;
            ASSERT_TRUE(other.Execute(f.sql)) << f.what;
        } else {
            testing::WriteFile(file, f.bytes);
        }
        // Taken once the connection that made the file has gone out of scope, so that its closing
        // cannot alter the file between the two reads.
        const std::string before = ReadFile(file);

        RecordsDatabase db;
        EXPECT_FALSE(db.Open(file)) << f.what;
        if (f.sql) {
            // The text file's message is left open; for it only the refusal counts.
            EXPECT_EQ(db.LastError(), kNotARecordsDatabase) << f.what;
        }
        EXPECT_FALSE(db.IsOpen()) << f.what;
        DeviceBlocksStore blocks;
        const std::uint8_t setup[] = {1, 2}, calibration[] = {3};
        EXPECT_FALSE(blocks.Keep(file, "AA:BB", setup, calibration)) << f.what;

        EXPECT_EQ(ReadFile(file), before) << f.what;
        // A -wal file here would mean that write-ahead logging was begun on a file that is not
        // ours.
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << f.what;
    }
}

TEST(SchemaCheck, TheShippedDatabaseIsTakenAsOurs) {
    TempDir d;
    ASSERT_TRUE(std::filesystem::copy_file(
        std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.db", d / "QW8100.db"));
    RecordsDatabase db;
    EXPECT_TRUE(db.Open(d / "QW8100.db")) << db.LastError();
    DeviceBlocksStore blocks;
    const std::uint8_t setup[] = {1, 2}, calibration[] = {3};
    EXPECT_TRUE(blocks.Keep(d / "QW8100.db", "AA:BB", setup, calibration));
}

}  // namespace
}  // namespace calvessa
