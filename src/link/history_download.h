// The history download: asks the console which history files it holds, fetches every
// record the database has not stored yet in pages of at most 1,000, and stores each file
// slot all or nothing together with the new progress of that console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "link/frame.h"
#include "link/transport.h"
#include "records/history_record.h"

namespace calvessa {

class RecordsDatabase;

// The console's own limit on one slot's records held at once: 31 MiB of 60-byte samples.
inline constexpr std::size_t kRecordBufferBytes = 32'505'856;
inline constexpr std::size_t kRecordBufferRecords = kRecordBufferBytes / kHistorySampleSize;
static_assert(kRecordBufferRecords == 541'764);
// Decoded rows are kept instead of raw samples, so the buffer must not be larger.
static_assert(sizeof(HistoryRecord) * kRecordBufferRecords <= kRecordBufferBytes);

inline constexpr std::size_t kHistorySlotCount = 8;

// The memory of the download, allocated once and reused for every slot.
class HistoryBuffer {
  public:
    explicit HistoryBuffer(std::size_t capacity = kRecordBufferRecords);

    std::size_t Capacity() const { return capacity_; }
    std::vector<HistoryRecord>& Records() { return records_; }
    MutableBytes Page() { return page_; }

  private:
    std::size_t capacity_;
    std::vector<HistoryRecord> records_;
    std::vector<std::uint8_t> page_;
};

struct HistoryListing {
    std::uint16_t fileIds[kHistorySlotCount] = {};
    std::uint32_t recordCounts[kHistorySlotCount] = {};
};

// What one download did, for whoever reports it.
struct DownloadReport {
    std::size_t slotsStored = 0;
    std::size_t recordsStored = 0;
};

// False when an exchange failed, the reply was wrong or the database could not store a
// slot; slots finished before that keep what they stored. True with nothing done when
// the channel has no connection.
bool DownloadHistory(const ConsoleChannel& channel, RecordsDatabase& database,
                     std::string_view deviceId, HistoryBuffer& buffer,
                     DownloadReport* report = nullptr);

}  // namespace calvessa
