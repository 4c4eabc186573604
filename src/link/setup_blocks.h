// The five blocks that one SETUP write sends together: clock settings (DATETIME),
// BACKLIGHT, POSITION, UPLOAD and the display settings (SETUP), and the 343-byte
// payload that joins them. Decoders take exactly the block's size; encoders give
// exactly that many bytes. Reserved bytes are kept; the bytes after a text's NUL are
// written as zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/bytes.h"
#include "common/values.h"
#include "link/block_limits.h"
#include "link/items.h"

namespace calvessa {

struct DateTimeBlock {
    static constexpr std::size_t kSize = kDateTimeSize;

    std::uint16_t year = kNoWord;
    std::uint8_t month = kNoByte;
    std::uint8_t day = kNoByte;
    std::uint8_t hour = kNoByte;
    std::uint8_t minute = kNoByte;
    std::uint8_t second = kNoByte;
    std::uint8_t timeZoneIndex = 0;
    std::array<std::uint8_t, 2> reserved{};
    std::uint8_t autoDaylightSaving = 0;
    std::uint8_t syncTimeServer = 0;
    float timeZoneOffset = 0.0f;  // hours east of UTC, e.g. 5.75 or -4.5
    std::string timeServer;       // at most 31 characters

    // The PC never sets the console's clock: in a SETUP write the date and time are
    // all 0xFF.
    DateTimeBlock ForSetupWrite() const;

    static std::optional<DateTimeBlock> Decode(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const DateTimeBlock&, const DateTimeBlock&) = default;
};

struct BacklightBlock {
    static constexpr std::size_t kSize = kBacklightSize;

    std::uint8_t autoBacklight = 0;
    std::uint8_t onHour = kNoByte;
    std::uint8_t onMinute = kNoByte;
    std::uint8_t offHour = kNoByte;
    std::uint8_t offMinute = kNoByte;
    std::uint8_t autoBrightness = 0;
    std::uint8_t maxBrightness = 0;
    std::uint8_t minBrightness = 0;

    static std::optional<BacklightBlock> Decode(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const BacklightBlock&, const BacklightBlock&) = default;
};

struct PositionBlock {
    static constexpr std::size_t kSize = kPositionSize;

    float latitude = 0.0f;   // negative when southern is 1
    float longitude = 0.0f;  // negative when western is 1
    std::uint8_t southern = 0;
    std::uint8_t western = 0;
    std::array<std::uint8_t, 2> reserved{};

    static std::optional<PositionBlock> Decode(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const PositionBlock&, const PositionBlock&) = default;
};

// Texts are UTF-16LE fields of 32 units, at most 31 of them written before the NUL.
struct UploadBlock {
    static constexpr std::size_t kSize = kUploadSize;

    std::uint8_t serverType = kServerJsp;
    std::uint8_t uploadType = kUploadCustom;
    std::string uploadSite;  // the service's host, or kCustomUploadSite
    std::string stationId;
    std::string stationPassword;
    std::string customServer;
    std::uint16_t serverPort = kDefaultServerPort;

    static std::optional<UploadBlock> Decode(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const UploadBlock&, const UploadBlock&) = default;
};

struct SetupBlock {
    static constexpr std::size_t kSize = kSetupSize;

    std::uint8_t timeFormat = kTime24h;
    std::uint8_t dateFormat = 0x10;    // day/month/year
    std::uint8_t temperatureUnit = 0;  // the first unit of each quantity
    std::uint8_t pressureUnit = 0;
    std::uint8_t windUnit = 0;
    std::uint8_t rainUnit = 0;
    std::uint8_t lightUnit = 0;
    std::uint8_t rainfallDisplay = 0;
    std::uint8_t graphTimeSpan = 0;
    std::uint8_t pressureDisplay = 0;
    std::uint8_t weatherThreshold = kWeatherThresholdRange.min;
    std::uint8_t stormThreshold = kStormThresholdRange.min;
    std::uint8_t currentWeather = 0;
    std::uint8_t rainySeasonMonth = 0;
    std::uint8_t timeInterval = 1;  // minutes

    UnitSettings Units() const;

    static std::optional<SetupBlock> Decode(Bytes bytes);
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const SetupBlock&, const SetupBlock&) = default;
};

// The payload of the SETUP write: the five blocks in sweep order.
struct SetupWritePayload {
    static constexpr std::size_t kSize = kSetupWriteSize;
    static constexpr std::size_t kDateTimeOffset = 0;
    static constexpr std::size_t kBacklightOffset = 48;
    static constexpr std::size_t kPositionOffset = 56;
    static constexpr std::size_t kUploadOffset = 68;
    static constexpr std::size_t kSetupOffset = 328;

    DateTimeBlock dateTime;
    BacklightBlock backlight;
    PositionBlock position;
    UploadBlock upload;
    SetupBlock setup;

    static std::optional<SetupWritePayload> Decode(Bytes bytes);
    // Writes the date and time as 0xFF whatever dateTime holds (ForSetupWrite).
    std::array<std::uint8_t, kSize> Encode() const;
    friend bool operator==(const SetupWritePayload&, const SetupWritePayload&) = default;
};

static_assert(SetupWritePayload::kSetupOffset + kSetupSize == kSetupWriteSize);

}  // namespace calvessa
