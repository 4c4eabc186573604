// The history export: the table as a text file, UTF-16 little-endian with the byte-order
// mark, tab-separated, "\r\n" lines, the header of the current language first and then
// the cell texts exactly as the table shows them. The file is written as an unnamed file
// beside the target and takes the target's place once every byte is written, so a failed
// or interrupted export leaves the user's old file as it was and no file of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "history/history_rows.h"

namespace calvessa {

// What an export did: ok, or what failed (the system's reason, in English, and its
// errno, from which the window says it in the user's language).
struct [[nodiscard]] ExportResult {
    bool ok = false;
    std::string reason;
    int error = 0;
    // The folder could take no new file, so the old file was written over in place: a
    // failure part-way leaves it cut short. Set on failure too; the caller tells the user.
    bool inPlace = false;
    std::size_t rows = 0;  // rows written by ExportHistoryCsv
};

// Appends UTF-16LE code units of UTF-8 text to a byte buffer; a malformed byte becomes
// U+FFFD.
void AppendUtf16Le(std::string& out, std::string_view utf8);

// The file's first bytes: the byte-order mark and the line of `captions` (UTF-8), as
// UTF-16LE.
std::string HistoryCsvHeader(std::span<const std::string> captions);

// About the size of each write of an export: blocks of rows whose texts are made by
// worker threads and written, in their order, by the calling thread. Large enough that
// handing a block over costs nothing next to the work on it.
inline constexpr std::size_t kExportBufferBytes = 1024 * 1024;

// `captions` are the 21 column captions in UTF-8. `progress(rowsWritten)` is called now
// and then during a long export.
ExportResult WriteHistoryCsv(const std::filesystem::path& target,
                             std::span<const std::string> captions,
                             std::span<const HistoryListRow> rows,
                             const std::function<void(std::size_t)>& progress = {});

// The rows of a console's range straight from the select into `target`, converted and
// written block by block: memory stays a few blocks whatever the range. The rows are
// numbered from 1 as a load numbers them. A failing select fails the export with the
// engine's reason, and the old file stays.
ExportResult ExportHistoryCsv(RecordsQuery& query, const TimeRange& range,
                              std::string_view deviceId, const HistoryUnits& units,
                              const std::filesystem::path& target,
                              std::span<const std::string> captions,
                              const std::function<void(std::size_t)>& progress = {});

// Writes `bytes` to `target` through a temporary file in the same folder and a rename,
// as the exports do; for the picture export, which gets its bytes from an encoder.
ExportResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace calvessa
