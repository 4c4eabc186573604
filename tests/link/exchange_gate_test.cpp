/*
 * Checks a gate that lets one exchange through at a time. Acquire waits up to a limit and reports
 * whether it got the gate, Release opens it again, and GateHold ties both to a scope.
 */
#include "link/exchange_gate.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace calvessa {
namespace {

using std::chrono::milliseconds;

TEST(ExchangeGate, StartsOpenAndAClosedGateTurnsTheNextExchangeAway) {
    ExchangeGate gate;
    EXPECT_TRUE(gate.IsOpen());
    ASSERT_TRUE(gate.Acquire(milliseconds(0)));
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_FALSE(gate.Acquire(milliseconds(50)));
    EXPECT_FALSE(gate.IsOpen()) << "a failed wait must not open the gate of the holder";
    gate.Release();
    EXPECT_TRUE(gate.Acquire(milliseconds(0)));
}

TEST(ExchangeGate, AWaitingExchangeGetsTheGateWhenTheHolderReleasesIt) {
    ExchangeGate gate;
    ASSERT_TRUE(gate.Acquire(milliseconds(0)));
    // Release may run before or after this thread begins to wait; it must get the gate in either
    // order.
    auto waiter = std::async(std::launch::async, [&] { return gate.Acquire(milliseconds(30000)); });
    gate.Release();
    EXPECT_TRUE(waiter.get());
    EXPECT_FALSE(gate.IsOpen());
}

TEST(ExchangeGate, OnlyOneOfManyWaitersPassesAtATime) {
    ExchangeGate gate;
    // Plain ints guarded by nothing but the gate: two holders at once could bring inside to 2,
    // which most would keep.
    int inside = 0, most = 0;
    {
        // The threads join when this scope ends, so most is read only after their last write.
        std::vector<std::jthread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < 200; ++i) {
                    GateHold hold(gate, milliseconds(30000));
                    ASSERT_TRUE(hold);
                    most = std::max(most, ++inside);
                    --inside;
                }
            });
    }
    EXPECT_EQ(most, 1);
    EXPECT_TRUE(gate.IsOpen());
}

TEST(GateHold, ReleasesOnlyAGateItObtained) {
    ExchangeGate gate;
    {
        GateHold first(gate, milliseconds(0));
        ASSERT_TRUE(first);
        {
            GateHold second(gate, milliseconds(20));
            EXPECT_FALSE(second);
        }
        EXPECT_FALSE(gate.IsOpen()) << "the refused hold opened the gate of the first";
    }
    EXPECT_TRUE(gate.IsOpen());
}

}  // namespace
}  // namespace calvessa
