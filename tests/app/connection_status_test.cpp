/*
 * Steps ConnectionStatus through refresh cycles and checks when Waiting turns into CheckWifi. Time
 * is counted in cycles, so the tests need no clock.
 */
#include "app/connection_status.h"

#include <gtest/gtest.h>

namespace calvessa {
namespace {

// Runs `cycles` refresh cycles in the given connection state and returns the status of
// the last one.
DeviceStatus RunCycles(ConnectionStatus& status, int cycles, bool connected) {
    DeviceStatus last = DeviceStatus::Waiting;
    for (int i = 0; i < cycles; ++i) {
        // The status is taken before the cycle is counted, so the first cycle is judged with the
        // counter at 0.
        last = status.Update(connected);
        status.CycleDone();
    }
    return last;
}

TEST(ConnectionStatus, WaitsThirtyOneCyclesBeforeAskingToCheckTheNetwork) {
    ConnectionStatus status;
    EXPECT_EQ(RunCycles(status, 31, false), DeviceStatus::Waiting);  // counters 0..30
    EXPECT_EQ(RunCycles(status, 1, false), DeviceStatus::CheckWifi);  // counter 31
    EXPECT_EQ(RunCycles(status, 100, false), DeviceStatus::CheckWifi);
}

TEST(ConnectionStatus, ConnectionRestartsTheWaitAfterTheNextDrop) {
    ConnectionStatus status;
    RunCycles(status, 40, false);
    EXPECT_EQ(RunCycles(status, 1, true), DeviceStatus::Connected);
    // The connected cycle already counts toward the new wait, so 30 more cycles still read
    // Waiting, against 31 from a fresh start, and the next one asks to check.
    EXPECT_EQ(RunCycles(status, 30, false), DeviceStatus::Waiting);
    EXPECT_EQ(RunCycles(status, 1, false), DeviceStatus::CheckWifi);
}

TEST(DeviceDisplayName, NameWhenKnownElseTheId) {
    const std::map<std::string, std::string> names{{"00:0E:C6:01:02:03", "Garden"}};
    EXPECT_EQ(DeviceDisplayName(names, "00:0E:C6:01:02:03"), "Garden");
    EXPECT_EQ(DeviceDisplayName(names, "00:0E:C6:0A:0B:0C"), "00:0E:C6:0A:0B:0C");
}

}  // namespace
}  // namespace calvessa
