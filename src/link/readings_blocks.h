// The three blocks the console sends for display only: the current readings
// (NOWRECORD), the extremes with their times (MAXMIN) and the station information
// (ABOUT). Each decoder takes exactly the block's size and fails on any other; each
// encoder gives exactly that many bytes. Reserved bytes are kept, so a block decoded
// and encoded again is the same bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/bytes.h"
#include "common/values.h"
#include "link/items.h"

namespace calvessa {

// NOWRECORD: values arrive in the units the SETUP block selects.
struct LiveRecord {
    static constexpr std::size_t kSize = kLiveSize;

    std::uint16_t windDirection = kNoWord;  // degrees 0..359
    std::uint8_t indoorHumidity = kNoByte;
    std::uint8_t outdoorHumidity = kNoByte;
    float indoorTemperature = NoReading;
    float absolutePressure = NoReading;
    float relativePressure = NoReading;
    float outdoorTemperature = NoReading;
    float dewPoint = NoReading;
    float windChill = NoReading;
    float windSpeed = NoReading;
    float gustSpeed = NoReading;
    float rainIntensity = NoReading;  // per hour
    float dailyRain = NoReading;
    float weeklyRain = NoReading;
    float monthlyRain = NoReading;
    float yearlyRain = NoReading;
    float light = NoReading;
    std::uint8_t uvIndex = kNoByte;
    std::uint8_t heatIndex = kNoByte;  // whole degrees
    std::array<std::uint8_t, 2> reserved{};

    static std::optional<LiveRecord> Decode(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const LiveRecord&, const LiveRecord&) = default;
};

template <class T>
struct Extreme {
    T value;
    ReadingTime time;
    friend bool operator==(const Extreme&, const Extreme&) = default;
};
using ByteExtreme = Extreme<std::uint8_t>;
using FloatExtreme = Extreme<float>;

// MAXMIN: 27 times (bytes 0..134) followed by the values (135..222). The members are
// in the order of the times, which is not the order of the values.
struct ExtremesRecord {
    static constexpr std::size_t kSize = kExtremesSize;
    static constexpr std::size_t kCount = 27;

    ByteExtreme indoorHumidityMax{kNoByte, {}};
    ByteExtreme indoorHumidityMin{kNoByte, {}};
    ByteExtreme outdoorHumidityMax{kNoByte, {}};
    ByteExtreme outdoorHumidityMin{kNoByte, {}};
    FloatExtreme indoorTemperatureMax{NoReading, {}};
    FloatExtreme indoorTemperatureMin{NoReading, {}};
    FloatExtreme outdoorTemperatureMax{NoReading, {}};
    FloatExtreme outdoorTemperatureMin{NoReading, {}};
    FloatExtreme dewPointMax{NoReading, {}};
    FloatExtreme dewPointMin{NoReading, {}};
    ByteExtreme heatIndexMax{kNoByte, {}};
    ByteExtreme heatIndexMin{kNoByte, {}};
    FloatExtreme windChillMax{NoReading, {}};
    FloatExtreme windChillMin{NoReading, {}};
    FloatExtreme absolutePressureMax{NoReading, {}};
    FloatExtreme absolutePressureMin{NoReading, {}};
    FloatExtreme relativePressureMax{NoReading, {}};
    FloatExtreme relativePressureMin{NoReading, {}};
    FloatExtreme rainIntensityMax{NoReading, {}};
    FloatExtreme dailyRainMax{NoReading, {}};
    FloatExtreme weeklyRainMax{NoReading, {}};
    FloatExtreme monthlyRainMax{NoReading, {}};
    FloatExtreme yearlyRainMax{NoReading, {}};
    FloatExtreme windSpeedMax{NoReading, {}};
    FloatExtreme gustSpeedMax{NoReading, {}};
    FloatExtreme lightMax{NoReading, {}};
    ByteExtreme uvIndexMax{kNoByte, {}};
    std::uint8_t reserved139 = kNoByte;       // the gap before the floats
    std::array<std::uint8_t, 17> reserved{};  // bytes 223..239

    static std::optional<ExtremesRecord> Decode(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const ExtremesRecord&, const ExtremesRecord&) = default;
};

// Where each extreme sits, in the order of the times. Exactly one of the two member
// pointers is set.
struct ExtremeLayout {
    const char* name;
    std::size_t valueOffset;
    std::size_t timeOffset;
    ByteExtreme ExtremesRecord::*byteMember;
    FloatExtreme ExtremesRecord::*floatMember;
};
extern const std::array<ExtremeLayout, ExtremesRecord::kCount> kExtremeLayout;

// ABOUT: eleven 8-bit text fields. A field that fills its width has no NUL and ends at
// its width; the console's texts are shown as sent.
struct StationInfo {
    static constexpr std::size_t kSize = kAboutSize;

    std::string model;             // 16
    std::string totalStorage;      // 8
    std::string availableStorage;  // 8
    std::string hardwareVersion;   // 8
    std::string osVersion;         // 8
    std::string softwareVersion;   // 8
    std::string frequency;         // 8
    std::string indoorSensorId;    // 8
    std::string outdoorSensorId;   // 8
    std::string macText;           // 24
    std::string ipText;            // 16

    static std::optional<StationInfo> Decode(Bytes bytes);
    // A text as wide as its field is written without a NUL; a longer one is cut to the
    // width. The bytes after a NUL are zero.
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const StationInfo&, const StationInfo&) = default;
};

}  // namespace calvessa
