// The history download: asks the console which history files it holds and fetches, in
// pages of at most 1,000, every record the database has not stored yet. The records go
// to the database in chunks, each stored together with the progress it reaches in one
// transaction, so that a fault or a kill at any moment leaves no record stored twice
// and none skipped: the next download goes on from the last chunk stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/frame.h"
#include "link/transport.h"
#include "records/history_record.h"
#include "records/record_time.h"

namespace calvessa {

class RecordsDatabase;

// Records stored per transaction. A fault costs at most the pages since the last chunk;
// a file of any size finishes in one download.
inline constexpr std::size_t kHistoryChunkRecords = 20'000;

inline constexpr std::size_t kHistorySlotCount = 8;

// The most records the console's memory holds: eight files of 541,764. A listing that
// claims more than that for one file is corrupt.
inline constexpr std::uint64_t kConsoleMemoryRecords = 8 * 541'764;

// The memory of the download, allocated once and reused: one page, the chunk being
// fetched and the chunk being stored.
class HistoryBuffer {
  public:
    // At least one page, so that every page fits an empty buffer.
    explicit HistoryBuffer(std::size_t capacity = kHistoryChunkRecords);

    std::size_t Capacity() const { return capacity_; }
    std::vector<HistoryRecord>& Records() { return records_; }
    std::vector<HistoryRecord>& Spare() { return spare_; }
    MutableBytes Page() { return page_; }

  private:
    std::size_t capacity_;
    std::vector<HistoryRecord> records_, spare_;
    std::vector<std::uint8_t> page_;
};

struct HistoryListing {
    std::uint16_t fileIds[kHistorySlotCount] = {};
    std::uint32_t recordCounts[kHistorySlotCount] = {};
};

enum class DownloadFailure {
    None,
    Exchange,      // a send or receive failed, timed out, or a reply's checksum was wrong
    ReadProgress,  // the database could not tell what was stored before
    Store,         // the database could not store a chunk
};

// What one download did, for whoever reports it.
struct DownloadReport {
    std::size_t chunksStored = 0;
    std::size_t recordsStored = 0;
    // The console's memory no longer matched the stored progress (it was cleared, reset
    // or replaced), so its files were read from the start for the newer records only.
    bool consoleReset = false;
    // The console sent fewer records than asked for; the rest come with the next download.
    bool shortPage = false;
    DownloadFailure failure = DownloadFailure::None;
    std::string databaseError;  // the engine's reason for a ReadProgress or Store failure
    // Records whose time the console cannot have written (outside 2000 to 2099, no real
    // date, or more than a day past its clock): not stored, and the progress moved past.
    std::size_t impossibleTimes = 0;
    // The listing claimed more records than the console's memory holds: nothing was
    // fetched and the stored progress stands.
    bool corruptListing = false;
    // A page of the file the console writes ran back in time to a record already held,
    // or ran past the console's clock up to its end: the download ended there, and goes on from
    // there the next time. (A full file that runs back so far ends there, and its newer
    // files follow; records of a full file past the clock are skipped.)
    bool timeBreak = false;
};

// What the download is told beyond the connection.
struct DownloadContext {
    // The console's clock as its DATETIME block read last, when known: no record may be
    // stamped more than a day after it.
    std::optional<CalendarMinute> consoleClock;
    // Called between two pages, while nothing is on the connection: it may run other
    // exchanges meanwhile (the sweep, which keeps the dashboard live through a download
    // of minutes). False when the download must not go on (the connection it was given
    // is no longer the console's).
    std::function<bool()> betweenPages;
};

// False when an exchange failed, a reply was wrong or the database failed; the chunks
// stored before that keep their records and progress. True with nothing done when the
// channel has no connection. The log is checkpointed passively every few chunks, so that
// it stays small however long the download runs.
[[nodiscard]] bool DownloadHistory(const ConsoleChannel& channel, RecordsDatabase& database,
                                   std::string_view deviceId, HistoryBuffer& buffer,
                                   DownloadReport* report = nullptr,
                                   const DownloadContext& context = {});

}  // namespace calvessa
