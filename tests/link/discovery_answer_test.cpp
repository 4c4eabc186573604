/*
 * Checks how a discovery datagram of whatever length becomes a MAC and an IP text, and when such
 * an answer counts for the address it arrived from. Answer builds datagrams for the parsing tests;
 * the parameterised cases compare only two address texts.
 */
#include "link/discovery_answer.h"

#include <gtest/gtest.h>

#include <vector>

namespace calvessa {
namespace {

// Works on at least 80 bytes so that both fields can be written whole, then cuts to the asked
// size. The header and a tail beyond byte 80 stay 0xEE, so a parser straying out of the fields
// would return junk.
std::vector<std::uint8_t> Answer(std::string_view mac, std::string_view ip, std::size_t size = 80) {
    std::vector<std::uint8_t> d(std::max<std::size_t>(size, 80), 0xEE);
    std::fill(d.begin() + 40, d.begin() + 80, 0);
    EncodeText8(MutableBytes(d).subspan(kAnswerMacOffset, kAnswerMacWidth), mac);
    EncodeText8(MutableBytes(d).subspan(kAnswerIpOffset, kAnswerIpWidth), ip);
    d.resize(size);
    return d;
}

TEST(DiscoveryAnswer, TakesTheTextsAtTheirOffsetsIgnoringHeaderAndTail) {
    const auto d = Answer("00:0E:C6:AA:BB:CC", "127.0.0.2", 300);
    EXPECT_EQ(ParseDiscoveryAnswer(d), (DiscoveryAnswer{"00:0E:C6:AA:BB:CC", "127.0.0.2"}));
}

TEST(DiscoveryAnswer, ShortDatagramsReadAsZerosNeverBeyondTheirEnd) {
    const auto full = Answer("MAC-1", "127.0.0.2");
    // The MAC starts at byte 40 and the IP at 64. With 45 bytes all of "MAC-1" is there but no IP;
    // with 70 the IP is cut to "127.0.".
    for (std::size_t size : {0u, 1u, 39u, 40u, 45u, 64u, 70u}) {
        const std::vector<std::uint8_t> d(full.begin(), full.begin() + static_cast<long>(size));
        const DiscoveryAnswer a = ParseDiscoveryAnswer(d);
        EXPECT_EQ(a.mac, std::string("MAC-1").substr(0, size > 40 ? size - 40 : 0)) << size;
        EXPECT_EQ(a.ip, std::string("127.0.0.2").substr(0, size > 64 ? size - 64 : 0)) << size;
    }
}

TEST(DiscoveryAnswer, FieldsWithoutTerminatorEndAtTheirWidth) {
    std::vector<std::uint8_t> d(80, 'x');
    const DiscoveryAnswer a = ParseDiscoveryAnswer(d);
    EXPECT_EQ(a.mac, std::string(24, 'x'));
    EXPECT_EQ(a.ip, std::string(16, 'x'));
}

struct SourceCase {
    const char* stated;
    const char* source;
    bool taken;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.stated << "_from_" << c.source; }

class AnswerSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(AnswerSource, AnAnswerVouchesOnlyForTheAddressItCameFrom) {
    const DiscoveryAnswer a{"MAC", GetParam().stated};
    EXPECT_EQ(AnswerMatchesSource(a, GetParam().source), GetParam().taken);
}

// Equal meaning is not enough: the zero-padded spelling is refused. Nor is equal text when it is
// empty.
INSTANTIATE_TEST_SUITE_P(Cases, AnswerSource,
                         ::testing::Values(SourceCase{"127.0.0.2", "127.0.0.2", true},
                                           SourceCase{"127.0.0.3", "127.0.0.2", false},
                                           SourceCase{"127.000.0.2", "127.0.0.2", false},
                                           SourceCase{"", "127.0.0.2", false},
                                           SourceCase{"", "", false}));

}  // namespace
}  // namespace calvessa
