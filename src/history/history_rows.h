// The rows of the history browser: each stored record converted once, at load, into the
// user's units, and the text of every cell as the table shows it and the export writes
// it. The table holds no texts; it asks for a cell's text when it paints it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/values.h"
#include "records/records_query.h"

namespace calvessa {

// The units every value of a load is converted into: the console's SETUP units and its
// light factor (from the CALIBRATION block).
struct HistoryUnits {
    UnitSettings units;
    float luxPerWm2 = NoReading;
};

// A whole tenth of the user's unit in 16 bits, for the readings whose every valid value
// fits: wind speeds and pressures (never negative, at most 1,800 tenths of km/h and
// 11,000 tenths of hPa). kNoTenths: no reading.
using Tenths = std::int16_t;
inline constexpr Tenths kNoTenths = INT16_MIN;
// The row's time when its TIME text is no "YYYY-MM-DD hh:mm".
inline constexpr std::int32_t kNoRowMinute = INT32_MIN;

// One loaded row in the user's units, in 64 bytes so that ten years of minutes fit: the
// time as console minutes, the readings whose cells need a float's range as floats
// (NoReading when none), the others as tenths or whole numbers.
struct HistoryListRow {
    std::int32_t number = 0;             // from 1, in load order
    std::int32_t minute = kNoRowMinute;  // the TIME, in console minutes from 1970
    float inTemp = NoReading;
    float outTemp = NoReading;
    float dewPoint = NoReading;
    float windChill = NoReading;
    float rainRate = NoReading;
    float dayRain = NoReading;
    float weekRain = NoReading;
    float monthRain = NoReading;
    float yearRain = NoReading;
    float solar = NoReading;
    Tenths windSpeed = kNoTenths;
    Tenths gustSpeed = kNoTenths;
    Tenths absBaro = kNoTenths;
    Tenths relBaro = kNoTenths;
    std::uint16_t windDir = kNoWord;  // degrees
    std::uint8_t inHumi = 0;          // percent; 0 when none
    std::uint8_t outHumi = 0;
    std::uint8_t heatIndex = kNoByte;  // whole degrees of the user's unit
    std::uint8_t uvIndex = kNoByte;    // 0 to 15
};
static_assert(sizeof(HistoryListRow) <= 64, "ten years of rows must fit in memory");

// Converts stored rows into one set of units. The readings with a short span of valid
// values are looked up in tables made once from the converters, so a load of millions
// of rows calls no converter for them; the results are the converters' own.
class HistoryRowConverter {
  public:
    // `tables` false: every value through the converters, for a few rows.
    explicit HistoryRowConverter(const HistoryUnits& units, bool tables = true);
    HistoryListRow operator()(const StoredRow& stored, std::int32_t number) const;

  private:
    HistoryUnits units_;
    bool tables_;
    std::array<float, 1001> temperature_{};  // stored -400 to 600
    std::array<Tenths, 501> wind_{};         // 0 to 500
    std::array<Tenths, 8001> pressure_{};    // 3000 to 11000
    std::array<std::uint8_t, 120> heat_{};   // 80 to 199
    std::vector<float> rain_;                // 0 to 99999
    std::array<std::uint8_t, 8192> uv_{};    // 0 to 8191; beyond, the converter itself
};

// One row, as a load converts it.
HistoryListRow ConvertRow(const StoredRow& stored, std::int32_t number, const HistoryUnits& units);

// The 21 columns of the table: the row number, the time, then the readings in the order
// of Records.
enum class HistoryColumn : std::uint8_t { Number, Time, FirstReading };
inline constexpr int kHistoryColumnCount =
    static_cast<int>(HistoryColumn::FirstReading) + static_cast<int>(kReadingCount);

constexpr int HistoryColumnOf(ReadingColumn reading) {
    return static_cast<int>(HistoryColumn::FirstReading) + static_cast<int>(reading);
}

// String number of each column's caption and its width in pixels.
struct HistoryColumnSpec {
    int captionId;
    int width;
};
extern const std::array<HistoryColumnSpec, kHistoryColumnCount> kHistoryColumns;

// Room for the longest cell text, a time text.
inline constexpr std::size_t kCellTextCapacity = 24;

// Writes the text of `column` of `row` to `out` (room for kCellTextCapacity characters);
// returns its length, 0 for a column beyond the last. The texts are ASCII.
std::size_t WriteHistoryCell(const HistoryListRow& row, int column, char* out);
// A whole export line of `row` as UTF-16 code units: the 21 cell texts separated by tabs
// and ended by "\r\n" (room for kHistoryLineMax units). Returns the end.
inline constexpr std::size_t kHistoryLineMax = kHistoryColumnCount * (kCellTextCapacity + 1) + 2;
char16_t* WriteHistoryLineUtf16(const HistoryListRow& row, char16_t* out);

// A cell's text, kept in place.
class CellText {
  public:
    std::string_view view() const { return {data_.data(), size_}; }
    std::span<char> buffer() { return data_; }
    void resize(std::size_t n) { size_ = n; }

  private:
    std::array<char, kCellTextCapacity> data_{};
    std::size_t size_ = 0;
};

// The text of `column` of `row`; a column beyond the last gets no text.
CellText HistoryCellText(const HistoryListRow& row, int column);
// The text of row `r` of `rows`; a row or column the array does not hold gets no text.
std::optional<CellText> HistoryCellText(std::span<const HistoryListRow> rows, std::size_t r,
                                        int column);

// Loads the rows of a console's range into `rows` (emptied first, storage kept). Calls
// `progress(rowsSoFar)` every few thousand rows; a set `cancel` ends the load early.
// False when the select failed or the load was cancelled; `rows` then holds what was read.
struct HistoryLoad {
    std::function<void(std::size_t)> progress;
    const std::atomic<bool>* cancel = nullptr;
    std::size_t expectedRows = 0;  // reserved up front, so a year grows the array once
};
[[nodiscard]] bool LoadHistoryRows(RecordsQuery& query, const TimeRange& range,
                                   std::string_view deviceId, const HistoryUnits& units,
                                   std::vector<HistoryListRow>& rows, const HistoryLoad& load = {});

// The browser's load on connections of its own to `database`, opened for reading: the
// rows counted, an array made for them, and a long range read in parts of its time span
// on a few threads at once, each part into its own place of the array. The rows and
// their numbers are those of the one-pass load. `counted(rows)` is called once the count
// is known. False, with `error` set, when a count or a select failed or the load was
// cancelled.
struct HistoryParallelLoad {
    HistoryLoad load;
    std::function<void(std::size_t)> counted;
    std::size_t rowsPerPart = 262144;  // at least this many rows for each thread
};
[[nodiscard]] bool LoadHistoryRows(const std::filesystem::path& database, const TimeRange& range,
                                   std::string_view deviceId, const HistoryUnits& units,
                                   std::vector<HistoryListRow>& rows,
                                   const HistoryParallelLoad& load, std::string& error);

}  // namespace calvessa
