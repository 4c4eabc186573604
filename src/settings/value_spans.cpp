/*
 * Checks and formats dialog values against constant tables that hold one span per unit code.
 * ShowFloat turns a stored float into text, and ReadEntry turns typed text into a number or a
 * refusal. Both take their bounds from SpanOf, so a value shown and a value typed meet the same
 * limits. Nothing is kept between calls; the unit codes come in as an argument.
 */
#include "settings/value_spans.h"

#include "settings/form_text.h"

namespace calvessa {
namespace {

// The row index is the unit code, so the order of the rows must not change. Row 1 is row 0 taken
// from Celsius to Fahrenheit: 60 * 9 / 5 + 32 = 140.
constexpr ValueSpan kAirTemperature[] = {{-40, 60, 1, "-40", "60"}, {-40, 140, 1, "-40", "140"}};
constexpr ValueSpan kChillDew[] = {{-80, 60, 1, "-80", "60"}, {-112, 140, 1, "-112", "140"}};
// The console keeps inHg values as they read, 29.92 for 29.92 inHg: the readings, the
// calibration and the alarm thresholds alike.
constexpr ValueSpan kPressure[] = {{300, 1100, 1, "300", "1100"},
                                   {8.86, 32.48, 2, "8.86", "32.48"},
                                   {225, 825.1, 1, "225", "825.1"}};
// One speed range in six units, again by code: 50 m/s * 3.6 = 180 km/h. The fifth row counts in
// whole steps up to 12 and so shows no decimals.
constexpr ValueSpan kWind[] = {{0, 50, 1, "0", "50"},     {0, 180, 1, "0", "180"},
                               {0, 97.2, 1, "0", "97.2"}, {0, 111.8, 1, "0", "111.8"},
                               {0, 12, 0, "0", "12"},     {0, 164, 1, "0", "164"}};
constexpr ValueSpan kRain[] = {{0, 9999.9, 1, "0", "9999"}, {0, 393.7, 2, "0", "393.7"}};
constexpr ValueSpan kHumidity{1, 99, 0, "1", "99"};
constexpr ValueSpan kWindDirection{0, 359, 0, "0", "359"};
constexpr ValueSpan kLightFactor{100, 1000, 1, "100", "1000"};
constexpr ValueSpan kGain{0.1, 5.0, 2, "0.1", "5.0"};
constexpr ValueSpan kUvGain{0.05, 10.0, 2, "0.05", "10.0"};

template <std::size_t N>
std::optional<ValueSpan> Pick(const ValueSpan (&table)[N], std::uint8_t code) {
    // A code can be as high as 255. With the three rows of kPressure, codes 3 and up give nothing
    // instead of a read past the table.
    if (code >= N) return std::nullopt;
    return table[code];
}

}  // namespace

std::optional<ValueSpan> SpanOf(ValueKind kind, const UnitCodes& units) {
    switch (kind) {
        case ValueKind::AirTemperature:
            return Pick(kAirTemperature, units.temperature);
        case ValueKind::ChillDewTemperature:
            return Pick(kChillDew, units.temperature);
        case ValueKind::Humidity:
            return kHumidity;
        case ValueKind::Pressure:
            return Pick(kPressure, units.pressure);
        case ValueKind::WindSpeed:
            return Pick(kWind, units.wind);
        case ValueKind::Rain:
            return Pick(kRain, units.rain);
        case ValueKind::WindDirection:
            return kWindDirection;
        case ValueKind::LightFactor:
            return kLightFactor;
        case ValueKind::Gain:
            return kGain;
        case ValueKind::UvGain:
            return kUvGain;
    }
    // Reached only by a value that is no enumerator. Without a default label the compiler can warn
    // when a new kind has no case.
    return std::nullopt;
}

std::string ShowFloat(ValueKind kind, const UnitCodes& units, float value) {
    const auto span = SpanOf(kind, units);
    // The bounds are doubles, but 111.8 stored as a float is about 111.800003. A plain comparison
    // would refuse that upper bound.
    if (!span || !WithinFloat32(value, span->lower, span->upper))
        return std::string(kEmptyDecimalText);
    return FormatFixed(value, span->decimals);
}

std::variant<double, RangeMessage> ReadEntry(std::string_view text, ValueKind kind,
                                             const UnitCodes& units, double emptyMarker,
                                             FieldName name) {
    const bool whole = kind == ValueKind::Humidity || kind == ValueKind::WindDirection;
    // Tested before the span is looked up, so an emptied edit gives the marker even when the unit
    // code is outside its table.
    if (text == (whole ? kEmptyWholeText : kEmptyDecimalText)) return emptyMarker;
    const auto span = SpanOf(kind, units);
    if (!span) return RangeMessage{name.id, name.english, "--", "--"};
    std::optional<double> value;
    if (whole) {
        if (const auto n = ParseWhole(text)) value = static_cast<double>(*n);
    } else {
        value = ParseDecimal(text);
    }
    // Text that did not parse left the value empty and is refused together with numbers outside
    // the span.
    if (!value || !WithinFloat32(*value, span->lower, span->upper))
        return RangeMessage{name.id, name.english, std::string(span->lowText),
                            std::string(span->highText)};
    return *value;
}

// Spells out the pattern of kRangeMessageText by hand, so a change to one needs the same change to
// the other.
std::string RangeMessage::English() const {
    std::string text(name);
    text += "  Range of values: ";
    text += lowText;
    text += " to ";
    text += highText;
    return text;
}

}  // namespace calvessa
