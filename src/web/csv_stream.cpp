#include "web/csv_stream.h"

#include <bit>
#include <memory>

#include "history/csv_export.h"

namespace calvessa::web {
namespace {

// About 256 KiB of UTF-16 text per block.
constexpr std::size_t kBlockLines = 1024;

}  // namespace

CsvEnd StreamHistoryCsv(RecordsQuery& query, const TimeRange& range, std::string_view deviceId,
                        const HistoryUnits& units, std::span<const std::string> captions,
                        const CsvSink& sink) {
    if (!sink(HistoryCsvHeader(captions))) return CsvEnd::ClientGone;
    if (deviceId.empty()) return CsvEnd::Done;

    // The cell texts go straight into UTF-16 units, which are little-endian bytes on
    // this machine's byte order, as the export writes them.
    static_assert(std::endian::native == std::endian::little, "the CSV carries native units");
    const auto units16 = std::make_unique_for_overwrite<char16_t[]>(kBlockLines * kHistoryLineMax);
    char16_t* const begin = units16.get();
    char16_t* p = begin;
    std::size_t lines = 0;
    std::int32_t number = 0;
    bool gone = false;
    // Made once for the download: its tables make a row's conversion a few look-ups.
    const HistoryRowConverter convert(units);
    const auto flush = [&] {
        const bool ok =
            sink(std::string_view(reinterpret_cast<const char*>(begin),
                                  static_cast<std::size_t>(p - begin) * sizeof(char16_t)));
        p = begin;
        lines = 0;
        return ok;
    };
    const ReadEnd end = query.ForEachRecord(range, deviceId, [&](const StoredRow& stored) {
        p = WriteHistoryLineUtf16(convert(stored, ++number), p);
        if (++lines == kBlockLines && !flush()) {
            gone = true;
            return false;
        }
        return true;
    });
    if (gone) return CsvEnd::ClientGone;
    if (end == ReadEnd::Failed) return CsvEnd::ReadFailed;
    if (lines > 0 && !flush()) return CsvEnd::ClientGone;
    return CsvEnd::Done;
}

}  // namespace calvessa::web
