/*
 * Checks the parsing of POSIX time-zone texts and the binary record built from the result. The
 * parsing cases compare the standard offset and the two yearly transitions, in seconds. The record
 * tests parse a text, pass the rule to MakeRecord and read single fields back at fixed byte
 * offsets with U16 and S32, where the biases are in minutes.
 */
#include "timezone_generator/zone_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace calvessa::tz {
namespace {

struct RuleCase {
    const char* text;
    // Seconds to add to local time to get UTC, so west is positive: PST8 gives 28800 and
    // <+0545>-5:45 gives -20700.
    long standardOffset;
    bool daylight;
    TransitionRule start;
    TransitionRule end;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Rule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Rule, ParsesTheCurrentRule) {
    const auto r = ParseZoneRule(GetParam().text);
    ASSERT_TRUE(r.has_value()) << GetParam().text;
    EXPECT_EQ(r->standardOffset, GetParam().standardOffset);
    ASSERT_EQ(r->ObservesDaylightSaving(), GetParam().daylight);
    // The transitions are dereferenced below, which makes sense just for a zone that has them.
    if (!GetParam().daylight) return;
    EXPECT_EQ(*r->daylightStart, GetParam().start);
    EXPECT_EQ(*r->daylightEnd, GetParam().end);
}

// Transitions are written as month, week, weekday and seconds after midnight. A rule without a
// time means 02:00, hence 7200; /26 gives 93600 and /-1 gives -3600.
INSTANTIATE_TEST_SUITE_P(
    Texts, Rule,
    ::testing::Values(
        RuleCase{"PST8PDT,M3.2.0,M11.1.0", 8 * 3600, true, {3, 2, 0, 7200}, {11, 1, 0, 7200}},
        RuleCase{"<+0545>-5:45", -(5 * 3600 + 45 * 60), false, {}, {}},
        RuleCase{
            "NST3:30NDT,M3.2.0,M11.1.0", 3 * 3600 + 1800, true, {3, 2, 0, 7200}, {11, 1, 0, 7200}},
        RuleCase{"IST-2IDT,M3.4.4/26,M10.5.0", -7200, true, {3, 4, 4, 26 * 3600}, {10, 5, 0, 7200}},
        RuleCase{"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 7200, true, {3, 5, 0, -3600}, {10, 5, 0, 0}}));

TEST(Rule, RefusesWhatItCannotRead) {
    for (const char* bad :
         {"", "P8", "PST", "PST8PDT", "PST8PDT,J60,J300", "PST8PDT,M13.1.0,M1.1.0"})
        EXPECT_FALSE(ParseZoneRule(bad).has_value()) << bad;
}

std::uint16_t U16(const std::array<std::uint8_t, kRecordSize>& r, std::size_t at) {
    return static_cast<std::uint16_t>(r[at] | (r[at + 1] << 8));
}
std::int32_t S32(const std::array<std::uint8_t, kRecordSize>& r, std::size_t at) {
    // The top byte is widened to unsigned first, so that its shift does not run into the sign bit
    // of an int.
    return static_cast<std::int32_t>(r[at] | (r[at + 1] << 8) | (r[at + 2] << 16) |
                                     (static_cast<std::uint32_t>(r[at + 3]) << 24));
}

TEST(Record, HasTheTimeZoneInformationLayout) {
    const auto r = MakeRecord(*ParseZoneRule("AEST-10AEDT,M10.1.0,M4.1.0/3"));
    EXPECT_EQ(S32(r, 0), -600);  // UTC = local + bias
    EXPECT_EQ(U16(r, 4), 'A');
    // Names are stored as 16-bit units, so the four letters of AEST fill bytes 4 to 11 and the
    // terminator follows at 12.
    EXPECT_EQ(U16(r, 10), 'T');
    EXPECT_EQ(U16(r, 12), 0);
    // Standard date: back to standard time on the first Sunday of April at 03:00.
    EXPECT_EQ(U16(r, 68), 0);
    EXPECT_EQ(U16(r, 70), 4);
    EXPECT_EQ(U16(r, 72), 0);
    EXPECT_EQ(U16(r, 74), 1);
    EXPECT_EQ(U16(r, 76), 3);
    EXPECT_EQ(S32(r, 84), 0);
    EXPECT_EQ(U16(r, 88), 'A');
    EXPECT_EQ(U16(r, 94), 'T');
    // The daylight date starts at byte 152, with its month at +2, weekday at +4 and hour at +8.
    EXPECT_EQ(U16(r, 154), 10);
    EXPECT_EQ(U16(r, 160), 2);
    EXPECT_EQ(S32(r, 168), -60);
}

TEST(Record, MovesRuleHoursOutsideTheDayToTheNextWeekday) {
    // Jerusalem: 26:00 of the Thursday is 02:00 of the Friday.
    const auto r = MakeRecord(*ParseZoneRule("IST-2IDT,M3.4.4/26,M10.5.0"));
    EXPECT_EQ(U16(r, 156), 5);
    EXPECT_EQ(U16(r, 160), 2);
    // Nuuk: -1:00 of the Sunday is 23:00 of the Saturday.
    const auto n = MakeRecord(*ParseZoneRule("<-02>2<-01>,M3.5.0/-1,M10.5.0/0"));
    EXPECT_EQ(U16(n, 156), 6);
    EXPECT_EQ(U16(n, 160), 23);
}

TEST(Record, WithoutDaylightSavingLeavesBothMonthsZero) {
    const auto r = MakeRecord(*ParseZoneRule("<+0430>-4:30"));
    EXPECT_EQ(S32(r, 0), -270);
    // A zero month is what the table loader takes as no daylight saving, so both have to stay zero
    // here.
    EXPECT_EQ(U16(r, 70), 0);
    EXPECT_EQ(U16(r, 154), 0);
}

}  // namespace
}  // namespace calvessa::tz
