#include "records/records_database.h"

#include <gtest/gtest.h>

#include "records_fixture.h"

namespace calvessa {
namespace {

using testing::RecordsDatabaseTest;

enum class As { U8, U16, S16, U32, S32 };

struct Read {
    FieldStatus status;
    std::int64_t value;
};

Read ReadAs(RecordsDatabase& db, std::string_view column, As as) {
    auto conv = [](auto f) { return Read{f.status, static_cast<std::int64_t>(f.value)}; };
    switch (as) {
        case As::U8:
            return conv(db.Field<std::uint8_t>(column));
        case As::U16:
            return conv(db.Field<std::uint16_t>(column));
        case As::S16:
            return conv(db.Field<std::int16_t>(column));
        case As::U32:
            return conv(db.Field<std::uint32_t>(column));
        case As::S32:
            return conv(db.Field<std::int32_t>(column));
    }
    return {FieldStatus::NoRow, 0};
}

struct FitCase {
    const char* stored;  // an SQL literal
    As as;
    FieldStatus status;
    std::int64_t value;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.stored << "_as" << static_cast<int>(c.as);
}

class IntegerRead : public RecordsDatabaseTest, public ::testing::WithParamInterface<FitCase> {};

// The download widens a pressure of 0xFFFF to -1 and a rain of 0xFFFFFFFF to -1;
// readers of u16 and u32 must see those as values that do not fit, never as 65535 or
// a wrapped number.
TEST_P(IntegerRead, ValueOutsideTheAskedTypeIsReportedNotWrapped) {
    const FitCase& c = GetParam();
    Raw(std::string("INSERT INTO Records (IP, TIME, SOLAR) VALUES ('id', '2020-01-01 00:00', ") +
        c.stored + ")");
    ASSERT_TRUE(db.SelectRecords("2020", "2021", "id"));
    const Read r = ReadAs(db, "SOLAR", c.as);
    EXPECT_EQ(r.status, c.status) << c.stored;
    if (c.status == FieldStatus::Ok) {
        EXPECT_EQ(r.value, c.value) << c.stored;
    }
}

const FitCase kFits[] = {
    {"255", As::U8, FieldStatus::Ok, 255},
    {"256", As::U8, FieldStatus::DoesNotFit, 0},
    {"-1", As::U8, FieldStatus::DoesNotFit, 0},
    {"65535", As::U16, FieldStatus::Ok, 65535},
    {"65536", As::U16, FieldStatus::DoesNotFit, 0},
    {"-1", As::U16, FieldStatus::DoesNotFit, 0},
    {"-32768", As::S16, FieldStatus::Ok, -32768},
    {"32767", As::S16, FieldStatus::Ok, 32767},
    {"32768", As::S16, FieldStatus::DoesNotFit, 0},
    {"-32769", As::S16, FieldStatus::DoesNotFit, 0},
    {"4294967295", As::U32, FieldStatus::Ok, 4294967295},
    {"4294967296", As::U32, FieldStatus::DoesNotFit, 0},
    {"-1", As::U32, FieldStatus::DoesNotFit, 0},
    {"-2147483648", As::S32, FieldStatus::Ok, -2147483648LL},
    {"2147483648", As::S32, FieldStatus::DoesNotFit, 0},
    {"9223372036854775807", As::S32, FieldStatus::DoesNotFit, 0},
    {"NULL", As::U16, FieldStatus::Null, 0},
    {"'42'", As::U16, FieldStatus::Ok, 42},  // a text of digits converts
    {"'-7'", As::S16, FieldStatus::Ok, -7},
    {"'42 mm'", As::U16, FieldStatus::DoesNotFit, 0},
    {"''", As::U16, FieldStatus::DoesNotFit, 0},
    {"3.0", As::U8, FieldStatus::Ok, 3},
    {"3.5", As::U8, FieldStatus::DoesNotFit, 0},
    {"1e300", As::S32, FieldStatus::DoesNotFit, 0},
    {"x'01'", As::U8, FieldStatus::DoesNotFit, 0},  // a blob
};

INSTANTIATE_TEST_SUITE_P(Table, IntegerRead, ::testing::ValuesIn(kFits));

TEST_F(RecordsDatabaseTest, StoredWidthsRoundTripThroughTheReadersTypes) {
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
    ASSERT_TRUE(db.SelectRecords("2021", "2022", "id"));

    EXPECT_EQ(db.Field<std::string>("TIME").value, "2021-02-03 04:05");
    EXPECT_EQ(db.Field<std::int16_t>("IN_TEMP").value, -400);
    EXPECT_EQ(db.Field<std::uint8_t>("IN_HUMI").value, 99);
    EXPECT_EQ(db.Field<std::int16_t>("OUT_TEMP").value, 600);
    EXPECT_EQ(db.Field<std::uint8_t>("OUT_HUMI").value, 255);
    EXPECT_EQ(db.Field<std::uint16_t>("WIND_SPEED").value, 65535);
    EXPECT_EQ(db.Field<std::uint16_t>("GUST_SPEED").value, 500);
    EXPECT_EQ(db.Field<std::int16_t>("DEW_POINT").value, -1);
    EXPECT_EQ(db.Field<std::int16_t>("WIND_CHILL").value, -32768);
    EXPECT_EQ(db.Field<std::uint16_t>("WIND_DIR").value, 359);
    EXPECT_EQ(db.Field<std::uint16_t>("ABS_BARO").status, FieldStatus::DoesNotFit);
    EXPECT_EQ(db.Field<std::int16_t>("ABS_BARO").value, -1);
    EXPECT_EQ(db.Field<std::uint16_t>("REL_BARO").value, 10132);
    EXPECT_EQ(db.Field<std::uint32_t>("RAIN_RATE").status, FieldStatus::DoesNotFit);
    EXPECT_EQ(db.Field<std::uint32_t>("DAY_RAIN").value, 99999u);
    EXPECT_EQ(db.Field<std::uint32_t>("WEEK_RAIN").value, 0u);
    EXPECT_EQ(db.Field<std::int32_t>("MONTH_RAIN").value, 2147483647);
    EXPECT_EQ(db.Field<std::uint32_t>("YEAR_RAIN").value, 12u);
    EXPECT_EQ(db.Field<std::uint32_t>("SOLAR").value, 3000000u);
    EXPECT_EQ(db.Field<std::uint8_t>("HEAT_INDEX").value, 255);
    EXPECT_EQ(db.Field<std::uint16_t>("UVI").value, 0x7FFF);
    EXPECT_EQ(db.CurrentRecord(), r) << "the whole row reads back as it was stored";
}

TEST_F(RecordsDatabaseTest, CurrentRecordRefusesARowItCannotReadWhole) {
    const char* faults[] = {
        "IN_TEMP = 70000",           // beyond 16 bits
        "HEAT_INDEX = -1",           // below an unsigned byte
        "TIME = '2020-01-01 0:00'",  // not the stored form
        "TIME = '2020-01-01 00:0x'", "UVI = NULL",
    };
    for (const char* fault : faults) {
        Raw("DELETE FROM Records");
        const HistoryRecord good[] = {At(2020, 1, 1, 0, 0)};
        ASSERT_TRUE(db.InsertRecords("id", good));
        ASSERT_TRUE(db.SelectRecords("2020", "2021", "id"));
        ASSERT_EQ(db.CurrentRecord(), good[0]);
        db.CloseResult();
        Raw(std::string("UPDATE Records SET ") + fault);
        ASSERT_TRUE(db.SelectRecords("2020", "2021", "id"));
        ASSERT_FALSE(db.AtEnd());
        EXPECT_EQ(db.CurrentRecord(), std::nullopt) << fault;
    }
    ASSERT_TRUE(db.CountRecords("2020", "2021", "id"));  // a result without the Records columns
    EXPECT_EQ(db.CurrentRecord(), std::nullopt);
}

TEST_F(RecordsDatabaseTest, ColumnNamesMatchWithoutRegardToCase) {
    const HistoryRecord rows[] = {At(2020, 1, 1, 1, 0, -55)};
    ASSERT_TRUE(db.InsertRecords("id", rows));
    ASSERT_TRUE(db.SelectRecords("2020", "2021", "id"));
    for (const char* name : {"IN_TEMP", "in_temp", "In_Temp"})
        EXPECT_EQ(db.Field<std::int16_t>(name).value, -55) << name;
    for (const char* name : {"TIME", "Time", "time"})
        EXPECT_EQ(db.Field<std::string>(name).value, "2020-01-01 01:00") << name;
    EXPECT_EQ(db.Field<std::int16_t>("IN_TEMPX").status, FieldStatus::NoColumn);
    EXPECT_EQ(db.Field<std::int16_t>("IN_TEM").status, FieldStatus::NoColumn);
    ASSERT_TRUE(db.CountRecords("2020", "2021", "id"));
    EXPECT_EQ(db.Field<std::uint32_t>("COUNT").status, FieldStatus::Ok);
}

TEST_F(RecordsDatabaseTest, NoRowOrNoResultReadsNothing) {
    EXPECT_EQ(db.Field<std::string>("IP").status, FieldStatus::NoRow);  // no result yet
    ASSERT_TRUE(db.SelectRecords("2020", "2021", "nobody"));
    EXPECT_TRUE(db.HasResult());
    EXPECT_TRUE(db.AtEnd());
    EXPECT_EQ(db.Field<std::int16_t>("IN_TEMP").status, FieldStatus::NoRow);
    db.MoveNext();  // harmless past the end
    db.CloseResult();
    EXPECT_FALSE(db.HasResult());
    EXPECT_FALSE(db.IsNull("IP"));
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
