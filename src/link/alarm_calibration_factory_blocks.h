// The blocks written one at a time: ALARM, CALIBRATION and FACTORY. Values are in the
// units the SETUP block selects; nothing is converted on the way in or out. Decoders
// take exactly the block's size; encoders give exactly that many bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/bytes.h"
#include "common/values.h"
#include "link/block_limits.h"
#include "link/items.h"

namespace calvessa {

// Index into AlarmBlock::alarmEnabled.
enum AlarmFlag : std::size_t {
    kAlarmIndoorTemperatureHigh = 0,
    kAlarmIndoorTemperatureLow,
    kAlarmIndoorHumidityHigh,
    kAlarmIndoorHumidityLow,
    kAlarmOutdoorTemperatureHigh,
    kAlarmOutdoorTemperatureLow,
    kAlarmOutdoorHumidityHigh,
    kAlarmOutdoorHumidityLow,
    kAlarmWindChillHigh,
    kAlarmWindChillLow,
    kAlarmDewPointHigh,
    kAlarmDewPointLow,
    kAlarmAbsolutePressureHigh,
    kAlarmAbsolutePressureLow,
    kAlarmRelativePressureHigh,
    kAlarmRelativePressureLow,
    kAlarmClock,
    kAlarmWindSpeed,
    kAlarmGustSpeed,
    kAlarmRainRate,
    kAlarmDailyRain,
    kAlarmFlagCount
};

struct AlarmBlock {
    static constexpr std::size_t kSize = kAlarmSize;

    std::array<std::uint8_t, kAlarmFlagCount> alarmEnabled{};  // 1 = enabled
    std::uint8_t indoorHumidityHigh = kNoByte;
    std::uint8_t indoorHumidityLow = kNoByte;
    std::uint8_t outdoorHumidityHigh = kNoByte;
    std::uint8_t outdoorHumidityLow = kNoByte;
    std::uint8_t clockHour = kNoByte;
    std::uint8_t clockMinute = kNoByte;
    std::uint8_t reserved27 = 0;
    float indoorTemperatureHigh = NoReading;
    float indoorTemperatureLow = NoReading;
    float outdoorTemperatureHigh = NoReading;
    float outdoorTemperatureLow = NoReading;
    float windChillHigh = NoReading;
    float windChillLow = NoReading;
    float dewPointHigh = NoReading;
    float dewPointLow = NoReading;
    float absolutePressureHigh = NoReading;
    float absolutePressureLow = NoReading;
    float relativePressureHigh = NoReading;
    float relativePressureLow = NoReading;
    float windSpeedLimit = NoReading;
    float gustSpeedLimit = NoReading;
    float rainRateLimit = NoReading;  // per hour
    float dailyRainLimit = NoReading;

    static std::optional<AlarmBlock> Decode(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const AlarmBlock&, const AlarmBlock&) = default;
};

struct CalibrationBlock {
    static constexpr std::size_t kSize = kCalibrationSize;

    std::uint8_t outdoorHumidity = kNoByte;
    std::uint8_t indoorHumidity = kNoByte;
    std::uint16_t windDirection = kNoWord;
    float indoorTemperature = NoReading;
    float absolutePressure = NoReading;
    float relativePressure = NoReading;
    float solarGain = NoReading;
    float luxPerWm2 = NoReading;  // also the lux <-> W/m² factor of the readings
    float uvGain = NoReading;
    float windGain = NoReading;
    float rainGain = NoReading;
    float dailyRain = NoReading;
    float weeklyRain = NoReading;
    float monthlyRain = NoReading;
    float yearlyRain = NoReading;
    float outdoorTemperature = NoReading;

    static std::optional<CalibrationBlock> Decode(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const CalibrationBlock&, const CalibrationBlock&) = default;
};

// The bytes of the CALIBRATION block the user sets: the gains and the light factor
// (offsets 16 to 35). The console fills the rest with what it measures now.
inline constexpr std::size_t kCalibrationSettingsOffset = 16;
inline constexpr std::size_t kCalibrationSettingsSize = 20;

// Bytes 0..5 are one-shot commands (1 = do it), byte 6 is the console's language.
struct FactoryBlock {
    static constexpr std::size_t kSize = kFactorySize;

    std::uint8_t reRegisterIndoor = 0;
    std::uint8_t reRegisterOutdoor = 0;
    std::uint8_t clearHistory = 0;
    std::uint8_t clearMaxMin = 0;
    std::uint8_t restoreFactory = 0;
    std::uint8_t backupData = 0;
    std::uint8_t deviceLanguage = kLanguageEnglish;

    // All seven bytes, as a WRITE carries them (the console's side).
    static std::optional<FactoryBlock> Decode(Bytes bytes);
    // A READ reply: only the language counts. The command bytes come back cleared, so a
    // block read and written back can never repeat a command by accident.
    static std::optional<FactoryBlock> DecodeRead(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const FactoryBlock&, const FactoryBlock&) = default;
};

}  // namespace calvessa
