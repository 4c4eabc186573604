/*
 * Checks that a CalibrationForm converts a CalibrationBlock to editable texts on Open and back on
 * Save, under the units of a SetupBlock. The texts are changed in place through texts() between
 * the two calls, and Save then yields either a new block or the RangeMessage of a refused field.
 * Open has to run before the edits, since it fills the texts and fixes the units. The tests cover
 * empty values, range limits, display rules, the encoded bytes and malformed input.
 */
#include "settings/calibration_form.h"

#include <gtest/gtest.h>

#include <ostream>

#include "hex.h"
#include "link/station_data.h"

namespace calvessa {
namespace {

// A block that was never filled by a console must survive opening and saving: its markers become
// placeholders, and the placeholders become markers again.
TEST(CalibrationOpen, ResetValuesShowEmptyTextsAndSaveTheMarkers) {
    StationData data;
    CalibrationForm form;
    form.Open(*CalibrationBlock::Decode(data.Block(kCalibrationIndex)),
              *SetupBlock::Decode(data.Block(kSetupIndex)));
    for (std::size_t i = 0; i < kCalibrationEditCount; ++i) {
        const ValueKind k = CalibrationEditOf(i).kind;
        // Humidity and wind direction are whole numbers and share the placeholder without a
        // decimal point.
        const bool whole = k == ValueKind::Humidity || k == ValueKind::WindDirection;
        EXPECT_EQ(form.texts()[i], whole ? "--" : "--.-") << i;
    }
    // Throws if Save refused the placeholders, which fails the test before the markers are
    // compared.
    const auto c = std::get<CalibrationBlock>(form.Save());
    EXPECT_EQ(c.indoorTemperature, kEmptyMeasure);
    EXPECT_EQ(c.outdoorTemperature, kEmptyMeasure);
    EXPECT_EQ(c.absolutePressure, kEmptyMeasure);
    EXPECT_EQ(c.relativePressure, kEmptyMeasure);
    EXPECT_EQ(c.indoorHumidity, kEmptyHumidity);
    EXPECT_EQ(c.outdoorHumidity, kEmptyHumidity);
    // Direction has a marker of its own, although its placeholder looks like the one for humidity.
    EXPECT_EQ(c.windDirection, kEmptyDirection);
    // The light factor and the four gains share one marker, distinct by name from those of
    // measures and rain even though the text shown is the same.
    EXPECT_EQ(c.luxPerWm2, kEmptyFactor);
    EXPECT_EQ(c.solarGain, kEmptyFactor);
    EXPECT_EQ(c.uvGain, kEmptyFactor);
    EXPECT_EQ(c.windGain, kEmptyFactor);
    EXPECT_EQ(c.rainGain, kEmptyFactor);
    EXPECT_EQ(c.dailyRain, kEmptyRain);
    EXPECT_EQ(c.yearlyRain, kEmptyRain);
}

// The anonymous namespace keeps this type apart from a BoundCase in another test source, which may
// have other members.
struct BoundCase {
    CalibrationEdit edit;
    // A whole setup block instead of one unit code, so each case states its temperature, pressure
    // and rain units together.
    SetupBlock setup;
    const char* accepted;
    const char* refused;
    const char* message;
};

// GoogleTest finds this overload through the argument's namespace and uses it in place of a byte
// dump. The refused text tells apart cases that share an edit.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << "edit " << static_cast<int>(c.edit) << " \"" << c.refused << '"';
}

// The three codes have the same type, so swapped arguments still compile; the order is
// temperature, pressure, rain. Other setup columns keep their defaults.
SetupBlock Units(std::uint8_t temperature, std::uint8_t pressure, std::uint8_t rain) {
    SetupBlock s;
    s.temperatureUnit = temperature;
    s.pressureUnit = pressure;
    s.rainUnit = rain;
    return s;
}

class CalibrationBound : public ::testing::TestWithParam<BoundCase> {};

// Saves the same form twice with only one text changed in between. As the first Save succeeds, the
// second can fail only because of that text, and the message must name its field.
TEST_P(CalibrationBound, AcceptsTheBoundAsPrintedAndRefusesJustPastIt) {
    const BoundCase& c = GetParam();
    CalibrationForm form;
    form.Open(CalibrationBlock{}, c.setup);
    // The edit's enum value serves as the index, so the enum and the order of the texts must stay
    // in step.
    form.texts()[c.edit] = c.accepted;
    EXPECT_TRUE(std::holds_alternative<CalibrationBlock>(form.Save())) << c.accepted;
    form.texts()[c.edit] = c.refused;
    const auto result = form.Save();
    // Stops the test here when nothing was refused, because std::get on the next line needs the
    // RangeMessage.
    ASSERT_TRUE(std::holds_alternative<RangeMessage>(result)) << c.refused;
    EXPECT_EQ(std::get<RangeMessage>(result).English(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindAndUnit, CalibrationBound,
    ::testing::Values(BoundCase{kCalIndoorTemperature, Units(0, 0, 0), "60", "60.1",
                                "Indoor temperature  Range of values: -40 to 60"},
                      BoundCase{kCalOutdoorTemperature, Units(1, 0, 0), "-40", "-40.1",
                                "Outdoor temperature  Range of values: -40 to 140"},
                      BoundCase{kCalOutdoorTemperature, Units(1, 0, 0), "140", "140.1",
                                "Outdoor temperature  Range of values: -40 to 140"},
                      BoundCase{kCalIndoorHumidity, Units(0, 0, 0), "1", "0",
                                "Indoor humidity  Range of values: 1 to 99"},
                      BoundCase{kCalOutdoorHumidity, Units(0, 0, 0), "99", "100",
                                "Outdoor humidity  Range of values: 1 to 99"},
                      BoundCase{kCalAbsolutePressure, Units(0, 0, 0), "300", "299.9",
                                "Absolute Pressure  Range of values: 300 to 1100"},
                      BoundCase{kCalRelativePressure, Units(0, 1, 0), "8.86", "8.85",
                                "Relative pressure  Range of values: 8.86 to 32.48"},
                      BoundCase{kCalRelativePressure, Units(0, 1, 0), "32.48", "32.49",
                                "Relative pressure  Range of values: 8.86 to 32.48"},
                      BoundCase{kCalAbsolutePressure, Units(0, 2, 0), "825.1", "825.2",
                                "Absolute Pressure  Range of values: 225 to 825.1"},
                      BoundCase{kCalWindDirection, Units(0, 0, 0), "359", "360",
                                "Wind direction  Range of values: 0 to 359"},
                      BoundCase{kCalWindDirection, Units(0, 0, 0), "0", "-1",
                                "Wind direction  Range of values: 0 to 359"},
                      BoundCase{kCalLightFactor, Units(0, 0, 0), "100", "99.9",
                                "1w/m2  Range of values: 100 to 1000"},
                      BoundCase{kCalLightFactor, Units(0, 0, 0), "1000", "1000.1",
                                "1w/m2  Range of values: 100 to 1000"},
                      BoundCase{kCalSolarGain, Units(0, 0, 0), "0.1", "0.09",
                                "Solar rad. gain  Range of values: 0.1 to 5.0"},
                      BoundCase{kCalUvGain, Units(0, 0, 0), "0.05", "0.04",
                                "UV gain  Range of values: 0.05 to 10.0"},
                      BoundCase{kCalUvGain, Units(0, 0, 0), "10", "10.01",
                                "UV gain  Range of values: 0.05 to 10.0"},
                      BoundCase{kCalWindGain, Units(0, 0, 0), "5.0", "5.01",
                                "Wind gain  Range of values: 0.1 to 5.0"},
                      BoundCase{kCalRainGain, Units(0, 0, 0), "0.1", "0",
                                "Rain gain  Range of values: 0.1 to 5.0"},
                      BoundCase{kCalDailyRain, Units(0, 0, 0), "9999.9", "10000",
                                "Daily rainfall  Range of values: 0 to 9999"},
                      BoundCase{kCalYearlyRain, Units(0, 0, 1), "393.7", "393.8",
                                "Yearly rainfall  Range of values: 0 to 393.7"},
                      // Texts that are no number are refused, never sent as 0.
                      BoundCase{kCalWeeklyRain, Units(0, 0, 0), "0", "",
                                "Weekly rainfall  Range of values: 0 to 9999"},
                      BoundCase{kCalMonthlyRain, Units(0, 0, 0), "0", "abc",
                                "Monthly rainfall  Range of values: 0 to 9999"},
                      BoundCase{kCalSolarGain, Units(0, 0, 0), "1", "1.2.3",
                                "Solar rad. gain  Range of values: 0.1 to 5.0"},
                      BoundCase{kCalWindGain, Units(0, 0, 0), "1", "1,5",
                                "Wind gain  Range of values: 0.1 to 5.0"},
                      BoundCase{kCalIndoorHumidity, Units(0, 0, 0), "50", "50.5",
                                "Indoor humidity  Range of values: 1 to 99"}));

// Covers what Open does with stored values: those outside their range turn into placeholders, and
// the rest get the decimals of their kind.
TEST(CalibrationOpen, ShowsEachKindByItsRule) {
    CalibrationBlock c;
    // Directions run from 0 to 359, so a full circle of 360 is out of range and is not wrapped to
    // 0.
    c.windDirection = 360;
    // 500 would be a valid amount in mm, but the setup below selects inches, where the limit is
    // 393.7.
    c.dailyRain = 500.0f;
    // Exactly the limit in inches; the nearest float is slightly larger than 393.7 and must not be
    // taken for out of range.
    c.weeklyRain = 393.7f;
    // The lowest gain allowed. Gains show two decimals, hence "0.10", while the light factor below
    // shows one.
    c.solarGain = 0.1f;
    c.luxPerWm2 = 126.7f;
    c.outdoorHumidity = 45;
    CalibrationForm form;
    form.Open(c, Units(0, 0, 1));
    EXPECT_EQ(form.texts()[kCalWindDirection], "--");
    EXPECT_EQ(form.texts()[kCalDailyRain], "--.-");
    EXPECT_EQ(form.texts()[kCalWeeklyRain], "393.70");
    EXPECT_EQ(form.texts()[kCalSolarGain], "0.10");
    EXPECT_EQ(form.texts()[kCalLightFactor], "126.7");
    EXPECT_EQ(form.texts()[kCalOutdoorHumidity], "45");
    EXPECT_EQ(form.UnitLabel(CalibrationUnit::Rain), "in");
}

// Fixes the byte layout for a form in which the temperature, pressure and rain units all differ
// from code 0.
TEST(CalibrationSave, WritesTheGoldenBlock) {
    CalibrationForm form;
    form.Open(CalibrationBlock{}, Units(1, 1, 1));
    // One text for each edit, in index order; inserting or moving an edit shifts the entries after
    // it and changes the golden bytes. Several sit on a limit, such as 359, 0.05, 5.0 and 393.7,
    // and the last is a real zero beside placeholders.
    const char* texts[kCalibrationEditCount] = {"72.5", "45",    "-12.3", "--",   "29.92", "30.05",
                                                "359",  "126.7", "1.05",  "0.05", "5.0",   "--.-",
                                                "1.25", "393.7", "--.-",  "0"};
    for (std::size_t i = 0; i < kCalibrationEditCount; ++i) form.texts()[i] = texts[i];
    const auto block = std::get<CalibrationBlock>(form.Save()).Encode();
    const auto golden = testing::FromHex(
        "7f2d670100009142295cef416666f0416666863f6666fd42cdcc4c3d0000a040"
        "0000804f0000a03f9ad9c443feffff4a00000000cdcc44c1");
    // Copied into a vector so that the encoded block has the same type as the golden bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.end()), golden);
}

// Save must answer malformed text with a message, whatever its length or bytes, and must not throw
// or write a partly read number.
TEST(CalibrationFormInput, AnyTextOfAnyLengthIsRefusedWithoutACrash) {
    const std::string huge(1 << 20, '9');
    const std::string mixed = "\xE4\xB8\xAD\xD7\xA9\xF0\x9F\x98\x80\xFF\xFE";
    const std::string manyDigits = "0." + huge;  // a number, but no float32 in range
    // The third text looks like the start of a number but has no digit, so a parser that accepts a
    // bare sign or point would be caught.
    for (const std::string& text : {huge, mixed, std::string("-.")}) {
        for (std::size_t i = 0; i < kCalibrationEditCount; ++i) {
            // Created anew for each index, so exactly one field holds a bad text when Save runs.
            CalibrationForm form;
            form.Open({}, SetupBlock{});
            form.texts()[i] = text;
            EXPECT_TRUE(std::holds_alternative<RangeMessage>(form.Save())) << i;
        }
    }
    CalibrationForm form;
    form.Open({}, SetupBlock{});
    // Kept outside the loop because this text is a well-formed number, about 1, so a refusal can't
    // be demanded; only its length is the trial.
    form.texts()[0] = manyDigits;
    (void)form.Save();  // read as 0.999...: whatever it gives, it must not crash
}

}  // namespace
}  // namespace calvessa
