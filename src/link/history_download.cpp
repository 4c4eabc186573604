#include "link/history_download.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <optional>
#include <system_error>
#include <thread>

#include "link/history_sample.h"
#include "records/records_database.h"

namespace calvessa {

HistoryBuffer::HistoryBuffer(std::size_t capacity)
    : capacity_(std::max(capacity, kHistoryPageRecords)), page_(kHistoryDataCapacity) {
    // Reserved once: a chunk never reallocates.
    records_.reserve(capacity_);
    spare_.reserve(capacity_);
}

namespace {

bool ReadListing(const ConsoleChannel& channel, HistoryListing& listing) {
    const FrameHeader request = BuildHistoryFileRequest();
    if (!SendAll(channel, request)) return false;
    std::uint8_t reply[kHistoryFileReplySize] = {};
    if (!ReceiveExact(channel, reply)) return false;
    if (!PayloadChecksumMatches(reply, kHistoryFilePayloadSize)) return false;
    const Bytes payload = Bytes(reply).subspan(kFrameHeaderSize);
    for (std::size_t i = 0; i < kHistorySlotCount; ++i) {
        listing.fileIds[i] = LoadU16(payload, 2 * i);
        listing.recordCounts[i] = LoadU32(payload, 16 + 4 * i);
    }
    return true;
}

// The console's memory no longer matches what was stored of it: every file it lists is
// older than the stored one, or the stored file is listed with fewer records than were
// stored. It was cleared, reset or replaced. An unused slot (id 0, no records) lists
// nothing.
bool ConsoleWasReset(const HistoryListing& listing, const DownloadProgress& stored) {
    if (stored == DownloadProgress{}) return false;
    bool reachesStored = false;
    for (std::size_t i = 0; i < kHistorySlotCount; ++i) {
        const std::uint16_t id = listing.fileIds[i];
        const std::uint32_t count = listing.recordCounts[i];
        if (id == 0 && count == 0) continue;
        if (id == stored.fileId && count < stored.recordCount) return true;
        if (id >= stored.fileId) reachesStored = true;
    }
    return !reachesStored;
}

// Fetches records [cur, cur + count) and appends those the reply carries to the buffer,
// leaving out those not newer than `newerThan` when it is given. Returns how many the
// reply carried, or nothing when the exchange failed. A console that sends fewer
// records than asked for is taken at its word: the missing ones are never stored as
// empty rows.
std::optional<std::uint32_t> FetchPage(const ConsoleChannel& channel, std::uint16_t fileId,
                                       std::uint32_t cur, std::uint16_t count,
                                       const std::optional<std::string>& newerThan,
                                       HistoryBuffer& buffer) {
    const auto request = BuildHistoryDataRequest(fileId, count, cur);
    if (!SendAll(channel, request)) return std::nullopt;
    const MutableBytes page = buffer.Page();
    std::fill(page.begin(), page.end(), std::uint8_t{0});
    if (!ReceiveFramed(channel, page)) return std::nullopt;
    const std::uint32_t length = LoadU32(page, kLengthOffset);
    if (!PayloadChecksumMatches(page, length - kFrameHeaderSize)) return std::nullopt;
    const std::uint32_t carried = std::min<std::uint32_t>(
        count, static_cast<std::uint32_t>((length - kFrameHeaderSize) / kHistorySampleSize));
    const Bytes samples = Bytes(page).subspan(kFrameHeaderSize);
    std::array<char, 24> time{};
    for (std::size_t i = 0; i < carried; ++i) {
        const HistoryRecord r =
            DecodeHistorySample(samples.subspan(i * kHistorySampleSize, kHistorySampleSize));
        if (newerThan && FormatRecordTime(r, time) <= *newerThan) continue;
        buffer.Records().push_back(r);
    }
    return carried;
}

// Stores the chunks a download hands over, in order, on a thread of its own, so that the
// next pages are fetched while the engine writes. One chunk is stored at a time: the
// download fills one buffer while the other is written.
class ChunkWriter {
  public:
    // `spare` is the second buffer, lent for the writer's life.
    ChunkWriter(RecordsDatabase& database, std::string_view deviceId,
                std::vector<HistoryRecord>& spare)
        : database_(database), deviceId_(deviceId), spare_(spare) {
        chunk_.swap(spare_);
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            // No thread to be had: every chunk is stored at once, on the caller's.
        }
    }
    ~ChunkWriter() { (void)Finish(); }
    ChunkWriter(const ChunkWriter&) = delete;
    ChunkWriter& operator=(const ChunkWriter&) = delete;

    // Takes the records (and gives back an empty buffer) once the chunk before is
    // stored. False when a chunk before failed: nothing after it may be stored.
    bool Hand(std::vector<HistoryRecord>& records, DownloadProgress progress) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        if (failed_) return false;
        records.swap(chunk_);
        records.clear();
        progress_ = progress;
        busy_ = true;
        if (!thread_.joinable()) {
            lock.unlock();
            StoreChunk();
            return !failed_;
        }
        changed_.notify_all();
        return true;
    }

    // Waits until every chunk handed over is stored; false when one failed.
    bool Finish() {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !busy_; });
            done_ = true;
            changed_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
        if (!finished_) {
            finished_ = true;
            chunk_.clear();
            spare_.swap(chunk_);
        }
        return !failed_;
    }

    std::size_t chunksStored() const { return chunksStored_; }
    std::size_t recordsStored() const { return recordsStored_; }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return busy_ || done_; });
            if (!busy_) return;
            lock.unlock();
            StoreChunk();
            lock.lock();
        }
    }

    // Stores chunk_ while busy_; the download does not touch the database meanwhile.
    void StoreChunk() {
        const bool ok = database_.StoreDownloadChunk(deviceId_, chunk_, progress_);
        std::lock_guard lock(mutex_);
        if (ok) {
            ++chunksStored_;
            recordsStored_ += chunk_.size();
        } else {
            failed_ = true;
        }
        busy_ = false;
        changed_.notify_all();
    }

    RecordsDatabase& database_;
    std::string_view deviceId_;
    std::vector<HistoryRecord>& spare_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<HistoryRecord> chunk_;
    DownloadProgress progress_;
    bool busy_ = false;  // chunk_ is being stored
    bool done_ = false;
    bool failed_ = false;
    bool finished_ = false;
    std::size_t chunksStored_ = 0, recordsStored_ = 0;
    std::thread thread_;
};

bool Failed(DownloadReport& report, DownloadFailure failure, const RecordsDatabase* database) {
    report.failure = failure;
    if (database) report.databaseError = database->LastError();
    return false;
}

enum class FetchEnd { Done, ShortPage, ExchangeFailed, StoreFailed };

}  // namespace

bool DownloadHistory(const ConsoleChannel& channel, RecordsDatabase& database,
                     std::string_view deviceId, HistoryBuffer& buffer, DownloadReport* report) {
    DownloadReport unused;
    DownloadReport& r = report ? *report : unused;
    if (channel.fd < 0) return true;
    HistoryListing listing;
    if (!ReadListing(channel, listing)) return Failed(r, DownloadFailure::Exchange, nullptr);

    // Without the stored progress the files would be fetched again and stored twice.
    const std::optional<DownloadProgress> stored = database.StoredProgress(deviceId);
    if (!stored) return Failed(r, DownloadFailure::ReadProgress, &database);
    DownloadProgress progress = *stored;

    // After a reset the console numbers its files from the start again, below or within
    // what was stored. Its files are read again from the start, and only records newer
    // than the newest stored one are kept: nothing is doubled, nothing new is lost. The
    // chunks of such a download keep the old progress, and the new one is stored only
    // once the download got through: one that breaks off is a reset again the next time,
    // whose newest stored record is then the last one this download kept. (Moving the
    // progress chunk by chunk would let the next download take the rest of the new
    // memory without that filter and store its older records a second time.)
    const bool reset = ConsoleWasReset(listing, progress);
    std::optional<std::string> newerThan;
    if (reset) {
        newerThan = database.NewestRecordTime(deviceId);
        if (!newerThan) return Failed(r, DownloadFailure::ReadProgress, &database);
        r.consoleReset = true;
        progress = DownloadProgress{};
    }

    // Files in rising id order, whatever their slots: a lower id that came after a
    // higher one would otherwise fall behind the stored progress and never be fetched.
    std::array<std::size_t, kHistorySlotCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return listing.fileIds[a] < listing.fileIds[b];
    });

    FetchEnd end = FetchEnd::Done;
    {
        ChunkWriter writer(database, deviceId, buffer.Spare());
        std::vector<HistoryRecord>& records = buffer.Records();
        bool moved = false;
        auto hand = [&](std::uint16_t fileId, std::uint32_t cur) {
            const DownloadProgress reached{fileId, cur};
            if (!writer.Hand(records, reset ? *stored : reached)) return false;
            progress = reached;
            moved = true;
            return true;
        };
        end = [&] {
            for (const std::size_t slot : order) {
                const std::uint16_t fileId = listing.fileIds[slot];
                const std::uint32_t total = listing.recordCounts[slot];
                std::uint32_t cur = 0;
                if (fileId > progress.fileId) {
                    cur = 0;
                } else if (fileId == progress.fileId && total > progress.recordCount) {
                    cur = progress.recordCount;
                } else {
                    continue;
                }
                records.clear();
                bool shortPage = false;
                while (cur < total) {
                    const auto count = static_cast<std::uint16_t>(
                        std::min<std::uint32_t>(kHistoryPageRecords, total - cur));
                    if (records.size() + count > buffer.Capacity() && !hand(fileId, cur))
                        return FetchEnd::StoreFailed;
                    const auto carried = FetchPage(channel, fileId, cur, count, newerThan, buffer);
                    if (!carried) return FetchEnd::ExchangeFailed;
                    cur += *carried;
                    if (*carried < count) {
                        shortPage = true;
                        break;
                    }
                }
                // Also a new file with no records: the progress moves on to it.
                if (!hand(fileId, cur)) return FetchEnd::StoreFailed;
                // The rest of a short file comes first at the next download; a later
                // file stored now would move the progress past it.
                if (shortPage) return FetchEnd::ShortPage;
            }
            return FetchEnd::Done;
        }();
        // A reset console's new progress, once all of its memory is in.
        if (reset && moved && end == FetchEnd::Done && !writer.Hand(records, progress))
            end = FetchEnd::StoreFailed;
        // Chunks handed over are whole and checked: they are stored also after a fault.
        if (!writer.Finish()) end = FetchEnd::StoreFailed;
        r.chunksStored += writer.chunksStored();
        r.recordsStored += writer.recordsStored();
        records.clear();
    }
    switch (end) {
        case FetchEnd::Done:
            return true;
        case FetchEnd::ShortPage:
            r.shortPage = true;
            return true;
        case FetchEnd::ExchangeFailed:
            return Failed(r, DownloadFailure::Exchange, nullptr);
        case FetchEnd::StoreFailed:
            break;
    }
    return Failed(r, DownloadFailure::Store, &database);
}

}  // namespace calvessa
