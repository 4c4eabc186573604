// The table of each console's last SETUP and CALIBRATION blocks.
#include <gtest/gtest.h>

#include "records/device_blocks_store.h"
#include "records/records_fixture.h"

namespace calvessa::testing {
namespace {

using DeviceBlocksTest = RecordsDatabaseTest;

// Keep makes the missing table itself: the load before it finds nothing, the one after it finds
// both blocks.
TEST_F(DeviceBlocksTest, AnOlderDatabaseGetsTheTableAndTheOtherTablesStayAsTheyAre) {
    EXPECT_FALSE(LoadDeviceBlocks(path, "AA:BB"));  // no table yet: nothing kept
    // The two blocks differ in length and content, so storing or loading them swapped would fail
    // the comparisons below.
    const std::vector<std::uint8_t> setup{1, 0x10, 1, 2, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0xFF};
    const std::vector<std::uint8_t> calibration(56, 0xAB);
    DeviceBlocksStore store;
    ASSERT_TRUE(store.Keep(path, "AA:BB", setup, calibration));
    const auto kept = LoadDeviceBlocks(path, "AA:BB");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->setup, setup);
    EXPECT_EQ(kept->calibration, calibration);
    EXPECT_FALSE(LoadDeviceBlocks(path, "OTHER"));
    EXPECT_EQ(StoredCount("AA:BB"), 0);  // Records untouched
}

TEST_F(DeviceBlocksTest, ChangedBlocksReplaceTheKeptOnesOfThatConsoleOnly) {
    DeviceBlocksStore store;
    ASSERT_TRUE(store.Keep(path, "AA:BB", std::vector<std::uint8_t>(15, 1),
                           std::vector<std::uint8_t>(56, 1)));
    ASSERT_TRUE(store.Keep(path, "CC:DD", std::vector<std::uint8_t>(15, 2),
                           std::vector<std::uint8_t>(56, 2)));
    // A second row for AA:BB, or an update that ignores the id, would show in the two loads below.
    ASSERT_TRUE(store.Keep(path, "AA:BB", std::vector<std::uint8_t>(15, 3),
                           std::vector<std::uint8_t>(56, 3)));
    EXPECT_EQ(LoadDeviceBlocks(path, "AA:BB")->setup, std::vector<std::uint8_t>(15, 3));
    EXPECT_EQ(LoadDeviceBlocks(path, "CC:DD")->setup, std::vector<std::uint8_t>(15, 2));
}

// Readings in the calibration block change every sweep; only the setting bytes count.
TEST_F(DeviceBlocksTest, OnlyAChangedSettingIsWrittenAlsoAfterARestart) {
    const std::vector<std::uint8_t> setup(15, 1);
    std::vector<std::uint8_t> calibration(56, 0);
    // Start and length within the calibration block: bytes 16 to 16 + 20 - 1 = 35 are settings.
    // Bytes 4 and 52, changed below, lie outside.
    const SettingBytes gains{16, 20};
    {
        DeviceBlocksStore store;
        // The count stays below 256, so byte 4 differs on every sweep. Only the first sweep may
        // write; the other 224 must be recognised as unchanged.
        for (int sweep = 0; sweep < 225; ++sweep) {
            calibration[4] = static_cast<std::uint8_t>(sweep);  // a reading
            calibration[52] = static_cast<std::uint8_t>(sweep * 7);
            ASSERT_TRUE(store.Keep(path, "AA:BB", setup, calibration, gains));
        }
        EXPECT_EQ(store.Writes(), 1u);
    }
    // A new store remembers nothing and has to compare with the row in the file. That row still
    // has 0 in byte 4 from the first sweep, and the 99 set below must not count as a change.
    DeviceBlocksStore restarted;
    calibration[4] = 99;
    ASSERT_TRUE(restarted.Keep(path, "AA:BB", setup, calibration, gains));
    EXPECT_EQ(restarted.Writes(), 0u) << "the file holds these settings already";
    // Both ends of each compared range: calibration bytes 16 and 35, setup bytes 0 and 14.
    const struct {
        std::size_t offset;
        bool setupByte;
    } changes[] = {{16, false}, {35, false}, {0, true}, {14, true}};
    std::size_t expected = 0;
    for (const auto& c : changes) {
        // Fresh copies each round, so exactly one bit differs from the settings kept last.
        std::vector<std::uint8_t> s = setup, k = calibration;
        (c.setupByte ? s : k)[c.offset] ^= 0x40;
        ASSERT_TRUE(restarted.Keep(path, "AA:BB", s, k, gains));
        EXPECT_EQ(restarted.Writes(), ++expected) << c.offset;
        // A write stores the whole calibration block, readings included, not just the setting
        // bytes.
        EXPECT_EQ(LoadDeviceBlocks(path, "AA:BB")->calibration, k);
        // Going back to the first settings is a change too. Each round therefore writes twice, and
        // the four rounds end at 8.
        ASSERT_TRUE(restarted.Keep(path, "AA:BB", setup, calibration, gains));
        ++expected;
    }
}

// The sweep after a restart compares with the copy read at the first one, not with the file
// again: a row deleted behind the store's back between them shows whether it read again.
TEST_F(DeviceBlocksTest, UnchangedSettingsAfterARestartAreReadFromTheFileOnce) {
    const std::vector<std::uint8_t> setup(15, 1), calibration(56, 2);
    {
        DeviceBlocksStore store;
        ASSERT_TRUE(store.Keep(path, "AA:BB", setup, calibration));
    }
    DeviceBlocksStore restarted;
    ASSERT_TRUE(restarted.Keep(path, "AA:BB", setup, calibration));
    Raw("DELETE FROM DeviceBlocks");
    // A store that looked in the file again would find no row and write one, failing both checks
    // below.
    for (int sweep = 0; sweep < 3; ++sweep)
        ASSERT_TRUE(restarted.Keep(path, "AA:BB", setup, calibration));
    EXPECT_EQ(restarted.Writes(), 0u);
    EXPECT_FALSE(LoadDeviceBlocks(path, "AA:BB")) << "the file was read again";
}

TEST_F(DeviceBlocksTest, AMissingDatabaseIsNotCreated) {
    DeviceBlocksStore store;
    // SQLite can create a file that it is asked to open, so the failed call alone is not enough:
    // the path is checked as well.
    EXPECT_FALSE(store.Keep(dir / "none.db", "AA:BB", {}, {}));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.db"));
}

}  // namespace
}  // namespace calvessa::testing
