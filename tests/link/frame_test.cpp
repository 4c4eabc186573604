/*
 * Pins down the 40-byte frame header and the one-byte sum over the payload that follows it. One
 * request is compared with literal bytes, which fixes the offsets; others are read back through
 * CommandFrame::Decode, which alone would not notice a mistake shared by encoder and decoder. The
 * last cases check replies against their stored sum.
 */
#include "link/frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

namespace calvessa {
namespace {

TEST(FrameChecksum, WrapsAroundAt256AndIsZeroForNoBytes) {
    // The sum is 0x102, of which only the low byte 0x02 is kept.
    const std::array<std::uint8_t, 3> bytes{0x01, 0x02, 0xFF};
    EXPECT_EQ(FrameChecksum(bytes), 0x02);
    EXPECT_EQ(FrameChecksum({}), 0x00);
}

TEST(Frame, DateTimeReadRequestIsExactlyTheFortyBytesTheConsoleExpects) {
    // Tag and verb take 8 bytes each, the item 16, then the length with its low byte first: B8 01
    // is 440, although the request itself has 40 bytes. The checksum is byte 36.
    const std::array<std::uint8_t, 40> golden{'H',  'Q',  '8',  '1',  '0', '0', 0,   0,  //
                                              'R',  'E',  'A',  'D',  0,   0,   0,   0,  //
                                              'D',  'A',  'T',  'E',  'T', 'I', 'M', 'E',
                                              0,    0,    0,    0,    0,   0,   0,   0,  //
                                              0xB8, 0x01, 0x00, 0x00,                    //
                                              0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(BuildReadRequest("DATETIME"), golden);
}

TEST(Frame, FactoryWriteIsHeaderAndPayloadInOneFrameWithItsLength) {
    const std::array<std::uint8_t, kFactorySize> payload{0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0xF1};
    const std::vector<std::uint8_t> frame = BuildWriteRequest("FACTORY", payload);
    ASSERT_EQ(frame.size(), 47u);
    const auto header = CommandFrame::Decode(frame);
    ASSERT_TRUE(header);
    // The length is 40 + 7. The payload adds up to 0x241, so the checksum is 0x41.
    EXPECT_EQ(*header, (CommandFrame{"HQ8100", "WRITE", "FACTORY", 47, 0x41}));
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), frame.begin() + 40));
    // Reserved bytes and everything after each text's NUL stay zero.
    for (std::size_t i : {6u, 7u, 13u, 14u, 15u, 23u, 31u, 37u, 38u, 39u})
        EXPECT_EQ(frame[i], 0) << i;
}

TEST(Frame, SearchAndHistoryFileRequestsCarryTheirFixedLengths) {
    // The stated length depends on the request and is not simply the frame's size: 0 here, 40 for
    // the history file list, 440 for the block READ above.
    EXPECT_EQ(CommandFrame::Decode(BuildSearchRequest()),
              (CommandFrame{"HQ8100", "SEARCH", "", 0, 0}));
    EXPECT_EQ(CommandFrame::Decode(BuildHistoryFileRequest()),
              (CommandFrame{"HQ8100", "READ", "HISTORY_FILE", 40, 0}));
}

TEST(Frame, HistoryDataRequestPutsFileCountAndFirstRecordBehindTheHeader) {
    const auto frame = BuildHistoryDataRequest(0x0708, 1000, 0x00012345);
    // File id and count take two bytes each, the first record four, each low byte first: 1000 is
    // 0x03E8 and becomes E8 03.
    const std::array<std::uint8_t, 8> payload{0x08, 0x07, 0xE8, 0x03, 0x45, 0x23, 0x01, 0x00};
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), frame.begin() + 40));
    const std::uint8_t sum = FrameChecksum(payload);
    EXPECT_EQ(CommandFrame::Decode(frame),
              (CommandFrame{"HQ8100", "READ", "HISTORY_DATA", 48, sum}));
}

TEST(Frame, DecodeReadsTextsWithinTheirFieldsAndRefusesShortInput) {
    std::array<std::uint8_t, 40> raw{};
    std::fill(raw.begin(), raw.begin() + 32, 'A');  // no NUL in any text field
    // Decode returns the length as it stands, even one far beyond the 40 bytes given, so a caller
    // must bound it before using it as a size.
    StoreU32(raw, 32, 0xDEADBEEF);
    raw[36] = 0x7F;
    const auto f = CommandFrame::Decode(raw);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tag, "AAAAAAAA");
    EXPECT_EQ(f->verb, "AAAAAAAA");
    EXPECT_EQ(f->item, std::string(16, 'A'));
    EXPECT_EQ(f->length, 0xDEADBEEFu);
    EXPECT_EQ(f->checksum, 0x7F);
    EXPECT_FALSE(CommandFrame::Decode(Bytes(raw).first(39)));
}

TEST(Frame, EncodeCutsAnOverlongTextSoItsNulStillFits) {
    // The item has 19 letters for a 16-byte field at offset 16: 15 are kept and byte 31 holds the
    // NUL.
    const FrameHeader h = CommandFrame{"HQ8100", "READ", "ABCDEFGHIJKLMNOPQRS", 440, 0}.Encode();
    EXPECT_EQ(h[31], 0);
    EXPECT_EQ(CommandFrame::Decode(h)->item, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(LoadU32(h, 32), 440u);
}

// payloadLength is what the caller claims and may exceed what the reply holds; checksumOfPayload
// chooses between the right sum and one that is off by one.
struct ChecksumCase {
    const char* name;
    std::size_t replySize;
    std::size_t payloadLength;
    bool checksumOfPayload;
    bool expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ChecksumCase& c, std::ostream* os) { *os << c.name; }

class PayloadChecksum : public ::testing::TestWithParam<ChecksumCase> {};

TEST_P(PayloadChecksum, NeverReadsBeyondTheReply) {
    const ChecksumCase& c = GetParam();
    std::vector<std::uint8_t> reply(c.replySize);
    std::iota(reply.begin(), reply.end(), std::uint8_t{1});
    if (c.replySize >= 40) {
        // Sums only bytes that exist. For PayloadLongerThanReply that is 20 of the claimed 60, and
        // their sum is stored correctly, so the length alone must cause the refusal.
        const std::size_t n = std::min(c.payloadLength, c.replySize - 40);
        reply[36] = FrameChecksum(Bytes(reply).subspan(40, n));
        if (!c.checksumOfPayload) ++reply[36];
    }
    EXPECT_EQ(PayloadChecksumMatches(reply, c.payloadLength), c.expected);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PayloadChecksum,
    ::testing::Values(ChecksumCase{"HeaderOnlyEmptyPayload", 40, 0, true, true},
                      ChecksumCase{"WholePayload", 100, 60, true, true},
                      ChecksumCase{"WrongSum", 100, 60, false, false},
                      ChecksumCase{"PayloadLongerThanReply", 60, 60, true, false},
                      ChecksumCase{"NoHeader", 20, 0, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace calvessa
