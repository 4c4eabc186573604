/*
 * Turns the alarm block read from the console into dialog texts and boxes, and turns the edited
 * fields back into a block. Three lookups share one edit index: the edit table gives kind, unit
 * and name, and two member-pointer lookups say which block field an edit stands for. Opening has
 * to come first, because it keeps the block that a save starts from and the unit codes that
 * display, labels and entry checks use. A save walks the edits in index order and stops at the
 * first refused entry, so the caller gets either a whole block or one message.
 */
#include "settings/alarm_form.h"

#include <cmath>

#include "settings/form_text.h"

namespace calvessa {
namespace {

constexpr FieldName kIndoorTemperature{"IDS_12", "Indoor temperature"};
constexpr FieldName kIndoorHumidity{"IDS_13", "Indoor humidity"};
constexpr FieldName kOutdoorTemperature{"IDS_14", "Outdoor temperature"};
constexpr FieldName kOutdoorHumidity{"IDS_15", "Outdoor humidity"};
constexpr FieldName kWindChill{"IDS_17", "Wind chill"};
constexpr FieldName kDewPoint{"IDS_16", "Dewpoint"};
constexpr FieldName kAbsolutePressure{"IDS_11", "Absolute Pressure"};
constexpr FieldName kRelativePressure{"IDS_10", "Relative pressure"};
constexpr FieldName kAverageSpeed{"IDS_19", "Average speed"};
constexpr FieldName kGustSpeed{"IDS_20", "Gust speed"};
constexpr FieldName kRainRate{"IDS_87", "Rainfall intensity"};
constexpr FieldName kDailyRain{"IDS_21", "Daily rainfall"};

using K = ValueKind;
using U = AlarmUnit;
// Indexed by AlarmEdit, so the rows must keep that enum's order: row 2 describes the edit whose
// value HumidityField(2) and texts[2] hold. The first sixteen rows come in high and low pairs; the
// last four quantities have a single limit.
constexpr std::array<AlarmEditInfo, kAlarmEditCount> kEdits{{
    {K::AirTemperature, U::Temperature, kIndoorTemperature},
    {K::AirTemperature, U::Temperature, kIndoorTemperature},
    {K::Humidity, U::Humidity, kIndoorHumidity},
    {K::Humidity, U::Humidity, kIndoorHumidity},
    {K::AirTemperature, U::Temperature, kOutdoorTemperature},
    {K::AirTemperature, U::Temperature, kOutdoorTemperature},
    {K::Humidity, U::Humidity, kOutdoorHumidity},
    {K::Humidity, U::Humidity, kOutdoorHumidity},
    {K::ChillDewTemperature, U::Temperature, kWindChill},
    {K::ChillDewTemperature, U::Temperature, kWindChill},
    {K::ChillDewTemperature, U::Temperature, kDewPoint},
    {K::ChillDewTemperature, U::Temperature, kDewPoint},
    {K::Pressure, U::Pressure, kAbsolutePressure},
    {K::Pressure, U::Pressure, kAbsolutePressure},
    {K::Pressure, U::Pressure, kRelativePressure},
    {K::Pressure, U::Pressure, kRelativePressure},
    {K::WindSpeed, U::Wind, kAverageSpeed},
    {K::WindSpeed, U::Wind, kGustSpeed},
    {K::Rain, U::RainRate, kRainRate},
    {K::Rain, U::Rain, kDailyRain},
}};

// The float field behind each float edit (humidity edits have none).
float AlarmBlock::*const kFloatField[kAlarmEditCount] = {
    &AlarmBlock::indoorTemperatureHigh,
    &AlarmBlock::indoorTemperatureLow,
    nullptr,
    nullptr,
    &AlarmBlock::outdoorTemperatureHigh,
    &AlarmBlock::outdoorTemperatureLow,
    nullptr,
    nullptr,
    &AlarmBlock::windChillHigh,
    &AlarmBlock::windChillLow,
    &AlarmBlock::dewPointHigh,
    &AlarmBlock::dewPointLow,
    &AlarmBlock::absolutePressureHigh,
    &AlarmBlock::absolutePressureLow,
    &AlarmBlock::relativePressureHigh,
    &AlarmBlock::relativePressureLow,
    &AlarmBlock::windSpeedLimit,
    &AlarmBlock::gustSpeedLimit,
    &AlarmBlock::rainRateLimit,
    &AlarmBlock::dailyRainLimit,
};

// A null result tells Open and Save to use kFloatField instead. The two lookups must stay
// complementary: an edit that is null in both would be read through a null member pointer.
std::uint8_t AlarmBlock::*HumidityField(std::size_t edit) {
    switch (edit) {
        case kIndoorHumidityHighEdit:
            return &AlarmBlock::indoorHumidityHigh;
        case kIndoorHumidityLowEdit:
            return &AlarmBlock::indoorHumidityLow;
        case kOutdoorHumidityHighEdit:
            return &AlarmBlock::outdoorHumidityHigh;
        case kOutdoorHumidityLowEdit:
            return &AlarmBlock::outdoorHumidityLow;
        default:
            return nullptr;
    }
}

// The enable flags that the header boxes set.
constexpr std::array<std::size_t, 8> kHighFlags{0, 2, 4, 6, 8, 10, 12, 14};
// With the even flags 0 to 14 above and 16 to 20 below, the three lists cover flags 0 to 20
// without overlap, so no header box changes a flag of another.
constexpr std::array<std::size_t, 8> kLowFlags{1, 3, 5, 7, 9, 11, 13, 15};
constexpr std::array<std::size_t, 5> kRightFlags{16, 17, 18, 19, 20};

// The unit code is the position in the list. With two labels, code 1 gives the second and code 2
// gives an empty string.
std::string Pick(std::initializer_list<std::string_view> labels, std::uint8_t code) {
    if (code >= labels.size()) return {};
    return std::string(*(labels.begin() + code));
}

}  // namespace

// No range check here: `edit` must be below kAlarmEditCount.
const AlarmEditInfo& AlarmEditOf(std::size_t edit) { return kEdits[edit]; }

void AlarmForm::Open(const AlarmBlock& alarm, const SetupBlock& setup) {
    read_ = alarm;
    // Must be set before the edits are filled below, since ShowFloat formats with these codes.
    units_ = {setup.temperatureUnit, setup.pressureUnit, setup.windUnit, setup.rainUnit};
    fields_ = {};
    // Only a stored 1 ticks the box; another value shows as off, and a save then writes 0 for it.
    for (std::size_t i = 0; i < kAlarmFlagCount; ++i)
        fields_.enabled[i] = alarm.alarmEnabled[i] == 1;
    // Hour and minute count only as a pair: hour 7 with minute 0xFF shows no time at all.
    const bool clockValid =
        kHourRange.Contains(alarm.clockHour) && kMinuteRange.Contains(alarm.clockMinute);
    fields_.clockSet = clockValid;
    fields_.clockHour = clockValid ? alarm.clockHour : 0;
    fields_.clockMinute = clockValid ? alarm.clockMinute : 0;
    for (std::size_t i = 0; i < kAlarmEditCount; ++i) {
        // Humidity is a whole-number byte with no unit choice, so it skips ShowFloat; a byte
        // outside the range shows the empty text.
        if (const auto humidity = HumidityField(i)) {
            const std::uint8_t v = alarm.*humidity;
            fields_.texts[i] =
                kHumidityRange.Contains(v) ? FormatWhole(v) : std::string(kEmptyWholeText);
        } else {
            fields_.texts[i] = ShowFloat(kEdits[i].kind, units_, alarm.*kFloatField[i]);
        }
    }
}

std::string AlarmForm::UnitLabel(AlarmUnit unit) const {
    switch (unit) {
        case AlarmUnit::Temperature:
            return Pick({"\u00B0C", "\u00B0F"}, units_.temperature);
        case AlarmUnit::Humidity:
            // The fullwidth percent sign, the same whatever units are set.
            return "\uFF05";
        case AlarmUnit::Pressure:
            return Pick({"hpa", "inHg", "mmHg"}, units_.pressure);
        case AlarmUnit::Wind:
            return Pick({"m/s", "km/h", "knot", "mph", "bft", "ft/s"}, units_.wind);
        case AlarmUnit::RainRate:
            return Pick({"mm/h", "in/h"}, units_.rain);
        case AlarmUnit::Rain:
            return Pick({"mm", "in"}, units_.rain);
    }
    return {};
}

// Overwrites what the user ticked singly in this column. It works one way: nothing here changes a
// header when a single box changes.
void AlarmForm::MaxClicked(bool checked) {
    fields_.maxHeader = checked;
    for (std::size_t f : kHighFlags) fields_.enabled[f] = checked;
}

void AlarmForm::MinClicked(bool checked) {
    fields_.minHeader = checked;
    for (std::size_t f : kLowFlags) fields_.enabled[f] = checked;
}

void AlarmForm::SelectAllClicked(bool checked) {
    fields_.selectAllHeader = checked;
    for (std::size_t f : kRightFlags) fields_.enabled[f] = checked;
}

std::variant<AlarmBlock, RangeMessage> AlarmForm::Save() const {
    // The reserved byte goes back as the console sent it.
    AlarmBlock out = read_;
    for (std::size_t i = 0; i < kAlarmFlagCount; ++i)
        out.alarmEnabled[i] = fields_.enabled[i] ? 1 : 0;
    for (std::size_t i = 0; i < kAlarmEditCount; ++i) {
        const AlarmEditInfo& edit = kEdits[i];
        const auto humidity = HumidityField(i);
        const bool rain = edit.kind == ValueKind::Rain;
        // ReadEntry gets the marker that suits the field. Both rain edits have kind Rain, so rate
        // and daily total share kEmptyRain.
        const double marker = humidity ? kEmptyHumidity : rain ? kEmptyRain : kEmptyMeasure;
        const auto entry = ReadEntry(fields_.texts[i], edit.kind, units_, marker, edit.name);
        // `out` is a local copy, so leaving here discards the values already taken and changes
        // nothing in the form.
        if (const auto* refused = std::get_if<RangeMessage>(&entry)) return *refused;
        const double value = std::get<double>(entry);
        if (humidity)
            out.*humidity = static_cast<std::uint8_t>(value);
        else
            out.*kFloatField[i] = static_cast<float>(value);
        // The alarm clock comes after the relative pressure.
        if (i == kRelativePressureLowEdit) {
            // The hour and minute are checked as int before they are narrowed: 256 cast to a byte
            // would become 0 and pass for midnight.
            const bool valid = fields_.clockSet && fields_.clockHour >= 0 &&
                               fields_.clockHour <= 23 && fields_.clockMinute >= 0 &&
                               fields_.clockMinute <= 59;
            out.clockHour = valid ? static_cast<std::uint8_t>(fields_.clockHour) : kNoByte;
            out.clockMinute = valid ? static_cast<std::uint8_t>(fields_.clockMinute) : kNoByte;
        }
    }
    return out;
}

}  // namespace calvessa
