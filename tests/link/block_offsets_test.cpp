// Each field is placed by hand at its offset in an otherwise zero block: decoding must
// find it there and only there, and encoding must put it back there.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "link/blocks.h"

namespace calvessa {
namespace {

using ByteVector = std::vector<std::uint8_t>;

// One run of bytes and where it belongs in the block. Placing it is not checked against the
// block's size, so offset plus length must stay within T::kSize.
struct Placement {
    std::size_t offset;
    ByteVector bytes;
};

// Pairs a value set through the member with the bytes that same value must occupy. A member stored
// in two separate places, such as an extreme and its time, has two placements.
template <class T>
struct FieldCase {
    const char* name;
    std::function<void(T&)> set;
    std::vector<Placement> placed;
};

// 21.5f is 0x41AC0000.
const ByteVector kFloatBytes{0x00, 0x00, 0xAC, 0x41};
// The same five numbers as kTime below, and all different, so a time whose parts were stored in
// another order would be noticed.
const ByteVector kTimeBytes{26, 12, 22, 4, 30};
const ReadingTime kTime{{26, 12, 22, 4, 30}};

// The value must not be zero, because the rest of the block is zero and a read from the wrong
// offset would then go unnoticed. The member's name becomes the label of the case.
#define U8(T, m, off)                    \
    FieldCase<T> {                       \
#m, [](T & x) { x.m = 0x5A; }, { \
            {                            \
                off, { 0x5A }            \
            }                            \
        }                                \
    }
// The two bytes differ, so their order is tested too: 0x0102 is stored low byte first, as 02 01.
#define U16(T, m, off)                     \
    FieldCase<T> {                         \
#m, [](T & x) { x.m = 0x0102; }, { \
            {                              \
                off, { 0x02, 0x01 }        \
            }                              \
        }                                  \
    }
// 21.5 has an exact binary form, so decoded and expected values can be compared with plain
// equality.
#define F32(T, m, off)                    \
    FieldCase<T> {                        \
#m, [](T & x) { x.m = 21.5f; }, { \
            { off, kFloatBytes }          \
        }                                 \
    }
// Sets no terminator, because the zeros already in the block end the text after the second
// character.
#define TEXT8(T, m, off)                 \
    FieldCase<T> {                       \
#m, [](T & x) { x.m = "Ab"; }, { \
            {                            \
                off, { 'A', 'b' }        \
            }                            \
        }                                \
    }
// Each character takes two bytes with the low one first, so "Ab" fills four bytes and the zero
// after 'A' does not end the text.
#define TEXT16(T, m, off)                \
    FieldCase<T> {                       \
#m, [](T & x) { x.m = "Ab"; }, { \
            {                            \
                off, { 'A', 0, 'b', 0 }  \
            }                            \
        }                                \
    }
// For a pair of raw bytes. Two different values show that they are kept in order.
#define RAW2(T, m, off)                    \
    FieldCase<T> {                         \
#m, [](T & x) { x.m = {7, 9}; }, { \
            {                              \
                off, { 7, 9 }              \
            }                              \
        }                                  \
    }
// One member with two places: the value at voff and its five time bytes at toff. Setting both
// together shows that the value is paired with its own time.
#define BYTE_EXTREME(m, voff, toff)                            \
    FieldCase<ExtremesRecord> {                                \
#m, [](ExtremesRecord & x) { x.m = {0x5A, kTime}; }, { \
            {voff, {0x5A}}, { toff, kTimeBytes }               \
        }                                                      \
    }
// The same pairing for values that take four bytes as a float.
#define FLOAT_EXTREME(m, voff, toff)                            \
    FieldCase<ExtremesRecord> {                                 \
#m, [](ExtremesRecord & x) { x.m = {21.5f, kTime}; }, { \
            {voff, kFloatBytes}, { toff, kTimeBytes }           \
        }                                                       \
    }

// Tests one field at a time in both directions. For windDirection at 0, bytes 0 and 1 become 02
// 01: decoding must give 0x0102 with every other field as in the zero block, and encoding that
// value must give the same bytes. Two fields exchanged in both Decode and Encode would survive a
// round trip but fail here.
template <class T>
void CheckFields(const std::vector<FieldCase<T>>& cases) {
    const ByteVector zeros(T::kSize, 0);
    // The base is a decoded zero block and not T{}, so defaults other than zero cannot disturb the
    // comparison.
    const T zero = *T::Decode(zeros);
    for (const FieldCase<T>& c : cases) {
        // Failures are reported from the same lines for every field, so the trace is what names
        // the one concerned.
        SCOPED_TRACE(c.name);
        ByteVector bytes = zeros;
        for (const Placement& p : c.placed)
            std::copy(p.bytes.begin(), p.bytes.end(),
                      bytes.begin() + static_cast<std::ptrdiff_t>(p.offset));
        T expected = zero;
        c.set(expected);
        const auto decoded = T::Decode(bytes);
        // A failure here leaves the function, and the fields after this one are then not checked.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, expected);
        const auto encoded = expected.Encode();
        EXPECT_EQ(ByteVector(encoded.begin(), encoded.end()), bytes);
    }
}

// The fields cover bytes 0 to 63 without a gap, the reserved pair at the end included.
TEST(BlockOffsets, LiveRecord) {
    using T = LiveRecord;
    CheckFields<T>(
        {U16(T, windDirection, 0),       U8(T, indoorHumidity, 2),    U8(T, outdoorHumidity, 3),
         F32(T, indoorTemperature, 4),   F32(T, absolutePressure, 8), F32(T, relativePressure, 12),
         F32(T, outdoorTemperature, 16), F32(T, dewPoint, 20),        F32(T, windChill, 24),
         F32(T, windSpeed, 28),          F32(T, gustSpeed, 32),       F32(T, rainIntensity, 36),
         F32(T, dailyRain, 40),          F32(T, weeklyRain, 44),      F32(T, monthlyRain, 48),
         F32(T, yearlyRain, 52),         F32(T, light, 56),           U8(T, uvIndex, 60),
         U8(T, heatIndex, 61),           RAW2(T, reserved, 62)});
}

// The 27 times come first, five bytes each, and fill 0 to 134; the values follow from 135. The
// heat index shows the difference in order: its times are at 50 and 55, in the middle, but its
// values are the last two bytes, 221 and 222. Walking both lists in step would therefore pair
// values with the wrong times.
TEST(BlockOffsets, ExtremesRecordTimesAreNotInTheOrderOfTheValues) {
    CheckFields<ExtremesRecord>({
        BYTE_EXTREME(indoorHumidityMax, 135, 0),
        BYTE_EXTREME(indoorHumidityMin, 136, 5),
        BYTE_EXTREME(outdoorHumidityMax, 137, 10),
        BYTE_EXTREME(outdoorHumidityMin, 138, 15),
        FLOAT_EXTREME(indoorTemperatureMax, 140, 20),
        FLOAT_EXTREME(indoorTemperatureMin, 144, 25),
        FLOAT_EXTREME(outdoorTemperatureMax, 148, 30),
        FLOAT_EXTREME(outdoorTemperatureMin, 152, 35),
        FLOAT_EXTREME(dewPointMax, 156, 40),
        FLOAT_EXTREME(dewPointMin, 160, 45),
        BYTE_EXTREME(heatIndexMax, 221, 50),
        BYTE_EXTREME(heatIndexMin, 222, 55),
        FLOAT_EXTREME(windChillMax, 164, 60),
        FLOAT_EXTREME(windChillMin, 168, 65),
        FLOAT_EXTREME(absolutePressureMax, 172, 70),
        FLOAT_EXTREME(absolutePressureMin, 176, 75),
        FLOAT_EXTREME(relativePressureMax, 180, 80),
        FLOAT_EXTREME(relativePressureMin, 184, 85),
        FLOAT_EXTREME(rainIntensityMax, 188, 90),
        FLOAT_EXTREME(dailyRainMax, 192, 95),
        FLOAT_EXTREME(weeklyRainMax, 196, 100),
        FLOAT_EXTREME(monthlyRainMax, 200, 105),
        FLOAT_EXTREME(yearlyRainMax, 204, 110),
        FLOAT_EXTREME(windSpeedMax, 208, 115),
        FLOAT_EXTREME(gustSpeedMax, 212, 120),
        FLOAT_EXTREME(lightMax, 216, 125),
        BYTE_EXTREME(uvIndexMax, 220, 130),
        U8(ExtremesRecord, reserved139, 139),
    });
}

// The texts lie back to back, so a field's width is the distance to the next one: 16 bytes for the
// model, 8 for each of the next eight, and 24 for macText from 80 to 103.
TEST(BlockOffsets, StationInfo) {
    using T = StationInfo;
    CheckFields<T>({TEXT8(T, model, 0), TEXT8(T, totalStorage, 16), TEXT8(T, availableStorage, 24),
                    TEXT8(T, hardwareVersion, 32), TEXT8(T, osVersion, 40),
                    TEXT8(T, softwareVersion, 48), TEXT8(T, frequency, 56),
                    TEXT8(T, indoorSensorId, 64), TEXT8(T, outdoorSensorId, 72),
                    TEXT8(T, macText, 80), TEXT8(T, ipText, 104)});
}

// Bytes 0 to 6 are the date and time, the part that a SETUP write replaces with 0xFF. From
// timeZoneIndex on, the bytes are settings that such a write does carry.
TEST(BlockOffsets, DateTimeBlock) {
    using T = DateTimeBlock;
    CheckFields<T>({U16(T, year, 0), U8(T, month, 2), U8(T, day, 3), U8(T, hour, 4),
                    U8(T, minute, 5), U8(T, second, 6), U8(T, timeZoneIndex, 7),
                    RAW2(T, reserved, 8), U8(T, autoDaylightSaving, 10), U8(T, syncTimeServer, 11),
                    F32(T, timeZoneOffset, 12), TEXT8(T, timeServer, 16)});
}

// Eight neighbouring single bytes, where exchanging the on and off times, for example, would
// change neither the size nor the result of a round trip.
TEST(BlockOffsets, BacklightBlock) {
    using T = BacklightBlock;
    CheckFields<T>({U8(T, autoBacklight, 0), U8(T, onHour, 1), U8(T, onMinute, 2),
                    U8(T, offHour, 3), U8(T, offMinute, 4), U8(T, autoBrightness, 5),
                    U8(T, maxBrightness, 6), U8(T, minBrightness, 7)});
}

// The hemisphere flags follow both floats, and the reserved pair at 10 brings the block to its 12
// bytes.
TEST(BlockOffsets, PositionBlock) {
    using T = PositionBlock;
    CheckFields<T>({F32(T, latitude, 0), F32(T, longitude, 4), U8(T, southern, 8),
                    U8(T, western, 9), RAW2(T, reserved, 10)});
}

// Each text has 64 bytes, which is 32 units of two bytes, so the starts run 2, 66, 130 and 194,
// and the port follows at 258.
TEST(BlockOffsets, UploadBlock) {
    using T = UploadBlock;
    CheckFields<T>({U8(T, serverType, 0), U8(T, uploadType, 1), TEXT16(T, uploadSite, 2),
                    TEXT16(T, stationId, 66), TEXT16(T, stationPassword, 130),
                    TEXT16(T, customServer, 194), U16(T, serverPort, 258)});
}

// Units() is built from the first seven of these bytes, so moving a field across offset 7 changes
// what counts as a unit.
TEST(BlockOffsets, SetupBlock) {
    using T = SetupBlock;
    CheckFields<T>({U8(T, timeFormat, 0), U8(T, dateFormat, 1), U8(T, temperatureUnit, 2),
                    U8(T, pressureUnit, 3), U8(T, windUnit, 4), U8(T, rainUnit, 5),
                    U8(T, lightUnit, 6), U8(T, rainfallDisplay, 7), U8(T, graphTimeSpan, 8),
                    U8(T, pressureDisplay, 9), U8(T, weatherThreshold, 10),
                    U8(T, stormThreshold, 11), U8(T, currentWeather, 12),
                    U8(T, rainySeasonMonth, 13), U8(T, timeInterval, 14)});
}

// The flags form an array, so placing its first and last entries at 0 and 20 fixes where it begins
// and ends. The humidity limits follow directly at 21.
TEST(BlockOffsets, AlarmBlock) {
    using T = AlarmBlock;
    CheckFields<T>({
        {"alarmEnabled first",
         [](T& x) { x.alarmEnabled[kAlarmIndoorTemperatureHigh] = 1; },
         {{0, {1}}}},
        {"alarmEnabled last", [](T& x) { x.alarmEnabled[kAlarmDailyRain] = 1; }, {{20, {1}}}},
        U8(T, indoorHumidityHigh, 21),
        U8(T, indoorHumidityLow, 22),
        U8(T, outdoorHumidityHigh, 23),
        U8(T, outdoorHumidityLow, 24),
        U8(T, clockHour, 25),
        U8(T, clockMinute, 26),
        U8(T, reserved27, 27),
        F32(T, indoorTemperatureHigh, 28),
        F32(T, indoorTemperatureLow, 32),
        F32(T, outdoorTemperatureHigh, 36),
        F32(T, outdoorTemperatureLow, 40),
        F32(T, windChillHigh, 44),
        F32(T, windChillLow, 48),
        F32(T, dewPointHigh, 52),
        F32(T, dewPointLow, 56),
        F32(T, absolutePressureHigh, 60),
        F32(T, absolutePressureLow, 64),
        F32(T, relativePressureHigh, 68),
        F32(T, relativePressureLow, 72),
        F32(T, windSpeedLimit, 76),
        F32(T, gustSpeedLimit, 80),
        F32(T, rainRateLimit, 84),
        F32(T, dailyRainLimit, 88),
    });
}

// The order differs from the live record: outdoor humidity comes before indoor here, and the
// outdoor temperature stands at the very end, behind the rain totals.
TEST(BlockOffsets, CalibrationBlock) {
    using T = CalibrationBlock;
    CheckFields<T>({U8(T, outdoorHumidity, 0), U8(T, indoorHumidity, 1), U16(T, windDirection, 2),
                    F32(T, indoorTemperature, 4), F32(T, absolutePressure, 8),
                    F32(T, relativePressure, 12), F32(T, solarGain, 16), F32(T, luxPerWm2, 20),
                    F32(T, uvGain, 24), F32(T, windGain, 28), F32(T, rainGain, 32),
                    F32(T, dailyRain, 36), F32(T, weeklyRain, 40), F32(T, monthlyRain, 44),
                    F32(T, yearlyRain, 48), F32(T, outdoorTemperature, 52)});
}

// CheckFields goes through Decode, which keeps the command bytes. DecodeRead, meant for replies,
// drops them and could not pass this check.
TEST(BlockOffsets, FactoryBlock) {
    using T = FactoryBlock;
    CheckFields<T>({U8(T, reRegisterIndoor, 0), U8(T, reRegisterOutdoor, 1), U8(T, clearHistory, 2),
                    U8(T, clearMaxMin, 3), U8(T, restoreFactory, 4), U8(T, backupData, 5),
                    U8(T, deviceLanguage, 6)});
}

}  // namespace
}  // namespace calvessa
