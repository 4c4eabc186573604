/*
 * Shows a calibration block as edit texts and turns the texts back into a block. One table,
 * indexed by edit number, gives each edit its value kind, unit column and message name. Open and
 * Save both walk it and ask FloatField for the member behind an edit, handling the integer fields
 * apart. Open has to run before UnitLabel and Save, because it stores the unit codes that choose
 * the labels and go into the check of each entry.
 */
#include "settings/calibration_form.h"

#include "settings/form_text.h"

namespace calvessa {
namespace {

using K = ValueKind;
using U = CalibrationUnit;
// The rows stand in the order of the CalibrationEdit enumerators, since the enumerator is the
// index. The array size rejects a surplus row but does not notice two swapped ones, which would
// check an entry by the wrong kind.
constexpr std::array<CalibrationEditInfo, kCalibrationEditCount> kEdits{{
    {K::AirTemperature, U::Temperature, {"IDS_12", "Indoor temperature"}},
    {K::Humidity, U::Humidity, {"IDS_13", "Indoor humidity"}},
    {K::AirTemperature, U::Temperature, {"IDS_14", "Outdoor temperature"}},
    {K::Humidity, U::Humidity, {"IDS_15", "Outdoor humidity"}},
    {K::Pressure, U::Pressure, {"IDS_11", "Absolute Pressure"}},
    {K::Pressure, U::Pressure, {"IDS_10", "Relative pressure"}},
    {K::WindDirection, U::Direction, {"IDC_315_1174", "Wind direction"}},
    {K::LightFactor, U::Lux, {"", "1w/m2"}},
    {K::Gain, U::None, {"IDC_315_1175", "Solar rad. gain"}},
    {K::UvGain, U::None, {"IDC_315_1176", "UV gain"}},
    {K::Gain, U::None, {"IDC_315_1177", "Wind gain"}},
    {K::Gain, U::None, {"IDC_315_1178", "Rain gain"}},
    {K::Rain, U::Rain, {"IDS_21", "Daily rainfall"}},
    {K::Rain, U::Rain, {"IDS_22", "Weekly rainfall"}},
    {K::Rain, U::Rain, {"IDS_23", "Monthly rainfall"}},
    {K::Rain, U::Rain, {"IDS_24", "Yearly rainfall"}},
}};

// Gives the float member behind an edit as a pointer to member, so that Open reads and Save writes
// through the same mapping. Null marks the edits with integer fields: both humidities and the wind
// direction. A new float edit needs a case here, or it would be treated as the wind direction.
float CalibrationBlock::*FloatField(std::size_t edit) {
    switch (edit) {
        case kCalIndoorTemperature:
            return &CalibrationBlock::indoorTemperature;
        case kCalOutdoorTemperature:
            return &CalibrationBlock::outdoorTemperature;
        case kCalAbsolutePressure:
            return &CalibrationBlock::absolutePressure;
        case kCalRelativePressure:
            return &CalibrationBlock::relativePressure;
        case kCalLightFactor:
            return &CalibrationBlock::luxPerWm2;
        case kCalSolarGain:
            return &CalibrationBlock::solarGain;
        case kCalUvGain:
            return &CalibrationBlock::uvGain;
        case kCalWindGain:
            return &CalibrationBlock::windGain;
        case kCalRainGain:
            return &CalibrationBlock::rainGain;
        case kCalDailyRain:
            return &CalibrationBlock::dailyRain;
        case kCalWeeklyRain:
            return &CalibrationBlock::weeklyRain;
        case kCalMonthlyRain:
            return &CalibrationBlock::monthlyRain;
        case kCalYearlyRain:
            return &CalibrationBlock::yearlyRain;
        default:
            return nullptr;
    }
}

// The empty value that Save hands to ReadEntry along with the kind. The light factor and both gain
// kinds have no case of their own and share the default.
double MarkerOf(ValueKind kind) {
    switch (kind) {
        case K::AirTemperature:
        case K::Pressure:
            return kEmptyMeasure;
        case K::Humidity:
            return kEmptyHumidity;
        case K::WindDirection:
            return kEmptyDirection;
        case K::Rain:
            return kEmptyRain;
        default:
            return kEmptyFactor;
    }
}

// The size test comes before the indexing: with two labels, code 1 gives the second one, while
// code 2 or 0xFF gives an empty string.
std::string Pick(std::initializer_list<std::string_view> labels, std::uint8_t code) {
    if (code >= labels.size()) return {};
    return std::string(*(labels.begin() + code));
}

}  // namespace

const CalibrationEditInfo& CalibrationEditOf(std::size_t edit) { return kEdits[edit]; }

void CalibrationForm::Open(const CalibrationBlock& c, const SetupBlock& setup) {
    units_ = {setup.temperatureUnit, setup.pressureUnit, setup.windUnit, setup.rainUnit};
    for (std::size_t i = 0; i < kCalibrationEditCount; ++i) {
        if (const auto field = FloatField(i)) {
            texts_[i] = ShowFloat(kEdits[i].kind, units_, c.*field);
            continue;
        }
        // Only edits for which FloatField returned null get this far, so the last branch can only
        // be the wind direction.
        const unsigned whole = i == kCalIndoorHumidity    ? c.indoorHumidity
                               : i == kCalOutdoorHumidity ? c.outdoorHumidity
                                                          : c.windDirection;
        // Both ends of the span count as valid. A reading outside it, or a kind without a span,
        // shows the empty text instead of a number.
        const auto span = SpanOf(kEdits[i].kind, units_);
        texts_[i] = span && whole >= span->lower && whole <= span->upper
                        ? FormatWhole(whole)
                        : std::string(kEmptyWholeText);
    }
}

std::string CalibrationForm::UnitLabel(CalibrationUnit unit) const {
    switch (unit) {
        case U::None:
            return {};
        case U::Temperature:
            return Pick({"\u00B0C", "\u00B0F"}, units_.temperature);
        case U::Humidity:
            return "\uFF05";
        case U::Pressure:
            return Pick({"hpa", "inHg", "mmHg"}, units_.pressure);
        case U::Direction:
            return "\u00B0";
        case U::Lux:
            return "lux";
        case U::Rain:
            return Pick({"mm", "in"}, units_.rain);
    }
    return {};
}

std::variant<CalibrationBlock, RangeMessage> CalibrationForm::Save() const {
    CalibrationBlock out;
    for (std::size_t i = 0; i < kCalibrationEditCount; ++i) {
        const CalibrationEditInfo& edit = kEdits[i];
        const auto entry = ReadEntry(texts_[i], edit.kind, units_, MarkerOf(edit.kind), edit.name);
        // Entries are checked in edit order and the first refusal ends the save, so a partly
        // filled block is not returned.
        if (const auto* refused = std::get_if<RangeMessage>(&entry)) return *refused;
        const double value = std::get<double>(entry);
        // The same test as in Open picks the branch, so an entry goes back to the member it was
        // shown from.
        if (const auto field = FloatField(i))
            out.*field = static_cast<float>(value);
        else if (i == kCalIndoorHumidity)
            out.indoorHumidity = static_cast<std::uint8_t>(value);
        else if (i == kCalOutdoorHumidity)
            out.outdoorHumidity = static_cast<std::uint8_t>(value);
        else
            out.windDirection = static_cast<std::uint16_t>(value);
    }
    return out;
}

}  // namespace calvessa
