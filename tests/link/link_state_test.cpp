#include "link/link_state.h"

#include <gtest/gtest.h>

#include <sys/eventfd.h>

#include <string>

namespace calvessa {
namespace {

constexpr const char* kLinked = "02:00:00:00:00:0A";

std::string Address(int n) {
    return "10." + std::to_string(n / 65536 % 256) + "." + std::to_string(n / 256 % 256) + "." +
           std::to_string(n % 256);
}

// Whether a connection from `peer` is taken as the linked console's.
bool Accepts(LinkState& state, const std::string& peer) {
    UniqueFd connection(::eventfd(0, EFD_CLOEXEC));
    return state.Accept(connection, peer).has_value();
}

struct ForgedCase {
    const char* name;
    const char* id;  // what the forged answer names, from the linked console's address
};
void PrintTo(const ForgedCase& c, std::ostream* os) { *os << c.name; }

class ForgedAnswer : public ::testing::TestWithParam<ForgedCase> {};

TEST_P(ForgedAnswer, FromTheLinkedConsolesAddressDoesNotMakeItsConnectionRefused) {
    LinkState state(kLinked);
    (void)state.TakeAnswer(kLinked, "192.168.1.20");
    (void)state.TakeAnswer(GetParam().id, "192.168.1.20");
    EXPECT_EQ(state.IpToMac().at("192.168.1.20"), kLinked);
    EXPECT_TRUE(Accepts(state, "192.168.1.20"));
}

INSTANTIATE_TEST_SUITE_P(Ids, ForgedAnswer,
                         ::testing::Values(ForgedCase{"AnotherId", "EVIL"},
                                           ForgedCase{"EmptyId", ""},
                                           ForgedCase{"IdInAnotherCase", "02:00:00:00:00:0a"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Consoles that are not linked keep the behaviour of old: a new id at an address takes it.
TEST(LinkStateAnswers, AnAddressOfAnUnlinkedConsoleGoesToTheIdThatAnswersFromItLast) {
    LinkState state(kLinked);
    (void)state.TakeAnswer("B", "192.168.1.30");
    (void)state.TakeAnswer("C", "192.168.1.30");
    EXPECT_EQ(state.IpToMac().at("192.168.1.30"), "C");
}

TEST(LinkStateAnswers, AFloodOfNewIdsKeepsTheListsBoundedTheLinkedConsoleAndItsAddress) {
    constexpr int kAnswers = 20'000;
    LinkState state(kLinked);
    (void)state.TakeAnswer(kLinked, "192.168.1.20");
    int evictions = 0, added = 0;
    for (int i = 0; i < kAnswers; ++i) {
        const LinkState::Answer a = state.TakeAnswer("forged-" + std::to_string(i), Address(i));
        evictions += a.evicted;
        added += a.added;
    }
    EXPECT_EQ(added, kAnswers);
    EXPECT_EQ(evictions, kAnswers - static_cast<int>(kMaxDiscoveredConsoles) + 1);
    EXPECT_EQ(state.MacToIp().size(), kMaxDiscoveredConsoles);
    EXPECT_EQ(state.IpToMac().size(), kMaxDiscoveredConsoles);
    EXPECT_EQ(state.Devices().size(), kMaxDiscoveredConsoles);
    EXPECT_EQ(state.MacToIp().at(kLinked), "192.168.1.20");
    EXPECT_TRUE(Accepts(state, "192.168.1.20"));
    // The newest are kept, and a real console that answers again is back in the list.
    EXPECT_TRUE(state.MacToIp().contains("forged-" + std::to_string(kAnswers - 1)));
    (void)state.TakeAnswer("B", "192.168.1.30");
    EXPECT_TRUE(state.MacToIp().contains("B"));
}

TEST(LinkStateAnswers, TheConsoleHeardFromLeastRecentlyMakesRoomNotOneHeardAgain) {
    LinkState state(kLinked);
    (void)state.TakeAnswer(kLinked, Address(0));
    for (int i = 1; i < static_cast<int>(kMaxDiscoveredConsoles); ++i)
        (void)state.TakeAnswer("c" + std::to_string(i), Address(i));
    (void)state.TakeAnswer("c1", Address(1));  // heard again
    const LinkState::Answer a = state.TakeAnswer("new", Address(1000));
    EXPECT_TRUE(a.evicted);
    EXPECT_TRUE(state.MacToIp().contains("c1"));
    EXPECT_FALSE(state.MacToIp().contains("c2"));
    EXPECT_TRUE(state.MacToIp().contains(kLinked));
}

}  // namespace
}  // namespace calvessa
