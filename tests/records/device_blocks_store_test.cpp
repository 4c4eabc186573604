// The table of each console's last SETUP and CALIBRATION blocks.
#include <gtest/gtest.h>

#include "records/device_blocks_store.h"
#include "records/records_fixture.h"

namespace calvessa::testing {
namespace {

using DeviceBlocksTest = RecordsDatabaseTest;

TEST_F(DeviceBlocksTest, AnOlderDatabaseGetsTheTableAndTheOtherTablesStayAsTheyAre) {
    EXPECT_FALSE(LoadDeviceBlocks(path, "AA:BB"));  // no table yet: nothing kept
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
    ASSERT_TRUE(store.Keep(path, "AA:BB", std::vector<std::uint8_t>(15, 3),
                           std::vector<std::uint8_t>(56, 3)));
    EXPECT_EQ(LoadDeviceBlocks(path, "AA:BB")->setup, std::vector<std::uint8_t>(15, 3));
    EXPECT_EQ(LoadDeviceBlocks(path, "CC:DD")->setup, std::vector<std::uint8_t>(15, 2));
}

TEST_F(DeviceBlocksTest, AMissingDatabaseIsNotCreated) {
    DeviceBlocksStore store;
    EXPECT_FALSE(store.Keep(dir / "none.db", "AA:BB", {}, {}));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.db"));
}

}  // namespace
}  // namespace calvessa::testing
