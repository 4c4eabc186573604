/*
 * Exercises the request and reply functions of the transport over a socket pair. A FakeConsole
 * holds the far end, answers each request through the callback a test gives it, and hands back the
 * requests it saw when finished; tests of pure receiving write to the far end directly. Tables of
 * cases cover which replies count as success, and the remaining tests cover silence, a closed
 * peer, a missing connection and the idle counter.
 */
#include "link/transport.h"

#include <gtest/gtest.h>

#include <array>
#include <future>
#include <string>
#include <vector>

#include "fake_console.h"
#include "link/frame.h"

namespace calvessa {
namespace {

using testing::ChannelOf;
using testing::FakeConsole;
using testing::MakeReply;
using testing::SendRaw;
using testing::SocketPair;
using testing::ToVector;

std::vector<std::uint8_t> Filled(std::size_t n, std::uint8_t value) {
    return std::vector<std::uint8_t>(n, value);
}

// The two promises fix the order: the first read fails, then the tail is sent, then the second
// read begins. The tail therefore lies in the receive queue ahead of the BACKLIGHT reply, and
// ReadBlock must get rid of it to succeed.
TEST(ReadBlock, SplitReplyCostsOneBlockAndTheNextBlockReadsCleanly) {
    SocketPair pair;
    const auto dateTime = MakeReply("DATETIME", Filled(kDateTimeSize, 0x11));
    const auto backlight = MakeReply("BACKLIGHT", Filled(kBacklightSize, 0x22));
    std::promise<void> firstReadDone, tailSent;
    auto tailSentFuture = tailSent.get_future();
    auto firstReadDoneFuture = firstReadDone.get_future();
    int answered = 0;
    FakeConsole console(std::move(pair.theirs), [&](int fd, const auto&) {
        if (answered++ == 0) {
            // The reply is cut after 10 payload bytes; the rest comes after the read.
            SendRaw(fd, Bytes(dateTime).first(50));
            // Holds the tail back until the first read has given up; sent earlier, it would
            // complete the reply.
            firstReadDoneFuture.wait();
            SendRaw(fd, Bytes(dateTime).subspan(50));
            tailSent.set_value();
        } else {
            SendRaw(fd, backlight);
        }
    });
    const ConsoleChannel channel = ChannelOf(pair);

    std::array<std::uint8_t, kBlockReplyBufferSize> buffer{};
    EXPECT_FALSE(ReadBlock(channel, "DATETIME", kDateTimeSize, buffer));
    firstReadDone.set_value();
    tailSentFuture.wait();

    buffer.fill(0);
    ASSERT_TRUE(ReadBlock(channel, "BACKLIGHT", kBacklightSize, buffer));
    EXPECT_TRUE(std::equal(backlight.begin(), backlight.end(), buffer.begin()));
    const auto requests = console.Finish();
    // Two requests for two reads: the failed read was not repeated behind the caller's back.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(ToVector(Bytes(requests[1]).first(40)), ToVector(BuildReadRequest("BACKLIGHT")));
}

struct ReadCase {
    const char* name;
    std::vector<std::uint8_t> reply;
    bool expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Overwrites byte 36, the checksum in the header. The reply is taken by value, so the shared
// constant passed in keeps its own sum.
std::vector<std::uint8_t> WithChecksum(std::vector<std::uint8_t> reply, std::uint8_t sum) {
    reply[36] = sum;
    return reply;
}

// `n` must not exceed the size of `v`, or the range would run past its end.
std::vector<std::uint8_t> Prefix(const std::vector<std::uint8_t>& v, std::size_t n) {
    return {v.begin(), v.begin() + static_cast<long>(n)};
}

// 15 bytes, of which the last three are zero. The case cut at 52 bytes keeps the 40-byte header
// and 12 of them, losing just those zeros. Defined ahead of kSetupReply, which is built from it
// during static initialisation.
const std::vector<std::uint8_t> kSetupPayload{1, 0x10, 1, 2, 3, 4, 5, 0, 0, 0, 2, 3, 0, 0, 0};
// Its last bytes are zeros, so a reply cut there still sums right.
const std::vector<std::uint8_t> kSetupReply = MakeReply("SETUP", kSetupPayload);

class ReadBlockReply : public ::testing::TestWithParam<ReadCase> {};

// A reply with another tag, status and item is accepted as long as its sum is right, whereas a
// write checks all three. The 20-byte fragment ends before the checksum at byte 36, so there is
// nothing to confirm it.
TEST_P(ReadBlockReply, OnlyTheChecksumDecides) {
    SocketPair pair;
    FakeConsole console(std::move(pair.theirs),
                        [&](int fd, const auto&) { SendRaw(fd, GetParam().reply); });
    std::array<std::uint8_t, kBlockReplyBufferSize> buffer{};
    EXPECT_EQ(ReadBlock(ChannelOf(pair), "SETUP", kSetupSize, buffer), GetParam().expected);
    const auto requests = console.Finish();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ToVector(requests[0]), ToVector(BuildReadRequest("SETUP")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBlockReply,
    ::testing::Values(
        ReadCase{"Exact", kSetupReply, true},
        ReadCase{"OtherTagAndItem", MakeReply("ALARM", kSetupPayload, "XX0000", "BUSY"), true},
        ReadCase{"WrongChecksum", WithChecksum(kSetupReply, 0x00), false},
        ReadCase{"MissingTailOfZerosCountsAsZeros", Prefix(kSetupReply, 52), true},
        ReadCase{"FragmentWithoutHeader", Prefix(WithChecksum(kSetupReply, 0), 20), false},
        ReadCase{"ExtraBytesBeyondTheBlock",
                 [] {
                     auto r = kSetupReply;
                     // The sum was made for the 15 payload bytes alone, so these 30 must be left
                     // out of it for the reply to pass.
                     r.insert(r.end(), 30, 0x55);
                     return r;
                 }(),
                 true}),
    [](const auto& p) { return std::string(p.param.name); });

struct WriteCase {
    const char* name;
    std::string tag, status, item;
    bool expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteBlockReply : public ::testing::TestWithParam<WriteCase> {};

// The tag, the status and the item must each match in full: a different case or a mere beginning
// of the item is refused. The reply's payload plays no part in the cases.
TEST_P(WriteBlockReply, SucceedsOnlyOnSuccessForTheItemWritten) {
    const WriteCase& c = GetParam();
    SocketPair pair;
    FakeConsole console(std::move(pair.theirs), [&](int fd, const auto&) {
        SendRaw(fd, MakeReply(c.item, Filled(3, 0x01), c.tag, c.status));
    });
    const auto payload = Filled(kSetupWriteSize, 0x5A);
    EXPECT_EQ(WriteBlock(ChannelOf(pair), "SETUP", payload), c.expected);
    const auto requests = console.Finish();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ToVector(requests[0]), ToVector(BuildWriteRequest("SETUP", payload)));
}

// Each refused row differs from the confirmed one in a single field, so a failure points to the
// comparison that is at fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteBlockReply,
    ::testing::Values(WriteCase{"Confirmed", "QW8100", "SUCCESS", "SETUP", true},
                      WriteCase{"AnotherItem", "QW8100", "SUCCESS", "ALARM", false},
                      WriteCase{"AnotherStatus", "QW8100", "FAIL", "SETUP", false},
                      WriteCase{"LowerCaseStatus", "QW8100", "success", "SETUP", false},
                      WriteCase{"RequestTag", "HQ8100", "SUCCESS", "SETUP", false},
                      WriteCase{"ItemPrefix", "QW8100", "SUCCESS", "SETU", false}),
    [](const auto& p) { return std::string(p.param.name); });

// Nothing is answered, so each receive runs out its wait. The counter starts at 42 so that a wrong
// reset to zero would show: a request sent without an answer is no sign of life.
TEST(Transport, SilentConsoleFailsEveryProcedureAndLeavesIdleTicksAlone) {
    SocketPair pair;
    FakeConsole console(std::move(pair.theirs), [](int, const auto&) {});
    std::atomic<int> idle{42};
    const ConsoleChannel channel = ChannelOf(pair, &idle);
    std::array<std::uint8_t, kBlockReplyBufferSize> buffer{};
    EXPECT_EQ(ReceiveOnce(channel, buffer), -1);
    EXPECT_FALSE(ReadBlock(channel, "NOWRECORD", kLiveSize, buffer));
    EXPECT_FALSE(WriteBlock(channel, "FACTORY", Filled(kFactorySize, 0)));
    EXPECT_FALSE(ReceiveExact(channel, MutableBytes(buffer).first(kHistoryFileReplySize)));
    EXPECT_FALSE(ReceiveFramed(channel, buffer));
    EXPECT_EQ(idle.load(), 42);
}

TEST(Transport, ClosedConnectionFailsEveryProcedure) {
    SocketPair pair;
    // Closed before any call. ReceiveOnce then returns 0 for the orderly end, as against -1 for
    // silence.
    pair.theirs.Reset();
    const ConsoleChannel channel = ChannelOf(pair);
    std::array<std::uint8_t, kBlockReplyBufferSize> buffer{};
    EXPECT_EQ(ReceiveOnce(channel, buffer), 0);
    // Writing to a closed peer raises SIGPIPE by default, which would end the test program; the
    // failure has to come back as a result.
    EXPECT_FALSE(SendAll(channel, BuildReadRequest("ABOUT")));
    EXPECT_FALSE(ReadBlock(channel, "ABOUT", kAboutSize, buffer));
    EXPECT_FALSE(WriteBlock(channel, "ALARM", Filled(kAlarmSize, 0)));
    EXPECT_FALSE(ReceiveExact(channel, MutableBytes(buffer).first(kHistoryFileReplySize)));
    EXPECT_FALSE(ReceiveFramed(channel, buffer));
}

TEST(Transport, NoConnectionFailsAtOnce) {
    // The wait is a minute long, and poll() skips a negative descriptor and would sit it out. The
    // missing connection therefore has to be noticed before any waiting.
    const ConsoleChannel none{-1, std::chrono::milliseconds(60000), nullptr};
    std::array<std::uint8_t, kBlockReplyBufferSize> buffer{};
    EXPECT_EQ(ReceiveOnce(none, buffer), -1);
    EXPECT_FALSE(SendAll(none, BuildSearchRequest()));
    EXPECT_FALSE(ReadBlock(none, "ABOUT", kAboutSize, buffer));
    EXPECT_FALSE(WriteBlock(none, "ALARM", Filled(kAlarmSize, 0)));
}

// Counterpart of the silent console: one good reply takes the counter from 59 back to 0.
TEST(Transport, SuccessfulReceiveClearsIdleTicks) {
    SocketPair pair;
    const auto reply = MakeReply("NOWRECORD", Filled(kLiveSize, 0x03));
    FakeConsole console(std::move(pair.theirs), [&](int fd, const auto&) { SendRaw(fd, reply); });
    std::atomic<int> idle{59};
    std::array<std::uint8_t, kBlockReplyBufferSize> buffer{};
    EXPECT_TRUE(ReadBlock(ChannelOf(pair, &idle), "NOWRECORD", kLiveSize, buffer));
    EXPECT_EQ(idle.load(), 0);
}

TEST(ReceiveExact, CollectsAReplySentInPieces) {
    SocketPair pair;
    std::vector<std::uint8_t> reply = MakeReply("HISTORY_FILE", Filled(48, 0x07));
    // 40 header bytes and 48 payload bytes make 88, sent as 25, 25, 25 and 13. All are in the
    // socket before the read starts, so no second thread is needed.
    for (std::size_t at = 0; at < reply.size(); at += 25)
        SendRaw(pair.theirs.Get(),
                Bytes(reply).subspan(at, std::min<std::size_t>(25, reply.size() - at)));
    std::array<std::uint8_t, kHistoryFileReplySize> buffer{};
    ASSERT_TRUE(ReceiveExact(ChannelOf(pair), buffer));
    EXPECT_EQ(ToVector(buffer), ToVector(reply));
}

// The length and the payload are set apart from each other, so that a header can promise more or
// less than is sent.
struct FramedCase {
    const char* name;
    std::uint32_t length;  // written into the header
    std::size_t payload;   // bytes actually sent behind the header
    bool expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FramedCase& c, std::ostream* os) { *os << c.name; }

class ReceiveFramedReply : public ::testing::TestWithParam<FramedCase> {};

TEST_P(ReceiveFramedReply, FollowsTheLengthInTheHeaderWithinTheCapacity) {
    const FramedCase& c = GetParam();
    SocketPair pair;
    auto reply = MakeReply("HISTORY_DATA", Filled(c.payload, 0x09));
    // Replaces the true length after the reply has been built; the checksum stays that of the
    // payload sent.
    StoreU32(reply, kLengthOffset, c.length);
    // Sent in pieces, the first of which cut through the header; then the console
    // stays silent.
    std::jthread sender([fd = pair.theirs.Get(), &reply] {
        // The step advances `at` by the old piece before the piece grows. For the page of 60,040
        // bytes that gives 17 bytes, 14 pieces of 4096 and a last one of 2679.
        for (std::size_t at = 0, piece = 17; at < reply.size(); at += piece, piece = 4096)
            if (!SendRaw(fd, Bytes(reply).subspan(at, std::min(piece, reply.size() - at)))) return;
    });
    std::vector<std::uint8_t> buffer(kHistoryDataCapacity);
    const bool received = ReceiveFramed(ChannelOf(pair), buffer);
    // Has to come before the join. When the header's length is refused, the rest of the reply is
    // not read, and a sender waiting for room would keep the join waiting too.
    pair.ours.Reset();  // a sender still blocked on a full socket gives up
    sender.join();
    ASSERT_EQ(received, c.expected);
    if (c.expected) {
        // The payload is what remains of the stated length after the header, 60,000 bytes for the
        // full page and none for a length of 40.
        EXPECT_TRUE(PayloadChecksumMatches(buffer, c.length - kFrameHeaderSize));
    }
}

// A length of 39 must be refused before the header size is taken off, as the unsigned difference
// would wrap to a huge count. In the last row 160 bytes are promised and 100 sent, so the wait
// runs out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiveFramedReply,
    ::testing::Values(FramedCase{"NoRecordsPassesWithChecksumZero", 40, 0, true},
                      FramedCase{"OnePage", 40 + 1000 * 60, 1000 * 60, true},
                      FramedCase{"LengthBelowHeader", 39, 0, false},
                      FramedCase{"LengthZero", 0, 0, false},
                      FramedCase{"LengthAboveCapacity", 61001, 60000, false},
                      FramedCase{"LengthHuge", 0xFFFFFFFF, 120, false},
                      FramedCase{"ReplyShorterThanItsLength", 40 + 120, 60, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Pins down what the case without records above builds on: a bare header whose checksum byte is 0.
TEST(ReceiveFramed, EmptyHistoryReplyHasChecksumZero) {
    const auto reply = MakeReply("HISTORY_DATA", {});
    EXPECT_EQ(reply.size(), 40u);
    EXPECT_EQ(reply[36], 0);
}

TEST(ReceiveFramed, ConsoleClosingMidReplyFails) {
    SocketPair pair;
    const auto reply = MakeReply("HISTORY_DATA", Filled(600, 0x01));
    // 300 of 640 bytes are sent before the close. They can still be received, and the end of the
    // stream comes after them, with 340 bytes missing.
    SendRaw(pair.theirs.Get(), Bytes(reply).first(300));
    pair.theirs.Reset();
    std::vector<std::uint8_t> buffer(kHistoryDataCapacity);
    EXPECT_FALSE(ReceiveFramed(ChannelOf(pair), buffer));
}

}  // namespace
}  // namespace calvessa
