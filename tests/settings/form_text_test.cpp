/*
 * Checks the helpers that turn form text into numbers and cut text to a width. The parsers return
 * an empty optional for text they refuse, so a typing error can't pass for a zero. The cutting
 * helpers take UTF-8 and count either characters or UTF-16 units. Table cases cover decimals and
 * cuts, and single tests cover whole numbers, float bounds and a locale with a decimal comma.
 */
#include "settings/form_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include <clocale>
#include <string>

namespace calvessa {
namespace {

struct DecimalCase {
    const char* text;
    bool number;
    // Compared only when number is true. The 0 in the refused rows is filler.
    double value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Decimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, ReadsOnlyWhatIsANumberInsteadOfTakingZero) {
    const auto v = ParseDecimal(GetParam().text);
    ASSERT_EQ(v.has_value(), GetParam().number) << GetParam().text;
    if (v) {
        EXPECT_EQ(*v, GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Decimal,
    ::testing::Values(
        DecimalCase{"12.5", true, 12.5}, DecimalCase{"-40", true, -40}, DecimalCase{"+3", true, 3},
        DecimalCase{" 7.25 ", true, 7.25}, DecimalCase{".5", true, 0.5},
        DecimalCase{"-.5", true, -0.5}, DecimalCase{"5.", true, 5}, DecimalCase{"", false, 0},
        DecimalCase{" ", false, 0}, DecimalCase{"abc", false, 0}, DecimalCase{"1.2.3", false, 0},
        DecimalCase{"1,5", false, 0}, DecimalCase{"1e3", false, 0}, DecimalCase{"inf", false, 0},
        DecimalCase{"nan", false, 0}, DecimalCase{"-", false, 0}, DecimalCase{".", false, 0},
        DecimalCase{"--5", false, 0}, DecimalCase{"+-5", false, 0}, DecimalCase{"5-", false, 0},
        DecimalCase{"\xD9\xA5", false, 0}));  // Arabic five

TEST(WholeNumber, RefusesFractionsSignsTwiceAndText) {
    EXPECT_EQ(ParseWhole("42"), 42);
    EXPECT_EQ(ParseWhole(" -7 "), -7);
    EXPECT_EQ(ParseWhole("+8"), 8);
    // The last text has 23 digits, more than a 64-bit integer holds. Overflow is refused, not
    // clamped or wrapped.
    for (const char* bad : {"", "4.5", "abc", "+-1", "1 2", "99999999999999999999999"})
        EXPECT_FALSE(ParseWhole(bad).has_value()) << bad;
}

TEST(Float32Bounds, AcceptsTheBoundAsPrintedAndRefusesJustPast) {
    // As a float 393.7 becomes about 393.700012, above the double 393.7, and 8.86 becomes about
    // 8.8599997, below the double. Comparing a float value with a double bound would therefore
    // refuse both bounds themselves.
    EXPECT_TRUE(WithinFloat32(393.7, 0, 393.7));
    EXPECT_TRUE(WithinFloat32(8.86, 8.86, 32.48));
    EXPECT_FALSE(WithinFloat32(8.85, 8.86, 32.48));
    EXPECT_FALSE(WithinFloat32(1e300, 0, 10));  // beyond float: refused, not undefined
    EXPECT_FALSE(WithinFloat32(-1e300, -10, 0));
}

TEST(NumbersUnderACommaLocale, StillUseThePoint) {
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer. The locale belongs to the whole process, so the last line must put it back
    // for the other tests.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    // 12.25 is exact in binary, so this is a true tie, and it goes to the even digit: 12.2 and not
    // 12.3.
    EXPECT_EQ(FormatFixed(12.25, 1), "12.2");
    EXPECT_EQ(ParseDecimal("12.3"), 12.3);
    EXPECT_FALSE(ParseDecimal("12,3").has_value());
    std::setlocale(LC_ALL, saved.c_str());
}

struct CutCase {
    const char* text;
    // One width serves both cuts, counted in characters for one and in UTF-16 units for the other.
    // The two results differ only where a character needs two units.
    std::size_t width;
    const char* characters;  // cut to characters
    const char* units;       // cut to UTF-16 units
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << '"' << c.text << "\" to " << c.width; }

class Cut : public ::testing::TestWithParam<CutCase> {};

TEST_P(Cut, NeverSplitsACharacter) {
    EXPECT_EQ(CutToCharacters(GetParam().text, GetParam().width), GetParam().characters);
    EXPECT_EQ(CutToUtf16Units(GetParam().text, GetParam().width), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cut,
    ::testing::Values(CutCase{"abcdef", 3, "abc", "abc"}, CutCase{"ab", 3, "ab", "ab"},
                      CutCase{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, "\xC3\xA9\xC3\xA9\xC3\xA9",
                              "\xC3\xA9\xC3\xA9\xC3\xA9"},
                      // 😀 takes two UTF-16 units: with three units only one fits
                      CutCase{"a\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 3,
                              "a\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"},
                      CutCase{"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 2, "\xE4\xB8\xAD\xE6\x96\x87",
                              "\xE4\xB8\xAD\xE6\x96\x87"},
                      // bytes that are no UTF-8 count one each and never crash
                      CutCase{"\xFF\xFE\xC3", 2, "\xFF\xFE", "\xFF\xFE"}));

}  // namespace
}  // namespace calvessa
