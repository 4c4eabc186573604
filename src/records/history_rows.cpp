/*
 * Turns stored records into the rows of the history list, and those rows into the text of their
 * cells. LoadHistoryRows runs the query and passes each stored row through ConvertRow, which
 * range-checks the raw integers and converts them into the chosen units. HistoryCellText later
 * formats one cell at a time from the converted row, without going back to the database. A missing
 * reading travels between the two steps as a marker or an out-of-range value in the row, and
 * becomes dashes only in the text.
 */
#include "records/history_rows.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "common/raw_conversions.h"
#include "records/history_texts.h"

namespace calvessa {

namespace ht = history_text;

// Captions are numbered consecutively from kFirstColumnCaption, so the caption texts and the
// widths must both stay in column order. A column added without a width would silently get 0.
const std::array<HistoryColumnSpec, kHistoryColumnCount> kHistoryColumns = [] {
    constexpr std::array<int, kHistoryColumnCount> kWidths{
        50, 168, 115, 95, 115, 95, 90, 80, 80, 80, 80, 115, 115, 100, 80, 90, 90, 80, 80, 80, 80};
    std::array<HistoryColumnSpec, kHistoryColumnCount> columns{};
    for (int c = 0; c < kHistoryColumnCount; ++c)
        columns[static_cast<std::size_t>(c)] = {ht::kFirstColumnCaption + c,
                                                kWidths[static_cast<std::size_t>(c)]};
    return columns;
}();

namespace {

// The stored value in the reader's type, or nothing when it does not fit.
template <class T>
std::optional<T> As(std::int64_t v) {
    // The check comes before the cast so that nothing wraps: an absent pressure, stored as -1,
    // does not fit std::uint16_t and becomes no reading instead of 65535.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

float Temperature(std::int64_t raw, const UnitSettings& u) {
    const auto v = As<std::int16_t>(raw);
    if (!v || !IsStoredTemperatureValid(*v)) return NoReading;
    return TemperatureFromRaw(*v, u.temperatureUnit);
}

float Wind(std::int64_t raw, const UnitSettings& u) {
    const auto v = As<std::uint16_t>(raw);
    if (!v || !IsStoredWindValid(*v)) return NoReading;
    return WindFromRaw(*v, u.windUnit);
}

float Pressure(std::int64_t raw, const UnitSettings& u) {
    const auto v = As<std::uint16_t>(raw);
    if (!v || !IsStoredPressureValid(*v)) return NoReading;
    return PressureFromRaw(*v, u.pressureUnit);
}

float Rain(std::int64_t raw, const UnitSettings& u) {
    const auto v = As<std::uint32_t>(raw);
    if (!v || !IsStoredRainValid(*v)) return NoReading;
    return RainFromRaw(*v, u.rainUnit);
}

}  // namespace

// Each field is checked by itself, so one bad value blanks its own cell and leaves the rest of the
// row intact.
HistoryListRow ConvertRow(const StoredRow& s, std::int32_t number, const HistoryUnits& hu) {
    using C = ReadingColumn;
    const UnitSettings& u = hu.units;
    HistoryListRow r;
    r.number = number;
    // One byte is held back for the terminator, so a longer time text is cut, not overrun.
    const std::size_t n = std::min(s.time.size(), r.time.size() - 1);
    std::memcpy(r.time.data(), s.time.data(), n);
    r.time[n] = '\0';
    r.inTemp = Temperature(s[C::InTemp], u);
    // 0 serves as "no humidity" here, since HistoryCellText shows only 1 to 99 as a number.
    r.inHumi = As<std::uint8_t>(s[C::InHumi]).value_or(0);
    r.outTemp = Temperature(s[C::OutTemp], u);
    r.outHumi = As<std::uint8_t>(s[C::OutHumi]).value_or(0);
    r.windSpeed = Wind(s[C::WindSpeed], u);
    r.gustSpeed = Wind(s[C::GustSpeed], u);
    r.dewPoint = Temperature(s[C::DewPoint], u);
    r.windChill = Temperature(s[C::WindChill], u);
    // Only the width is checked here: 400 fits and is kept, and HistoryCellText dashes it for
    // being above 359.
    r.windDir = As<std::uint16_t>(s[C::WindDir]).value_or(kNoWord);
    r.absBaro = Pressure(s[C::AbsBaro], u);
    r.relBaro = Pressure(s[C::RelBaro], u);
    r.rainRate = Rain(s[C::RainRate], u);
    r.dayRain = Rain(s[C::DayRain], u);
    r.weekRain = Rain(s[C::WeekRain], u);
    r.monthRain = Rain(s[C::MonthRain], u);
    r.yearRain = Rain(s[C::YearRain], u);
    // An invalid value leaves r.solar as HistoryListRow initialised it.
    if (const auto light = As<std::uint32_t>(s[C::Solar]); light && IsStoredLightValid(*light))
        r.solar = LightFromRaw(*light, hu.luxPerWm2, u.lightUnit);
    // The stored value is in whole °F, and the range also shuts out 255, which means none. For any
    // unit but Fahrenheit the result is cut to whole °C, not rounded: 100 gives 68 / 1.8 = 37.8,
    // kept as 37.
    if (const auto heat = As<std::uint8_t>(s[C::HeatIndex]); heat && *heat >= 80 && *heat <= 199) {
        r.heatIndex = u.temperatureUnit == kFahrenheit
                          ? *heat
                          : static_cast<std::uint8_t>(static_cast<int>((*heat - 32) / 1.8));
    }
    if (const auto uv = As<std::int32_t>(s[C::Uvi]); uv && IsStoredUvValid(*uv))
        r.uvIndex = static_cast<std::uint16_t>(UvIndexFromRaw(*uv));
    return r;
}

namespace {

// std::to_chars ignores the locale and writes no terminator, so the cell's length comes from the
// end pointer. A number too long for the cell leaves it empty.
void PutInt(CellText& cell, long value) {
    const auto b = cell.buffer();
    const auto [end, ec] = std::to_chars(b.data(), b.data() + b.size(), value);
    cell.resize(ec == std::errc() ? static_cast<std::size_t>(end - b.data()) : 0);
}

void PutText(CellText& cell, std::string_view text) {
    const auto b = cell.buffer();
    const std::size_t n = std::min(text.size(), b.size());
    std::memcpy(b.data(), text.data(), n);
    cell.resize(n);
}

// "%0.1f", or "--.-" for no reading. NoReading is larger than every real value, so any
// value at or beyond it is shown dashed too.
void PutFloat(CellText& cell, float value) {
    // Written as a negated range so that NaN, which fails both comparisons, is dashed as well.
    if (!(value < NoReading && value > -NoReading)) return PutText(cell, "--.-");
    const auto b = cell.buffer();
    const auto [end, ec] = std::to_chars(b.data(), b.data() + b.size(), static_cast<double>(value),
                                         std::chars_format::fixed, 1);
    if (ec != std::errc()) return PutText(cell, "--.-");
    cell.resize(static_cast<std::size_t>(end - b.data()));
}

}  // namespace

CellText HistoryCellText(const HistoryListRow& r, int column) {
    CellText cell;
    using C = HistoryColumn;
    switch (static_cast<C>(column)) {
        case C::Number:
            PutInt(cell, r.number);
            break;
        case C::Time:
            // The length search is bounded by the array, so a time without a terminator is not
            // read past its end.
            PutText(cell, std::string_view(r.time.data(), ::strnlen(r.time.data(), r.time.size())));
            break;
        case C::InTemp:
            PutFloat(cell, r.inTemp);
            break;
        case C::InHumi:
        case C::OutHumi: {
            // Both humidity columns share one rule: 0, 100 and 255 all come out dashed.
            const int h = static_cast<C>(column) == C::InHumi ? r.inHumi : r.outHumi;
            if (h >= 1 && h <= 99)
                PutInt(cell, h);
            else
                PutText(cell, "--");
            break;
        }
        case C::OutTemp:
            PutFloat(cell, r.outTemp);
            break;
        case C::WindSpeed:
            PutFloat(cell, r.windSpeed);
            break;
        case C::GustSpeed:
            PutFloat(cell, r.gustSpeed);
            break;
        case C::DewPoint:
            PutFloat(cell, r.dewPoint);
            break;
        case C::WindChill:
            PutFloat(cell, r.windChill);
            break;
        case C::WindDir:
            if (r.windDir <= 359)
                PutInt(cell, r.windDir);
            else
                PutText(cell, "--");
            break;
        case C::AbsBaro:
            PutFloat(cell, r.absBaro);
            break;
        case C::RelBaro:
            PutFloat(cell, r.relBaro);
            break;
        case C::RainRate:
            PutFloat(cell, r.rainRate);
            break;
        case C::DayRain:
            PutFloat(cell, r.dayRain);
            break;
        case C::WeekRain:
            PutFloat(cell, r.weekRain);
            break;
        case C::MonthRain:
            PutFloat(cell, r.monthRain);
            break;
        case C::YearRain:
            PutFloat(cell, r.yearRain);
            break;
        case C::Solar:
            PutFloat(cell, r.solar);
            break;
        case C::HeatIndex:
            if (r.heatIndex == kNoByte)
                PutText(cell, "--");
            else
                PutInt(cell, r.heatIndex);
            break;
        case C::Uvi:
            if (r.uvIndex <= 15)
                PutInt(cell, r.uvIndex);
            else
                PutText(cell, "--");
            break;
        case C::Count:
            break;
    }
    return cell;
}

// The checked form for callers whose row or column may be out of range; nullopt means no such
// cell, as opposed to a cell with empty text.
std::optional<CellText> HistoryCellText(std::span<const HistoryListRow> rows, std::size_t r,
                                        int column) {
    if (r >= rows.size() || column < 0 || column >= kHistoryColumnCount) return std::nullopt;
    return HistoryCellText(rows[r], column);
}

// False means the read did not reach its end; the rows converted up to then stay in `rows`, so the
// caller must look at the result before using them as complete.
bool LoadHistoryRows(RecordsQuery& query, const TimeRange& range, std::string_view deviceId,
                     const HistoryUnits& units, std::vector<HistoryListRow>& rows,
                     const HistoryLoad& load) {
    constexpr std::size_t kProgressEvery = 4096;
    rows.clear();
    // The expected count is only a hint that saves reallocations; more or fewer rows may arrive.
    if (load.expectedRows > rows.capacity()) rows.reserve(load.expectedRows);
    std::int32_t number = 0;
    const ReadEnd end = query.ForEachRecord(range, deviceId, [&](const StoredRow& stored) {
        rows.push_back(ConvertRow(stored, ++number, units));
        if (rows.size() % kProgressEvery == 0) {
            // Cancelling is noticed only at multiples of 4096 rows, so a shorter range always runs
            // through. Relaxed order is enough because the flag itself is all that is read.
            if (load.cancel && load.cancel->load(std::memory_order_relaxed)) return false;
            if (load.progress) load.progress(rows.size());
        }
        return true;
    });
    // Reports the final count, also after a stopped read: 10000 rows give 4096, 8192 and 10000.
    if (load.progress) load.progress(rows.size());
    return end == ReadEnd::Done;
}

}  // namespace calvessa
