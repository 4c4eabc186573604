// The console's data blocks: their item names, payload sizes and the order of the
// READ sweep, which is also the index that StationData uses.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace calvessa {

inline constexpr std::size_t kFrameHeaderSize = 40;

inline constexpr std::size_t kDateTimeSize = 48;
inline constexpr std::size_t kBacklightSize = 8;
inline constexpr std::size_t kPositionSize = 12;
inline constexpr std::size_t kUploadSize = 260;
inline constexpr std::size_t kSetupSize = 15;
inline constexpr std::size_t kAlarmSize = 92;
inline constexpr std::size_t kCalibrationSize = 56;
inline constexpr std::size_t kFactorySize = 7;
inline constexpr std::size_t kExtremesSize = 240;
inline constexpr std::size_t kLiveSize = 64;
inline constexpr std::size_t kAboutSize = 120;
// The first five blocks of the sweep order, DATETIME to SETUP: 48 + 8 + 12 + 260 + 15.
inline constexpr std::size_t kSetupWriteSize =
    kDateTimeSize + kBacklightSize + kPositionSize + kUploadSize + kSetupSize;  // 343

// Numbered from 0 without gaps, so kBlockCount is 11 and follows by itself when a block is put in
// before it.
enum BlockIndex : std::size_t {
    kDateTimeIndex = 0,
    kBacklightIndex,
    kPositionIndex,
    kUploadIndex,
    kSetupIndex,
    kAlarmIndex,
    kCalibrationIndex,
    kFactoryIndex,
    kExtremesIndex,
    kLiveIndex,
    kAboutIndex,
    kBlockCount
};

struct BlockItem {
    std::string_view name;
    std::size_t size;
};

// Rows are matched to BlockIndex by position alone, so a block must be added or moved in both
// places. The compiler does not notice swapped rows, and a row left out leaves an empty name and
// size 0 at the end.
inline constexpr std::array<BlockItem, kBlockCount> kBlockItems{{
    {"DATETIME", kDateTimeSize},
    {"BACKLIGHT", kBacklightSize},
    {"POSITION", kPositionSize},
    {"UPLOAD", kUploadSize},
    {"SETUP", kSetupSize},
    {"ALARM", kAlarmSize},
    {"CALIBRATION", kCalibrationSize},
    {"FACTORY", kFactorySize},
    {"MAXMIN", kExtremesSize},
    {"NOWRECORD", kLiveSize},
    {"ABOUT", kAboutSize},
}};

// Stops the build when a change to one of the five sizes alters the sum.
static_assert(kSetupWriteSize == 343);

}  // namespace calvessa
