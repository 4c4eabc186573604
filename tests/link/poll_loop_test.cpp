#include "link/poll_loop.h"

#include <gtest/gtest.h>

namespace calvessa {
namespace {

// The poll thread sleeps from one due tick to the next in one wait; a wrong count would
// move the sweeps and the download off the console's schedule.
TEST(PollSchedule, SleepsExactlyToTheNextSweepOrDownloadTick) {
    const struct {
        int counter;
        int ticks;
    } cases[] = {
        {12, 4},  {13, 3}, {15, 1},  {16, 0}, {17, 15}, {31, 1}, {32, 0},
        {33, 15}, {48, 0}, {49, 12}, {60, 1}, {61, 0},  {1, 15}, {0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TicksUntilDue(c.counter), c.ticks) << c.counter;
}

TEST(PollSchedule, SweepTicksAreZeroAndTheMultiplesOfSixteenFromSixteen) {
    for (int counter = 0; counter <= 61; ++counter) {
        const bool sweep = counter == 0 || counter == 16 || counter == 32 || counter == 48;
        EXPECT_EQ(IsSweepTick(counter), sweep) << counter;
        EXPECT_EQ(IsDueTick(counter), sweep || counter == 61) << counter;
    }
}

}  // namespace
}  // namespace calvessa
