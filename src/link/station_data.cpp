/*
 * Holds the latest bytes of every console block in one snapshot, guarded by a mutex. Construction
 * and each reset write marker and default values into it, and blocks from the console then
 * overwrite their own ranges. Readers get copies, so they can work on them without the lock while
 * new blocks arrive.
 */
#include "link/station_data.h"

#include <algorithm>
#include <utility>

namespace calvessa {
namespace {

// One run of equal bytes inside a block, with offsets counted from the start of that block.
struct ByteFill {
    std::size_t block;
    std::size_t first, last;  // inclusive
    std::uint8_t value;
};

// Markers and factory values written while no console is connected.
constexpr ByteFill kResetBytes[] = {
    {kDateTimeIndex, 0, 6, 0xFF},  {kDateTimeIndex, 7, 7, 0x00},   {kDateTimeIndex, 10, 11, 0x00},
    {kBacklightIndex, 0, 0, 0x00}, {kBacklightIndex, 1, 4, 0xFF},  {kBacklightIndex, 5, 7, 0x00},
    {kPositionIndex, 8, 9, 0x00},  {kUploadIndex, 0, 0, 0x00},     {kUploadIndex, 1, 1, 0x01},
    {kUploadIndex, 66, 97, 0x00},  {kUploadIndex, 130, 161, 0x00}, {kUploadIndex, 194, 225, 0x00},
    {kSetupIndex, 0, 0, 0x01},     {kSetupIndex, 1, 1, 0x10},      {kSetupIndex, 2, 9, 0x00},
    {kSetupIndex, 10, 10, 0x02},   {kSetupIndex, 11, 11, 0x03},    {kSetupIndex, 12, 13, 0x00},
    {kSetupIndex, 14, 14, 0x01},   {kAlarmIndex, 21, 26, 0xFF},    {kCalibrationIndex, 0, 3, 0xFF},
    {kFactoryIndex, 6, 6, 0x00},   {kExtremesIndex, 0, 138, 0xFF}, {kExtremesIndex, 220, 222, 0xFF},
    {kLiveIndex, 0, 3, 0xFF},      {kLiveIndex, 60, 61, 0xFF},     {kAboutIndex, 0, 119, 0x00},
};

// A run of count floats, four bytes apart. For the extremes, 20 floats from 140 end at 219, just
// before the byte run that starts at 220.
struct FloatFill {
    std::size_t block;
    std::size_t first;
    std::size_t count;
    float value;
};

constexpr FloatFill kResetFloats[] = {
    {kDateTimeIndex, 12, 1, 0.0f},        {kPositionIndex, 0, 2, 0.0f},
    {kAlarmIndex, 28, 16, NoReading},     {kCalibrationIndex, 4, 13, NoReading},
    {kExtremesIndex, 140, 20, NoReading}, {kLiveIndex, 4, 8, NoReading},
    {kLiveIndex, 40, 5, NoReading},
};

// These offsets must agree with those used by DateTimeBlock and UploadBlock, which decode the same
// bytes.
constexpr std::size_t kTimeServerOffset = 16, kTimeServerWidth = 32;
constexpr std::size_t kUploadSiteOffset = 2, kUploadSiteWidth = 64;
constexpr std::size_t kUploadPortOffset = 258;
constexpr std::uint16_t kUploadPort = 80;

}  // namespace

// Resetting here means a snapshot taken before any console connects already holds the markers.
StationData::StationData(StationDefaults defaults) : defaults_(std::move(defaults)) {
    ResetStationData();
}

// Leaves the snapshot alone; the new texts show up at the next reset, which PollThread makes on
// each tick without a connection.
void StationData::SetDefaults(StationDefaults defaults) {
    std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
}

StationDefaults StationData::Defaults() const {
    std::lock_guard lock(mutex_);
    return defaults_;
}

// Holds the lock from the first fill to the last store, so no reader sees a half-reset snapshot.
void StationData::ResetStationData() {
    std::lock_guard lock(mutex_);
    const MutableBytes all(snapshot_.bytes_);
    auto block = [&](std::size_t index) {
        return all.subspan(kBlockOffsets[index], kBlockItems[index].size);
    };
    for (const ByteFill& f : kResetBytes) {
        const MutableBytes b = block(f.block);
        // The + 1 turns the inclusive end into the one std::fill expects: 21 to 26 fills six
        // bytes.
        std::fill(b.begin() + f.first, b.begin() + f.last + 1, f.value);
    }
    for (const FloatFill& f : kResetFloats)
        for (std::size_t i = 0; i < f.count; ++i)
            StoreF32(block(f.block), f.first + 4 * i, f.value);
    EncodeText8(block(kDateTimeIndex).subspan(kTimeServerOffset, kTimeServerWidth),
                defaults_.timeServer);
    EncodeText16(block(kUploadIndex).subspan(kUploadSiteOffset, kUploadSiteWidth),
                 defaults_.uploadServer);
    StoreU16(block(kUploadIndex), kUploadPortOffset, kUploadPort);
}

// The caller must hold mutex_. Input longer than the block is accepted and its surplus ignored; a
// shorter one or an unknown index changes nothing.
bool StationData::ApplyLocked(std::size_t index, Bytes bytes) {
    if (index >= kBlockCount || bytes.size() < kBlockItems[index].size) return false;
    std::copy_n(bytes.begin(), kBlockItems[index].size,
                snapshot_.bytes_.begin() + static_cast<long>(kBlockOffsets[index]));
    return true;
}

bool StationData::ApplyBlock(std::size_t index, Bytes bytes) {
    std::lock_guard lock(mutex_);
    return ApplyLocked(index, bytes);
}

// One lock covers the whole batch, so a snapshot shows all of it or none. A block that does not
// fit is skipped and the others still apply.
void StationData::ApplyBlocks(std::span<const IndexedBlock> blocks) {
    std::lock_guard lock(mutex_);
    for (const IndexedBlock& b : blocks) ApplyLocked(b.index, b.bytes);
}

StationSnapshot StationData::Snapshot() const {
    std::lock_guard lock(mutex_);
    return snapshot_;
}

std::vector<std::uint8_t> StationData::Block(std::size_t index) const {
    std::lock_guard lock(mutex_);
    const Bytes b = snapshot_.Block(index);
    // The copy is made before the lock is released.
    return {b.begin(), b.end()};
}

UnitSettings StationData::Units() const {
    std::lock_guard lock(mutex_);
    return snapshot_.Units();
}

}  // namespace calvessa
