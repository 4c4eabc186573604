// The history as CSV for a download: the same bytes as the History dialog's export and
// the command line's --export-csv (UTF-16LE with its mark, tab-separated, "\r\n" lines,
// the header in the program's language), made row by row as the select reads them and
// handed to the connection in blocks, so a year never sits in memory whole.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "history/history_rows.h"

namespace calvessa::web {

// Takes each block of bytes; false when the client has gone, which ends the stream.
using CsvSink = std::function<bool(std::string_view bytes)>;

enum class CsvEnd { Done, ClientGone, ReadFailed };

// The header line of `captions` (the 21 column captions in UTF-8) and the rows of the
// console's range. `deviceKnown` false: the header line alone, as the export writes it.
CsvEnd StreamHistoryCsv(RecordsQuery& query, const TimeRange& range, std::string_view deviceId,
                        const HistoryUnits& units, std::span<const std::string> captions,
                        const CsvSink& sink);

}  // namespace calvessa::web
