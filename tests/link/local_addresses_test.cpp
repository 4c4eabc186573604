/*
 * Checks the list of local IPv4 addresses with their broadcast addresses, and the parser for
 * dotted text. Hand-made address and mask pairs go through BuildLocalAddressList, so the results
 * do not depend on the machine. One test reads the real interfaces instead and looks for the
 * loopback address. Addresses are held as 32-bit values in network byte order, and Ipv4Text turns
 * them back into text for comparison.
 */
#include "link/local_addresses.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

namespace calvessa {
namespace {

// inet_addr gives the value in network byte order, the same order the htonl call below produces.
std::uint32_t Ip(const char* text) { return inet_addr(text); }

struct AddressListCase {
    const char* name;
    std::vector<InterfaceAddress> pairs;
    std::vector<std::pair<std::string, std::string>> expected;  // text, broadcast text
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const AddressListCase& c, std::ostream* os) { *os << c.name; }

class AddressList : public ::testing::TestWithParam<AddressListCase> {};

TEST_P(AddressList, KeepsOrderSkipsUnsetAddressesAndComputesBroadcast) {
    const std::vector<LocalAddress> list = BuildLocalAddressList(GetParam().pairs);
    // Fatal on a mismatch, because the loop indexes the expected list with positions taken from
    // the actual one.
    ASSERT_EQ(list.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].text, GetParam().expected[i].first) << i;
        EXPECT_EQ(Ipv4Text(list[i].broadcast), GetParam().expected[i].second) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressList,
    ::testing::Values(
        AddressListCase{
            "TwoNetworks",
            {{Ip("192.168.1.20"), Ip("255.255.255.0")}, {Ip("10.0.0.5"), Ip("255.0.0.0")}},
            {{"192.168.1.20", "192.168.1.255"}, {"10.0.0.5", "10.255.255.255"}}},
        AddressListCase{"UnsetAddressLeftOut",
                        {{0, Ip("255.255.255.0")}, {Ip("127.0.0.1"), Ip("255.0.0.0")}},
                        {{"127.0.0.1", "127.255.255.255"}}},
        AddressListCase{"HostMaskIsItsOwnBroadcast",
                        {{Ip("172.16.5.4"), Ip("255.255.255.255")}},
                        {{"172.16.5.4", "172.16.5.4"}}},
        AddressListCase{"OddMask",
                        {{Ip("192.168.7.130"), Ip("255.255.255.192")}},
                        {{"192.168.7.130", "192.168.7.191"}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AddressList, StopsAtTwentyEntries) {
    std::vector<InterfaceAddress> pairs;
    for (int i = 1; i <= 25; ++i)
        pairs.push_back({htonl(0x0A000000u + static_cast<std::uint32_t>(i)), Ip("255.0.0.0")});
    const auto list = BuildLocalAddressList(pairs);
    ASSERT_EQ(list.size(), kMaxLocalAddresses);
    EXPECT_EQ(list.back().text, "10.0.0.20");
}

TEST(AddressList, TheMachineListsItsLoopbackWithTheLoopbackBroadcast) {
    const auto list = RefreshLocalAddresses();
    const int at = IndexOfAddress(list, "127.0.0.1");
    // Must be fatal: a result of -1 cast to std::size_t would index far past the list.
    ASSERT_GE(at, 0);
    EXPECT_EQ(Ipv4Text(list[static_cast<std::size_t>(at)].broadcast), "127.255.255.255");
    EXPECT_EQ(IndexOfAddress(list, "0.0.0.0"), -1);
}

struct ParseCase {
    const char* text;
    bool valid;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class AddressText : public ::testing::TestWithParam<ParseCase> {};

// Accepted text must also survive the round trip through Ipv4Text, so a parser that swapped bytes
// would fail here.
TEST_P(AddressText, ParsesOnlyFourDecimalBytes) {
    const auto parsed = ParseIpv4(GetParam().text);
    EXPECT_EQ(parsed.has_value(), GetParam().valid);
    if (parsed) {
        EXPECT_EQ(Ipv4Text(*parsed), GetParam().text);
    }
}

// inet_addr would take a short form such as 1.2.3, but here exactly four parts are required, with
// no sign, no trailing character and no four-digit part.
INSTANTIATE_TEST_SUITE_P(Cases, AddressText,
                         ::testing::Values(ParseCase{"127.0.0.2", true}, ParseCase{"0.0.0.0", true},
                                           ParseCase{"255.255.255.255", true},
                                           ParseCase{"256.1.1.1", false}, ParseCase{"1.2.3", false},
                                           ParseCase{"1.2.3.4.", false},
                                           ParseCase{"1.2.3.4 ", false}, ParseCase{"", false},
                                           ParseCase{"a.b.c.d", false}, ParseCase{"1..2.3", false},
                                           ParseCase{"-1.2.3.4", false},
                                           ParseCase{"0001.2.3.4", false}));

}  // namespace
}  // namespace calvessa
