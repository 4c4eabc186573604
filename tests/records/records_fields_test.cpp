#include "records/records_database.h"

#include <gtest/gtest.h>

#include <cctype>

#include "records/records_fixture.h"
#include "records/records_query.h"

namespace calvessa {
namespace {

using testing::RecordsDatabaseTest;

// A value as the typed reader gives it, or nothing when the read failed.
std::optional<std::int64_t> SolarAsRead(const std::filesystem::path& path) {
    RecordsQuery query;
    std::optional<std::int64_t> solar;
    if (!query.Open(path) ||
        query.ForEachRecord({"2020", "2021"}, "id", [&solar](const StoredRow& row) {
            solar = row[ReadingColumn::Solar];
            return false;
        }) != ReadEnd::Stopped)
        return std::nullopt;
    return solar;
}

struct WideCase {
    const char* stored;  // an SQL literal
    std::int64_t read;
};

void PrintTo(const WideCase& c, std::ostream* os) { *os << c.stored; }

class WideRead : public RecordsDatabaseTest, public ::testing::WithParamInterface<WideCase> {};

// The download widens a pressure of 0xFFFF to -1 and a rain of 0xFFFFFFFF to -1; the
// reader keeps every stored integer whole, so that a value beyond a reading's width is
// seen as such and never as a wrapped small one.
TEST_P(WideRead, StoredIntegerReadsWholeNeverCutToThirtyTwoBits) {
    const WideCase& c = GetParam();
    Raw(std::string("INSERT INTO Records (IP, TIME, SOLAR) VALUES ('id', '2020-01-01 00:00', ") +
        c.stored + ")");
    EXPECT_EQ(SolarAsRead(path), c.read) << c.stored;
}

const WideCase kWide[] = {
    {"-1", -1},
    {"65535", 65535},
    {"4294967295", 4294967295LL},
    {"4294967296", 4294967296LL},
    {"-2147483649", -2147483649LL},
    {"9223372036854775807", INT64_MAX},
    {"NULL", kNoStoredValue},  // a NULL someone else stored is no reading, never a 0
};

INSTANTIATE_TEST_SUITE_P(Table, WideRead, ::testing::ValuesIn(kWide));

// Each reading column and the widths it holds: a stored value outside them makes the
// row unreadable as a record rather than a different one.
struct FitCase {
    const char* column;
    const char* stored;  // an SQL literal
    bool fits;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.column << '_';
    for (const char* p = c.stored; *p; ++p)
        *os << (std::isalnum(static_cast<unsigned char>(*p)) || *p == '-' ? *p : '_');
}

class RecordFit : public RecordsDatabaseTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(RecordFit, ValueOutsideTheReadingsTypeIsRefusedNotWrapped) {
    const FitCase& c = GetParam();
    const HistoryRecord good[] = {At(2020, 1, 1, 0, 0)};
    ASSERT_TRUE(db.InsertRecords("id", good));
    Raw(std::string("UPDATE Records SET ") + c.column + " = " + c.stored);

    std::optional<HistoryRecord> read;
    RecordsQuery query;
    ASSERT_TRUE(query.Open(path));
    ASSERT_EQ(query.ForEachRecord({"2020", "2021"}, "id",
                                  [&read](const StoredRow& row) {
                                      read = RecordFromStored(row);
                                      return true;
                                  }),
              ReadEnd::Done);
    EXPECT_EQ(read.has_value(), c.fits);
}

const FitCase kFits[] = {
    {"IN_HUMI", "255", true},
    {"IN_HUMI", "256", false},
    {"HEAT_INDEX", "-1", false},
    {"WIND_SPEED", "65535", true},
    {"WIND_SPEED", "65536", false},
    {"UVI", "-1", false},
    {"IN_TEMP", "-32768", true},
    {"IN_TEMP", "32767", true},
    {"IN_TEMP", "32768", false},
    {"IN_TEMP", "70000", false},
    {"OUT_TEMP", "-32769", false},
    {"ABS_BARO", "65535", false},  // the console's 0xFFFF is stored as -1
    {"RAIN_RATE", "-2147483648", true},
    {"RAIN_RATE", "2147483648", false},
    {"RAIN_RATE", "4294967295", false},  // the console's 0xFFFFFFFF is stored as -1
    {"SOLAR", "9223372036854775807", false},
    {"TIME", "'2020-01-01 0:00'", false},  // not the stored form
    {"TIME", "'2020-01-01 00:0x'", false},
};

INSTANTIATE_TEST_SUITE_P(Table, RecordFit, ::testing::ValuesIn(kFits));

// The download's comparison with its last row takes what a hand may have written, as far
// as it is the same whole number; anything else is another record.
TEST_F(RecordsDatabaseTest, LastStoredRecordTakesWholeNumbersInAnyStorageAndRefusesTheRest) {
    const struct {
        const char* stored;
        std::optional<std::int16_t> inTemp;
    } cases[] = {
        {"'42'", 42}, {"'-7'", -7},  {"3.0", 3},    {"'42 mm'", {}}, {"''", {}},
        {"3.5", {}},  {"1e300", {}}, {"x'01'", {}}, {"NULL", {}},
    };
    for (const auto& c : cases) {
        Raw("DELETE FROM Records");
        HistoryRecord good = At(2020, 1, 1, 0, 0);
        const HistoryRecord rows[] = {good};
        ASSERT_TRUE(db.InsertRecords("id", rows));
        Raw(std::string("UPDATE Records SET IN_TEMP = ") + c.stored);
        good.inTemp = c.inTemp.value_or(0);
        EXPECT_EQ(db.IsLastStoredRecord("id", good), c.inTemp.has_value()) << c.stored;
    }
}

TEST_F(RecordsDatabaseTest, LastStoredRecordFindsColumnsSpelledInAnotherCase) {
    Raw("ALTER TABLE Records RENAME COLUMN IN_TEMP TO in_temp");
    Raw("ALTER TABLE Records RENAME COLUMN TIME TO Time");
    const HistoryRecord rows[] = {At(2020, 1, 1, 0, 0, -55)};
    ASSERT_TRUE(db.InsertRecords("id", rows));
    EXPECT_EQ(db.IsLastStoredRecord("id", rows[0]), true) << db.LastError();
}

TEST_F(RecordsDatabaseTest, StoredWidthsRoundTripThroughTheReaders) {
    HistoryRecord r = At(2021, 2, 3, 4, 5);
    r.inTemp = -400;
    r.inHumi = 99;
    r.outTemp = 600;
    r.outHumi = 255;
    r.windSpeed = 65535;
    r.gustSpeed = 500;
    r.dewPoint = -1;
    r.windChill = -32768;
    r.windDir = 359;
    r.absBaro = -1;  // the console's 0xFFFF
    r.relBaro = 10132;
    r.rainRate = -1;  // the console's 0xFFFFFFFF
    r.dayRain = 99999;
    r.weekRain = 0;
    r.monthRain = 2147483647;
    r.yearRain = 12;
    r.solar = 3000000;
    r.heatIndex = 255;
    r.uvi = 0x7FFF;
    const HistoryRecord rows[] = {r};
    ASSERT_TRUE(db.InsertRecords("id", rows));

    RecordsQuery query;
    ASSERT_TRUE(query.Open(path));
    StoredRow seen;
    std::string time;
    std::optional<HistoryRecord> back;
    ASSERT_EQ(query.ForEachRecord({"2021", "2022"}, "id",
                                  [&](const StoredRow& row) {
                                      seen = row;
                                      time = row.time;
                                      back = RecordFromStored(row);
                                      return true;
                                  }),
              ReadEnd::Done);
    EXPECT_EQ(time, "2021-02-03 04:05");
    EXPECT_EQ(seen[ReadingColumn::AbsBaro], -1) << "stored signed, never as 65535";
    EXPECT_EQ(seen[ReadingColumn::RainRate], -1);
    EXPECT_EQ(seen[ReadingColumn::WindSpeed], 65535);
    EXPECT_EQ(seen[ReadingColumn::WindChill], -32768);
    EXPECT_EQ(seen[ReadingColumn::MonthRain], 2147483647);
    EXPECT_EQ(back, r) << "the whole row reads back as it was stored";
    EXPECT_EQ(db.IsLastStoredRecord("id", r), true);
}

TEST(FormatRecordTime, ZeroPaddedToTheMinute) {
    const struct {
        HistoryRecord r;
        const char* text;
    } cases[] = {
        {{2015, 10, 14, 1, 48}, "2015-10-14 01:48"},
        {{2015, 1, 2, 3, 4}, "2015-01-02 03:04"},
        {{999, 12, 31, 23, 59}, "0999-12-31 23:59"},
        {{65535, 255, 255, 255, 255}, "65535-255-255 255:255"},  // never cut short
    };
    std::array<char, 24> buffer{};
    for (const auto& c : cases) EXPECT_EQ(FormatRecordTime(c.r, buffer), c.text);
}

}  // namespace
}  // namespace calvessa
