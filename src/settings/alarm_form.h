// What the Alarm dialog does, without widgets: the 21 enable boxes, the three header
// boxes, the alarm clock, the 20 threshold edits with their display rules, the range
// check of each entry in the unit the SETUP block selects, and the 92-byte block a save
// writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "link/alarm_calibration_factory_blocks.h"
#include "link/setup_blocks.h"
#include "settings/value_spans.h"

namespace calvessa {

// The threshold edits, in the order a save takes them.
enum AlarmEdit : std::size_t {
    kIndoorTemperatureHighEdit = 0,
    kIndoorTemperatureLowEdit,
    kIndoorHumidityHighEdit,
    kIndoorHumidityLowEdit,
    kOutdoorTemperatureHighEdit,
    kOutdoorTemperatureLowEdit,
    kOutdoorHumidityHighEdit,
    kOutdoorHumidityLowEdit,
    kWindChillHighEdit,
    kWindChillLowEdit,
    kDewPointHighEdit,
    kDewPointLowEdit,
    kAbsolutePressureHighEdit,
    kAbsolutePressureLowEdit,
    kRelativePressureHighEdit,
    kRelativePressureLowEdit,
    kWindSpeedEdit,
    kGustSpeedEdit,
    kRainRateEdit,
    kDailyRainEdit,
    kAlarmEditCount
};

// The unit label columns of the dialog.
enum class AlarmUnit { Temperature, Humidity, Pressure, Wind, RainRate, Rain };

struct AlarmEditInfo {
    ValueKind kind;
    AlarmUnit unit;
    FieldName name;  // the quantity's name, shared by its high and low edit
};

const AlarmEditInfo& AlarmEditOf(std::size_t edit);

// The texts and states the dialog's controls hold.
struct AlarmFields {
    std::array<bool, kAlarmFlagCount> enabled{};
    std::array<std::string, kAlarmEditCount> texts;
    // The alarm clock; without a time (the console stores 0xFF) a save writes 0xFF back.
    bool clockSet = false;
    int clockHour = 0;
    int clockMinute = 0;
    bool maxHeader = false;
    bool minHeader = false;
    bool selectAllHeader = false;
};

class AlarmForm {
  public:
    // The dialog opens: every control from the two blocks.
    void Open(const AlarmBlock& alarm, const SetupBlock& setup);

    AlarmFields& fields() { return fields_; }
    const AlarmFields& fields() const { return fields_; }

    // The label after an edit of that unit column ("°C", "inHg", "mm/h", ...), empty
    // for a unit code outside its table.
    std::string UnitLabel(AlarmUnit unit) const;

    // The header boxes: each sets its column's enable boxes to its own new state.
    void MaxClicked(bool checked);
    void MinClicked(bool checked);
    void SelectAllClicked(bool checked);

    // Save: the block to write, or the message of the first entry refused.
    std::variant<AlarmBlock, RangeMessage> Save() const;

  private:
    AlarmBlock read_;
    UnitCodes units_;
    AlarmFields fields_;
};

}  // namespace calvessa
