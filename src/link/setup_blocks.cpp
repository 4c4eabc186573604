/*
 * Translates the console's settings between raw bytes and structs, field by field at fixed
 * offsets. Each decoder checks the size once, and every later offset relies on that check.
 * Encoders that fill a buffer start from zeros and must mirror the offsets of their decoder. The
 * joined payload reuses the five block codecs at its own offsets, and blanks the clock on the way
 * out.
 */
#include "link/setup_blocks.h"

#include <algorithm>

namespace calvessa {
namespace {

// Directly after the time zone float at 12..15; the text covers bytes 16..47, and in the joined
// payload the next block starts at 48.
constexpr std::size_t kTimeServerOffset = 16;
constexpr std::size_t kTimeServerWidth = 32;
// In bytes, so the four upload texts lie back to back: 2 + 64 = 66, then 130 and 194, and the port
// follows at 194 + 64 = 258.
constexpr std::size_t kUploadTextWidth = 64;  // 32 UTF-16 units

// Returns a view into out, not a copy, so a text encoder writes straight into the block. The range
// must lie inside the array, as subspan does not check it.
template <std::size_t N>
std::span<std::uint8_t> Slot(std::array<std::uint8_t, N>& out, std::size_t at, std::size_t n) {
    return std::span<std::uint8_t>(out).subspan(at, n);
}

// The length comes from the type of the array, so a block's own kSize decides how many bytes are
// written. The caller must leave room for at + N bytes.
template <std::size_t N>
void Place(std::span<std::uint8_t> out, std::size_t at, const std::array<std::uint8_t, N>& in) {
    std::copy(in.begin(), in.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

// Changes a copy, so the caller's block keeps its date and time. The time zone, daylight saving,
// time server and reserved bytes go through unchanged.
DateTimeBlock DateTimeBlock::ForSetupWrite() const {
    DateTimeBlock b = *this;
    b.year = kNoWord;
    b.month = b.day = b.hour = b.minute = b.second = kNoByte;
    return b;
}

// The size check has to come first: the loads and the direct b[8] and b[9] below assume a whole
// block.
std::optional<DateTimeBlock> DateTimeBlock::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    DateTimeBlock d;
    d.year = LoadU16(b, 0);
    d.month = LoadU8(b, 2);
    d.day = LoadU8(b, 3);
    d.hour = LoadU8(b, 4);
    d.minute = LoadU8(b, 5);
    d.second = LoadU8(b, 6);
    d.timeZoneIndex = LoadU8(b, 7);
    // Carried along without being interpreted, so that Encode can put the same two bytes back.
    d.reserved = {b[8], b[9]};
    d.autoDaylightSaving = LoadU8(b, 10);
    d.syncTimeServer = LoadU8(b, 11);
    d.timeZoneOffset = LoadF32(b, 12);
    d.timeServer = DecodeText8(b.subspan(kTimeServerOffset, kTimeServerWidth));
    return d;
}

// Writes whatever date the struct holds; blanking it for the console is left to ForSetupWrite.
std::array<std::uint8_t, DateTimeBlock::kSize> DateTimeBlock::Encode() const {
    std::array<std::uint8_t, kSize> out{};
    StoreU16(out, 0, year);
    StoreU8(out, 2, month);
    StoreU8(out, 3, day);
    StoreU8(out, 4, hour);
    StoreU8(out, 5, minute);
    StoreU8(out, 6, second);
    StoreU8(out, 7, timeZoneIndex);
    Place(out, 8, reserved);
    StoreU8(out, 10, autoDaylightSaving);
    StoreU8(out, 11, syncTimeServer);
    StoreF32(out, 12, timeZoneOffset);
    EncodeText8(Slot(out, kTimeServerOffset, kTimeServerWidth), timeServer);
    return out;
}

std::optional<BacklightBlock> BacklightBlock::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    // Filled by position, so the members must stay declared in byte order. Swapping two of them
    // would still compile, as all are single bytes, and would silently exchange their settings.
    return BacklightBlock{b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]};
}

std::array<std::uint8_t, BacklightBlock::kSize> BacklightBlock::Encode() const {
    // Read row by row this is the byte order of the block, the same order as in Decode.
    return {autoBacklight, onHour,         onMinute,      offHour,
            offMinute,     autoBrightness, maxBrightness, minBrightness};
}

// The sign of each coordinate and its hemisphere byte are read independently; a pair that
// disagrees is passed on as it came.
std::optional<PositionBlock> PositionBlock::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    PositionBlock p;
    p.latitude = LoadF32(b, 0);
    p.longitude = LoadF32(b, 4);
    p.southern = LoadU8(b, 8);
    p.western = LoadU8(b, 9);
    p.reserved = {b[10], b[11]};
    return p;
}

std::array<std::uint8_t, PositionBlock::kSize> PositionBlock::Encode() const {
    std::array<std::uint8_t, kSize> out{};
    StoreF32(out, 0, latitude);
    StoreF32(out, 4, longitude);
    StoreU8(out, 8, southern);
    StoreU8(out, 9, western);
    Place(out, 10, reserved);
    return out;
}

// The texts become ordinary strings, so bytes behind a NUL are lost, and encoding the result may
// differ from the input there.
std::optional<UploadBlock> UploadBlock::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    UploadBlock u;
    u.serverType = LoadU8(b, 0);
    u.uploadType = LoadU8(b, 1);
    u.uploadSite = DecodeText16(b.subspan(2, kUploadTextWidth));
    u.stationId = DecodeText16(b.subspan(66, kUploadTextWidth));
    u.stationPassword = DecodeText16(b.subspan(130, kUploadTextWidth));
    u.customServer = DecodeText16(b.subspan(194, kUploadTextWidth));
    u.serverPort = LoadU16(b, 258);
    return u;
}

// Each text gets its own 64-byte slot, so a long one cannot run into the next field as long as the
// encoder stays within its span.
std::array<std::uint8_t, UploadBlock::kSize> UploadBlock::Encode() const {
    std::array<std::uint8_t, kSize> out{};
    StoreU8(out, 0, serverType);
    StoreU8(out, 1, uploadType);
    EncodeText16(Slot(out, 2, kUploadTextWidth), uploadSite);
    EncodeText16(Slot(out, 66, kUploadTextWidth), stationId);
    EncodeText16(Slot(out, 130, kUploadTextWidth), stationPassword);
    EncodeText16(Slot(out, 194, kUploadTextWidth), customServer);
    StoreU16(out, 258, serverPort);
    return out;
}

// Also filled by position: the order here must match the members of UnitSettings. The values are
// passed on without a range check.
UnitSettings SetupBlock::Units() const {
    return {timeFormat, dateFormat, temperatureUnit, pressureUnit, windUnit, rainUnit, lightUnit};
}

std::optional<SetupBlock> SetupBlock::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    // Fifteen bytes in declaration order, with the same dependence on member order as
    // BacklightBlock.
    return SetupBlock{b[0], b[1], b[2],  b[3],  b[4],  b[5],  b[6], b[7],
                      b[8], b[9], b[10], b[11], b[12], b[13], b[14]};
}

std::array<std::uint8_t, SetupBlock::kSize> SetupBlock::Encode() const {
    return {timeFormat,       dateFormat,     temperatureUnit, pressureUnit,     windUnit,
            rainUnit,         lightUnit,      rainfallDisplay, graphTimeSpan,    pressureDisplay,
            weatherThreshold, stormThreshold, currentWeather,  rainySeasonMonth, timeInterval};
}

// Either all five parts are decoded or none. The offsets cut the 343 bytes into 48, 8, 12, 260 and
// 15.
std::optional<SetupWritePayload> SetupWritePayload::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    // Each part has its exact size here, so none of these can fail.
    return SetupWritePayload{*DateTimeBlock::Decode(b.subspan(kDateTimeOffset, kDateTimeSize)),
                             *BacklightBlock::Decode(b.subspan(kBacklightOffset, kBacklightSize)),
                             *PositionBlock::Decode(b.subspan(kPositionOffset, kPositionSize)),
                             *UploadBlock::Decode(b.subspan(kUploadOffset, kUploadSize)),
                             *SetupBlock::Decode(b.subspan(kSetupOffset, kSetupSize))};
}

// A payload decoded with a real date does not encode to the same bytes, because the first seven
// become 0xFF.
std::array<std::uint8_t, SetupWritePayload::kSize> SetupWritePayload::Encode() const {
    std::array<std::uint8_t, kSize> out{};
    Place(out, kDateTimeOffset, dateTime.ForSetupWrite().Encode());
    Place(out, kBacklightOffset, backlight.Encode());
    Place(out, kPositionOffset, position.Encode());
    Place(out, kUploadOffset, upload.Encode());
    Place(out, kSetupOffset, setup.Encode());
    return out;
}

}  // namespace calvessa
