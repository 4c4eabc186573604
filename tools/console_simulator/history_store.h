// The console's history memory: up to eight files of 60-byte records, listed in rising
// id order. New records go to the newest file; a full file is followed by one with the
// next id, and the oldest file goes when a ninth would be needed. Not thread-safe: the
// console state guards it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "console_simulator/readings_view.h"

namespace calvessa::sim {

inline constexpr std::size_t kHistorySlots = 8;
inline constexpr std::size_t kHistoryListingSize = 48;

// One file as a test reads it back: its id and its records back to back.
struct HistoryFile {
    std::uint16_t id = 0;
    std::vector<std::uint8_t> bytes;  // count * kSampleSize

    std::size_t Count() const { return bytes.size() / kSampleSize; }
    SampleBytes Record(std::size_t i) const;
};

class HistoryStore {
  public:
    HistoryStore(std::size_t recordsPerFile, std::uint16_t firstId = 1);

    void Append(const SampleBytes& sample);
    // Empties the memory and numbers the files from the first id again, as the console
    // does when its memory is cleared: a PC that stored progress in the old files finds
    // ids and counts that no longer match it.
    void Clear();
    // The next record opens a new file, with the next id.
    void StartNewFile() { newFileDue_ = true; }

    // The HISTORY_FILE payload: eight ids, then eight counts; unused slots are zero.
    std::array<std::uint8_t, kHistoryListingSize> Listing() const;
    // Appends to `out` up to `count` records of file `id` from index `first`; returns
    // how many. An unknown file or a start past the end gives none.
    std::size_t CopyRecords(std::uint16_t id, std::uint32_t first, std::size_t count,
                            std::vector<std::uint8_t>& out) const;

    std::vector<HistoryFile> Files() const;
    std::size_t TotalRecords() const;

  private:
    std::size_t recordsPerFile_;
    std::uint16_t firstId_;
    std::uint16_t nextId_;
    bool newFileDue_ = false;
    std::deque<HistoryFile> files_;
};

}  // namespace calvessa::sim
