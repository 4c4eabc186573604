// The empty-value markers and value ranges of the console's blocks. The dialogs check
// entries against these ranges and write the markers for entries left empty; the
// console's own no-data values (NoReading, kNoByte, kNoWord) are in common/values.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/values.h"

namespace calvessa {

// Markers the PC writes into ALARM and CALIBRATION for an entry the user left empty.
inline constexpr float kEmptyMeasure = 32767.0f;         // temperatures, pressures, wind speeds
inline constexpr float kEmptyRain = 8388607.0f;          // rainfall values
inline constexpr float kEmptyFactor = NoReading;         // calibration gains, the light factor
inline constexpr std::uint8_t kEmptyHumidity = 127;      // humidity bytes
inline constexpr std::uint16_t kEmptyDirection = 32767;  // wind-direction word

template <class T>
struct ValueRange {
    T min;
    T max;
    constexpr bool Contains(T v) const { return v >= min && v <= max; }
};

// DATETIME
inline constexpr ValueRange<std::uint16_t> kYearRange{1, 9999};
inline constexpr ValueRange<std::uint8_t> kMonthRange{1, 12};
inline constexpr ValueRange<std::uint8_t> kDayRange{1, 31};
inline constexpr ValueRange<std::uint8_t> kHourRange{0, 23};
inline constexpr ValueRange<std::uint8_t> kMinuteRange{0, 59};
inline constexpr ValueRange<std::uint8_t> kSecondRange{0, 59};
inline constexpr std::uint8_t kTimeZoneCount = 104;
inline constexpr ValueRange<std::uint8_t> kTimeZoneIndexRange{0, kTimeZoneCount - 1};
inline constexpr std::uint8_t kNoTimeZone = 0xFF;  // written when no zone is chosen
inline constexpr std::size_t kTimeServerChars = 31;

// BACKLIGHT
inline constexpr ValueRange<std::uint8_t> kBrightnessRange{0, 100};

// POSITION (magnitudes; the sign comes from the southern/western bytes)
inline constexpr ValueRange<float> kLatitudeRange{0.0f, 90.0f};
inline constexpr ValueRange<float> kLongitudeRange{0.0f, 180.0f};

// UPLOAD
enum UploadServerType : std::uint8_t { kServerJsp = 0, kServerPhp = 1, kServerAsp = 2 };
enum UploadType : std::uint8_t { kUploadDefault = 0, kUploadCustom = 1 };
inline constexpr std::string_view kCustomUploadSite = "www.***.com";  // selects customServer
inline constexpr std::size_t kUploadTextUnits = 31;
inline constexpr std::uint16_t kDefaultServerPort = 80;

// SETUP
enum TimeFormat : std::uint8_t { kTime24h = 1, kTimeAmPmAfter = 2, kTimeAmPmBefore = 4 };
// The unit and date codes themselves are named in display/units.h.
inline constexpr std::uint8_t kTemperatureUnitCount = 2;
inline constexpr std::uint8_t kPressureUnitCount = 3;
inline constexpr std::uint8_t kWindUnitCount = 6;
inline constexpr std::uint8_t kRainUnitCount = 2;
inline constexpr std::uint8_t kLightUnitCount = 3;
inline constexpr std::uint8_t kRainfallDisplayCount = 5;  // rate, day, week, month, year
inline constexpr std::uint8_t kGraphTimeSpanCount = 4;    // 12, 24, 48, 72 hours
inline constexpr std::uint8_t kPressureDisplayCount = 2;  // absolute, relative
inline constexpr std::uint8_t kCurrentWeatherCount = 5;   // sunny .. storm
inline constexpr ValueRange<std::uint8_t> kWeatherThresholdRange{2, 4};
inline constexpr ValueRange<std::uint8_t> kStormThresholdRange{3, 9};
inline constexpr ValueRange<std::uint8_t> kRainySeasonMonthRange{1, 12};
inline constexpr ValueRange<std::uint8_t> kTimeIntervalRange{1, 240};  // minutes

// ALARM and CALIBRATION
inline constexpr ValueRange<std::uint8_t> kHumidityRange{1, 99};
inline constexpr ValueRange<std::uint16_t> kWindDirectionRange{0, 359};
inline constexpr ValueRange<float> kTemperatureRangeC{-40.0f, 60.0f};
inline constexpr ValueRange<float> kTemperatureRangeF{-40.0f, 140.0f};
inline constexpr ValueRange<float> kPressureRangeHpa{300.0f, 1100.0f};
inline constexpr ValueRange<float> kPressureRangeInHg{8.86f, 32.48f};
inline constexpr ValueRange<float> kPressureRangeMmHg{225.0f, 825.1f};
inline constexpr ValueRange<float> kGainRange{0.1f, 5.0f};  // solar, wind and rain gains
inline constexpr ValueRange<float> kLuxPerWm2Range{100.0f, 1000.0f};
inline constexpr ValueRange<float> kUvGainRange{0.05f, 10.0f};
inline constexpr ValueRange<float> kRainTotalRangeMm{0.0f, 9999.9f};
inline constexpr ValueRange<float> kRainTotalRangeIn{0.0f, 393.7f};

// FACTORY
enum DeviceLanguage : std::uint8_t {
    kLanguageEnglish = 0,
    kLanguageChinese,
    kLanguageDanish,
    kLanguageDutch,
    kLanguageFrench,
    kLanguageGerman,
    kLanguageItalian,
    kLanguageSpanish,
    kDeviceLanguageCount
};

// NOWRECORD
inline constexpr std::uint8_t kMaxUvIndexShown = 13;

}  // namespace calvessa
