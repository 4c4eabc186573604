/*
 * Converts the ALARM, CALIBRATION and FACTORY blocks between wire bytes and typed structs. For the
 * first two, a decoder checks the length, copies the small fields from fixed offsets and loads the
 * floats through a table of member pointers. The encoder walks the same table, so both directions
 * share one float layout. The offsets of the small fields are written out in each direction and
 * have to change in pairs. FACTORY has no floats and maps its bytes by position.
 */
#include "link/alarm_calibration_factory_blocks.h"

#include <algorithm>

namespace calvessa {
namespace {

// The floats of each block, in wire order, four bytes apart.
constexpr std::size_t kAlarmFloatsAt = 28;
// Position sets the offset: entry i sits at 28 + 4 * i, so windChillHigh, entry 4, is at byte 44.
// Swapping two entries changes the wire layout and still compiles.
constexpr std::array<float AlarmBlock::*, 16> kAlarmFloats{
    &AlarmBlock::indoorTemperatureHigh,  &AlarmBlock::indoorTemperatureLow,
    &AlarmBlock::outdoorTemperatureHigh, &AlarmBlock::outdoorTemperatureLow,
    &AlarmBlock::windChillHigh,          &AlarmBlock::windChillLow,
    &AlarmBlock::dewPointHigh,           &AlarmBlock::dewPointLow,
    &AlarmBlock::absolutePressureHigh,   &AlarmBlock::absolutePressureLow,
    &AlarmBlock::relativePressureHigh,   &AlarmBlock::relativePressureLow,
    &AlarmBlock::windSpeedLimit,         &AlarmBlock::gustSpeedLimit,
    &AlarmBlock::rainRateLimit,          &AlarmBlock::dailyRainLimit,
};
// 28 + 4 * 16 = 92 bytes; a dropped or extra entry stops the build here.
static_assert(kAlarmFloatsAt + 4 * kAlarmFloats.size() == kAlarmSize);

constexpr std::size_t kCalibrationFloatsAt = 4;
// The two temperatures are not neighbours: outdoorTemperature is entry 12, at byte 4 + 4 * 12 =
// 52.
constexpr std::array<float CalibrationBlock::*, 13> kCalibrationFloats{
    &CalibrationBlock::indoorTemperature,  &CalibrationBlock::absolutePressure,
    &CalibrationBlock::relativePressure,   &CalibrationBlock::solarGain,
    &CalibrationBlock::luxPerWm2,          &CalibrationBlock::uvGain,
    &CalibrationBlock::windGain,           &CalibrationBlock::rainGain,
    &CalibrationBlock::dailyRain,          &CalibrationBlock::weeklyRain,
    &CalibrationBlock::monthlyRain,        &CalibrationBlock::yearlyRain,
    &CalibrationBlock::outdoorTemperature,
};
static_assert(kCalibrationFloatsAt + 4 * kCalibrationFloats.size() == kCalibrationSize);

}  // namespace

std::optional<AlarmBlock> AlarmBlock::Decode(Bytes b) {
    // The fixed indexes below rely on this check.
    if (b.size() != kSize) return std::nullopt;
    AlarmBlock a;
    // The 21 flags fill bytes 0 to 20, so the order of AlarmFlag is wire order and a new flag
    // would run into the humidity bytes.
    std::copy_n(b.begin(), a.alarmEnabled.size(), a.alarmEnabled.begin());
    a.indoorHumidityHigh = b[21];
    a.indoorHumidityLow = b[22];
    a.outdoorHumidityHigh = b[23];
    a.outdoorHumidityLow = b[24];
    a.clockHour = b[25];
    a.clockMinute = b[26];
    // Kept so that a decoded block encodes back with the same byte 27.
    a.reserved27 = b[27];
    for (std::size_t i = 0; i < kAlarmFloats.size(); ++i)
        a.*kAlarmFloats[i] = LoadF32(b, kAlarmFloatsAt + 4 * i);
    return a;
}

std::array<std::uint8_t, AlarmBlock::kSize> AlarmBlock::Encode() const {
    std::array<std::uint8_t, kSize> out{};
    std::copy(alarmEnabled.begin(), alarmEnabled.end(), out.begin());
    out[21] = indoorHumidityHigh;
    out[22] = indoorHumidityLow;
    out[23] = outdoorHumidityHigh;
    out[24] = outdoorHumidityLow;
    out[25] = clockHour;
    out[26] = clockMinute;
    out[27] = reserved27;
    for (std::size_t i = 0; i < kAlarmFloats.size(); ++i)
        StoreF32(out, kAlarmFloatsAt + 4 * i, this->*kAlarmFloats[i]);
    return out;
}

std::optional<CalibrationBlock> CalibrationBlock::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    CalibrationBlock c;
    // Outdoor comes before indoor here, the reverse of ALARM.
    c.outdoorHumidity = b[0];
    c.indoorHumidity = b[1];
    c.windDirection = LoadU16(b, 2);
    for (std::size_t i = 0; i < kCalibrationFloats.size(); ++i)
        c.*kCalibrationFloats[i] = LoadF32(b, kCalibrationFloatsAt + 4 * i);
    return c;
}

std::array<std::uint8_t, CalibrationBlock::kSize> CalibrationBlock::Encode() const {
    std::array<std::uint8_t, kSize> out{};
    out[0] = outdoorHumidity;
    out[1] = indoorHumidity;
    StoreU16(out, 2, windDirection);
    for (std::size_t i = 0; i < kCalibrationFloats.size(); ++i)
        StoreF32(out, kCalibrationFloatsAt + 4 * i, this->*kCalibrationFloats[i]);
    return out;
}

std::optional<FactoryBlock> FactoryBlock::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    // Filled by position, so the declaration order of the members is the wire order.
    return FactoryBlock{b[0], b[1], b[2], b[3], b[4], b[5], b[6]};
}

std::optional<FactoryBlock> FactoryBlock::DecodeRead(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    FactoryBlock f;
    // Only byte 6 is copied; the commands keep their zero defaults, so a reply with byte 2 set to
    // 1 still gives clearHistory 0.
    f.deviceLanguage = b[6];
    return f;
}

std::array<std::uint8_t, FactoryBlock::kSize> FactoryBlock::Encode() const {
    return {reRegisterIndoor, reRegisterOutdoor, clearHistory,  clearMaxMin,
            restoreFactory,   backupData,        deviceLanguage};
}

}  // namespace calvessa
