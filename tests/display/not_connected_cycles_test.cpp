#include "display/not_connected_cycles.h"

#include <gtest/gtest.h>

#include <vector>

namespace calvessa {
namespace {

// Runs refresh cycles: each one a status update, then the end of the cycle's sleep.
std::vector<DevicePaneText> RunCycles(NotConnectedCycles& counter, const std::vector<bool>& links) {
    std::vector<DevicePaneText> shown;
    for (bool connected : links) {
        shown.push_back(counter.Update(connected));
        counter.CycleEnded();
    }
    return shown;
}

TEST(NotConnectedCycles, AsksToWaitForThirtyOneCyclesThenToCheckWifi) {
    NotConnectedCycles counter;
    const auto shown = RunCycles(counter, std::vector<bool>(33, false));
    for (std::size_t i = 0; i < 31; ++i)
        EXPECT_EQ(shown[i], DevicePaneText::kPleaseWait) << "cycle " << i + 1;
    EXPECT_EQ(shown[31], DevicePaneText::kCheckWifi);
    EXPECT_EQ(shown[32], DevicePaneText::kCheckWifi);
}

TEST(NotConnectedCycles, AConnectionRestartsTheMinuteOfPatience) {
    NotConnectedCycles counter;
    RunCycles(counter, std::vector<bool>(40, false));
    EXPECT_EQ(counter.Update(true), DevicePaneText::kDeviceName);
    EXPECT_EQ(counter.count(), 0);
    counter.CycleEnded();
    // Counted from the connected cycle: cycles 1..30 after it still wait.
    const auto shown = RunCycles(counter, std::vector<bool>(31, false));
    EXPECT_EQ(shown[29], DevicePaneText::kPleaseWait);
    EXPECT_EQ(shown[30], DevicePaneText::kCheckWifi);
}

}  // namespace
}  // namespace calvessa
