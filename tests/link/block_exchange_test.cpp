/*
 * Runs the read sweep and the block writes over a socket pair whose far end is a fake console,
 * with a handler per test that decides how a request is answered. A test makes the call, then asks
 * the console through Finish for the frames it received, and compares those, the store and the
 * state of the gate. Sweep replies carry bytes that differ from block to block, so data stored
 * under the wrong index shows up. A call that got the gate must give it back even if it failed,
 * and one that was refused must leave it closed for its holder.
 */
#include "link/block_exchange.h"

#include <gtest/gtest.h>

#include <future>
#include <numeric>
#include <string>
#include <vector>

#include "fake_console.h"
#include "socket_link.h"

namespace calvessa {
namespace {

using testing::FakeConsole;
using testing::MakeReply;
using testing::SendRaw;
using testing::SocketLink;
using testing::SocketPair;
using testing::ToVector;

// Takes the item name out of its fixed-width header field. The request must reach at least to the
// end of that field, because subspan does not check.
std::string ItemOf(const std::vector<std::uint8_t>& request) {
    return DecodeText8(Bytes(request).subspan(kItemOffset, kItemWidth));
}

// The payload the console keeps for a block: distinct per block and per byte.
std::vector<std::uint8_t> ConsolePayload(std::size_t index) {
    std::vector<std::uint8_t> p(kBlockItems[index].size);
    // Block 0 starts at 1, block 1 at 17 and block 10 at 161. Blocks long enough to pass 255 go on
    // from 0, as the byte wraps.
    std::iota(p.begin(), p.end(), static_cast<std::uint8_t>(index * 16 + 1));
    return p;
}

// An unknown name gives kBlockCount, one past the last entry, so a handler may pass the result to
// ConsolePayload only for names from the table.
std::size_t IndexOf(const std::string& item) {
    for (std::size_t i = 0; i < kBlockCount; ++i)
        if (kBlockItems[i].name == item) return i;
    return kBlockCount;
}

TEST(ReadSweep, ReadsTheElevenBlocksInOrderAndStoresWhatArrived) {
    SocketPair pair;
    FakeConsole console(std::move(pair.theirs), [](int fd, const auto& request) {
        SendRaw(fd, MakeReply(ItemOf(request), ConsolePayload(IndexOf(ItemOf(request)))));
    });
    SocketLink link(pair.ours.Get());
    StationData data;
    const SweepReport report = ReadSweepReport(link, data);
    EXPECT_TRUE(report.ok());
    EXPECT_TRUE(report.failedBlocks.empty());
    for (std::size_t i = 0; i < kBlockCount; ++i)
        EXPECT_EQ(data.Block(i), ConsolePayload(i)) << kBlockItems[i].name;
    const auto requests = console.Finish();
    ASSERT_EQ(requests.size(), kBlockCount);
    // Comparing by position checks the order of the requests as well as their bytes.
    for (std::size_t i = 0; i < kBlockCount; ++i)
        EXPECT_EQ(ToVector(requests[i]), ToVector(BuildReadRequest(kBlockItems[i].name)));
    EXPECT_TRUE(link.Gate().IsOpen());
}

TEST(ReadSweep, OnlyTheBlocksThatArrivedIntactChange) {
    SocketPair pair;
    FakeConsole console(std::move(pair.theirs), [](int fd, const auto& request) {
        const std::string item = ItemOf(request);
        auto reply = MakeReply(item, ConsolePayload(IndexOf(item)));
        // Covers the block that is never answered. One silent item is enough, since it costs a
        // whole receive wait, while the nine damaged replies arrive at once.
        if (item == "ABOUT") return;  // silent: one wait
        // Adding one always changes the byte, even 255, which wraps to 0, so the checksum can no
        // longer match the payload.
        if (item != "NOWRECORD") ++reply[kChecksumOffset];
        SendRaw(fd, reply);
    });
    SocketLink link(pair.ours.Get());
    StationData data;
    const StationSnapshot before = data.Snapshot();
    const SweepReport report = ReadSweepReport(link, data);
    // Shows that the failure comes from the blocks themselves and not from the gate or the
    // connection.
    EXPECT_TRUE(report.gateOpened && report.connected);
    EXPECT_FALSE(report.ok()) << "a sweep with failed blocks reported as whole";
    std::vector<std::string_view> failed;
    for (const BlockItem& item : kBlockItems)
        if (item.name != "NOWRECORD") failed.push_back(item.name);
    EXPECT_EQ(report.failedBlocks, failed);
    for (std::size_t i = 0; i < kBlockCount; ++i) {
        const Bytes old = before.Block(i);
        // The live record takes the new bytes, and the other ten blocks must still hold what the
        // snapshot took before the sweep.
        const auto expected =
            i == kLiveIndex ? ConsolePayload(i) : std::vector<std::uint8_t>(old.begin(), old.end());
        EXPECT_EQ(data.Block(i), expected) << kBlockItems[i].name;
    }
    EXPECT_EQ(console.Finish().size(), kBlockCount) << "a failed block must not end the sweep";
}

TEST(ReadSweep, WithoutAConnectionResetsTheStoreAndSendsNothing) {
    SocketLink link(-1);
    StationData data, expected;
    // Both stores are filled alike first, so that the reset has something to clear and an
    // untouched store would not pass for a reset one.
    for (std::size_t i = 0; i < kBlockCount; ++i) {
        data.ApplyBlock(i, ConsolePayload(i));
        expected.ApplyBlock(i, ConsolePayload(i));
    }
    expected.ResetStationData();
    const SweepReport report = ReadSweepReport(link, data);
    EXPECT_TRUE(report.gateOpened);
    EXPECT_FALSE(report.ok()) << "a sweep without a connection reported as whole";
    EXPECT_EQ(data.Snapshot(), expected.Snapshot());
    // Checked against plain zeros because the comparison above relies on ResetStationData for both
    // of its sides.
    EXPECT_EQ(data.Block(kAboutIndex), std::vector<std::uint8_t>(kAboutSize, 0));
}

TEST(ReadSweep, AHeldGateMakesTheSweepWaitThenGiveUpWithoutTouchingTheConnection) {
    SocketPair pair;
    FakeConsole console(std::move(pair.theirs), [](int, const auto&) {});
    SocketLink link(pair.ours.Get());
    StationData data;
    const StationSnapshot before = data.Snapshot();
    // The test itself becomes the holder, and with a wait of zero it either gets the gate at once
    // or fails the next check.
    GateHold other(link.Gate(), std::chrono::milliseconds(0));
    ASSERT_TRUE(other);
    EXPECT_FALSE(ReadSweep(link, data));
    EXPECT_FALSE(link.Gate().IsOpen()) << "the refused sweep opened the holder's gate";
    // A refused sweep keeps the old data, unlike a sweep without a connection, which resets the
    // store.
    EXPECT_EQ(data.Snapshot(), before);
    EXPECT_TRUE(console.Finish().empty());
}

TEST(Writes, SetupPayloadIsTheFiveBlocksInSweepOrderBehindOneHeader) {
    SocketPair pair;
    std::promise<bool> gateClosedDuringWrite;
    // Declared before the console because the handler uses it: the console is destroyed first, so
    // no late request can meet a dead link.
    SocketLink link(pair.ours.Get());
    FakeConsole console(std::move(pair.theirs), [&](int fd, const auto& request) {
        // A promise can be set once only, so this handler relies on the write sending a single
        // request.
        gateClosedDuringWrite.set_value(!link.Gate().IsOpen());
        SendRaw(fd, MakeReply(ItemOf(request), {}));
    });
    std::array<std::uint8_t, kDateTimeSize> dateTime;
    std::array<std::uint8_t, kBacklightSize> backlight;
    std::array<std::uint8_t, kPositionSize> position;
    std::array<std::uint8_t, kUploadSize> upload;
    std::array<std::uint8_t, kSetupSize> setup;
    // Numbers the bytes straight through the five parts, so a part that is missing, swapped or
    // shifted breaks the run. The count wraps from 255 to 0 within the 343 bytes, and the expected
    // run built with iota does the same.
    std::uint8_t next = 1;
    for (MutableBytes part : {MutableBytes(dateTime), MutableBytes(backlight),
                              MutableBytes(position), MutableBytes(upload), MutableBytes(setup)})
        for (auto& b : part) b = next++;
    StationData data;
    const StationSnapshot before = data.Snapshot();

    EXPECT_TRUE(WriteSetup(link, dateTime, backlight, position, upload, setup));

    const auto requests = console.Finish();
    ASSERT_EQ(requests.size(), 1u);
    const auto& frame = requests[0];
    // The 40 header bytes plus 48 + 8 + 12 + 260 + 15 = 343 bytes of payload.
    ASSERT_EQ(frame.size(), 383u);
    const Bytes payload = Bytes(frame).subspan(40);
    EXPECT_EQ(ToVector(payload.first(48)), ToVector(dateTime));
    EXPECT_EQ(ToVector(payload.last(15)), ToVector(setup));
    // The length in the header counts the whole frame, while the checksum covers the payload
    // alone.
    EXPECT_EQ(*CommandFrame::Decode(frame),
              (CommandFrame{"HQ8100", "WRITE", "SETUP", 383, FrameChecksum(payload)}));
    std::vector<std::uint8_t> expected(343);
    std::iota(expected.begin(), expected.end(), std::uint8_t{1});
    EXPECT_EQ(ToVector(payload), expected);
    EXPECT_TRUE(gateClosedDuringWrite.get_future().get());
    EXPECT_TRUE(link.Gate().IsOpen());
    EXPECT_EQ(data.Snapshot(), before) << "a write must leave the store to the next sweep";
}

enum class Block { Alarm, Calibration, Factory, Setup };

struct WriteCase {
    const char* name;
    Block block;
    const char* item;
    // Counts the 40 header bytes too: the 132 of ALARM means 92 bytes of payload.
    std::size_t frameLength;
    bool takesWriteLock;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// Sends a block of the right size filled with one byte, so that the parameterized tests can treat
// the four writes alike.
bool RunWrite(SocketLink& link, Block block, std::uint8_t fill) {
    switch (block) {
        case Block::Alarm: {
            std::array<std::uint8_t, kAlarmSize> b;
            b.fill(fill);
            return WriteAlarm(link, b);
        }
        case Block::Calibration: {
            std::array<std::uint8_t, kCalibrationSize> b;
            b.fill(fill);
            return WriteCalibration(link, b);
        }
        case Block::Factory: {
            std::array<std::uint8_t, kFactorySize> b;
            b.fill(fill);
            return WriteFactory(link, b);
        }
        case Block::Setup: {
            // Uses the overload that takes the finished payload in one piece, where the test above
            // passes the five parts.
            std::array<std::uint8_t, kSetupWriteSize> b;
            b.fill(fill);
            return WriteSetup(link, b);
        }
    }
    return false;
}

class BlockWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(BlockWrite, SendsOneFrameInsideTheGateAndTheWriteLockWhereRequired) {
    const WriteCase& c = GetParam();
    SocketPair pair;
    SocketLink link(pair.ours.Get());
    std::promise<bool> lockHeld;
    FakeConsole console(std::move(pair.theirs), [&](int fd, const auto& request) {
        // Tried while the writer is waiting for its answer, so a failed attempt means the writer
        // holds the lock. A lock gained here is released at once to leave the link as it was.
        const bool free = link.WriteLock().try_lock();
        if (free) link.WriteLock().unlock();
        lockHeld.set_value(!free);
        SendRaw(fd, MakeReply(ItemOf(request), {}));
    });
    EXPECT_TRUE(RunWrite(link, c.block, 0x21));
    const auto requests = console.Finish();
    ASSERT_EQ(requests.size(), 1u);
    std::vector<std::uint8_t> payload(c.frameLength - 40, 0x21);
    EXPECT_EQ(requests[0], BuildWriteRequest(c.item, payload));
    EXPECT_EQ(lockHeld.get_future().get(), c.takesWriteLock);
    EXPECT_TRUE(link.Gate().IsOpen());
}

TEST_P(BlockWrite, FailsWithoutAConnectionAndWhenTheGateStaysClosed) {
    SocketLink none(-1);
    EXPECT_FALSE(RunWrite(none, GetParam().block, 0));
    EXPECT_TRUE(none.Gate().IsOpen());

    SocketPair pair;
    FakeConsole console(std::move(pair.theirs), [](int fd, const auto& request) {
        SendRaw(fd, MakeReply(ItemOf(request), {}));
    });
    SocketLink link(pair.ours.Get());
    // Never released, so the gate stays closed for the whole write. The console would answer, and
    // a write that ignored the gate would therefore succeed and be noticed.
    ASSERT_TRUE(link.Gate().Acquire(std::chrono::milliseconds(0)));
    EXPECT_FALSE(RunWrite(link, GetParam().block, 0));
    EXPECT_TRUE(console.Finish().empty()) << "a write without the gate reached the console";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockWrite,
    ::testing::Values(WriteCase{"Alarm", Block::Alarm, "ALARM", 132, true},
                      WriteCase{"Calibration", Block::Calibration, "CALIBRATION", 96, true},
                      WriteCase{"Factory", Block::Factory, "FACTORY", 47, true},
                      WriteCase{"Setup", Block::Setup, "SETUP", 383, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace calvessa
