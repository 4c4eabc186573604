// The ranges of the values that the Alarm and Calibration dialogs show and accept, per
// unit of the SETUP block, and the message that refuses an entry outside one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace calvessa {

enum class ValueKind {
    AirTemperature,       // indoor and outdoor temperature
    ChillDewTemperature,  // wind chill and dew point
    Humidity,             // whole percent
    Pressure,
    WindSpeed,
    Rain,           // rain rate, rainfall totals
    WindDirection,  // whole degrees
    LightFactor,
    Gain,  // solar radiation, wind and rain gains
    UvGain,
};

// A value's span in one unit, its shown decimals and its bounds as the message prints
// them (9999.9 mm is accepted although the message says "9999").
struct ValueSpan {
    double lower;
    double upper;
    int decimals;
    std::string_view lowText;
    std::string_view highText;
};

// The unit code of the SETUP block that a kind follows; nothing for kinds without a unit.
struct UnitCodes {
    std::uint8_t temperature = 0;
    std::uint8_t pressure = 0;
    std::uint8_t wind = 0;
    std::uint8_t rain = 0;
};

// Nothing when the unit code of that kind is outside its table.
std::optional<ValueSpan> SpanOf(ValueKind kind, const UnitCodes& units);

// The text a stored float shows: within the span (compared as float32) with the span's
// decimals, else "--.-" (also for a unit outside the table).
std::string ShowFloat(ValueKind kind, const UnitCodes& units, float value);

// "  Range of values: %1 to %2": string 294.
inline constexpr std::string_view kRangeMessageId = "IDS_294";
inline constexpr std::string_view kRangeMessageText = "  Range of values: %1 to %2";

// An entry refused: the field's name (by translation id, with its English text) and
// the two bounds the message prints.
struct RangeMessage {
    std::string_view nameId;  // empty for a name that is a fixed text
    std::string_view name;
    std::string lowText;
    std::string highText;

    // The English message, e.g. "Indoor temperature  Range of values: -40 to 60".
    std::string English() const;
    friend bool operator==(const RangeMessage&, const RangeMessage&) = default;
};

struct FieldName {
    std::string_view id;  // translation id; empty for a fixed text
    std::string_view english;
};

// What one edit gives on save: `emptyMarker` for the empty text ("--.-", or "--" for
// the whole-number kinds), the number when it is one and lies in its span (compared as
// float32), else the message that refuses it. A text that is no number is refused like
// one out of range; so is every entry of a kind whose unit code is outside its table.
std::variant<double, RangeMessage> ReadEntry(std::string_view text, ValueKind kind,
                                             const UnitCodes& units, double emptyMarker,
                                             FieldName name);

// The empty texts of the dialogs' edits.
inline constexpr std::string_view kEmptyDecimalText = "--.-";
inline constexpr std::string_view kEmptyWholeText = "--";

}  // namespace calvessa
