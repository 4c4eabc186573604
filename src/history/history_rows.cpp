/*
 * Converts stored rows into compact list rows, writes those rows as text, and loads whole ranges
 * of them. HistoryRowConverter does the unit conversion, from tables when many rows are expected,
 * and marks missing readings with sentinel values. The Put functions turn those values into
 * characters or dashes, and WriteCell and WriteRow share them, so a single cell and an exported
 * line read alike. The database overload of LoadHistoryRows counts first, splits a long range by
 * time, and lets several threads fill separate slices of one vector before closing any gaps.
 */
#include "history/history_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#include "common/raw_conversions.h"
#include "history/console_time.h"
#include "history/history_texts.h"

namespace calvessa {

namespace ht = history_text;

// Caption ids are taken as consecutive from kFirstColumnCaption, so the texts, the widths and the
// column order have to change together.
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
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

// This and the three converters below share one pattern: the value must fit the reader's integer
// type and pass its validity check, otherwise the result is NoReading. The table and the direct
// path of HistoryRowConverter both go through them, which keeps the two equal.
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

namespace {

// "%0.1f" of `value` is the whole number of tenths nearest to it (to the even one on a
// tie): kept as that number, it prints the same text.
// Adding and taking away 1.5 × 2^52 leaves no fraction bits, and the addition rounds
// as the floating-point unit does by default; no call, no branch.
Tenths TenthsOf(float value) {
    // The bounds keep the result within ±32760 tenths. Written as a negated test so that NaN, for
    // which both comparisons are false, also ends up as kNoTenths.
    if (!(value < 3276.0f && value > -3276.0f)) return kNoTenths;  // NoReading among them
    constexpr double kShift = 6755399441055744.0;
    // For example 12.25 becomes 122.5 and rounds to the even 122, just as printing it with one
    // decimal gives 12.2.
    const double shifted = static_cast<double>(value) * 10.0 + kShift;
    return static_cast<Tenths>(static_cast<std::int64_t>(shifted - kShift));
}

}  // namespace

// Fills one entry for each raw value of a table's span, so that a row costs lookups instead of
// conversions. The tables hold values already in the given units; other units need another
// converter. The spans here must match the bounds tested in operator(), which uses the same
// offsets.
HistoryRowConverter::HistoryRowConverter(const HistoryUnits& units, bool tables)
    : units_(units), tables_(tables) {
    if (!tables) return;
    const UnitSettings& u = units.units;
    for (int raw = -400; raw <= 600; ++raw)
        temperature_[static_cast<std::size_t>(raw + 400)] = Temperature(raw, u);
    for (int raw = 0; raw <= 500; ++raw)
        wind_[static_cast<std::size_t>(raw)] = TenthsOf(Wind(raw, u));
    for (int raw = 3000; raw <= 11000; ++raw)
        pressure_[static_cast<std::size_t>(raw - 3000)] = TenthsOf(Pressure(raw, u));
    // The heat index is stored in whole degrees Fahrenheit. For Celsius the fraction is cut off,
    // so 199 gives 167 / 1.8 = 92.8 and is kept as 92; either unit fits a byte.
    for (int raw = 80; raw <= 199; ++raw)
        heat_[static_cast<std::size_t>(raw - 80)] =
            u.temperatureUnit == kFahrenheit
                ? static_cast<std::uint8_t>(raw)
                : static_cast<std::uint8_t>(static_cast<int>((raw - 32) / 1.8));
    // By far the largest table: raw values 0 to 99999. Anything above reads as NoReading in the
    // table path.
    rain_.resize(100000);
    for (std::uint32_t raw = 0; raw < rain_.size(); ++raw) rain_[raw] = Rain(raw, u);
    // Raw values that fail the check are stored as kNoByte, so the lookup needs no validity test
    // of its own.
    for (std::size_t raw = 0; raw < uv_.size(); ++raw)
        uv_[raw] = IsStoredUvValid(static_cast<std::int32_t>(raw))
                       ? static_cast<std::uint8_t>(UvIndexFromRaw(static_cast<std::int32_t>(raw)))
                       : kNoByte;
}

// Fields without a usable reading end up as a sentinel or keep what a new HistoryListRow holds;
// the text functions turn them into dashes or an empty cell. Const and without shared writes, so
// several threads may use one converter at once.
HistoryListRow HistoryRowConverter::operator()(const StoredRow& s, std::int32_t number) const {
    using C = ReadingColumn;
    const UnitSettings& u = units_.units;
    // Outside its table a value is no reading, as the converters say.
    const auto temperature = [&](std::int64_t raw) {
        if (!tables_) return Temperature(raw, u);
        return raw >= -400 && raw <= 600 ? temperature_[static_cast<std::size_t>(raw + 400)]
                                         : NoReading;
    };
    const auto wind = [&](std::int64_t raw) {
        if (!tables_) return TenthsOf(Wind(raw, u));
        return raw >= 0 && raw <= 500 ? wind_[static_cast<std::size_t>(raw)] : kNoTenths;
    };
    const auto pressure = [&](std::int64_t raw) {
        if (!tables_) return TenthsOf(Pressure(raw, u));
        return raw >= 3000 && raw <= 11000 ? pressure_[static_cast<std::size_t>(raw - 3000)]
                                           : kNoTenths;
    };
    const auto rain = [&](std::int64_t raw) {
        if (!tables_) return Rain(raw, u);
        return raw >= 0 && raw < static_cast<std::int64_t>(rain_.size())
                   ? rain_[static_cast<std::size_t>(raw)]
                   : NoReading;
    };
    HistoryListRow r;
    r.number = number;
    // A minute that does not fit 32 bits is not stored, and INT32_MIN itself is shut out too. The
    // field then keeps its initial value.
    if (const auto minute = ConsoleMinutesOf(s.time);
        minute && *minute > INT32_MIN && *minute <= INT32_MAX)
        r.minute = static_cast<std::int32_t>(*minute);
    r.inTemp = temperature(s[C::InTemp]);
    // A humidity that does not fit a byte becomes 0, which lies outside the 1 to 99 that
    // PutPercent prints and so appears as dashes.
    r.inHumi = As<std::uint8_t>(s[C::InHumi]).value_or(0);
    r.outTemp = temperature(s[C::OutTemp]);
    r.outHumi = As<std::uint8_t>(s[C::OutHumi]).value_or(0);
    r.windSpeed = wind(s[C::WindSpeed]);
    r.gustSpeed = wind(s[C::GustSpeed]);
    r.dewPoint = temperature(s[C::DewPoint]);
    r.windChill = temperature(s[C::WindChill]);
    r.windDir = As<std::uint16_t>(s[C::WindDir]).value_or(kNoWord);
    r.absBaro = pressure(s[C::AbsBaro]);
    r.relBaro = pressure(s[C::RelBaro]);
    r.rainRate = rain(s[C::RainRate]);
    r.dayRain = rain(s[C::DayRain]);
    r.weekRain = rain(s[C::WeekRain]);
    r.monthRain = rain(s[C::MonthRain]);
    r.yearRain = rain(s[C::YearRain]);
    // Light is converted for each row, with no table, since its result also depends on the lux
    // factor and its raw range is wide.
    if (const auto light = As<std::uint32_t>(s[C::Solar]); light && IsStoredLightValid(*light))
        r.solar = LightFromRaw(*light, units_.luxPerWm2, u.lightUnit);
    // The range test also guards the table index below: 80 maps to entry 0 and 199 to entry 119.
    if (const std::int64_t heat = s[C::HeatIndex]; heat >= 80 && heat <= 199)
        r.heatIndex = tables_ ? heat_[static_cast<std::size_t>(heat - 80)]
                      : u.temperatureUnit == kFahrenheit
                          ? static_cast<std::uint8_t>(heat)
                          : static_cast<std::uint8_t>(static_cast<int>((heat - 32) / 1.8));
    // Values beyond the table, and any value when there are no tables, take the second branch with
    // its own range and validity checks. Negative values go there as well, never to the table.
    if (const std::int64_t uv = s[C::Uvi];
        tables_ && uv >= 0 && uv < static_cast<std::int64_t>(uv_.size()))
        r.uvIndex = uv_[static_cast<std::size_t>(uv)];
    else if (const auto wide = As<std::int32_t>(uv); wide && IsStoredUvValid(*wide))
        r.uvIndex = static_cast<std::uint8_t>(UvIndexFromRaw(*wide));
    return r;
}

// Works without tables, because filling them takes more than a hundred thousand conversions, far
// too many for a single row.
HistoryListRow ConvertRow(const StoredRow& s, std::int32_t number, const HistoryUnits& units) {
    return HistoryRowConverter(units, false)(s, number);
}

namespace {

// Digits of `value` right-aligned before `end`, two at a time; returns where they start.
char* DigitsBefore(char* end, std::uint64_t value) {
    // Entry n of the table starts at 2 * n and holds n as two digits.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // Peels off two digits per division: 1234 writes 34, then leaves 12 for the step after the
    // loop. A value below 10 writes one digit, so 0 still yields "0".
    while (value >= 100) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    if (value >= 10) {
        const auto pair = static_cast<std::size_t>(value) * 2;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// A few characters: a plain loop, cheaper than a call for so short a copy.
template <class Char>
std::size_t Copy(Char* out, const char* from, const char* end) {
    const auto n = static_cast<std::size_t>(end - from);
    // Going through unsigned char keeps a byte above 127 from being sign-extended when Char is
    // wider. Nothing checks the room in `out`; that is the caller's duty.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<Char>(static_cast<unsigned char>(from[i]));
    return n;
}

template <class Char>
std::size_t PutInt(Char* out, long value) {
    char digits[24];
    char* end = digits + sizeof digits;
    const bool negative = value < 0;
    // The magnitude is formed by unsigned subtraction, because negating the smallest long would
    // overflow.
    char* p = DigitsBefore(
        end, negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    if (negative) *--p = '-';
    return Copy(out, p, end);
}

template <class Char>
std::size_t PutText(Char* out, std::string_view text) {
    // Longer text is cut, so a cell never exceeds kCellTextCapacity characters.
    const std::size_t n = std::min(text.size(), kCellTextCapacity);
    return Copy(out, text.data(), text.data() + n);
}

// `x` rounded to a whole number, to the even one on a tie, as the floating-point unit
// rounds by default: adding and taking away 1.5 × 2^52 leaves no fraction bits, and the
// addition rounds. Exact for |x| below 2^51; no branch, whatever the data.
std::int64_t RoundHalfEven(double x) {
    constexpr double kShift = 6755399441055744.0;
    const double shifted = x + kShift;  // IEEE arithmetic: never folded away
    return static_cast<std::int64_t>(shifted - kShift);
}

// "%0.1f", or "--.-" for no reading. NoReading is larger than every real value, so any
// value at or beyond it is shown dashed too.
template <class Char>
std::size_t PutFloat(Char* out, float value) {
    // As a negated test this also catches NaN.
    if (!(value < NoReading && value > -NoReading)) return PutText(out, "--.-");
    // A float times ten is exact in a double, so rounding it to a whole number (to the
    // even one on a tie) gives the one decimal that "%0.1f" prints.
    const double tenths = static_cast<double>(value) * 10.0;
    // 1e15 lies below 2^51, so the rounding trick is exact here and the cast to an integer cannot
    // overflow.
    if (std::fabs(tenths) < 1e15) {
        const std::int64_t n = RoundHalfEven(tenths);
        const std::uint64_t magnitude =
            n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        char digits[24];
        char* end = digits + sizeof digits;
        char* p = end;
        *--p = static_cast<char>('0' + magnitude % 10);
        *--p = '.';
        p = DigitsBefore(p, magnitude / 10);
        // The sign comes from the value and not from the rounded number: -0.04 rounds to 0 tenths
        // and would otherwise lose its minus. A value of -3.25 gives 32 tenths and prints as -3.2.
        if (std::signbit(value)) *--p = '-';  // "-0.0" as printf writes it
        return Copy(out, p, end);
    }
    // Only very large values get here. If their digits do not fit the buffer, the cell shows
    // dashes rather than a cut number.
    char text[kCellTextCapacity];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                         std::chars_format::fixed, 1);
    if (ec != std::errc()) return PutText(out, "--.-");
    return Copy(out, text, end);
}

// Tenths of a reading that is never negative, "--.-" for none.
template <class Char>
std::size_t PutTenths(Char* out, Tenths tenths) {
    if (tenths == kNoTenths) return PutText(out, "--.-");
    // The digits are written from the magnitude: 10132 puts down 2, the point, then 1013. The sign
    // is added last, so -5 prints as -0.5 even though its whole part is 0.
    const auto magnitude = static_cast<std::uint64_t>(tenths < 0 ? -tenths : tenths);
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    *--p = static_cast<char>('0' + magnitude % 10);
    *--p = '.';
    p = DigitsBefore(p, magnitude / 10);
    if (tenths < 0) *--p = '-';
    return Copy(out, p, end);
}

// The TIME text of the row's minute; no text when the stored one was no time.
template <class Char>
std::size_t PutTime(Char* out, std::int32_t minute) {
    char text[16];
    // Returning 0 leaves the cell empty. The buffer is exactly one 16-character time text, with no
    // terminator.
    if (minute == kNoRowMinute || !WriteConsoleTimeText(minute, text)) return 0;
    return Copy(out, text, text + sizeof text);
}

template <class Char>
std::size_t PutPercent(Char* out, int h) {
    return h >= 1 && h <= 99 ? PutInt(out, h) : PutText(out, "--");
}

template <class Char>
std::size_t WriteCell(const HistoryListRow& r, int column, Char* out) {
    // The number and the time come before the readings, so the rest of the columns map to
    // ReadingColumn by subtracting FirstReading. The dash rules here must match those in WriteRow,
    // which repeats them for direction, heat index and UV.
    if (column == static_cast<int>(HistoryColumn::Number)) return PutInt(out, r.number);
    if (column == static_cast<int>(HistoryColumn::Time)) return PutTime(out, r.minute);
    using C = ReadingColumn;
    switch (static_cast<C>(column - static_cast<int>(HistoryColumn::FirstReading))) {
        case C::InTemp:
            return PutFloat(out, r.inTemp);
        case C::InHumi:
            return PutPercent(out, r.inHumi);
        case C::OutTemp:
            return PutFloat(out, r.outTemp);
        case C::OutHumi:
            return PutPercent(out, r.outHumi);
        case C::WindSpeed:
            return PutTenths(out, r.windSpeed);
        case C::GustSpeed:
            return PutTenths(out, r.gustSpeed);
        case C::DewPoint:
            return PutFloat(out, r.dewPoint);
        case C::WindChill:
            return PutFloat(out, r.windChill);
        case C::WindDir:
            return r.windDir <= 359 ? PutInt(out, r.windDir) : PutText(out, "--");
        case C::AbsBaro:
            return PutTenths(out, r.absBaro);
        case C::RelBaro:
            return PutTenths(out, r.relBaro);
        case C::RainRate:
            return PutFloat(out, r.rainRate);
        case C::DayRain:
            return PutFloat(out, r.dayRain);
        case C::WeekRain:
            return PutFloat(out, r.weekRain);
        case C::MonthRain:
            return PutFloat(out, r.monthRain);
        case C::YearRain:
            return PutFloat(out, r.yearRain);
        case C::Solar:
            return PutFloat(out, r.solar);
        case C::HeatIndex:
            return r.heatIndex == kNoByte ? PutText(out, "--") : PutInt(out, r.heatIndex);
        case C::Uvi:
            return r.uvIndex <= 15 ? PutInt(out, r.uvIndex) : PutText(out, "--");
        case C::Count:
            break;
    }
    return 0;
}

// Every cell of a row in column order, each followed by a tab; straight-line, for the
// export's inner loop.
template <class Char>
Char* WriteRow(const HistoryListRow& r, Char* p) {
    // Each Put call writes at the current `p` first; its returned length then moves `p`, and a tab
    // follows. An empty time still gets its tab, so later fields stay in their columns.
    const auto cell = [&p](std::size_t n) {
        p += n;
        *p++ = static_cast<Char>('\t');
    };
    cell(PutInt(p, r.number));
    cell(PutTime(p, r.minute));
    cell(PutFloat(p, r.inTemp));
    cell(PutPercent(p, r.inHumi));
    cell(PutFloat(p, r.outTemp));
    cell(PutPercent(p, r.outHumi));
    cell(PutTenths(p, r.windSpeed));
    cell(PutTenths(p, r.gustSpeed));
    cell(PutFloat(p, r.dewPoint));
    cell(PutFloat(p, r.windChill));
    cell(r.windDir <= 359 ? PutInt(p, r.windDir) : PutText(p, "--"));
    cell(PutTenths(p, r.absBaro));
    cell(PutTenths(p, r.relBaro));
    cell(PutFloat(p, r.rainRate));
    cell(PutFloat(p, r.dayRain));
    cell(PutFloat(p, r.weekRain));
    cell(PutFloat(p, r.monthRain));
    cell(PutFloat(p, r.yearRain));
    cell(PutFloat(p, r.solar));
    cell(r.heatIndex == kNoByte ? PutText(p, "--") : PutInt(p, r.heatIndex));
    cell(r.uvIndex <= 15 ? PutInt(p, r.uvIndex) : PutText(p, "--"));
    return p;
}

}  // namespace

// Returns the position after the line feed and writes no terminator, so the next line can be
// written straight on. The caller must provide room for a full row.
char16_t* WriteHistoryLineUtf16(const HistoryListRow& row, char16_t* out) {
    char16_t* p = WriteRow(row, out);
    p[-1] = u'\r';  // no tab after the last field
    *p++ = u'\n';
    return p;
}

std::size_t WriteHistoryCell(const HistoryListRow& row, int column, char* out) {
    return WriteCell(row, column, out);
}

CellText HistoryCellText(const HistoryListRow& r, int column) {
    CellText cell;
    // The characters go into the buffer first; the length that was written then becomes the text's
    // size.
    cell.resize(WriteHistoryCell(r, column, cell.buffer().data()));
    return cell;
}

std::optional<CellText> HistoryCellText(std::span<const HistoryListRow> rows, std::size_t r,
                                        int column) {
    // The row and column come from outside, so both are checked here; the overload above takes a
    // row that is known to exist.
    if (r >= rows.size() || column < 0 || column >= kHistoryColumnCount) return std::nullopt;
    return HistoryCellText(rows[r], column);
}

bool LoadHistoryRows(RecordsQuery& query, const TimeRange& range, std::string_view deviceId,
                     const HistoryUnits& units, std::vector<HistoryListRow>& rows,
                     const HistoryLoad& load) {
    // Cancelling and progress are looked at once per this many rows, which keeps the loop cheap
    // but lets a cancel take effect up to 4096 rows late.
    constexpr std::size_t kProgressEvery = 4096;
    rows.clear();
    if (load.expectedRows > rows.capacity()) rows.reserve(load.expectedRows);
    std::int32_t number = 0;
    const HistoryRowConverter convert(units);
    const ReadEnd end = query.ForEachRecord(range, deviceId, [&](const StoredRow& stored) {
        rows.push_back(convert(stored, ++number));
        if (rows.size() % kProgressEvery == 0) {
            // Stopping here ends the read with something other than Done, so the function returns
            // false while `rows` keeps the part already loaded.
            if (load.cancel && load.cancel->load(std::memory_order_relaxed)) return false;
            if (load.progress) load.progress(rows.size());
        }
        return true;
    });
    // Reports the final count, also after a failed or cancelled read, since the loop only reports
    // full blocks.
    if (load.progress) load.progress(rows.size());
    return end == ReadEnd::Done;
}

namespace {

// At most this many threads read a long range.
constexpr std::size_t kMaxParts = 4;

// The parts of `range` by equal spans of its minutes. A part's end is the last minute's
// text followed by the largest byte, so that a stored time with seconds or anything
// after its minute falls in exactly one part.
std::vector<TimeRange> SplitRange(const TimeRange& range, std::size_t parts) {
    const auto start = ConsoleMinutesOf(range.start);
    const auto end = ConsoleMinutesOf(range.end);
    // Splitting needs whole-minute texts of 16 characters and more than one minute; otherwise the
    // range is read undivided, and a bad range fails or is empty in the query itself.
    if (!start || !end || *end <= *start || range.start.size() != 16 || range.end.size() != 16)
        return {range};
    const ConsoleMinutes span = *end - *start + 1;
    // No more parts than minutes, or some parts would have no minute of their own.
    parts = std::min<std::size_t>(parts, static_cast<std::size_t>(span));
    std::vector<TimeRange> out;
    for (std::size_t k = 0; k < parts; ++k) {
        // The multiplication comes before the division, so rounding never opens a gap: each part's
        // `next` is the following part's `from`. Ten minutes in four parts start at offsets 0, 2,
        // 5 and 7.
        const ConsoleMinutes from =
            *start + span * static_cast<ConsoleMinutes>(k) / static_cast<ConsoleMinutes>(parts);
        const ConsoleMinutes next =
            *start + span * static_cast<ConsoleMinutes>(k + 1) / static_cast<ConsoleMinutes>(parts);
        TimeRange part;
        // The outer ends keep the caller's own texts, so the parts together select what the
        // undivided range would.
        part.start = k == 0 ? range.start : ConsoleTimeText(from);
        part.end = k + 1 == parts ? range.end : ConsoleTimeText(next - 1) + '\xFF';
        out.push_back(std::move(part));
    }
    return out;
}

}  // namespace

// Returns false with `error` set when opening, counting or reading fails or the load is cancelled;
// `rows` may then hold incomplete entries. Progress is reported on the calling thread only.
bool LoadHistoryRows(const std::filesystem::path& database, const TimeRange& range,
                     std::string_view deviceId, const HistoryUnits& units,
                     std::vector<HistoryListRow>& rows, const HistoryParallelLoad& options,
                     std::string& error) {
    const HistoryLoad& load = options.load;
    rows.clear();
    RecordsQuery query;
    std::optional<std::uint32_t> total;
    if (query.OpenForReading(database)) total = query.CountRecords(range, deviceId);
    if (!total) {
        error = query.LastError();
        return false;
    }
    if (options.counted) options.counted(*total);
    // One part per rowsPerPart rows, between one and kMaxParts: 120000 rows at 50000 per part give
    // two. A rowsPerPart of 0 is treated as 1 to avoid dividing by zero.
    const std::size_t wanted =
        std::min(kMaxParts,
                 std::max<std::size_t>(1, *total / std::max<std::size_t>(1, options.rowsPerPart)));
    const std::vector<TimeRange> parts = SplitRange(range, wanted);
    // Short or undividable ranges reuse the connection that is already open and start no threads.
    if (parts.size() == 1) {
        HistoryLoad one = load;
        one.expectedRows = *total;
        const bool ok = LoadHistoryRows(query, range, deviceId, units, rows, one);
        if (!ok) error = load.cancel && load.cancel->load() ? "cancelled" : query.LastError();
        return ok;
    }

    // Each part counted and read on a connection and a thread of its own.
    struct Part {
        // `offset` and `expected` describe the part's slice of `rows`; `read` is how much of it
        // was filled. Each part is written by one thread at a time.
        RecordsQuery query;
        std::uint32_t expected = 0;
        std::size_t offset = 0;
        std::size_t read = 0;
        bool ok = false;
    };
    // Sized once and never grown, because the threads hold references to its elements.
    std::vector<Part> state(parts.size());
    {
        // The jthreads join when this block closes, so the counts can be read afterwards without a
        // lock.
        std::vector<std::jthread> counting;
        for (std::size_t k = 0; k < parts.size(); ++k)
            counting.emplace_back([&, k] {
                Part& p = state[k];
                const auto n = p.query.OpenForReading(database)
                                   ? p.query.CountRecords(parts[k], deviceId)
                                   : std::nullopt;
                p.ok = n.has_value();
                p.expected = n.value_or(0);
            });
    }
    // Running sums give each part a slice of its own: counts of 100, 80 and 50 start at 0, 100 and
    // 180.
    std::size_t size = 0;
    for (Part& p : state) {
        if (!p.ok) {
            error = p.query.LastError();
            return false;
        }
        p.offset = size;
        size += p.expected;
    }
    // Has to happen before the reading threads start, since they write through pointers into this
    // vector. The sum of the parts is used, as it may differ from the first count.
    rows.resize(size);

    const HistoryRowConverter convert(units);
    std::atomic<std::size_t> done{0};
    std::atomic<bool> stop{false};
    const auto readPart = [&](std::size_t k) {
        Part& p = state[k];
        HistoryListRow* out = rows.data() + p.offset;
        const ReadEnd end = p.query.ForEachRecord(parts[k], deviceId, [&](const StoredRow& row) {
            // Rows stored since the count wait for the next load.
            if (p.read == p.expected) return false;
            // The number assumes that the earlier parts deliver their full count; the pass at the
            // end corrects it where they do not.
            out[p.read] = convert(row, static_cast<std::int32_t>(p.offset + p.read + 1));
            // Touching the shared counter once per 4096 rows keeps the threads from competing for
            // it.
            if (++p.read % 4096 == 0) {
                done += 4096;
                // `stop` spreads a cancel or a failure in one part to the others, so they end at
                // their next check.
                if (stop || (load.cancel && load.cancel->load(std::memory_order_relaxed))) {
                    stop = true;
                    return false;
                }
                // Only the last part reports, because it runs on the caller's thread. `done` holds
                // full blocks from every part, so the figure can lag behind until the exact one at
                // the end.
                if (k + 1 == parts.size() && load.progress) load.progress(done);
            }
            return true;
        });
        // A Stopped read has two meanings: the slice is full, which is a success, or the load was
        // broken off, which is not. `stop` tells them apart.
        p.ok = end == ReadEnd::Done || (end == ReadEnd::Stopped && !stop);
        if (!p.ok) stop = true;
    };
    {
        std::vector<std::jthread> reading;
        for (std::size_t k = 0; k + 1 < parts.size(); ++k) reading.emplace_back(readPart, k);
        readPart(parts.size() - 1);  // the caller's thread reads the last part and reports
    }
    for (const Part& p : state)
        if (!p.ok) {
            error = load.cancel && load.cancel->load() ? "cancelled" : p.query.LastError();
            return false;
        }
    // Rows removed since the count leave gaps: close them and number the rows anew.
    std::size_t kept = 0;
    // `kept` never exceeds a part's offset, so copying forwards cannot overwrite rows still to be
    // moved. If the first of two parts read 98 of 100 rows, the second moves from index 100 to 98
    // and is numbered from 99. Parts already in place and complete are skipped.
    for (const Part& p : state) {
        if (p.read < p.expected || kept != p.offset) {
            for (std::size_t i = 0; i < p.read; ++i) {
                rows[kept + i] = rows[p.offset + i];
                rows[kept + i].number = static_cast<std::int32_t>(kept + i + 1);
            }
        }
        kept += p.read;
    }
    // Cuts off the unused tail that remains after the rows have moved together.
    rows.resize(kept);
    if (load.progress) load.progress(rows.size());
    return true;
}

}  // namespace calvessa
