#include "common/bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>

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
    std::array<std::uint8_t, 4> f{9, 9, 9, 9};
    EncodeText8(f, "abcdef");
    EXPECT_EQ(f, (std::array<std::uint8_t, 4>{'a', 'b', 'c', 0}));
    EncodeText8(f, "\xC3\xA9\xE4\xB8\xAD");  // é中: 中 is outside the code page
    EXPECT_EQ(f, (std::array<std::uint8_t, 4>{0xE9, '?', 0, 0}));
}

// One byte of a console text and the character it stands for, both ways.
struct CodePageCase {
    std::uint8_t byte;
    const char* utf8;
};

void PrintTo(const CodePageCase& c, std::ostream* os) { *os << "byte " << int(c.byte); }

class Text8CodePage : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(Text8CodePage, ByteAndCharacterMapBothWaysAsInWindows1252NotLatin1) {
    const std::array<std::uint8_t, 2> field{GetParam().byte, 0};
    EXPECT_EQ(DecodeText8(field), GetParam().utf8);
    std::array<std::uint8_t, 2> written{9, 9};
    EncodeText8(written, GetParam().utf8);
    EXPECT_EQ(written, field);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Text8CodePage,
    ::testing::Values(CodePageCase{0x80, "\xE2\x82\xAC"},  // euro sign
                      CodePageCase{0x8A, "\xC5\xA0"},      // S with caron
                      CodePageCase{0x93, "\xE2\x80\x9C"},  // left double quotation mark
                      CodePageCase{0x99, "\xE2\x84\xA2"},  // trade mark sign
                      CodePageCase{0x9F, "\xC5\xB8"},      // Y with diaeresis
                      // the five undefined bytes stand for the C1 control of their value
                      CodePageCase{0x81, "\xC2\x81"}, CodePageCase{0x8D, "\xC2\x8D"},
                      CodePageCase{0x8F, "\xC2\x8F"}, CodePageCase{0x90, "\xC2\x90"},
                      CodePageCase{0x9D, "\xC2\x9D"}, CodePageCase{0x41, "A"},
                      CodePageCase{0xA0, "\xC2\xA0"}, CodePageCase{0xE9, "\xC3\xA9"},
                      CodePageCase{0xFF, "\xC3\xBF"}));

TEST(Bytes, Text8EveryByteReadsAndWritesBackUnchanged) {
    for (int b = 1; b < 256; ++b) {
        const std::array<std::uint8_t, 2> field{static_cast<std::uint8_t>(b), 0};
        std::array<std::uint8_t, 2> back{};
        EncodeText8(back, DecodeText8(field));
        EXPECT_EQ(back, field) << b;
    }
}

TEST(Bytes, Text8CharactersOutsideTheCodePageWriteAQuestionMark) {
    // C1 controls the code page gives other characters to, a CJK character, an emoji, a
    // malformed byte.
    for (const char* text : {"\xC2\x80", "\xC2\x9F", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xFF"}) {
        std::array<std::uint8_t, 2> f{};
        EncodeText8(f, text);
        EXPECT_EQ(f, (std::array<std::uint8_t, 2>{'?', 0})) << text;
    }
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
