/*
 * Checks how the simulator's command line becomes one options entry per console, and that a
 * malformed or out-of-range argument makes the whole parse yield nothing. The tests share a helper
 * that discards the error text and the help flag, so they judge the returned options alone.
 */
#include "console_simulator/simulator_arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace calvessa::sim {
namespace {

std::optional<SimulatorOptions> Parse(std::vector<std::string_view> args) {
    std::string error;
    bool help = false;
    return ParseSimulatorArguments(args, error, help);
}

TEST(SimulatorArguments, ConsolesCountUpFromTheFirstAddressAndMac) {
    const auto o = Parse({"--address",
                          "127.0.0.2",
                          "--pc",
                          "127.0.0.1",
                          "--consoles",
                          "3",
                          "--mac",
                          "02:00:00:00:00:09",
                          "--history",
                          "500",
                          "--interval",
                          "0.5",
                          "--fault",
                          "bad-checksum:2",
                          "--fault",
                          "split:50",
                          "--fault",
                          "split-once:4",
                          "--first-file-id",
                          "700"});
    ASSERT_TRUE(o);
    ASSERT_EQ(o->consoles.size(), 3u);
    EXPECT_EQ(o->consoles[2].address, "127.0.0.4");
    // The last MAC byte counts in hexadecimal: 09 is followed by 0A, not 10.
    EXPECT_EQ(o->consoles[1].mac, "02:00:00:00:00:0A");
    EXPECT_EQ(o->consoles[2].historyRecords, 500u);
    EXPECT_EQ(o->consoles[0].recordInterval, std::chrono::milliseconds(500));
    EXPECT_EQ(Parse({})->consoles[0].historyRecords, kDefaultHistoryRecords);
    // Repeated --fault options add up; a later one does not replace those before it.
    EXPECT_EQ(o->consoles[0].faults.badChecksumPage, 2u);
    EXPECT_TRUE(o->consoles[0].faults.splitReplies);
    EXPECT_EQ(o->consoles[0].faults.splitPause, std::chrono::milliseconds(50));
    EXPECT_EQ(o->consoles[0].faults.splitRequest, 4u);
    // The first file id is not counted up per console: the third also starts at 700.
    EXPECT_EQ(o->consoles[2].firstFileId, 700);
}

TEST(SimulatorArguments, BadValuesAreRefusedNotGuessed) {
    // The near misses matter most here: "2x" starts with a valid number, "nan" is accepted by
    // common float parsers, 70000 is above the highest port, 65535, and --history comes without
    // its value.
    const std::vector<std::vector<std::string_view>> cases{
        {"--consoles", "0"},    {"--consoles", "2x"},  {"--interval", "-1"}, {"--interval", "nan"},
        {"--fault", "drop"},    {"--fault", "melt:3"}, {"--history"},        {"--frobnicate", "1"},
        {"--pc-port", "70000"}, {"--fault", "drop:0"}, {"--mac", ""},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0]);
        EXPECT_FALSE(Parse(args));
    }
}

}  // namespace
}  // namespace calvessa::sim
