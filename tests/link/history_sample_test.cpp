/*
 * Checks how a raw history sample turns into a calendar minute and a record. Parameterised cases
 * feed 64-bit counts of 100 ns ticks since 1601 to FileTimeToMinute. A separate test writes
 * distinct values at fixed byte offsets, decodes the buffer once and compares the whole record, so
 * a shifted offset, wrong width or wrong sign shows up as an unequal field.
 */
#include "link/history_sample.h"

#include <gtest/gtest.h>

#include <array>

namespace calvessa {
namespace {

struct TimeCase {
    std::uint64_t fileTime;
    CalendarMinute expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.fileTime; }

class SampleTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(SampleTime, DropsSecondsWithoutAnyTimeZone) {
    EXPECT_EQ(FileTimeToMinute(GetParam().fileTime), GetParam().expected);
}

// The inputs sit on calendar edges. 1900 has no 29 February while 2000 and 2016 do, and 590000000
// ticks are 59 seconds, which must still give minute 0 of 1601.
INSTANTIATE_TEST_SUITE_P(Cases, SampleTime,
                         ::testing::Values(TimeCase{130776356967000000ull,
                                                    {2015, 6, 1, 12, 34}},  // 12:34:56.7
                                           TimeCase{131012639999999990ull,
                                                    {2016, 2, 29, 23, 59}},  // leap day, last tick
                                           TimeCase{125963424000000000ull, {2000, 3, 1, 0, 0}},
                                           TimeCase{94405824600000000ull, {1900, 3, 1, 0, 1}},
                                           TimeCase{157469183400000000ull, {2099, 12, 31, 23, 59}},
                                           TimeCase{590000000ull, {1601, 1, 1, 0, 0}},
                                           TimeCase{0ull, {1601, 1, 1, 0, 0}}));

TEST(SampleDecode, EveryFieldComesFromItsOffsetWithItsWidthAndSign) {
    std::array<std::uint8_t, kHistorySampleBytes> s{};
    s.fill(0xA5);  // the unused bytes must not leak into any field
    // The time is stored as two 32-bit halves, low half at offset 0 and high half at 4, and must
    // decode to the 12:34 case above.
    const std::uint64_t ft = 130776356967000000ull;
    StoreU32(s, 0, static_cast<std::uint32_t>(ft));
    StoreU32(s, 4, static_cast<std::uint32_t>(ft >> 32));
    StoreS16(s, 8, -123);
    StoreU8(s, 10, 45);
    StoreS16(s, 12, 10132);
    StoreU16(s, 14, 0xFFFF);  // the console's "none" stays -1
    StoreS16(s, 16, -45);
    StoreU8(s, 18, 99);
    StoreS16(s, 20, -80);
    StoreS16(s, 22, -150);
    // 255 would read as -1 if this byte were taken as signed; likewise 65000 below would read as
    // -536.
    StoreU8(s, 24, 255);
    StoreU16(s, 26, 65000);
    StoreU16(s, 28, 123);
    StoreU16(s, 30, 359);
    StoreU32(s, 32, 0xFFFFFFFF);
    StoreS32(s, 36, 1234567);
    StoreS32(s, 40, 2);
    StoreS32(s, 44, 3);
    StoreS32(s, 48, 2000000000);
    StoreU16(s, 52, 0x7FFF);
    StoreS32(s, 56, 987654);

    const HistoryRecord r = DecodeHistorySample(s);
    HistoryRecord e;
    e.year = 2015, e.month = 6, e.day = 1, e.hour = 12, e.minute = 34;
    e.inTemp = -123, e.inHumi = 45, e.absBaro = 10132, e.relBaro = -1, e.outTemp = -45;
    e.outHumi = 99, e.dewPoint = -80, e.windChill = -150, e.heatIndex = 255;
    e.windSpeed = 65000, e.gustSpeed = 123, e.windDir = 359, e.rainRate = -1;
    e.dayRain = 1234567, e.weekRain = 2, e.monthRain = 3, e.yearRain = 2000000000;
    e.uvi = 0x7FFF, e.solar = 987654;
    EXPECT_EQ(r, e);
}

}  // namespace
}  // namespace calvessa
