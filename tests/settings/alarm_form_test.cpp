/*
 * Tests AlarmForm as a round trip. Open turns an AlarmBlock, read in the units of a SetupBlock,
 * into texts and switches; a test may change fields(); Save then gives either an AlarmBlock or a
 * RangeMessage. Unset values show as dashes and are saved as marker values. The accepted range
 * depends on the unit codes given to Open, so the SetupBlock matters as much as the text.
 */
#include "settings/alarm_form.h"

#include <gtest/gtest.h>

#include <ostream>

#include "hex.h"
#include "link/station_data.h"

namespace calvessa {
namespace {

// The blocks StationData holds while no console is connected.
struct ResetBlocks {
    AlarmBlock alarm;
    SetupBlock setup;
    // Both blocks must decode, since the results are dereferenced at once.
    ResetBlocks() {
        StationData data;
        alarm = *AlarmBlock::Decode(data.Block(kAlarmIndex));
        setup = *SetupBlock::Decode(data.Block(kSetupIndex));
    }
};

TEST(AlarmOpen, ResetValuesShowEmptyTextsAndSaveTheMarkers) {
    const ResetBlocks reset;
    AlarmForm form;
    form.Open(reset.alarm, reset.setup);
    for (std::size_t i = 0; i < kAlarmEditCount; ++i) {
        // Humidity is a whole number, so its dashes have no decimal point. Dashes of the wrong
        // kind are refused: the bound table below has "--.-" for a humidity and "--" for a rain
        // amount.
        const bool humidity = AlarmEditOf(i).kind == ValueKind::Humidity;
        EXPECT_EQ(form.fields().texts[i], humidity ? "--" : "--.-") << i;
    }
    EXPECT_FALSE(form.fields().clockSet);
    // std::get throws if Save answered with a RangeMessage, so this also checks that untouched
    // dashes are accepted.
    const auto saved = std::get<AlarmBlock>(form.Save());
    EXPECT_EQ(saved.indoorTemperatureHigh, kEmptyMeasure);
    EXPECT_EQ(saved.relativePressureLow, kEmptyMeasure);
    EXPECT_EQ(saved.gustSpeedLimit, kEmptyMeasure);
    EXPECT_EQ(saved.rainRateLimit, kEmptyRain);
    EXPECT_EQ(saved.dailyRainLimit, kEmptyRain);
    EXPECT_EQ(saved.indoorHumidityHigh, kEmptyHumidity);
    EXPECT_EQ(saved.outdoorHumidityLow, kEmptyHumidity);
    // The console had no alarm time: it gets none back, not midnight.
    EXPECT_EQ(saved.clockHour, 0xFF);
    EXPECT_EQ(saved.clockMinute, 0xFF);
}

// The alarm clock as the console stored it, and what an untouched save writes back.
struct ClockCase {
    std::uint8_t hour, minute;
    bool shown;  // as a time; otherwise as no time
    std::uint8_t savedHour, savedMinute;
};

// Without the casts the stream would print each std::uint8_t as a character.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << int(c.hour) << ':' << int(c.minute); }

class AlarmClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(AlarmClock, AnUntouchedSaveKeepsNoTimeAsNoTimeInsteadOfMidnight) {
    AlarmBlock read;
    read.clockHour = GetParam().hour;
    read.clockMinute = GetParam().minute;
    AlarmForm form;
    form.Open(read, SetupBlock{});
    EXPECT_EQ(form.fields().clockSet, GetParam().shown);
    const auto saved = std::get<AlarmBlock>(form.Save());
    EXPECT_EQ(saved.clockHour, GetParam().savedHour);
    EXPECT_EQ(saved.clockMinute, GetParam().savedMinute);
}

// One bad half makes the whole time unset: hour 7 with minute 0xFF is saved as 0xFF, 0xFF, and so
// is hour 24, one past the last. 0:00 is a real midnight and must stay apart from no time.
INSTANTIATE_TEST_SUITE_P(Stored, AlarmClock,
                         ::testing::Values(ClockCase{0xFF, 0xFF, false, 0xFF, 0xFF},
                                           ClockCase{7, 0xFF, false, 0xFF, 0xFF},
                                           ClockCase{24, 0, false, 0xFF, 0xFF},
                                           ClockCase{0, 0, true, 0, 0},
                                           ClockCase{23, 59, true, 23, 59}));

struct BoundCase {
    AlarmEdit edit;
    std::uint8_t unit;  // the code of the edit's unit column
    const char* accepted;
    const char* refused;
    const char* message;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << "edit " << static_cast<int>(c.edit) << " unit " << int{c.unit} << " \"" << c.refused
        << '"';
}

// Sets only the unit column the edit is read in. A code has its meaning per column: 1 is °F for a
// temperature, inHg for a pressure and in for rain. Both rain kinds share one column; a humidity
// has none, so its code has no effect.
SetupBlock WithUnit(AlarmEdit edit, std::uint8_t unit) {
    SetupBlock s;
    switch (AlarmEditOf(edit).unit) {
        case AlarmUnit::Temperature:
            s.temperatureUnit = unit;
            break;
        case AlarmUnit::Pressure:
            s.pressureUnit = unit;
            break;
        case AlarmUnit::Wind:
            s.windUnit = unit;
            break;
        case AlarmUnit::RainRate:
        case AlarmUnit::Rain:
            s.rainUnit = unit;
            break;
        case AlarmUnit::Humidity:
            break;
    }
    return s;
}

class AlarmBound : public ::testing::TestWithParam<BoundCase> {};

// The first Save shows that the other edits pass as Open filled them, so the second can be refused
// only for the changed text. One form serves both, so a Save must leave it usable.
TEST_P(AlarmBound, AcceptsTheBoundAsPrintedAndRefusesJustPastIt) {
    const BoundCase& c = GetParam();
    AlarmForm form;
    form.Open(AlarmBlock{}, WithUnit(c.edit, c.unit));
    form.fields().texts[c.edit] = c.accepted;
    EXPECT_TRUE(std::holds_alternative<AlarmBlock>(form.Save())) << c.accepted;
    form.fields().texts[c.edit] = c.refused;
    const auto result = form.Save();
    ASSERT_TRUE(std::holds_alternative<RangeMessage>(result)) << c.refused;
    // The whole text is compared, so the field name, its capitals and the printed bounds all
    // count.
    EXPECT_EQ(std::get<RangeMessage>(result).English(), c.message);
}

constexpr const char* kInTempC = "Indoor temperature  Range of values: -40 to 60";
constexpr const char* kOutTempF = "Outdoor temperature  Range of values: -40 to 140";
constexpr const char* kDewC = "Dewpoint  Range of values: -80 to 60";
// These are -80 and 60 °C: -80 × 1.8 + 32 = -112 and 60 × 1.8 + 32 = 140.
constexpr const char* kChillF = "Wind chill  Range of values: -112 to 140";
constexpr const char* kHumidity = "Indoor humidity  Range of values: 1 to 99";
constexpr const char* kAbsHpa = "Absolute Pressure  Range of values: 300 to 1100";
// 300 and 1100 hPa divided by 33.864 give 8.859 and 32.483, rounded to two decimals.
constexpr const char* kRelInHg = "Relative pressure  Range of values: 8.86 to 32.48";
// 300 and 1100 hPa times 0.75006 give 225.02 and 825.07, rounded to one decimal.
constexpr const char* kAbsMmHg = "Absolute Pressure  Range of values: 225 to 825.1";
// The message prints 9999, but the table below has 9999.9 accepted and 10000 refused.
constexpr const char* kRateMm = "Rainfall intensity  Range of values: 0 to 9999";
constexpr const char* kDailyIn = "Daily rainfall  Range of values: 0 to 393.7";

INSTANTIATE_TEST_SUITE_P(
    EveryKindAndUnit, AlarmBound,
    ::testing::Values(
        BoundCase{kIndoorTemperatureHighEdit, 0, "60", "60.1", kInTempC},
        BoundCase{kIndoorTemperatureLowEdit, 0, "-40", "-40.1", kInTempC},
        BoundCase{kOutdoorTemperatureHighEdit, 1, "140", "140.1", kOutTempF},
        BoundCase{kOutdoorTemperatureLowEdit, 1, "-40", "-40.1", kOutTempF},
        BoundCase{kDewPointLowEdit, 0, "-80", "-80.1", kDewC},
        BoundCase{kDewPointHighEdit, 0, "60", "60.1", kDewC},
        BoundCase{kWindChillLowEdit, 1, "-112", "-112.1", kChillF},
        BoundCase{kWindChillHighEdit, 1, "140", "140.1", kChillF},
        BoundCase{kIndoorHumidityHighEdit, 0, "99", "100", kHumidity},
        BoundCase{kIndoorHumidityLowEdit, 0, "1", "0", kHumidity},
        BoundCase{kAbsolutePressureHighEdit, 0, "1100", "1100.1", kAbsHpa},
        BoundCase{kAbsolutePressureLowEdit, 0, "300", "299.9", kAbsHpa},
        BoundCase{kRelativePressureHighEdit, 1, "32.48", "32.49", kRelInHg},
        BoundCase{kRelativePressureLowEdit, 1, "8.86", "8.85", kRelInHg},
        BoundCase{kAbsolutePressureHighEdit, 2, "825.1", "825.2", kAbsMmHg},
        BoundCase{kAbsolutePressureLowEdit, 2, "225", "224.9", kAbsMmHg},
        BoundCase{kWindSpeedEdit, 0, "50", "50.1", "Average speed  Range of values: 0 to 50"},
        BoundCase{kWindSpeedEdit, 1, "180", "180.1", "Average speed  Range of values: 0 to 180"},
        BoundCase{kGustSpeedEdit, 2, "97.2", "97.3", "Gust speed  Range of values: 0 to 97.2"},
        BoundCase{kGustSpeedEdit, 3, "111.8", "111.9", "Gust speed  Range of values: 0 to 111.8"},
        BoundCase{kWindSpeedEdit, 4, "12", "12.5", "Average speed  Range of values: 0 to 12"},
        BoundCase{kWindSpeedEdit, 5, "164", "164.1", "Average speed  Range of values: 0 to 164"},
        BoundCase{kGustSpeedEdit, 0, "0", "-0.1", "Gust speed  Range of values: 0 to 50"},
        BoundCase{kRainRateEdit, 0, "9999.9", "10000", kRateMm},
        BoundCase{kRainRateEdit, 0, "0", "-0.1", kRateMm},
        BoundCase{kDailyRainEdit, 1, "393.7", "393.71", kDailyIn},
        // A text that is no number is refused with the field's message, never sent as 0.
        BoundCase{kIndoorTemperatureHighEdit, 0, "20", "", kInTempC},
        BoundCase{kIndoorTemperatureHighEdit, 0, "20", "abc", kInTempC},
        BoundCase{kIndoorTemperatureHighEdit, 0, "20", "1.2.3", kInTempC},
        BoundCase{kIndoorTemperatureHighEdit, 0, "20", "12,5", kInTempC},
        BoundCase{kIndoorHumidityHighEdit, 0, "50", "4x", kHumidity},
        BoundCase{kIndoorHumidityHighEdit, 0, "50", "--.-", kHumidity},
        BoundCase{kDailyRainEdit, 1, "1", "--", kDailyIn}));

TEST(AlarmOpen, ShowsEachKindByItsRule) {
    AlarmBlock a;
    a.outdoorTemperatureHigh = 140.0f;
    a.indoorTemperatureHigh = 140.0f;  // above the indoor span in °C
    a.indoorHumidityLow = 50;
    a.indoorHumidityHigh = 0;
    a.windSpeedLimit = 7.0f;
    a.rainRateLimit = 500.0f;
    a.dailyRainLimit = 393.7f;
    SetupBlock s;
    s.windUnit = 4;  // bft
    s.rainUnit = 1;  // in
    AlarmForm form;
    form.Open(a, s);
    EXPECT_EQ(form.fields().texts[kIndoorTemperatureHighEdit], "--.-");
    EXPECT_EQ(form.fields().texts[kIndoorHumidityLowEdit], "50");
    // 0 is below the lowest humidity, 1, so it shows as unset.
    EXPECT_EQ(form.fields().texts[kIndoorHumidityHighEdit], "--");
    EXPECT_EQ(form.fields().texts[kWindSpeedEdit], "7");
    // 500 would fit the mm range but is above the inch limit of 393.7. The daily limit sits
    // exactly on that bound and must still be shown, although 393.7f is only the nearest float32.
    EXPECT_EQ(form.fields().texts[kRainRateEdit], "--.-");
    EXPECT_EQ(form.fields().texts[kDailyRainEdit], "393.70");
    s.temperatureUnit = 1;
    // Opening again refills the texts under the new unit: 140 was out of range in °C and is the
    // upper bound in °F.
    form.Open(a, s);
    EXPECT_EQ(form.fields().texts[kOutdoorTemperatureHighEdit], "140.0");
    s.temperatureUnit = 2;  // outside the table: every temperature empty, every entry refused
    form.Open(a, s);
    EXPECT_EQ(form.fields().texts[kOutdoorTemperatureHighEdit], "--.-");
    EXPECT_EQ(form.UnitLabel(AlarmUnit::Temperature), "");
    form.fields().texts[kOutdoorTemperatureHighEdit] = "20";
    EXPECT_TRUE(std::holds_alternative<RangeMessage>(form.Save()));
}

TEST(AlarmInHg, OpeningAndSavingKeepsTheThresholdInsteadOfScalingByTen) {
    AlarmBlock a;
    a.absolutePressureHigh = 30.12f;
    a.relativePressureLow = 29.5f;
    SetupBlock s;
    s.pressureUnit = 1;
    AlarmForm form;
    form.Open(a, s);
    EXPECT_EQ(form.fields().texts[kAbsolutePressureHighEdit], "30.12");
    EXPECT_EQ(form.fields().texts[kRelativePressureLowEdit], "29.50");
    const auto saved = std::get<AlarmBlock>(form.Save());
    // Exact equality holds because two decimals are enough here: "30.12" reads back to the very
    // float32 that 30.12f is.
    EXPECT_EQ(saved.absolutePressureHigh, 30.12f);
    EXPECT_EQ(saved.relativePressureLow, 29.5f);
    // A ten-fold value is no inHg threshold.
    a.absolutePressureHigh = 301.2f;
    // 301.2 would pass as hPa, whose range is 300 to 1100; it shows as unset because the inHg
    // range ends at 32.48.
    form.Open(a, s);
    EXPECT_EQ(form.fields().texts[kAbsolutePressureHighEdit], "--.-");
}

// Indexes 0 to 15 are eight pairs, the high edit on the even index and the low one on the odd; 16
// to 20 stand alone. SelectAllClicked reaches only those last five.
TEST(AlarmHeaders, EachSetsOnlyItsOwnColumn) {
    AlarmForm form;
    form.Open(AlarmBlock{}, SetupBlock{});
    form.SelectAllClicked(true);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_FALSE(form.fields().enabled[i]) << i;
    for (std::size_t i = 16; i < 21; ++i) EXPECT_TRUE(form.fields().enabled[i]) << i;
    form.MaxClicked(true);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(form.fields().enabled[i], i % 2 == 0) << i;
    form.MinClicked(true);
    // Clearing the even half must leave the odd half, set just before, switched on.
    form.MaxClicked(false);
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(form.fields().enabled[i], i % 2 == 1) << i;
}

TEST(AlarmSave, WritesTheGoldenBlock) {
    AlarmBlock read;
    read.reserved27 = 0x5A;  // carried back as the console sent it
    AlarmForm form;
    form.Open(read, SetupBlock{});
    AlarmFields& f = form.fields();
    for (std::size_t i : {0, 3, 16, 20}) f.enabled[i] = true;
    // Listed in edit order. The dashes leave one humidity, one measure and the rain rate unset,
    // and " 15.5 " must be read despite the blanks around it.
    const char* texts[kAlarmEditCount] = {"30.5", "-5",   "80",     "20", "40",   "-20.5", "--",
                                          "10",   "--.-", "-30",    "25", "-10",  "1050",  "950.5",
                                          "1060", "960",  " 15.5 ", "30", "--.-", "100.5"};
    for (std::size_t i = 0; i < kAlarmEditCount; ++i) f.texts[i] = texts[i];
    f.clockSet = true;
    f.clockHour = 6;
    f.clockMinute = 45;
    const auto block = std::get<AlarmBlock>(form.Save()).Encode();
    // The block starts with 21 switch bytes, 01 at 0, 3, 16 and 20. Then come the humidities 50 14
    // 7f 0a (80, 20, unset, 10), the clock 06 2d (6:45) and the carried 5a at offset 27. Sixteen
    // little-endian float32 values follow, the first 0000f441 for 30.5. Humidities come ahead of
    // the floats, so the order is not that of the edits. An unset measure is 00feff46 (32767),
    // unset rain feffff4a (8388607).
    const auto golden = testing::FromHex(
        "01000001000000000000000000000000010000000150147f0a062d5a0000f441"
        "0000a0c0000020420000a4c100feff460000f0c10000c841000020c100408344"
        "00a06d440080844400007044000078410000f041feffff4a0000c942");
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.end()), golden);
}

// Each text meets each edit on a new form, so an earlier text cannot cause the refusal. The first
// is 1048576 nines, a well-formed number far above every bound; "-." has a sign and a point but no
// digit.
TEST(AlarmFormInput, AnyTextOfAnyLengthIsRefusedWithoutACrash) {
    const std::string huge(1 << 20, '9');
    // Valid multi-byte UTF-8 followed by FF and FE, bytes that UTF-8 never uses.
    const std::string mixed = "\xE4\xB8\xAD\xD7\xA9\xF0\x9F\x98\x80\xFF\xFE";
    const std::string manyDigits = "0." + huge;  // a number, but no float32 in range
    for (const std::string& text : {huge, mixed, std::string("-.")}) {
        for (std::size_t i = 0; i < kAlarmEditCount; ++i) {
            AlarmForm form;
            form.Open({}, SetupBlock{});
            form.fields().texts[i] = text;
            EXPECT_TRUE(std::holds_alternative<RangeMessage>(form.Save())) << i;
        }
    }
    AlarmForm form;
    form.Open({}, SetupBlock{});
    form.fields().texts[0] = manyDigits;
    (void)form.Save();  // read as 0.999...: whatever it gives, it must not crash
}

}  // namespace
}  // namespace calvessa
