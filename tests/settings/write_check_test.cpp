/*
 * Tests which settings are named to the user when the block a console holds differs from the one
 * written to it. Each test encodes a written block and a changed copy, hands both to
 * FieldsNotTaken with the field list for that kind of block, and compares the English names that
 * come back. Some differences must stay silent, such as the console's clock, reserved bytes,
 * different empty markers and measured readings. The setup cases are rows of a table, while the
 * alarm and calibration tests first try silent differences and then add ones that must be named.
 */
#include "settings/write_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "link/alarm_calibration_factory_blocks.h"
#include "link/setup_blocks.h"

namespace calvessa {
namespace {

// Keeps the order of the fields, so the comparisons below check the order of the names as well as
// the names.
std::vector<std::string> Names(const std::vector<FieldName>& names) {
    std::vector<std::string> out;
    for (const FieldName& n : names) out.emplace_back(n.english);
    return out;
}

SetupWritePayload Written() {
    SetupWritePayload p;
    p.dateTime.timeZoneIndex = 44;
    p.dateTime.timeZoneOffset = 1.0f;
    p.dateTime.timeServer = "ntp.example.org";
    p.backlight = {1, 7, 0, 22, 0, 1, 90, 20};
    p.position = {-33.8688f, 151.2f, 1, 0, {}};
    p.upload.uploadSite = "rtupdate.wunderground.com";
    p.upload.stationId = "IBERLIN42";
    p.setup.windUnit = 3;
    return p;
}

// What the console sends back after a SETUP write, and the fields the user is told of.
struct SetupHeldCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything. A change to the
    // payload reaches the comparison only through Encode, which rewrites the whole array and would
    // undo byte edits made before it.
    void (*held)(SetupWritePayload&, std::array<std::uint8_t, kSetupWriteSize>&);
    std::vector<std::string> notTaken;
};

void PrintTo(const SetupHeldCase& c, std::ostream* os) { *os << c.name; }

class SetupWriteCheck : public ::testing::TestWithParam<SetupHeldCase> {};

TEST_P(SetupWriteCheck, NamesOnlyTheFieldsTheConsoleHoldsOtherThanWritten) {
    const auto written = Written().Encode();
    // Starts equal to what was written, so whatever is named comes from the case's own change.
    SetupWritePayload back = Written();
    std::array<std::uint8_t, kSetupWriteSize> bytes = back.Encode();
    GetParam().held(back, bytes);
    EXPECT_EQ(Names(FieldsNotTaken(SetupWriteFields(), written, bytes)), GetParam().notTaken);
}

using P = SetupWritePayload;
using B = std::array<std::uint8_t, kSetupWriteSize>;

// Re-encodes the changed blocks over the bytes.
void Encode(P& p, B& b) { b = p.Encode(); }

INSTANTIATE_TEST_SUITE_P(
    Held, SetupWriteCheck,
    ::testing::Values(SetupHeldCase{"AllAsWritten", [](P&, B&) {}, {}},
                      SetupHeldCase{"ItsOwnClock",  // a SETUP write never sets it
                                    [](P&, B& b) {
                                        // Bytes 0 to 6 become 1 to 7, and none of them may lead to
                                        // a name.
                                        for (int i = 0; i < 7; ++i)
                                            b[i] = static_cast<std::uint8_t>(i + 1);
                                    },
                                    {}},
                      SetupHeldCase{"ReservedBytes",
                                    [](P&, B& b) {
                                        b[8] = b[9] = 0x5A;
                                        b[66] = b[67] = 0x5A;
                                    },
                                    {}},
                      SetupHeldCase{"BytesAfterATextsNul", [](P&, B& b) { b[16 + 30] = 'x'; }, {}},
                      SetupHeldCase{"ALatitudeAsItsMagnitude",
                                    [](P& p, B& b) {
                                        // Written as -33.8688 and held as 33.8688: the lost sign
                                        // must not be reported as a refusal.
                                        p.position.latitude = 33.8688f;
                                        Encode(p, b);
                                    },
                                    {}},
                      SetupHeldCase{"ItsOwnUploadSettings",
                                    [](P& p, B& b) {
                                        p.upload.stationId.clear();
                                        p.upload.uploadSite = "www.***.com";
                                        Encode(p, b);
                                    },
                                    {"Web\xEF\xBC\x9A", "Station ID"}},
                      SetupHeldCase{"AnotherZoneNamedOnce",
                                    [](P& p, B& b) {
                                        // Index 44 becomes 45 and offset 1 becomes 2, but the two
                                        // share one name, which must appear once and not twice.
                                        p.dateTime.timeZoneIndex = 45;
                                        p.dateTime.timeZoneOffset = 2.0f;
                                        Encode(p, b);
                                    },
                                    {"Timezone"}},
                      SetupHeldCase{"ACutTimeServerAndNoTurnOnTime",
                                    [](P& p, B& b) {
                                        // The held text is a prefix of the written
                                        // ntp.example.org, so the comparison has to notice where a
                                        // text ends and not just match the shorter one.
                                        p.dateTime.timeServer = "ntp.example";
                                        // Losing a real time is a difference, unlike the alarm
                                        // test below, where both sides hold no time.
                                        p.backlight.onHour = p.backlight.onMinute = 0xFF;
                                        Encode(p, b);
                                    },
                                    {"Time Server", "Turn on at"}},
                      SetupHeldCase{"AnotherWindUnit",
                                    [](P& p, B& b) {
                                        p.setup.windUnit = 0;
                                        Encode(p, b);
                                    },
                                    {"Wind Speed units"}}));

TEST(AlarmWriteCheck, EmptyMarkersOfAnyKindAndNoTimeOfAnyKindAreTheSame) {
    AlarmBlock written;
    written.indoorTemperatureHigh = kEmptyMeasure;
    written.dailyRainLimit = kEmptyRain;
    written.indoorHumidityHigh = kEmptyHumidity;
    written.clockHour = written.clockMinute = 0xFF;
    AlarmBlock held = written;
    held.indoorTemperatureHigh = NoReading;
    // The held rain limit uses the marker for measures and not kEmptyRain, so the markers must
    // match by meaning and not by bit pattern.
    held.dailyRainLimit = kEmptyMeasure;
    held.indoorHumidityHigh = 0xFF;
    // 24:00 stands for no alarm time here and must equal the written 0xFF:0xFF.
    held.clockHour = 24;
    held.clockMinute = 0;
    held.reserved27 = 0x5A;
    EXPECT_TRUE(FieldsNotTaken(AlarmWriteFields(), written.Encode(), held.Encode()).empty());
    held.clockHour = 6;
    held.clockMinute = 45;
    held.indoorHumidityHigh = 50;
    // Set last but named first in the result: the names follow the field list, not the order of
    // the changes. The temperature and rain limits still hold different empty markers and stay
    // unnamed.
    held.alarmEnabled[kAlarmWindSpeed] = 1;
    EXPECT_EQ(Names(FieldsNotTaken(AlarmWriteFields(), written.Encode(), held.Encode())),
              (std::vector<std::string>{"Average speed", "Indoor humidity", "Alarm Clock"}));
}

TEST(CalibrationWriteCheck, TheReadingsTheConsoleMeasuresAreNotTakenForRefusals) {
    CalibrationBlock written;
    written.indoorTemperature = 21.5f;
    written.luxPerWm2 = 150.0f;
    CalibrationBlock held = written;
    // 21.5 written against 21.7 held gives no name. A difference in such a reading therefore
    // cannot show whether the console took the write.
    held.indoorTemperature = 21.7f;  // measured a moment later
    held.dailyRain = 3.2f;
    EXPECT_TRUE(FieldsNotTaken(CalibrationWriteFields(), written.Encode(), held.Encode()).empty());
    // 150 against 126.7 is a setting the console does not measure, so this one is named while the
    // two changed readings stay silent.
    held.luxPerWm2 = 126.7f;
    EXPECT_EQ(Names(FieldsNotTaken(CalibrationWriteFields(), written.Encode(), held.Encode())),
              std::vector<std::string>{"1w/m2"});
}

}  // namespace
}  // namespace calvessa
