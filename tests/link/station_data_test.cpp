/*
 * Checks the store that holds the console's data blocks: its no-data state, the units read from
 * the setup block, which writes it accepts, and reads during writes. The reset tests build the
 * expected bytes of each block independently, from a table plus two host names, and compare them
 * with the store byte by byte. Blocks are first filled with a known value, so bytes that the reset
 * must leave alone can be told from those it writes.
 */
#include "link/station_data.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace calvessa {
namespace {

// How a range is filled: one repeated byte, the four-byte no-reading pattern over and over, or
// zeros.
enum class Kind { Byte, NoReadingFloat, ZeroFloat };

// One inclusive byte range of a block and what a reset leaves there. Offsets in no row must keep
// their old value, apart from the two host names, which ExpectedAfterReset adds. A NoReadingFloat
// range must start on a float and span a multiple of four bytes.
struct ResetExpect {
    std::size_t block;
    std::size_t first, last;  // inclusive
    Kind kind;
    std::uint8_t value = 0;
};

// What a reader must see while no console is connected.
const ResetExpect kResetTable[] = {
    {kDateTimeIndex, 0, 6, Kind::Byte, 0xFF},
    {kDateTimeIndex, 7, 7, Kind::Byte, 0x00},
    {kDateTimeIndex, 10, 11, Kind::Byte, 0x00},
    {kDateTimeIndex, 12, 15, Kind::ZeroFloat},
    {kBacklightIndex, 0, 0, Kind::Byte, 0x00},
    {kBacklightIndex, 1, 4, Kind::Byte, 0xFF},
    {kBacklightIndex, 5, 7, Kind::Byte, 0x00},
    {kPositionIndex, 0, 7, Kind::ZeroFloat},
    {kPositionIndex, 8, 9, Kind::Byte, 0x00},
    {kUploadIndex, 0, 0, Kind::Byte, 0x00},
    {kUploadIndex, 1, 1, Kind::Byte, 0x01},
    {kUploadIndex, 66, 97, Kind::Byte, 0x00},
    {kUploadIndex, 130, 161, Kind::Byte, 0x00},
    {kUploadIndex, 194, 225, Kind::Byte, 0x00},
    {kUploadIndex, 258, 258, Kind::Byte, 80},
    {kUploadIndex, 259, 259, Kind::Byte, 0},
    {kSetupIndex, 0, 0, Kind::Byte, 0x01},
    {kSetupIndex, 1, 1, Kind::Byte, 0x10},
    {kSetupIndex, 2, 9, Kind::Byte, 0x00},
    {kSetupIndex, 10, 10, Kind::Byte, 0x02},
    {kSetupIndex, 11, 11, Kind::Byte, 0x03},
    {kSetupIndex, 12, 13, Kind::Byte, 0x00},
    {kSetupIndex, 14, 14, Kind::Byte, 0x01},
    {kAlarmIndex, 21, 26, Kind::Byte, 0xFF},
    {kAlarmIndex, 28, 91, Kind::NoReadingFloat},
    {kCalibrationIndex, 0, 3, Kind::Byte, 0xFF},
    {kCalibrationIndex, 4, 55, Kind::NoReadingFloat},
    {kFactoryIndex, 6, 6, Kind::Byte, 0x00},
    {kExtremesIndex, 0, 138, Kind::Byte, 0xFF},
    {kExtremesIndex, 140, 219, Kind::NoReadingFloat},
    {kExtremesIndex, 220, 222, Kind::Byte, 0xFF},
    {kLiveIndex, 0, 3, Kind::Byte, 0xFF},
    {kLiveIndex, 4, 35, Kind::NoReadingFloat},
    {kLiveIndex, 40, 59, Kind::NoReadingFloat},
    {kLiveIndex, 60, 61, Kind::Byte, 0xFF},
    {kAboutIndex, 0, 119, Kind::Byte, 0x00},
};

// Zero-padded to the full width, so copying the field also replaces old bytes behind the text. The
// text must fit in width, as the copy has no bounds check.
std::vector<std::uint8_t> Text8Field(const std::string& text, std::size_t width) {
    std::vector<std::uint8_t> f(width, 0);
    std::copy(text.begin(), text.end(), f.begin());
    return f;
}

// Puts each ASCII character in the low byte of a little-endian 16-bit unit and leaves the high
// byte zero. The text may take at most width / 2 characters.
std::vector<std::uint8_t> Text16Field(const std::string& ascii, std::size_t width) {
    std::vector<std::uint8_t> f(width, 0);
    for (std::size_t i = 0; i < ascii.size(); ++i) f[2 * i] = static_cast<std::uint8_t>(ascii[i]);
    return f;
}

// The whole store as it must be after a reset over blocks that all held `before`.
std::array<std::vector<std::uint8_t>, kBlockCount> ExpectedAfterReset(std::uint8_t before,
                                                                      const StationDefaults& d) {
    std::array<std::vector<std::uint8_t>, kBlockCount> blocks;
    for (std::size_t i = 0; i < kBlockCount; ++i) blocks[i].assign(kBlockItems[i].size, before);
    // Little-endian bytes of the float 0x4F800000, which is 2 to the power 32, or 4294967296.
    const std::uint8_t noReading[4] = {0x00, 0x00, 0x80, 0x4F};
    // The pattern restarts at each range's first byte: in the range 140 to 219, offset 142 takes
    // noReading[2], which is 0x80. Bytes 36 to 39 of the live block are in no row and so keep
    // `before`.
    for (const ResetExpect& e : kResetTable)
        for (std::size_t at = e.first; at <= e.last; ++at)
            blocks[e.block][at] = e.kind == Kind::Byte             ? e.value
                                  : e.kind == Kind::NoReadingFloat ? noReading[(at - e.first) % 4]
                                                                   : 0;
    // The time server fills bytes 16 to 47 of its block, and the upload server below fills bytes 2
    // to 65 of another. The table leaves both areas out because their content depends on the
    // defaults.
    const auto time = Text8Field(d.timeServer, 32);
    std::copy(time.begin(), time.end(), blocks[kDateTimeIndex].begin() + 16);
    const auto site = Text16Field(d.uploadServer, 64);
    std::copy(site.begin(), site.end(), blocks[kUploadIndex].begin() + 2);
    return blocks;
}

// Reports each differing byte with its block name and offset. A size mismatch ends the helper
// early, since the inner loop would otherwise index past the expected block.
void ExpectStore(const StationData& data,
                 const std::array<std::vector<std::uint8_t>, kBlockCount>& expected) {
    for (std::size_t i = 0; i < kBlockCount; ++i) {
        const std::vector<std::uint8_t> got = data.Block(i);
        ASSERT_EQ(got.size(), expected[i].size());
        for (std::size_t at = 0; at < got.size(); ++at)
            EXPECT_EQ(got[at], expected[i][at]) << kBlockItems[i].name << " byte " << at;
    }
}

// One filler serves every block because ApplyBlock uses only the start of a longer span. It must
// be at least as long as the largest block, or the assertion fails.
void FillAll(StationData& data, std::uint8_t value) {
    const std::vector<std::uint8_t> filler(kAboutSize * 3, value);
    for (std::size_t i = 0; i < kBlockCount; ++i) ASSERT_TRUE(data.ApplyBlock(i, filler));
}

TEST(StationDataReset, WritesExactlyTheNoDataTableAndLeavesEveryOtherByte) {
    // Two fills are needed: a stray write that happens to equal one fill value differs from the
    // other.
    for (std::uint8_t before : {std::uint8_t{0xA5}, std::uint8_t{0x00}}) {
        StationData data;
        FillAll(data, before);
        data.ResetStationData();
        ExpectStore(data, ExpectedAfterReset(before, StationDefaults{}));
    }
}

TEST(StationDataReset, DefaultHostNamesAreSettingsAndAnOverlongNameKeepsItsNul) {
    const StationDefaults custom{std::string(40, 't'), "upload.example.net"};
    StationData data(custom);
    FillAll(data, 0x5A);
    data.ResetStationData();
    StationDefaults cut = custom;
    // The field is 32 bytes wide, so 31 of the 40 characters remain and the last byte stays zero
    // as the terminator.
    cut.timeServer.resize(31);
    ExpectStore(data, ExpectedAfterReset(0x5A, cut));
}

// A new store must equal a reset over zeroed blocks, so readers get the no-console state before
// any block has arrived.
TEST(StationDataReset, ConstructionStartsFromZerosAndShowsNoConsole) {
    StationData data;
    ExpectStore(data, ExpectedAfterReset(0x00, StationDefaults{}));
    // The reset SETUP block: 24-hour clock, day/month/year, the first unit of each.
    EXPECT_EQ(data.Units(), (UnitSettings{1, 0x10, 0, 0, 0, 0, 0}));
    // Offset 4 is the first float of the live block, read here through the accessors to tie the
    // raw pattern to the NoReading constant.
    EXPECT_EQ(LoadF32(data.Get<kLiveIndex>(), 4), NoReading);
}

// The first seven setup bytes must come back as the unit settings in the same order. The values
// differ from those a reset leaves, so stale units would be noticed.
TEST(StationDataUnits, FollowTheSetupBlockTheConsoleSent) {
    StationData data;
    std::vector<std::uint8_t> setup(kSetupSize, 0);
    const std::uint8_t units[] = {4, 0x40, 1, 2, 5, 1, 2};
    std::copy(std::begin(units), std::end(units), setup.begin());
    data.ApplyBlock(kSetupIndex, setup);
    EXPECT_EQ(data.Units(), (UnitSettings{4, 0x40, 1, 2, 5, 1, 2}));
}

struct ApplyCase {
    const char* name;
    std::size_t index;
    std::size_t bytes;
    bool applied;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

class ApplyBlockCase : public ::testing::TestWithParam<ApplyCase> {};

// Takes a snapshot before the write and then compares all blocks, not just the target, so a write
// that spills into a neighbour or a rejected call that changes something fails.
TEST_P(ApplyBlockCase, ChangesOnlyAWholeBlockOfAValidIndex) {
    const ApplyCase& c = GetParam();
    StationData data;
    const StationSnapshot before = data.Snapshot();
    const std::vector<std::uint8_t> bytes(c.bytes, 0x3C);
    EXPECT_EQ(data.ApplyBlock(c.index, bytes), c.applied);
    for (std::size_t i = 0; i < kBlockCount; ++i) {
        const Bytes old = before.Block(i);
        // Only an accepted write to this index changes the block, and then exactly its own size is
        // filled, however long the span was.
        const std::vector<std::uint8_t> expected =
            c.applied && i == c.index ? std::vector<std::uint8_t>(kBlockItems[i].size, 0x3C)
                                      : std::vector<std::uint8_t>(old.begin(), old.end());
        EXPECT_EQ(data.Block(i), expected) << kBlockItems[i].name;
    }
}

// The largest std::size_t value is included because a bounds check that adds to the index would
// wrap round to a small number. The 63-byte span checks that a short block is refused whole rather
// than copied in part.
INSTANTIATE_TEST_SUITE_P(Cases, ApplyBlockCase,
                         ::testing::Values(ApplyCase{"NowRecord", kLiveIndex, kLiveSize, true},
                                           ApplyCase{"LongerSpanUsesItsStart", 0, 100, true},
                                           ApplyCase{"IndexEleven", 11, 240, false},
                                           ApplyCase{"HugeIndex", ~std::size_t{0}, 240, false},
                                           ApplyCase{"ShortSpan", kLiveIndex, 63, false},
                                           ApplyCase{"Empty", kAboutIndex, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(StationData, AReaderNeverSeesHalfABlock) {
    StationData data;
    // The reset state mixes different byte values, so without this uniform start the reader could
    // report a torn block before the writer's first pass.
    ASSERT_TRUE(data.ApplyBlock(kExtremesIndex, std::vector<std::uint8_t>(kExtremesSize, 0)));
    std::atomic<bool> done{false};
    // Declared after data and done, so it is destroyed first, and its destructor joins the thread
    // while both still exist.
    std::jthread writer([&] {
        const std::vector<std::uint8_t> zeros(kExtremesSize, 0x00), ones(kExtremesSize, 0xFF);
        // Alternates between all zeros and all 0xFF, so a read that overlaps a write without
        // locking would hold both values.
        for (int i = 0; i < 20000; ++i) data.ApplyBlock(kExtremesIndex, (i & 1) ? ones : zeros);
        done = true;
    });
    bool torn = false;
    while (!done && !torn) {
        const auto block = data.Get<kExtremesIndex>();
        // A whole block has one value throughout, so any byte unlike the last one means that parts
        // of two writes were mixed.
        torn = std::any_of(block.begin(), block.end(),
                           [&](std::uint8_t b) { return b != block[block.size() - 1]; });
    }
    EXPECT_FALSE(torn);
}

}  // namespace
}  // namespace calvessa
