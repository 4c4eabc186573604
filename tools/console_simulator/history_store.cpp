/*
 * Stores history records in numbered files and hands them out by file id and record index. Append
 * alone opens files and drops the oldest, so the deque stays in the order of creation. Listing and
 * CopyRecords read that state without changing it.
 */
#include "console_simulator/history_store.h"

#include <algorithm>

#include "common/bytes.h"

namespace calvessa::sim {

// The index must be below Count(), as nothing here checks it.
SampleBytes HistoryFile::Record(std::size_t i) const {
    SampleBytes s{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kSampleSize), kSampleSize,
                s.begin());
    return s;
}

// Zero is raised to 1 for both arguments: a file must hold at least one record, and id 0 marks an
// unused slot in the listing.
HistoryStore::HistoryStore(std::size_t recordsPerFile, std::uint16_t firstId)
    : recordsPerFile_(std::max<std::size_t>(1, recordsPerFile)),
      firstId_(std::max<std::uint16_t>(1, firstId)),
      nextId_(firstId_) {}

void HistoryStore::Append(const SampleBytes& sample) {
    // Asking for a new file only sets a flag, so no empty file ever appears in the listing.
    if (files_.empty() || files_.back().Count() >= recordsPerFile_ || newFileDue_) {
        newFileDue_ = false;
        if (files_.size() == kHistorySlots) files_.pop_front();
        HistoryFile f;
        f.id = nextId_++;
        // The reservation stops at 4096 records, 245,760 bytes, so a huge file limit does not
        // claim its memory up front.
        f.bytes.reserve(std::min<std::size_t>(recordsPerFile_, 4096) * kSampleSize);
        files_.push_back(std::move(f));
    }
    files_.back().bytes.insert(files_.back().bytes.end(), sample.begin(), sample.end());
}

void HistoryStore::Clear() {
    files_.clear();
    nextId_ = firstId_;
    newFileDue_ = false;
}

std::array<std::uint8_t, kHistoryListingSize> HistoryStore::Listing() const {
    std::array<std::uint8_t, kHistoryListingSize> out{};
    for (std::size_t i = 0; i < files_.size(); ++i) {
        StoreU16(out, 2 * i, files_[i].id);
        // Eight two-byte ids fill bytes 0 to 15. The third file has its id at byte 4 and its count
        // at byte 24.
        StoreU32(out, 16 + 4 * i, static_cast<std::uint32_t>(files_[i].Count()));
    }
    return out;
}

std::size_t HistoryStore::CopyRecords(std::uint16_t id, std::uint32_t first, std::size_t count,
                                      std::vector<std::uint8_t>& out) const {
    const auto it = std::find_if(files_.begin(), files_.end(),
                                 [&](const HistoryFile& f) { return f.id == id; });
    // Checking the start first keeps the unsigned subtraction below from wrapping.
    if (it == files_.end() || first >= it->Count()) return 0;
    const std::size_t n = std::min(count, it->Count() - first);
    const auto from = it->bytes.begin() + static_cast<std::ptrdiff_t>(first * kSampleSize);
    out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(n * kSampleSize));
    return n;
}

std::vector<HistoryFile> HistoryStore::Files() const { return {files_.begin(), files_.end()}; }

std::size_t HistoryStore::TotalRecords() const {
    std::size_t n = 0;
    for (const HistoryFile& f : files_) n += f.Count();
    return n;
}

}  // namespace calvessa::sim
