// One 60-byte history record as the console sends it, and its mapping onto a stored
// row. Values are kept as the integers received; only the time stamp is turned into
// calendar fields, straight from the file time with no time-zone conversion.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/bytes.h"
#include "records/history_record.h"
#include "records/record_time.h"

namespace calvessa {

inline constexpr std::size_t kSampleTimeOffset = 0;
inline constexpr std::size_t kSampleInTempOffset = 8;
inline constexpr std::size_t kSampleInHumiOffset = 10;
inline constexpr std::size_t kSampleAbsBaroOffset = 12;
inline constexpr std::size_t kSampleRelBaroOffset = 14;
inline constexpr std::size_t kSampleOutTempOffset = 16;
inline constexpr std::size_t kSampleOutHumiOffset = 18;
inline constexpr std::size_t kSampleDewPointOffset = 20;
inline constexpr std::size_t kSampleWindChillOffset = 22;
inline constexpr std::size_t kSampleHeatIndexOffset = 24;
inline constexpr std::size_t kSampleWindSpeedOffset = 26;
inline constexpr std::size_t kSampleGustSpeedOffset = 28;
inline constexpr std::size_t kSampleWindDirOffset = 30;
inline constexpr std::size_t kSampleRainRateOffset = 32;
inline constexpr std::size_t kSampleDayRainOffset = 36;
inline constexpr std::size_t kSampleWeekRainOffset = 40;
inline constexpr std::size_t kSampleMonthRainOffset = 44;
inline constexpr std::size_t kSampleYearRainOffset = 48;
inline constexpr std::size_t kSampleUviOffset = 52;
inline constexpr std::size_t kSampleSolarOffset = 56;
inline constexpr std::size_t kHistorySampleBytes = 60;

// 100-ns units since 1601-01-01 00:00 to the calendar minute; seconds are dropped.
CalendarMinute FileTimeToMinute(std::uint64_t fileTime);

// `sample` holds at least 60 bytes.
HistoryRecord DecodeHistorySample(Bytes sample);

}  // namespace calvessa
