/*
 * Checks how MakeStationInfoLines turns the station's info block into lines, each a label followed
 * by the text of one fixed-width field. A field ends at its first NUL or, if it has none, at its
 * width. An empty field, or a block of the wrong size, leaves the label alone.
 */
#include "display/station_info_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "link/readings_blocks.h"

namespace calvessa {
namespace {

// The spaces after the colon belong to the label, as the field text is joined on directly.
const StationInfoLines kLabels{"Model:  ",
                               "The total storage capacity:  ",
                               "Available storage capacity:  ",
                               "Hardware Version:  ",
                               "OS version:  ",
                               "Software version:  ",
                               "Frequency:  ",
                               "Indoor  ID:  ",
                               "Outdoor  ID:  ",
                               "MAC:  ",
                               "Device IP:  "};

// Works on its own copy and returns it, so calls can be nested or chained. Nothing checks the
// range: offset plus text length must fit in the block.
std::array<std::uint8_t, StationInfo::kSize> Put(std::size_t offset, const char* text,
                                                 std::array<std::uint8_t, StationInfo::kSize> b) {
    // The closing NUL is left out on purpose; copied along, it would overwrite the first byte of
    // the next field.
    std::memcpy(b.data() + offset, text, std::strlen(text));
    return b;
}

TEST(StationInfoLines, FieldsEndAtTheirNulOrTheirWidthAndNeverRunOn) {
    std::array<std::uint8_t, StationInfo::kSize> full{};
    // Every field filled to its width, no NUL anywhere: each must stop at its own end.
    full = Put(0, "ABCDEFGHIJKLMNOP", full);  // model, 16
    // From here eight fields of 8 bytes fill offsets 16 to 79, so a text of any other length would
    // spoil the full-width case.
    full = Put(16, "32768KB!", full);
    full = Put(24, "11111111", full);
    full = Put(32, "22222222", full);
    full = Put(40, "33333333", full);
    full = Put(48, "44444444", full);
    full = Put(56, "868MHz..", full);
    full = Put(64, "0x1A0x1A", full);
    full = Put(72, "0x2B0x2B", full);
    full = Put(80, "02:00:00:00:00:01-------", full);  // 24
    full = Put(104, "192.168.100.200.", full);         // 16

    struct Case {
        const char* name;
        std::array<std::uint8_t, StationInfo::kSize> block;
        StationInfoLines expected;
    };
    const Case cases[] = {
        {"reset block: labels alone", {}, kLabels},
        {"every field as wide as its width",
         full,
         {"Model:  ABCDEFGHIJKLMNOP", "The total storage capacity:  32768KB!",
          "Available storage capacity:  11111111", "Hardware Version:  22222222",
          "OS version:  33333333", "Software version:  44444444", "Frequency:  868MHz..",
          "Indoor  ID:  0x1A0x1A", "Outdoor  ID:  0x2B0x2B", "MAC:  02:00:00:00:00:01-------",
          "Device IP:  192.168.100.200."}},
        {"shown unchanged after the label",
         Put(104, "192.168.1.20", Put(0, "QW8100", {})),
         {"Model:  QW8100", kLabels[1], kLabels[2], kLabels[3], kLabels[4], kLabels[5], kLabels[6],
          kLabels[7], kLabels[8], kLabels[9], "Device IP:  192.168.1.20"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeStationInfoLines(c.block, kLabels), c.expected) << c.name;
}

// The block starts with two readable letters, yet the model line must stay bare: a wrong size
// rules out the whole block, not just the fields beyond its end.
TEST(StationInfoLines, ABlockOfTheWrongSizeShowsTheLabelsAlone) {
    const std::array<std::uint8_t, 8> shortBlock{'Q', 'W', 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(MakeStationInfoLines(shortBlock, kLabels), kLabels);
}

}  // namespace
}  // namespace calvessa
