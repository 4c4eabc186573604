// The PC's copy of the console's eleven data blocks, byte for byte as the console sent
// them. Blocks change only whole, under one short-held lock, so a reader never sees
// half of a block. Typed access goes through the block codecs (link/blocks.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/values.h"
#include "link/items.h"
#include "link/setup_blocks.h"

namespace calvessa {

// The host names the reset writes while no console is connected. Settings, so that a
// build or a configuration may choose others.
struct StationDefaults {
    std::string timeServer = "pool.ntp.org";
    std::string uploadServer = "rtupdate.wunderground.com";
};

inline constexpr std::array<std::size_t, kBlockCount + 1> kBlockOffsets = [] {
    std::array<std::size_t, kBlockCount + 1> offsets{};
    for (std::size_t i = 0; i < kBlockCount; ++i) offsets[i + 1] = offsets[i] + kBlockItems[i].size;
    return offsets;
}();
inline constexpr std::size_t kStationDataSize = kBlockOffsets[kBlockCount];

template <std::size_t Index>
using BlockBytes = std::array<std::uint8_t, kBlockItems[Index].size>;

// A copy of all eleven blocks taken in one step.
class StationSnapshot {
  public:
    // The block of a sweep index; empty for an index outside 0 to 10.
    Bytes Block(std::size_t index) const {
        if (index >= kBlockCount) return {};
        return Bytes(bytes_).subspan(kBlockOffsets[index], kBlockItems[index].size);
    }
    template <std::size_t Index>
    BlockBytes<Index> Get() const {
        static_assert(Index < kBlockCount);
        BlockBytes<Index> out;
        const Bytes b = Block(Index);
        std::copy(b.begin(), b.end(), out.begin());
        return out;
    }
    // From the decoded SETUP block, the one place its bytes are read.
    UnitSettings Units() const { return SetupBlock::Decode(Block(kSetupIndex))->Units(); }

    friend bool operator==(const StationSnapshot&, const StationSnapshot&) = default;

  private:
    friend class StationData;
    std::array<std::uint8_t, kStationDataSize> bytes_{};
};

// One block of a batch: its sweep index and at least its size in bytes.
struct IndexedBlock {
    std::size_t index;
    Bytes bytes;
};

class StationData {
  public:
    // Every byte starts at zero; then the no-data values are written.
    explicit StationData(StationDefaults defaults = {});
    StationData(const StationData&) = delete;
    StationData& operator=(const StationData&) = delete;

    void SetDefaults(StationDefaults defaults);
    StationDefaults Defaults() const;

    // Writes the no-data values: markers in the readings, the console's factory
    // settings in the setup blocks. Bytes outside that table keep their values.
    void ResetStationData();

    // Copies the block of a sweep index from the first bytes of `bytes`. An index outside
    // 0 to 10, or fewer bytes than the block has, changes nothing and returns false.
    bool ApplyBlock(std::size_t index, Bytes bytes);
    // Applies the blocks in their order in one step, skipping those ApplyBlock refuses.
    void ApplyBlocks(std::span<const IndexedBlock> blocks);

    StationSnapshot Snapshot() const;
    // The block of a sweep index; empty for an index outside 0 to 10.
    std::vector<std::uint8_t> Block(std::size_t index) const;
    template <std::size_t Index>
    BlockBytes<Index> Get() const {
        std::lock_guard lock(mutex_);
        return snapshot_.Get<Index>();
    }
    UnitSettings Units() const;

  private:
    bool ApplyLocked(std::size_t index, Bytes bytes);

    mutable std::mutex mutex_;
    StationSnapshot snapshot_;
    StationDefaults defaults_;
};

}  // namespace calvessa
