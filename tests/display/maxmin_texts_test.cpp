/*
 * Checks the value and time texts that MakeMaxMinTexts builds for the extremes in the max/min
 * dialog. One test takes a reset record, one gives each extreme its own value and minute, and the
 * others cover missing parts and the rules that differ from the dashboard. Value and time are
 * handled as a pair: a missing value dashes its time too, but a missing time leaves the value
 * standing. The date format decides the order of the date and also the shape of its dashes.
 */
#include "display/maxmin_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "display/units.h"

namespace calvessa {
namespace {

constexpr float kLuxPerWm2 = 126.7f;

// The bytes are year since 2000, month, day, hour and minute, so minute 3 reads 14:03  07/05/2023
// with the day first. Day 7 and month 5 differ, which makes a swapped order visible.
ReadingTime May7th2023At14(std::uint8_t minute) { return ReadingTime{{23, 5, 7, 14, minute}}; }

// Takes a raw byte, so tests can pass 0x40 or 0x20 as well as the named formats. The units stay at
// their defaults.
UnitSettings WithDateFormat(std::uint8_t dateFormat) {
    UnitSettings u;
    u.dateFormat = dateFormat;
    return u;
}

TEST(MaxMinTexts, ResetExtremesShowMissingValuesWithDashedTimes) {
    const ExtremeTexts t{"--.- °C", "--:--  --/--/----"};
    const ExtremeTexts h{"-- %", "--:--  --/--/----"};
    const ExtremeTexts p{"--.- hpa", "--:--  --/--/----"};
    const ExtremeTexts r{"--.- mm", "--:--  --/--/----"};
    const ExtremeTexts w{"--.- m/s", "--:--  --/--/----"};
    // Filled by position in the member order of MaxMinTexts: 27 pairs, with absolute pressure
    // before relative and the heat index after both. A member added in the middle shifts the
    // entries behind it, here and in the next test.
    const MaxMinTexts expected{t,
                               t,
                               t,
                               t,
                               h,
                               h,
                               h,
                               h,
                               t,
                               t,
                               t,
                               t,
                               p,
                               p,
                               p,
                               p,
                               t,
                               t,
                               {"--.- mm/h", "--:--  --/--/----"},
                               r,
                               r,
                               r,
                               r,
                               w,
                               w,
                               {"--.- lux", "--:--  --/--/----"},
                               {"--", "--:--  --/--/----"}};
    EXPECT_EQ(MakeMaxMinTexts(ExtremesRecord{}, UnitSettings{}, NoReading), expected);

    // With the year first the dashes are regrouped as well, from --/--/---- to ----/--/--.
    const MaxMinTexts yearFirst =
        MakeMaxMinTexts(ExtremesRecord{}, WithDateFormat(0x40), NoReading);
    EXPECT_EQ(yearFirst.uvIndexMax.time, "--:--  ----/--/--");
}

// Every extreme a different value and minute, so a text or time taken from the wrong
// place shows.
TEST(MaxMinTexts, EachExtremeShowsItsOwnValueAndTime) {
    // Minutes run from 0 to 26 in the order of these assignments. The expected list follows
    // MaxMinTexts instead, so it starts at 04 and reaches the humidities, 00 to 03, afterwards.
    ExtremesRecord x;
    x.indoorHumidityMax = {100, May7th2023At14(0)};  // the dialog has no upper bound
    // Zero is a real reading in this dialog and gives 0 %, whereas the dashboard shows dashes for
    // an indoor humidity of 0.
    x.indoorHumidityMin = {0, May7th2023At14(1)};
    x.outdoorHumidityMax = {92, May7th2023At14(2)};
    x.outdoorHumidityMin = {43, May7th2023At14(3)};
    x.indoorTemperatureMax = {25.2f, May7th2023At14(4)};
    x.indoorTemperatureMin = {18.3f, May7th2023At14(5)};
    x.outdoorTemperatureMax = {15.2f, May7th2023At14(6)};
    x.outdoorTemperatureMin = {2.3f, May7th2023At14(7)};
    x.dewPointMax = {8.2f, May7th2023At14(8)};
    x.dewPointMin = {-1.3f, May7th2023At14(9)};
    x.heatIndexMax = {35, May7th2023At14(10)};
    x.heatIndexMin = {27, May7th2023At14(11)};
    x.windChillMax = {12.2f, May7th2023At14(12)};
    x.windChillMin = {-5.3f, May7th2023At14(13)};
    x.absolutePressureMax = {1010.2f, May7th2023At14(14)};
    x.absolutePressureMin = {980.3f, May7th2023At14(15)};
    x.relativePressureMax = {1020.2f, May7th2023At14(16)};
    x.relativePressureMin = {990.3f, May7th2023At14(17)};
    x.rainIntensityMax = {1.2f, May7th2023At14(18)};
    x.dailyRainMax = {10.2f, May7th2023At14(19)};
    x.weeklyRainMax = {20.2f, May7th2023At14(20)};
    x.monthlyRainMax = {30.2f, May7th2023At14(21)};
    x.yearlyRainMax = {40.2f, May7th2023At14(22)};
    x.windSpeedMax = {7.2f, May7th2023At14(23)};
    x.gustSpeedMax = {14.2f, May7th2023At14(24)};
    x.lightMax = {80000.0f, May7th2023At14(25)};
    x.uvIndexMax = {8, May7th2023At14(26)};

    // The minute is given as text, so its leading zero must be typed: 4 has to be written as 04.
    // Two spaces separate time and date.
    const auto at = [](const char* value, const char* minute) {
        return ExtremeTexts{value, std::string("14:") + minute + "  07/05/2023"};
    };
    const MaxMinTexts expected{
        at("25.2 °C", "04"),    at("18.3 °C", "05"),   at("15.2 °C", "06"),
        at("2.3 °C", "07"),     at("100 %", "00"),     at("0 %", "01"),
        at("92 %", "02"),       at("43 %", "03"),      at("8.2 °C", "08"),
        at("-1.3 °C", "09"),    at("12.2 °C", "12"),   at("-5.3 °C", "13"),
        at("1010.2 hpa", "14"), at("980.3 hpa", "15"), at("1020.2 hpa", "16"),
        at("990.3 hpa", "17"),  at("35.0 °C", "10"),   at("27.0 °C", "11"),
        at("1.2 mm/h", "18"),   at("10.2 mm", "19"),   at("20.2 mm", "20"),
        at("30.2 mm", "21"),    at("40.2 mm", "22"),   at("7.2 m/s", "23"),
        at("14.2 m/s", "24"),   at("80.0 klux", "25"), at("8", "26")};
    EXPECT_EQ(MakeMaxMinTexts(x, WithDateFormat(kDayMonthYear), kLuxPerWm2), expected);
}

// The first three extremes have a valid time but lack a value that can be shown, each in another
// way: the float marker, the byte marker, and a UV index of 14, which is out of range. Daily rain
// is the reverse case and keeps its 12.3 mm beside a dashed time.
TEST(MaxMinTexts, MissingValueHidesItsTimeAndMissingTimeKeepsItsValue) {
    ExtremesRecord x;
    x.outdoorTemperatureMax = {NoReading, May7th2023At14(3)};
    x.outdoorHumidityMin = {kNoByte, May7th2023At14(3)};
    x.uvIndexMax = {14, May7th2023At14(3)};
    x.dailyRainMax = {12.3f, ReadingTime{}};
    const MaxMinTexts t = MakeMaxMinTexts(x, WithDateFormat(kYearMonthDay), kLuxPerWm2);
    EXPECT_EQ(t.outdoorTemperatureMax, (ExtremeTexts{"--.- °C", "--:--  ----/--/--"}));
    EXPECT_EQ(t.outdoorHumidityMin, (ExtremeTexts{"-- %", "--:--  ----/--/--"}));
    EXPECT_EQ(t.uvIndexMax, (ExtremeTexts{"--", "--:--  ----/--/--"}));
    EXPECT_EQ(t.dailyRainMax, (ExtremeTexts{"12.3 mm", "--:--  ----/--/--"}));
}

// The dialog's own rules, one row each: what the dashboard would show differently, and
// what only this dialog adds.
TEST(MaxMinTexts, TheDialogsOwnRulesOneCaseEach) {
    // A case holds a whole record and its units, and the member pointer picks the one pair to
    // compare. The other extremes in the record stay reset and are not looked at.
    struct Case {
        const char* rule;
        ExtremesRecord extremes;
        UnitSettings units;
        ExtremeTexts MaxMinTexts::*member;
        ExtremeTexts expected;
    };
    ExtremesRecord humidity100;
    humidity100.indoorHumidityMax = {100, May7th2023At14(3)};
    ExtremesRecord rain;
    rain.rainIntensityMax = {1.2f, May7th2023At14(3)};
    ExtremesRecord resetTimeWithValue;
    resetTimeWithValue.outdoorTemperatureMin = {-3.5f, ReadingTime{}};
    UnitSettings inches = WithDateFormat(kDayMonthYear);
    // The stored 1.2 is not converted. Inches change the suffix and the number of decimals, so it
    // reads 1.20 in/h instead of 1.2 mm/h.
    inches.rainUnit = 1;
    const Case cases[] = {
        {"humidity 100 is a value here",
         humidity100,
         UnitSettings{},
         &MaxMinTexts::indoorHumidityMax,
         {"100 %", "14:03  07/05/2023"}},
        {"the rain intensity ends in /h",
         rain,
         UnitSettings{},
         &MaxMinTexts::rainIntensityMax,
         {"1.2 mm/h", "14:03  07/05/2023"}},
        {"the rain intensity in inches ends in /h too",
         rain,
         inches,
         &MaxMinTexts::rainIntensityMax,
         {"1.20 in/h", "14:03  07/05/2023"}},
        {"0x40 puts the year first",
         rain,
         WithDateFormat(0x40),
         &MaxMinTexts::rainIntensityMax,
         {"1.2 mm/h", "14:03  2023/05/07"}},
        {"0x20 puts the month first",
         rain,
         WithDateFormat(0x20),
         &MaxMinTexts::rainIntensityMax,
         {"1.2 mm/h", "14:03  05/07/2023"}},
        {"a value without its time keeps its value",
         resetTimeWithValue,
         UnitSettings{},
         &MaxMinTexts::outdoorTemperatureMin,
         {"-3.5 °C", "--:--  --/--/----"}},
        {"reset values: the missing rain intensity keeps its /h",
         ExtremesRecord{},
         UnitSettings{},
         &MaxMinTexts::rainIntensityMax,
         {"--.- mm/h", "--:--  --/--/----"}},
    };
    // All the rules share one test, so the rule text in the message tells which one failed;
    // EXPECT_EQ lets the remaining cases run.
    for (const Case& c : cases)
        EXPECT_EQ(MakeMaxMinTexts(c.extremes, c.units, kLuxPerWm2).*c.member, c.expected) << c.rule;
}

}  // namespace
}  // namespace calvessa
