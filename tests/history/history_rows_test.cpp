// The conversion of stored readings at load and the cell texts the table and the export
// show, as one table of edge cases.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "common/raw_conversions.h"
#include "history/history_rows.h"

namespace calvessa {
namespace {

using C = ReadingColumn;

// Tests that start from a StoredRow pass it through ConvertRow to get a HistoryListRow, then read
// cells back with HistoryCellText, so conversion and formatting are checked as one path. Those two
// functions are also the reference for the export line and for HistoryRowConverter. The printf
// comparison sets a row's field directly and so checks formatting alone. It also relies on the
// process-wide locale, which the locale test changes and must put back.
struct CellCase {
    const char* name;
    ReadingColumn stored;
    // Wide enough for values the narrower types cannot hold. Humidity 300 cut to 8 bits would be
    // 44, a believable reading, so the span has to be checked before any narrowing.
    std::int64_t raw;
    UnitSettings units;
    const char* text;
};

// The defaults let a case name just the units it is about. Settings not assigned here keep the
// values UnitSettings starts with.
UnitSettings Units(std::uint8_t temperature, std::uint8_t pressure = kHpa,
                   std::uint8_t wind = kMetresPerSecond, std::uint8_t rain = kMillimetres) {
    UnitSettings u;
    u.temperatureUnit = temperature;
    u.pressureUnit = pressure;
    u.windUnit = wind;
    u.rainUnit = rain;
    return u;
}

// kCases copies these three while the program starts, in order of declaration, so they must stay
// above it.
const UnitSettings kBase = Units(kCelsius);
const UnitSettings kF = Units(kFahrenheit);
const UnitSettings kInch = Units(kCelsius, kInHg, kMetresPerSecond, kInches);

// Stored temperatures, pressures and rain are in tenths: 215 is 21.5 C, and 21.5 * 1.8 + 32 gives
// 70.7 F; 254 is 25.4 mm, or 1.0 inch. The heat index is stored in whole degrees F, and 80 F is
// 26.67 C, shown as 26 because the fraction is dropped. Cases come in pairs around a limit where
// they can, such as 500 and 501 for wind.
const CellCase kCases[] = {
    {"temperature below the span is no reading", C::InTemp, -401, kBase, "--.-"},
    {"lowest temperature in C", C::InTemp, -400, kBase, "-40.0"},
    {"lowest temperature in F", C::InTemp, -400, kF, "-40.0"},
    {"temperature above the span is no reading", C::InTemp, 601, kBase, "--.-"},
    {"highest temperature", C::OutTemp, 600, kBase, "60.0"},
    {"dew point that does not fit 16 bits", C::DewPoint, 70000, kBase, "--.-"},
    {"wind chill in F", C::WindChill, 215, kF, "70.7"},
    {"humidity 0 is no reading", C::InHumi, 0, kBase, "--"},
    {"humidity 100 is no reading", C::InHumi, 100, kBase, "--"},
    {"humidity 1", C::InHumi, 1, kBase, "1"},
    {"humidity 99", C::OutHumi, 99, kBase, "99"},
    {"humidity that does not fit 8 bits", C::OutHumi, 300, kBase, "--"},
    {"wind 500 is the top", C::WindSpeed, 500, kBase, "50.0"},
    {"wind 501 is no reading", C::GustSpeed, 501, kBase, "--.-"},
    {"pressure 2999 is no reading", C::AbsBaro, 2999, kBase, "--.-"},
    {"pressure in hPa", C::AbsBaro, 10132, kBase, "1013.2"},
    {"pressure in inHg, one decimal", C::RelBaro, 10132, kInch, "29.9"},
    {"pressure stored as -1 is no reading", C::RelBaro, -1, kBase, "--.-"},
    {"pressure above the span is no reading", C::AbsBaro, 11001, kBase, "--.-"},
    {"rain in mm", C::DayRain, 123, kBase, "12.3"},
    {"rain 100000 is no reading", C::YearRain, 100000, kBase, "--.-"},
    {"rain stored as -1 is no reading", C::RainRate, -1, kBase, "--.-"},
    {"rain in inches", C::WeekRain, 254, kInch, "1.0"},
    {"light in lux", C::Solar, 123456, kBase, "12345.6"},
    {"light above the span", C::Solar, 3000001, kBase, "--.-"},
    {"heat index 80 in F", C::HeatIndex, 80, kF, "80"},
    {"heat index 80 in C", C::HeatIndex, 80, kBase, "26"},
    {"heat index 79 is none", C::HeatIndex, 79, kBase, "--"},
    {"heat index 200 is none", C::HeatIndex, 200, kF, "--"},
    {"heat index 255 is none", C::HeatIndex, 255, kBase, "--"},
    {"UV 32767 is none", C::Uvi, 32767, kBase, "--"},
    {"UV 98 is index 0", C::Uvi, 98, kBase, "0"},
    {"UV at the top", C::Uvi, 9000, kBase, "15"},
    {"direction 359", C::WindDir, 359, kBase, "359"},
    {"direction 360 is none", C::WindDir, 360, kBase, "--"},
    {"direction that does not fit 16 bits", C::WindDir, 70000, kBase, "--"},
};

TEST(HistoryRows, ConvertsEachStoredValueOnceAndShowsItAsTheTableDoes) {
    for (const CellCase& c : kCases) {
        SCOPED_TRACE(c.name);
        StoredRow stored;
        stored.time = "2015-10-14 01:48";
        stored.values[static_cast<std::size_t>(c.stored)] = c.raw;
        const HistoryListRow row = ConvertRow(stored, 7, {c.units, 100.0f});
        // HistoryColumnOf is needed because table columns 0 and 1 hold the number and the time, so
        // a reading's place in the table is not its index in values.
        EXPECT_EQ(HistoryCellText(row, HistoryColumnOf(c.stored)).view(), c.text);
    }
}

TEST(HistoryRows, NumberAndTimeColumnsShowTheLoadOrderAndTheStoredText) {
    StoredRow stored;
    stored.time = "2015-10-14 01:48";
    // The row number is whatever the caller passes; ConvertRow does not count rows itself.
    const HistoryListRow row = ConvertRow(stored, 42, {});
    EXPECT_EQ(HistoryCellText(row, 0).view(), "42");
    EXPECT_EQ(HistoryCellText(row, 1).view(), "2015-10-14 01:48");
}

struct TimeCellCase {
    std::string stored;
    const char* shown;
};

// 30 February has the right length and shape, so its empty cell shows that the date is checked
// against the calendar and not just parsed.
TEST(HistoryRows, ATimeTextShowsItsMinuteAndAnOverlongOrBrokenOneNeverOverrunsItsCell) {
    const TimeCellCase cases[] = {
        {"2015-10-14 01:48", "2015-10-14 01:48"},
        {"2015-10-14 01:48:59", "2015-10-14 01:48"},  // seconds someone else stored
        {std::string(40, '9'), ""},
        {"2025-02-30 00:00", ""},
        {"", ""},
    };
    for (const TimeCellCase& c : cases) {
        SCOPED_TRACE(c.stored);
        StoredRow stored;
        stored.time = c.stored;
        const HistoryListRow row = ConvertRow(stored, 1, {});
        EXPECT_EQ(HistoryCellText(row, 1).view(), c.shown);
    }
}

TEST(HistoryRows, AStoredValueThatIsNoIntegerShowsNoReadingNotZero) {
    StoredRow stored;
    stored.values.fill(kNoStoredValue);
    const HistoryListRow row = ConvertRow(stored, 1, {});
    // Starts at 2 to skip the number and the time. Columns with one decimal show "--.-" and
    // whole-number columns "--", so either is accepted.
    for (int c = 2; c < kHistoryColumnCount; ++c) {
        SCOPED_TRACE(c);
        const std::string text(HistoryCellText(row, c).view());
        EXPECT_TRUE(text == "--.-" || text == "--") << text;
    }
}

// The overload that takes the array checks both row and column and returns an empty optional when
// one is out of range; with two rows, index 1 is the last valid one. The overload that takes a
// single row returns a cell directly, and for column 21 its text is empty.
TEST(HistoryRows, ACellOfARowTheArrayDoesNotHoldGetsNoText) {
    std::vector<HistoryListRow> rows(2);
    EXPECT_TRUE(HistoryCellText(rows, 1, 0).has_value());
    EXPECT_FALSE(HistoryCellText(rows, 2, 0).has_value());
    EXPECT_FALSE(HistoryCellText(rows, 0, kHistoryColumnCount).has_value());
    EXPECT_FALSE(HistoryCellText(rows, 0, -1).has_value());
    EXPECT_TRUE(HistoryCellText(rows[0], 21).view().empty());
}

TEST(HistoryRows, DecimalPointStaysAPointUnderACommaLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string that old points to.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    StoredRow stored;
    stored.values[static_cast<std::size_t>(C::InTemp)] = 215;
    const HistoryListRow row = ConvertRow(stored, 1, {});
    EXPECT_EQ(HistoryCellText(row, HistoryColumnOf(C::InTemp)).view(), "21.5");
    // The check above is an EXPECT, so this line is reached even when it fails. Without it, later
    // snprintf calls in this process would print a comma.
    std::setlocale(LC_ALL, saved.c_str());
}

// Ten years of 365 days at one row a minute come to about 336 MB at 64 bytes a row.
TEST(HistoryRows, ARowTakesAtMost64BytesSoTenYearsFitInMemory) {
    // 5,256,000 rows in one array, no allocation per row.
    EXPECT_LE(sizeof(HistoryListRow), 64u);
}

}  // namespace
}  // namespace calvessa

namespace calvessa {
namespace {

// The table's one decimal must be what "%0.1f" prints, ties and signs included.
TEST(HistoryRows, FloatCellsMatchPrintfToOneDecimalForEveryKindOfValue) {
    // 0.25 and 1013.25 are exact in binary and so are true ties, while 0.35f is stored slightly
    // below 0.35 and prints 0.3. -0.04 prints as -0.0, keeping its sign.
    std::vector<float> values{0.25f,  0.35f,  -0.25f,    -0.04f,    0.05f, 0.15f, 2.5f,    1013.25f,
                              29.95f, -40.0f, 300000.0f, 12345.65f, 0.0f,  -0.0f, 99999.9f};
    // A fixed seed gives the same values on every run, and the unsigned arithmetic below wraps
    // without undefined behaviour.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The remainder is made signed before the subtraction so that it can go negative, giving
        // -3000000 to 2999999. Dividing by 10 leaves about one decimal; dividing by 1000 leaves
        // digits that must be rounded.
        values.push_back(static_cast<float>(static_cast<std::int32_t>(seed % 6000000) - 3000000) /
                         (i % 2 ? 10.0f : 1000.0f));
    }
    for (float v : values) {
        HistoryListRow row;
        // Set directly, past ConvertRow's span check, so values far outside any temperature still
        // reach the formatter.
        row.inTemp = v;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%0.1f", static_cast<double>(v));
        ASSERT_EQ(HistoryCellText(row, HistoryColumnOf(ReadingColumn::InTemp)).view(),
                  std::string_view(expected))
            << v;
    }
}

TEST(HistoryRows, TheExportLineHoldsTheCellTextsOfTheTable) {
    StoredRow stored;
    stored.time = "2015-10-14 01:48";
    stored.values[static_cast<std::size_t>(ReadingColumn::InTemp)] = 215;
    const HistoryListRow row = ConvertRow(stored, 3, {});
    std::u16string line(kHistoryLineMax, u'\0');
    // The writer fills a raw buffer, which must hold kHistoryLineMax units, and returns the end of
    // what it wrote. The length is worked out before resize cuts the string.
    line.resize(static_cast<std::size_t>(WriteHistoryLineUtf16(row, line.data()) - line.data()));
    std::u16string expected;
    for (int c = 0; c < kHistoryColumnCount; ++c) {
        if (c > 0) expected += u'\t';
        const CellText cell = HistoryCellText(row, c);
        // Widening char by char is enough because these cells hold only ASCII.
        for (char ch : cell.view()) expected += static_cast<char16_t>(ch);
    }
    expected += u"\r\n";
    EXPECT_TRUE(line == expected);
}

}  // namespace
}  // namespace calvessa

namespace calvessa {
namespace {

// The load's tables give every cell the converters give, in every unit, at and beyond
// each table's ends.
TEST(HistoryRows, TheLoadsConversionTablesGiveTheConvertersResultsInEveryUnit) {
    // Every column gets each of these values, so a table is also asked for raws far past its own
    // ends, negative ones included, and must not be indexed with them.
    const std::int64_t raws[] = {-1000, -401,  -400,  -178,   -1,      0,       1,     79,    80,
                                 199,   200,   255,   359,    360,     499,     500,   501,   600,
                                 601,   2999,  3000,  6778,   8191,    8192,    10132, 11000, 11001,
                                 32767, 65535, 99999, 100000, 3000000, 3000001, -1};
    for (std::uint8_t t = 0; t < 2; ++t)
        for (std::uint8_t p = 0; p < 3; ++p)
            for (std::uint8_t w = 0; w < 6; ++w)
                for (std::uint8_t r = 0; r < 2; ++r) {
                    HistoryUnits units;
                    units.units.temperatureUnit = t;
                    units.units.pressureUnit = p;
                    units.units.windUnit = w;
                    units.units.rainUnit = r;
                    units.luxPerWm2 = 126.7f;
                    // One converter serves all raws of a unit set, as it does for the rows of a
                    // load; other units need a new one. The loops make 2 * 3 * 6 * 2 = 72 sets.
                    const HistoryRowConverter convert(units);
                    for (const std::int64_t raw : raws) {
                        StoredRow stored;
                        stored.time = "2015-10-14 01:48";
                        stored.values.fill(raw);
                        // Both calls get the same number and time, so a difference can come only
                        // from the readings.
                        const HistoryListRow tabled = convert(stored, 1);
                        const HistoryListRow direct = ConvertRow(stored, 1, units);
                        for (int c = 0; c < kHistoryColumnCount; ++c)
                            ASSERT_EQ(HistoryCellText(tabled, c).view(),
                                      HistoryCellText(direct, c).view())
                                << "raw " << raw << " column " << c << " units " << int(t) << int(p)
                                << int(w) << int(r);
                    }
                }
}

}  // namespace
}  // namespace calvessa
