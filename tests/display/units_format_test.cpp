/*
 * Runs one table of named rows through the text functions of display/units.h and compares each
 * returned string, unit and blanks included, with the expected text. A row stores a function
 * instead of a finished string, so the formatting happens inside the test body, under whatever
 * locale is set at that moment. That lets two suites share the table: the first runs it under the
 * locale the process already has, the second after switching the C library to a German locale that
 * writes a decimal comma. The locale is the only state the tests change; it belongs to the whole
 * process, so the second suite saves it before the switch and restores it after each row.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "display/units.h"

namespace calvessa {
namespace {

using R = TemperatureRange;

// A row is three plain pointers, to string literals and to a function, which all live as long as
// the program. Copying a row into the test generator is therefore cheap and leaves nothing
// dangling.
struct TextCase {
    // Becomes the last part of the test's name, so it must be unique in the table, not empty, and
    // made only of letters, digits and underscores; googletest rejects other names when it
    // registers the tests.
    const char* name;
    // Only a lambda without captures converts to this function pointer, so each row spells out its
    // arguments as constants. Hiding the call behind one signature lets functions with different
    // parameter lists, such as FormatLight with three and FormatUvIndex with one, share the table.
    std::string (*make)();
    // Compared by content with the std::string from make, so it must never be null. The match is
    // exact: the two blanks between time and date count, and so do the bytes of the degree sign.
    const char* expected;
};

// The five values are year since 2000, month, day, hour and minute, as the expected text "14:03
// 07/05/2023" shows. Day 7 and month 5 differ, so a swap of the two is visible in the rows for
// each date order, and the one-digit minute 3 proves the zero padding.
ReadingTime May7th2023At1403() { return ReadingTime{{23, 5, 7, 14, 3}}; }

// Each row: what the console sent, in which unit, and the text the user must see.
// clang-format off
const TextCase kTextCases[] = {
    // A missing reading is dashed in every unit.
    {"NoReadingCelsius", [] { return FormatTemperature(R::kAir, kCelsius, NoReading); }, "--.- °C"},
    {"NoReadingFahrenheit", [] { return FormatTemperature(R::kDewPointWindChill, kFahrenheit, NoReading); }, "--.- °F"},
    {"NoReadingHpa", [] { return FormatPressure(kHpa, NoReading); }, "--.- hpa"},
    {"NoReadingInHg", [] { return FormatPressure(kInHg, NoReading); }, "--.- inHg"},
    {"NoReadingMmHg", [] { return FormatPressure(kMmHg, NoReading); }, "--.- mmHg"},
    {"NoReadingMps", [] { return FormatWind(kMetresPerSecond, NoReading); }, "--.- m/s"},
    {"NoReadingKmh", [] { return FormatWind(kKmPerHour, NoReading); }, "--.- km/h"},
    {"NoReadingKnot", [] { return FormatWind(kKnots, NoReading); }, "--.- knot"},
    {"NoReadingMph", [] { return FormatWind(kMph, NoReading); }, "--.- mph"},
    {"NoReadingBft", [] { return FormatWind(kBeaufort, NoReading); }, "-- bft"},
    {"NoReadingFtps", [] { return FormatWind(kFeetPerSecond, NoReading); }, "--.- ft/s"},
    {"NoReadingMm", [] { return FormatRain(kMillimetres, NoReading); }, "--.- mm"},
    {"NoReadingIn", [] { return FormatRain(kInches, NoReading); }, "--.- in"},
    {"NoReadingLux", [] { return FormatLight(kLux, NoReading, 126.7f); }, "--.- lux"},
    {"NoReadingFc", [] { return FormatLight(kFootCandles, NoReading, 126.7f); }, "--.- fc"},
    {"NoReadingWm2", [] { return FormatLight(kWattsPerSquareMetre, NoReading, 126.7f); }, "--.- w/m2"},
    {"NoReadingRainIntensity", [] { return FormatRainIntensity(kMillimetres, NoReading); }, "--.- mm/h"},

    // Temperature spans, both ends inclusive.
    {"AirCelsiusLowerEnd", [] { return FormatTemperature(R::kAir, kCelsius, -40.0f); }, "-40.0 °C"},
    {"AirCelsiusUpperEnd", [] { return FormatTemperature(R::kAir, kCelsius, 60.0f); }, "60.0 °C"},
    {"AirCelsiusAboveSpan", [] { return FormatTemperature(R::kAir, kCelsius, 60.1f); }, "--.- °C"},
    {"AirCelsiusBelowSpan", [] { return FormatTemperature(R::kAir, kCelsius, -40.1f); }, "--.- °C"},
    {"AirFahrenheitUpperEnd", [] { return FormatTemperature(R::kAir, kFahrenheit, 140.0f); }, "140.0 °F"},
    {"AirFahrenheitAboveSpan", [] { return FormatTemperature(R::kAir, kFahrenheit, 140.1f); }, "--.- °F"},
    {"AirFahrenheitLowerEnd", [] { return FormatTemperature(R::kAir, kFahrenheit, -40.0f); }, "-40.0 °F"},
    {"DewCelsiusLowerEnd", [] { return FormatTemperature(R::kDewPointWindChill, kCelsius, -80.0f); }, "-80.0 °C"},
    {"DewCelsiusBelowSpan", [] { return FormatTemperature(R::kDewPointWindChill, kCelsius, -80.1f); }, "--.- °C"},
    {"DewCelsiusAboveSpan", [] { return FormatTemperature(R::kDewPointWindChill, kCelsius, 60.1f); }, "--.- °C"},
    {"DewFahrenheitLowerEnd", [] { return FormatTemperature(R::kDewPointWindChill, kFahrenheit, -112.0f); }, "-112.0 °F"},
    {"DewFahrenheitBelowSpan", [] { return FormatTemperature(R::kDewPointWindChill, kFahrenheit, -112.1f); }, "--.- °F"},
    {"DewFahrenheitUpperEnd", [] { return FormatTemperature(R::kDewPointWindChill, kFahrenheit, 140.0f); }, "140.0 °F"},
    {"HeatCelsiusBelowSpan", [] { return FormatHeatIndex(kCelsius, 26); }, "--.- °C"},
    {"HeatCelsiusFirstValue", [] { return FormatHeatIndex(kCelsius, 27); }, "27.0 °C"},
    {"HeatCelsiusLastValue", [] { return FormatHeatIndex(kCelsius, 92); }, "92.0 °C"},
    {"HeatCelsiusAboveSpan", [] { return FormatHeatIndex(kCelsius, 93); }, "--.- °C"},
    {"HeatFahrenheitBelowSpan", [] { return FormatHeatIndex(kFahrenheit, 79); }, "--.- °F"},
    {"HeatFahrenheitLowerEnd", [] { return FormatHeatIndex(kFahrenheit, 80); }, "80.0 °F"},
    {"HeatFahrenheitUpperEnd", [] { return FormatHeatIndex(kFahrenheit, 199); }, "199.0 °F"},
    {"HeatFahrenheitAboveSpan", [] { return FormatHeatIndex(kFahrenheit, 200); }, "--.- °F"},
    {"HeatMissingByte", [] { return FormatHeatIndex(kCelsius, 0xFF); }, "--.- °C"},
    {"HeatFloatLowerEnd", [] { return FormatTemperature(R::kHeatIndex, kCelsius, 26.6f); }, "26.6 °C"},

    // One decimal is rounded from the exact binary value, ties to even.
    {"RoundsBinaryValueAboveHalf", [] { return FormatTemperature(R::kAir, kCelsius, 0.05f); }, "0.1 °C"},
    {"RoundsExactTieToEven", [] { return FormatTemperature(R::kAir, kCelsius, 0.25f); }, "0.2 °C"},
    {"RoundsBinaryValueBelowHalf", [] { return FormatTemperature(R::kAir, kCelsius, 0.35f); }, "0.3 °C"},
    {"RoundsTwoDecimals", [] { return FormatPressure(kInHg, 29.925f); }, "29.92 inHg"},

    // Pressure: the float is widened and compared with the double limits.
    {"HpaLowerEnd", [] { return FormatPressure(kHpa, 300.0f); }, "300.0 hpa"},
    {"HpaBelowSpan", [] { return FormatPressure(kHpa, 299.9f); }, "--.- hpa"},
    {"HpaUpperEnd", [] { return FormatPressure(kHpa, 1100.0f); }, "1100.0 hpa"},
    {"HpaAboveSpan", [] { return FormatPressure(kHpa, 1100.1f); }, "--.- hpa"},
    {"InHgFloatJustBelowLimit", [] { return FormatPressure(kInHg, 8.86f); }, "--.- inHg"},
    {"InHgLowerValue", [] { return FormatPressure(kInHg, 8.87f); }, "8.87 inHg"},
    {"InHgUpperEnd", [] { return FormatPressure(kInHg, 32.48f); }, "32.48 inHg"},
    {"InHgAboveSpan", [] { return FormatPressure(kInHg, 32.49f); }, "--.- inHg"},
    {"MmHgLowerEnd", [] { return FormatPressure(kMmHg, 225.0f); }, "225.0 mmHg"},
    {"MmHgUpperEnd", [] { return FormatPressure(kMmHg, 825.1f); }, "825.1 mmHg"},
    {"MmHgAboveSpan", [] { return FormatPressure(kMmHg, 825.2f); }, "--.- mmHg"},

    // Wind: lower end 0 in every unit.
    {"MpsZero", [] { return FormatWind(kMetresPerSecond, 0.0f); }, "0.0 m/s"},
    {"MpsNegative", [] { return FormatWind(kMetresPerSecond, -0.1f); }, "--.- m/s"},
    {"MpsUpperEnd", [] { return FormatWind(kMetresPerSecond, 50.0f); }, "50.0 m/s"},
    {"MpsAboveSpan", [] { return FormatWind(kMetresPerSecond, 50.1f); }, "--.- m/s"},
    {"KmhUpperEnd", [] { return FormatWind(kKmPerHour, 180.0f); }, "180.0 km/h"},
    {"KmhAboveSpan", [] { return FormatWind(kKmPerHour, 180.1f); }, "--.- km/h"},
    {"KnotUpperEndFloatBelowLimit", [] { return FormatWind(kKnots, 97.2f); }, "97.2 knot"},
    {"MphUpperEndFloatAboveLimit", [] { return FormatWind(kMph, 111.8f); }, "--.- mph"},
    {"MphBelowUpperEnd", [] { return FormatWind(kMph, 111.7f); }, "111.7 mph"},
    {"FtpsUpperEnd", [] { return FormatWind(kFeetPerSecond, 164.0f); }, "164.0 ft/s"},
    {"FtpsAboveSpan", [] { return FormatWind(kFeetPerSecond, 164.1f); }, "--.- ft/s"},
    {"BftIsCutNotRounded", [] { return FormatWind(kBeaufort, 3.9f); }, "3 bft"},
    {"BftZero", [] { return FormatWind(kBeaufort, 0.0f); }, "0 bft"},
    {"BftUpperEnd", [] { return FormatWind(kBeaufort, 12.0f); }, "12 bft"},
    {"BftAboveSpan", [] { return FormatWind(kBeaufort, 12.5f); }, "-- bft"},
    {"BftNegative", [] { return FormatWind(kBeaufort, -0.5f); }, "-- bft"},

    // Rain.
    {"MmZero", [] { return FormatRain(kMillimetres, 0.0f); }, "0.0 mm"},
    {"MmNegative", [] { return FormatRain(kMillimetres, -0.1f); }, "--.- mm"},
    {"MmBelowUpperEnd", [] { return FormatRain(kMillimetres, 9999.8f); }, "9999.8 mm"},
    {"MmUpperEndFloatAboveLimit", [] { return FormatRain(kMillimetres, 9999.9f); }, "--.- mm"},
    {"InchesTwoDecimals", [] { return FormatRain(kInches, 0.0f); }, "0.00 in"},
    {"InchesBelowUpperEnd", [] { return FormatRain(kInches, 393.69f); }, "393.69 in"},
    {"InchesUpperEndFloatAboveLimit", [] { return FormatRain(kInches, 393.7f); }, "--.- in"},
    {"RainIntensityGetsPerHour", [] { return FormatRainIntensity(kMillimetres, 1.2f); }, "1.2 mm/h"},

    // Light: kilolux above 1000 lux; the W/m² span follows the calibration factor.
    {"LuxAtThousandStaysLux", [] { return FormatLight(kLux, 1000.0f, NoReading); }, "1000.0 lux"},
    {"LuxAboveThousandIsKlux", [] { return FormatLight(kLux, 1000.5f, NoReading); }, "1.0 klux"},
    {"LuxUpperEndInKlux", [] { return FormatLight(kLux, 300000.0f, NoReading); }, "300.0 klux"},
    {"LuxAboveSpan", [] { return FormatLight(kLux, 300000.04f, NoReading); }, "--.- lux"},
    {"LuxZero", [] { return FormatLight(kLux, 0.0f, NoReading); }, "0.0 lux"},
    {"LuxNegative", [] { return FormatLight(kLux, -0.1f, NoReading); }, "--.- lux"},
    {"FcBelowUpperEnd", [] { return FormatLight(kFootCandles, 27870.9f, NoReading); }, "27870.90 fc"},
    {"FcUpperEndFloatAboveLimit", [] { return FormatLight(kFootCandles, 27870.91f, NoReading); }, "--.- fc"},
    {"Wm2WithinFactorSpan", [] { return FormatLight(kWattsPerSquareMetre, 2367.79f, 126.7f); }, "2367.79 w/m2"},
    {"Wm2AboveFactorSpan", [] { return FormatLight(kWattsPerSquareMetre, 2367.8f, 126.7f); }, "--.- w/m2"},
    {"Wm2MissingFactorLeavesOnlyZero", [] { return FormatLight(kWattsPerSquareMetre, 0.01f, NoReading); }, "--.- w/m2"},
    {"Wm2ZeroFactorOpensSpan", [] { return FormatLight(kWattsPerSquareMetre, 5000.0f, 0.0f); }, "5000.00 w/m2"},
    {"Wm2NanFactorClosesSpan", [] { return FormatLight(kWattsPerSquareMetre, 1.0f, std::numeric_limits<float>::quiet_NaN()); }, "--.- w/m2"},

    // Unknown codes give no text at all.
    {"UnknownTemperatureUnit", [] { return FormatTemperature(R::kAir, 2, 20.0f); }, ""},
    {"UnknownRangeClass", [] { return FormatTemperature(static_cast<R>(3), kCelsius, 20.0f); }, ""},
    {"UnknownPressureUnit", [] { return FormatPressure(3, 1000.0f); }, ""},
    {"UnknownWindUnit", [] { return FormatWind(6, 1.0f); }, ""},
    {"UnknownRainUnit", [] { return FormatRain(2, 1.0f); }, ""},
    {"UnknownLightUnit", [] { return FormatLight(3, 1.0f, 126.7f); }, ""},

    // The small text rules.
    {"HumidityValid", [] { return FormatHumidity(45, true); }, "45 %"},
    {"HumidityInvalid", [] { return FormatHumidity(0, false); }, "-- %"},
    {"UvLastValue", [] { return FormatUvIndex(13); }, "13"},
    {"UvZero", [] { return FormatUvIndex(0); }, "0"},
    {"UvAboveThirteenDashed", [] { return FormatUvIndex(14); }, "--"},
    {"UvMissingByte", [] { return FormatUvIndex(0xFF); }, "--"},
    {"WindDirectionDegrees", [] { return FormatWindDirection(359); }, "359°"},

    // Time of an extreme: 24-hour, two blanks, date in the chosen order.
    {"TimeDayMonthYear", [] { return FormatReadingTime(May7th2023At1403(), kDayMonthYear, "12.3 mm"); }, "14:03  07/05/2023"},
    {"TimeMonthDayYear", [] { return FormatReadingTime(May7th2023At1403(), kMonthDayYear, "12.3 mm"); }, "14:03  05/07/2023"},
    {"TimeYearMonthDay", [] { return FormatReadingTime(May7th2023At1403(), kYearMonthDay, "12.3 mm"); }, "14:03  2023/05/07"},
    {"TimeOtherOrderIsYearFirst", [] { return FormatReadingTime(May7th2023At1403(), 0x00, "12.3 mm"); }, "14:03  2023/05/07"},
    {"TimeOfDashedValueIsDashed", [] { return FormatReadingTime(May7th2023At1403(), kDayMonthYear, "--.- mm"); }, "--:--  --/--/----"},
    {"TimeOfDashedUvIsDashed", [] { return FormatReadingTime(May7th2023At1403(), kMonthDayYear, "--"); }, "--:--  --/--/----"},
    {"TimeOfDashedHumidityYearFirst", [] { return FormatReadingTime(May7th2023At1403(), kYearMonthDay, "-- %"); }, "--:--  ----/--/--"},
    {"NoTimeDashedDayFirst", [] { return FormatReadingTime(ReadingTime{}, kDayMonthYear, "12.3 mm"); }, "--:--  --/--/----"},
    {"NoTimeDashedYearFirst", [] { return FormatReadingTime(ReadingTime{}, kYearMonthDay, "12.3 mm"); }, "--:--  ----/--/--"},
    {"TimeBytesShownUnchecked", [] { return FormatReadingTime(ReadingTime{{0, 13, 0, 24, 60}}, kDayMonthYear, "1"); }, "24:60  00/13/2000"},
    {"TimeWithOneByteSetIsNotEmpty", [] { return FormatReadingTime(ReadingTime{{0xFF, 0xFF, 0xFF, 0xFF, 0}}, kYearMonthDay, "1"); }, "255:00  2255/255/255"},
};
// clang-format on

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Replaces the running index googletest would use as a name. Inserting a row in the middle
// therefore doesn't rename the rows after it, and a row has the same name in both suites, which
// makes their results easy to compare or filter.
std::string CaseName(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }

// Needs no set-up: a program starts in the "C" locale, with a decimal point, and stays there until
// something calls setlocale.
class FormatText : public testing::TestWithParam<TextCase> {};

// There is no numeric tolerance, so the rows pin down float effects. For example 8.86f is really
// about 8.8599997, which lies below a limit of 8.86 held as a double, and its row expects dashes;
// 111.8f is about 111.800003, just above its limit, and is dashed too.
TEST_P(FormatText, GivesTheConsoleText) { EXPECT_EQ(GetParam().make(), GetParam().expected); }

// ValuesIn copies the whole array, so a new row joins both suites with no other change. A full
// name reads Units/FormatText.GivesTheConsoleText/BftZero, which can be given to --gtest_filter to
// run one row.
INSTANTIATE_TEST_SUITE_P(Units, FormatText, testing::ValuesIn(kTextCases), CaseName);

// A desktop whose locale writes "12,3" must still get "12.3": Qt sets the C library's
// locale from the environment at start.
class FormatTextUnderCommaLocale : public testing::TestWithParam<TextCase> {
  protected:
    // Runs again for each row, because googletest builds a new fixture per test. The order
    // matters: TearDown also runs after a skip or a failed assertion here, so the old locale has
    // to be saved before any step that can leave early.
    void SetUp() override {
        // A null second argument only asks for the current locale. The returned text may be
        // overwritten by the next setlocale call, hence the copy into a string before the switch
        // below.
        saved_ = std::setlocale(LC_ALL, nullptr);
        // A null result means the locale is unknown to this machine and nothing was changed. The
        // row is then reported as skipped, not as failed, and its body doesn't run.
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            GTEST_SKIP()
                << "locale de_DE.UTF-8 is not installed (scripts/install-deps.sh makes it)";
        // "1,5" and its terminator take four bytes, and snprintf is told the buffer's size, so
        // even a longer separator can't write past the end.
        char probe[16];
        // 1.5 is exact in binary, so no rounding is involved and the separator is the only thing
        // that can differ between "1.5" and "1,5".
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        // Without this check a locale that loads but still writes a point would let every row pass
        // while proving nothing. Being an ASSERT in SetUp, it also keeps the test body from
        // running.
        ASSERT_STREQ(probe, "1,5") << "the locale does not write a decimal comma";
    }
    // The setting is shared by the whole process, so leaving it would make later tests in the same
    // run print decimal commas. After a skip this just sets the same locale again.
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

  private:
    // Holds the text setlocale gave for LC_ALL, which can describe categories set to different
    // locales; passing it back restores them all.
    std::string saved_;
};

// Uses the same expected texts as the plain suite, since the output must not depend on the locale.
// Rows without a decimal, such as "13" for the UV index, can't tell the two apart; the others can.
TEST_P(FormatTextUnderCommaLocale, KeepsTheDecimalPoint) {
    // The call has to stay here, after SetUp has switched the locale. A formatter that followed
    // the locale would return "29,92 inHg" where the row expects "29.92 inHg".
    EXPECT_EQ(GetParam().make(), GetParam().expected);
}

// The prefix Units may be used twice because it only has to be unique within one suite. Sharing
// CaseName gives names such as
// Units/FormatTextUnderCommaLocale.KeepsTheDecimalPoint/RoundsTwoDecimals.
INSTANTIATE_TEST_SUITE_P(Units, FormatTextUnderCommaLocale, testing::ValuesIn(kTextCases),
                         CaseName);

}  // namespace
}  // namespace calvessa
