// What the Calibration dialog does, without widgets: the sixteen edits with their
// display rules, the range check of each entry in the unit the SETUP block selects, and
// the 56-byte block a save writes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <variant>

#include "link/alarm_calibration_factory_blocks.h"
#include "link/setup_blocks.h"
#include "settings/value_spans.h"

namespace calvessa {

// The edits, in the order a save takes them.
enum CalibrationEdit : std::size_t {
    kCalIndoorTemperature = 0,
    kCalIndoorHumidity,
    kCalOutdoorTemperature,
    kCalOutdoorHumidity,
    kCalAbsolutePressure,
    kCalRelativePressure,
    kCalWindDirection,
    kCalLightFactor,
    kCalSolarGain,
    kCalUvGain,
    kCalWindGain,
    kCalRainGain,
    kCalDailyRain,
    kCalWeeklyRain,
    kCalMonthlyRain,
    kCalYearlyRain,
    kCalibrationEditCount
};

enum class CalibrationUnit { None, Temperature, Humidity, Pressure, Direction, Lux, Rain };

struct CalibrationEditInfo {
    ValueKind kind;
    CalibrationUnit unit;
    FieldName name;  // also the label before the edit ("1w/m2=" for the light factor)
};

const CalibrationEditInfo& CalibrationEditOf(std::size_t edit);

class CalibrationForm {
  public:
    void Open(const CalibrationBlock& calibration, const SetupBlock& setup);

    std::array<std::string, kCalibrationEditCount>& texts() { return texts_; }
    const std::array<std::string, kCalibrationEditCount>& texts() const { return texts_; }

    // The label after an edit; empty for a unit code outside its table or an edit
    // without a unit.
    std::string UnitLabel(CalibrationUnit unit) const;

    // Save: the block to write, or the message of the first entry refused.
    std::variant<CalibrationBlock, RangeMessage> Save() const;

  private:
    UnitCodes units_;
    std::array<std::string, kCalibrationEditCount> texts_;
};

}  // namespace calvessa
