/*
 * Converts the console's live readings, its extremes and its station information between raw
 * blocks and records. Each Decode first checks the exact block length, which is what lets the load
 * helpers go without bounds checks of their own. The live record names its offsets in both
 * directions, while the other two walk a table shared by Decode and Encode, so a layout change
 * there is made once. Reserved bytes are carried in the records, so that a decoded block can be
 * encoded again without losing them.
 */
#include "link/readings_blocks.h"

#include <algorithm>

namespace calvessa {
namespace {

// Copies the time as raw bytes without checking that they form a valid date. The caller must have
// made sure that the block reaches past `at` by the size of ReadingTime.
ReadingTime LoadTime(Bytes b, std::size_t at) {
    ReadingTime t;
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(at), t.bytes.size(), t.bytes.begin());
    return t;
}

void StoreTime(MutableBytes b, std::size_t at, const ReadingTime& t) {
    std::copy(t.bytes.begin(), t.bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// N comes from the destination array, so the declared length of a reserved field decides how many
// bytes are copied. Changing that length changes the part of the block that is read and written.
template <std::size_t N>
void LoadRaw(Bytes b, std::size_t at, std::array<std::uint8_t, N>& out) {
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(at), N, out.begin());
}

template <std::size_t N>
void StoreRaw(MutableBytes b, std::size_t at, const std::array<std::uint8_t, N>& in) {
    std::copy(in.begin(), in.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

// The pointer to member lets one loop reach a different string of StationInfo for each row.
struct TextField {
    std::string StationInfo::*member;
    std::size_t offset;
    std::size_t width;
};

// The fields follow each other without gaps: each offset is the previous offset plus its width, as
// in 72 + 8 = 80 and 80 + 24 = 104. The last one ends at 104 + 16 = 120, so widening a field moves
// all those after it.
constexpr std::array<TextField, 11> kAboutFields{{
    {&StationInfo::model, 0, 16},
    {&StationInfo::totalStorage, 16, 8},
    {&StationInfo::availableStorage, 24, 8},
    {&StationInfo::hardwareVersion, 32, 8},
    {&StationInfo::osVersion, 40, 8},
    {&StationInfo::softwareVersion, 48, 8},
    {&StationInfo::frequency, 56, 8},
    {&StationInfo::indoorSensorId, 64, 8},
    {&StationInfo::outdoorSensorId, 72, 8},
    {&StationInfo::macText, 80, 24},
    {&StationInfo::ipText, 104, 16},
}};

}  // namespace

std::optional<LiveRecord> LiveRecord::Decode(Bytes b) {
    // A longer block is refused as well as a shorter one.
    if (b.size() != kSize) return std::nullopt;
    LiveRecord r;
    r.windDirection = LoadU16(b, 0);
    r.indoorHumidity = LoadU8(b, 2);
    r.outdoorHumidity = LoadU8(b, 3);
    // Fourteen floats fill bytes 4 to 59, four bytes each, between the humidity bytes and the two
    // single bytes at 60 and 61.
    r.indoorTemperature = LoadF32(b, 4);
    r.absolutePressure = LoadF32(b, 8);
    r.relativePressure = LoadF32(b, 12);
    r.outdoorTemperature = LoadF32(b, 16);
    r.dewPoint = LoadF32(b, 20);
    r.windChill = LoadF32(b, 24);
    r.windSpeed = LoadF32(b, 28);
    r.gustSpeed = LoadF32(b, 32);
    r.rainIntensity = LoadF32(b, 36);
    r.dailyRain = LoadF32(b, 40);
    r.weeklyRain = LoadF32(b, 44);
    r.monthlyRain = LoadF32(b, 48);
    r.yearlyRain = LoadF32(b, 52);
    r.light = LoadF32(b, 56);
    r.uvIndex = LoadU8(b, 60);
    r.heatIndex = LoadU8(b, 61);
    LoadRaw(b, 62, r.reserved);
    return r;
}

// Mirrors Decode line by line; an offset or width changed in one must be changed in the other, as
// no table ties them together.
std::array<std::uint8_t, LiveRecord::kSize> LiveRecord::Encode() const {
    std::array<std::uint8_t, kSize> out{};
    StoreU16(out, 0, windDirection);
    StoreU8(out, 2, indoorHumidity);
    StoreU8(out, 3, outdoorHumidity);
    StoreF32(out, 4, indoorTemperature);
    StoreF32(out, 8, absolutePressure);
    StoreF32(out, 12, relativePressure);
    StoreF32(out, 16, outdoorTemperature);
    StoreF32(out, 20, dewPoint);
    StoreF32(out, 24, windChill);
    StoreF32(out, 28, windSpeed);
    StoreF32(out, 32, gustSpeed);
    StoreF32(out, 36, rainIntensity);
    StoreF32(out, 40, dailyRain);
    StoreF32(out, 44, weeklyRain);
    StoreF32(out, 48, monthlyRain);
    StoreF32(out, 52, yearlyRain);
    StoreF32(out, 56, light);
    StoreU8(out, 60, uvIndex);
    StoreU8(out, 61, heatIndex);
    StoreRaw(out, 62, reserved);
    return out;
}

// Each row gives the offset of a value, the offset of its time and exactly one member pointer,
// whose kind also sets the value's width: one byte or a four-byte float. Times stand first, every
// 5 bytes from 0 to 130, and values begin at 135. The two orders differ: the heat index times are
// at 50 and 55, before those of the wind chill, but its values come at 221 and 222, after all the
// floats.
const std::array<ExtremeLayout, ExtremesRecord::kCount> kExtremeLayout{{
    {"indoorHumidityMax", 135, 0, &ExtremesRecord::indoorHumidityMax, nullptr},
    {"indoorHumidityMin", 136, 5, &ExtremesRecord::indoorHumidityMin, nullptr},
    {"outdoorHumidityMax", 137, 10, &ExtremesRecord::outdoorHumidityMax, nullptr},
    {"outdoorHumidityMin", 138, 15, &ExtremesRecord::outdoorHumidityMin, nullptr},
    {"indoorTemperatureMax", 140, 20, nullptr, &ExtremesRecord::indoorTemperatureMax},
    {"indoorTemperatureMin", 144, 25, nullptr, &ExtremesRecord::indoorTemperatureMin},
    {"outdoorTemperatureMax", 148, 30, nullptr, &ExtremesRecord::outdoorTemperatureMax},
    {"outdoorTemperatureMin", 152, 35, nullptr, &ExtremesRecord::outdoorTemperatureMin},
    {"dewPointMax", 156, 40, nullptr, &ExtremesRecord::dewPointMax},
    {"dewPointMin", 160, 45, nullptr, &ExtremesRecord::dewPointMin},
    {"heatIndexMax", 221, 50, &ExtremesRecord::heatIndexMax, nullptr},
    {"heatIndexMin", 222, 55, &ExtremesRecord::heatIndexMin, nullptr},
    {"windChillMax", 164, 60, nullptr, &ExtremesRecord::windChillMax},
    {"windChillMin", 168, 65, nullptr, &ExtremesRecord::windChillMin},
    {"absolutePressureMax", 172, 70, nullptr, &ExtremesRecord::absolutePressureMax},
    {"absolutePressureMin", 176, 75, nullptr, &ExtremesRecord::absolutePressureMin},
    {"relativePressureMax", 180, 80, nullptr, &ExtremesRecord::relativePressureMax},
    {"relativePressureMin", 184, 85, nullptr, &ExtremesRecord::relativePressureMin},
    {"rainIntensityMax", 188, 90, nullptr, &ExtremesRecord::rainIntensityMax},
    {"dailyRainMax", 192, 95, nullptr, &ExtremesRecord::dailyRainMax},
    {"weeklyRainMax", 196, 100, nullptr, &ExtremesRecord::weeklyRainMax},
    {"monthlyRainMax", 200, 105, nullptr, &ExtremesRecord::monthlyRainMax},
    {"yearlyRainMax", 204, 110, nullptr, &ExtremesRecord::yearlyRainMax},
    {"windSpeedMax", 208, 115, nullptr, &ExtremesRecord::windSpeedMax},
    {"gustSpeedMax", 212, 120, nullptr, &ExtremesRecord::gustSpeedMax},
    {"lightMax", 216, 125, nullptr, &ExtremesRecord::lightMax},
    {"uvIndexMax", 220, 130, &ExtremesRecord::uvIndexMax, nullptr},
}};

std::optional<ExtremesRecord> ExtremesRecord::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    ExtremesRecord r;
    for (const ExtremeLayout& f : kExtremeLayout) {
        // The other pointer is used without a test, so a row with neither set must not exist. For
        // dailyRainMax byteMember is null, so the float at 192 to 195 is read together with the
        // time at 95.
        if (f.byteMember) {
            (r.*f.byteMember) = {LoadU8(b, f.valueOffset), LoadTime(b, f.timeOffset)};
        } else {
            (r.*f.floatMember) = {LoadF32(b, f.valueOffset), LoadTime(b, f.timeOffset)};
        }
    }
    // This byte fills the gap between the last humidity value at 138 and the first float at 140.
    // No table row covers it, nor the tail from 223 on, so both need lines of their own.
    r.reserved139 = LoadU8(b, 139);
    LoadRaw(b, 223, r.reserved);
    return r;
}

std::array<std::uint8_t, ExtremesRecord::kSize> ExtremesRecord::Encode() const {
    // Starts as zeros, so a byte that neither a row nor a reserved field covers is sent as 0.
    std::array<std::uint8_t, kSize> out{};
    for (const ExtremeLayout& f : kExtremeLayout) {
        if (f.byteMember) {
            StoreU8(out, f.valueOffset, (this->*f.byteMember).value);
            StoreTime(out, f.timeOffset, (this->*f.byteMember).time);
        } else {
            StoreF32(out, f.valueOffset, (this->*f.floatMember).value);
            StoreTime(out, f.timeOffset, (this->*f.floatMember).time);
        }
    }
    // Without these two stores the reserved bytes would go out as zeros instead of the values that
    // were read.
    StoreU8(out, 139, reserved139);
    StoreRaw(out, 223, reserved);
    return out;
}

std::optional<StationInfo> StationInfo::Decode(Bytes b) {
    if (b.size() != kSize) return std::nullopt;
    StationInfo info;
    // Each text is decoded from its own window only; the length check above guarantees that the
    // windows lie inside the block.
    for (const TextField& f : kAboutFields)
        info.*f.member = DecodeText8(b.subspan(f.offset, f.width));
    return info;
}

std::array<std::uint8_t, StationInfo::kSize> StationInfo::Encode() const {
    std::array<std::uint8_t, kSize> out{};
    // Each text gets just the window of its field, 8 bytes at 56 for the frequency, so the table's
    // widths set the room a text has.
    for (const TextField& f : kAboutFields)
        EncodeText8Filling(MutableBytes(out).subspan(f.offset, f.width), this->*f.member);
    return out;
}

}  // namespace calvessa
