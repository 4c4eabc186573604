/*
 * Compares a block as it was written with the same block read back, and collects the names of the
 * fields that differ. Compile-time tables describe the setup, alarm and calibration blocks; the
 * accessors hand them out as spans, and FieldsNotTaken walks one of them, asking Same about each
 * field. Same lets different bytes pass where they carry the same meaning, such as two different
 * markers for "empty". Offsets count from the start of the block, so a table must be paired with
 * blocks of its own layout. No mutable state is kept between calls.
 */
#include "settings/write_check.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/values.h"
#include "link/block_limits.h"
#include "link/items.h"

namespace calvessa {
namespace {

using C = FieldCompare;

// Table order is the order in which names are reported. Several entries may share a name when one
// setting is stored in two places: the time zone is a byte at 7 and a float at 12, and a
// coordinate is a float plus a choice byte (56 and 64 for latitude).
constexpr std::array kSetupFields{
    // DATETIME: bytes 0-6 are the console's own clock; 8-9 are reserved.
    WrittenField{7, 1, C::Exact, {"IDC_310_1239", "Timezone"}},
    WrittenField{
        10, 1, C::Exact, {"IDC_310_1056", "Automatically adjust clock for daylight saving time"}},
    WrittenField{11,
                 1,
                 C::Exact,
                 {"IDC_310_1057", "Automatically synchronize with an Internet time server"}},
    WrittenField{12, 4, C::Float, {"IDC_310_1239", "Timezone"}},
    WrittenField{16, 32, C::Text8, {"IDC_310_1246", "Time Server"}},
    // BACKLIGHT
    WrittenField{48, 1, C::Exact, {"IDC_310_1058", "Automatic control backlight"}},
    WrittenField{49, 2, C::Clock, {"IDC_310_1247", "Turn on at"}},
    WrittenField{51, 2, C::Clock, {"IDC_310_1248", "Turn off at"}},
    WrittenField{53, 1, C::Exact, {"IDC_310_1059", "Automatically adjust the brightness"}},
    WrittenField{54, 1, C::Exact, {"IDC_310_1249", "Maximum brightness"}},
    WrittenField{55, 1, C::Exact, {"IDC_310_1250", "Minimum brightness"}},
    // POSITION: 66-67 are reserved.
    WrittenField{56, 4, C::Magnitude, {"IDC_310_1253", "Latitude"}},
    WrittenField{64, 1, C::Exact, {"IDC_310_1253", "Latitude"}},
    WrittenField{60, 4, C::Magnitude, {"IDC_310_1254", "Longitude"}},
    WrittenField{65, 1, C::Exact, {"IDC_310_1254", "Longitude"}},
    // UPLOAD; the label of the upload site keeps its text in every language.
    WrittenField{68, 1, C::Exact, {"IDC_310_1260", "Server Type"}},
    WrittenField{69, 1, C::Exact, {"IDC_310_1261", "Upload Type"}},
    WrittenField{70, 64, C::Text16, {"", "Web\xEF\xBC\x9A"}},
    WrittenField{134, 64, C::Text16, {"IDC_310_1257", "Station ID"}},
    WrittenField{198, 64, C::Text16, {"IDC_310_1258", "Password"}},
    WrittenField{262, 64, C::Text16, {"IDC_310_1259", "Server"}},
    WrittenField{326, 2, C::Exact, {"IDC_310_1262", "Server Port"}},
    // SETUP
    WrittenField{328, 1, C::Exact, {"IDC_310_1017", "Time Format"}},
    WrittenField{329, 1, C::Exact, {"IDC_310_1018", "Date Format"}},
    WrittenField{330, 1, C::Exact, {"IDC_310_1019", "Temperature Units"}},
    WrittenField{331, 1, C::Exact, {"IDC_310_1020", "Pres.Unit"}},
    WrittenField{332, 1, C::Exact, {"IDC_310_1021", "Wind Speed units"}},
    WrittenField{333, 1, C::Exact, {"IDC_310_1022", "Rainfall Unit"}},
    WrittenField{334, 1, C::Exact, {"IDC_310_1023", "Light Unit"}},
    WrittenField{335, 1, C::Exact, {"IDC_310_1024", "Rainfall display"}},
    WrittenField{336, 1, C::Exact, {"IDC_310_1026", "Time graph"}},
    WrittenField{337, 1, C::Exact, {"IDC_310_1025", "Pressure display"}},
    WrittenField{338, 1, C::Exact, {"IDC_310_1027", "Weather threshold"}},
    WrittenField{339, 1, C::Exact, {"IDC_310_1028", "Storm threshold"}},
    WrittenField{340, 1, C::Exact, {"IDC_310_1029", "Current Weather"}},
    WrittenField{341, 1, C::Exact, {"IDC_310_1030", "Rainy season"}},
    WrittenField{342, 1, C::Exact, {"IDC_310_1031", "Time interval"}},
};
// The last entry ends at 342 + 1 = 343. If the payload size changes, the build stops here so that
// the offsets above are checked again.
static_assert(kSetupWriteSize == 343);

// These names are shared by the flag entries and the value entries of the alarm table, so a flag
// and its limit carry identical text and are merged into one name when both differ.
constexpr FieldName kIndoorTemperature{"IDS_12", "Indoor temperature"};
constexpr FieldName kIndoorHumidity{"IDS_13", "Indoor humidity"};
constexpr FieldName kOutdoorTemperature{"IDS_14", "Outdoor temperature"};
constexpr FieldName kOutdoorHumidity{"IDS_15", "Outdoor humidity"};
constexpr FieldName kWindChill{"IDS_17", "Wind chill"};
constexpr FieldName kDewPoint{"IDS_16", "Dewpoint"};
constexpr FieldName kAbsolutePressure{"IDS_11", "Absolute Pressure"};
constexpr FieldName kRelativePressure{"IDS_10", "Relative pressure"};
constexpr FieldName kAlarmClock{"IDC_314_1066", "Alarm Clock"};
constexpr FieldName kAverageSpeed{"IDS_19", "Average speed"};
constexpr FieldName kGustSpeed{"IDS_20", "Gust speed"};
constexpr FieldName kRainRate{"IDS_87", "Rainfall intensity"};
constexpr FieldName kDailyRain{"IDS_21", "Daily rainfall"};

// The quantity of each enable flag, in flag order; high and low share a name.
constexpr std::array<FieldName, 21> kFlagNames{
    kIndoorTemperature,  kIndoorTemperature,  kIndoorHumidity,   kIndoorHumidity,
    kOutdoorTemperature, kOutdoorTemperature, kOutdoorHumidity,  kOutdoorHumidity,
    kWindChill,          kWindChill,          kDewPoint,         kDewPoint,
    kAbsolutePressure,   kAbsolutePressure,   kRelativePressure, kRelativePressure,
    kAlarmClock,         kAverageSpeed,       kGustSpeed,        kRainRate,
    kDailyRain};

// Filled by a running index, 21 flags, 4 humidity bytes, 1 clock and 16 floats, 42 in all. The
// array size must match what is appended: one append too many fails to compile, and an entry left
// unfilled would have size 0 and compare equal to anything.
constexpr auto kAlarmFields = [] {
    std::array<WrittenField, 21 + 4 + 1 + 16> fields{};
    std::size_t n = 0;
    // A flag's index is also its byte offset, so the flags occupy bytes 0 to 20.
    for (std::size_t i = 0; i < kFlagNames.size(); ++i)
        fields[n++] = {i, 1, C::Exact, kFlagNames[i]};
    fields[n++] = {21, 1, C::Humidity, kIndoorHumidity};
    fields[n++] = {22, 1, C::Humidity, kIndoorHumidity};
    fields[n++] = {23, 1, C::Humidity, kOutdoorHumidity};
    fields[n++] = {24, 1, C::Humidity, kOutdoorHumidity};
    fields[n++] = {25, 2, C::Clock, kAlarmClock};  // 27 is reserved
    constexpr std::array<FieldName, 16> kFloatNames{
        kIndoorTemperature, kIndoorTemperature, kOutdoorTemperature, kOutdoorTemperature,
        kWindChill,         kWindChill,         kDewPoint,           kDewPoint,
        kAbsolutePressure,  kAbsolutePressure,  kRelativePressure,   kRelativePressure,
        kAverageSpeed,      kGustSpeed,         kRainRate,           kDailyRain};
    // The floats lie back to back from byte 28: index 0 at 28, index 12 (average speed) at 76,
    // index 15 (daily rainfall) at 88.
    for (std::size_t i = 0; i < kFloatNames.size(); ++i)
        fields[n++] = {28 + 4 * i, 4, C::Float, kFloatNames[i]};
    return fields;
}();
// The last float ends at 88 + 4 = 92, which must be the whole block. A last entry left unfilled
// would have offset 0 and fail here too.
static_assert(kAlarmFields.back().offset + 4 == kAlarmSize);

// The temperature, humidity, pressure, wind-direction and rainfall fields are on the scale
// of the readings: the console answers with what it measures now, calibrated, and not
// with the number written. Only the factors keep what was written.
constexpr std::array kCalibrationFields{
    WrittenField{16, 4, C::Float, {"IDC_315_1175", "Solar rad. gain"}},
    WrittenField{20, 4, C::Float, {"", "1w/m2"}},
    WrittenField{24, 4, C::Float, {"IDC_315_1176", "UV gain"}},
    WrittenField{28, 4, C::Float, {"IDC_315_1177", "Wind gain"}},
    WrittenField{32, 4, C::Float, {"IDC_315_1178", "Rain gain"}},
};
// Only an upper bound, because the factors need not reach the end of the block; the last one ends
// at 36.
static_assert(kCalibrationFields.back().offset + 4 <= kCalibrationSize);

// NaN needs its own test because it compares unequal even to itself.
bool IsEmptyFloat(float v) {
    return v == kEmptyMeasure || v == kEmptyRain || v == kEmptyFactor || std::isnan(v);
}

// The caller must have checked that the field lies inside both blocks, since subspan does not. The
// result does not depend on which block is the written one.
bool Same(const WrittenField& f, Bytes a, Bytes b) {
    const Bytes x = a.subspan(f.offset, f.size);
    const Bytes y = b.subspan(f.offset, f.size);
    switch (f.compare) {
        case C::Exact:
            return std::ranges::equal(x, y);
        // Compared as numbers, not bytes, so 0.0 and -0.0 match. An empty marker against a real
        // number still differs.
        case C::Float: {
            const float p = LoadF32(x, 0), q = LoadF32(y, 0);
            return p == q || (IsEmptyFloat(p) && IsEmptyFloat(q));
        }
        // Written -33.5 and held 33.5 match here; a wrong sign choice shows up through the
        // separate byte at 64 or 65.
        case C::Magnitude: {
            const float p = LoadF32(x, 0), q = LoadF32(y, 0);
            return std::fabs(p) == std::fabs(q) || (IsEmptyFloat(p) && IsEmptyFloat(q));
        }
        case C::Text8:
            return DecodeText8(x) == DecodeText8(y);
        case C::Text16:
            return DecodeText16(x) == DecodeText16(y);
        // 0 and 255 are both outside the range and match; 0 and 50 differ, because one valid side
        // is enough to require equal bytes.
        case C::Humidity: {
            const bool p = kHumidityRange.Contains(x[0]), q = kHumidityRange.Contains(y[0]);
            return p || q ? x[0] == y[0] : true;
        }
        // Hour and minute are judged as a pair: one byte out of range makes the whole pair "no
        // time".
        case C::Clock: {
            auto valid = [](Bytes t) {
                return kHourRange.Contains(t[0]) && kMinuteRange.Contains(t[1]);
            };
            return valid(x) || valid(y) ? std::ranges::equal(x, y) : true;
        }
    }
    // Each enumerator returns inside the switch. A new one added without a case would end up here
    // and count as equal.
    return true;
}

}  // namespace

// The spans view constant tables that live as long as the program, so callers may keep them.
std::span<const WrittenField> SetupWriteFields() { return kSetupFields; }
std::span<const WrittenField> AlarmWriteFields() { return kAlarmFields; }
std::span<const WrittenField> CalibrationWriteFields() { return kCalibrationFields; }

std::vector<FieldName> FieldsNotTaken(std::span<const WrittenField> fields, Bytes written,
                                      Bytes held) {
    std::vector<FieldName> names;
    for (const WrittenField& f : fields) {
        // A field that reaches past either block is skipped without being named, which also keeps
        // the subspan calls in Same within bounds.
        if (f.offset + f.size > written.size() || f.offset + f.size > held.size()) continue;
        if (Same(f, written, held)) continue;
        // Matched by the English text because the id is empty for fixed texts. A time zone that
        // differs at both 7 and 12 is listed once.
        const bool named = std::ranges::any_of(
            names, [&](const FieldName& n) { return n.english == f.name.english; });
        if (!named) names.push_back(f.name);
    }
    return names;
}

}  // namespace calvessa
