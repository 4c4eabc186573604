/*
 * Pins down the byte helpers for wire data: integers and floats stored low byte first at a given
 * offset, and fixed-width text fields in one-byte and two-byte units, which the program sees as
 * UTF-8.
 */
#include "common/bytes.h"

#include <gtest/gtest.h>
#include <array>
#include <cstdint>

namespace calvessa {
namespace {

TEST(Bytes, LittleEndianRoundTripOnAnyHost) {
    std::array<std::uint8_t, 8> b{};
    StoreU16(b, 0, 0x01B8);
    // The bits of 0x4F800000 are a single-precision float with exponent field 159 and an empty
    // mantissa, so 2^(159-127) = 2^32, the value LoadF32 must return below.
    StoreU32(b, 2, 0x4F800000);
    EXPECT_EQ(b[0], 0xB8);
    EXPECT_EQ(b[1], 0x01);
    EXPECT_EQ(b[2], 0x00);
    EXPECT_EQ(b[5], 0x4F);
    EXPECT_EQ(LoadU16(b, 0), 0x01B8);
    EXPECT_EQ(LoadF32(b, 2), 4294967296.0f);
    StoreS16(b, 6, -5);
    EXPECT_EQ(LoadS16(b, 6), -5);
}

TEST(Bytes, Text8EndsAtNulOrAtWidth) {
    const std::array<std::uint8_t, 4> full{'A', 'B', 'C', 'D'};
    EXPECT_EQ(DecodeText8(full), "ABCD");
    const std::array<std::uint8_t, 4> early{'A', 0, 'C', 'D'};
    EXPECT_EQ(DecodeText8(early), "A");
    const std::array<std::uint8_t, 2> latin1{0xE9, 0};
    EXPECT_EQ(DecodeText8(latin1), "\xC3\xA9");  // é
}

TEST(Bytes, Text8EncodeKeepsRoomForNulAndZeroPads) {
    // Starting from 9s shows that the encoder itself writes the zeros after the text.
    std::array<std::uint8_t, 4> f{9, 9, 9, 9};
    EncodeText8(f, "abcdef");
    EXPECT_EQ(f, (std::array<std::uint8_t, 4>{'a', 'b', 'c', 0}));
    EncodeText8(f, "\xC3\xA9\xE2\x82\xAC");  // é€: € is outside the code page
    EXPECT_EQ(f, (std::array<std::uint8_t, 4>{0xE9, '?', 0, 0}));
}

TEST(Bytes, Text16RoundTripAndFullFieldWithoutNul) {
    std::array<std::uint8_t, 8> f{};
    EncodeText16(f, "ab\xC3\xA9xyz");
    EXPECT_EQ(DecodeText16(f), "ab\xC3\xA9");  // 3 units + NUL fit in 4
    const std::array<std::uint8_t, 4> full{'h', 0, 'i', 0};
    EXPECT_EQ(DecodeText16(full), "hi");
    const std::array<std::uint8_t, 3> odd{'h', 0, 'i'};  // a trailing half unit is ignored
    EXPECT_EQ(DecodeText16(odd), "h");
}

}  // namespace
}  // namespace calvessa
