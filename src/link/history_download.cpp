#include "link/history_download.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <functional>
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

// Asks for records [cur, cur + count) and receives the reply into the buffer's page.
// Returns how many records it carries (at most `count`; they follow the header), or
// nothing when the exchange failed.
std::optional<std::uint32_t> ExchangePage(const ConsoleChannel& channel, std::uint16_t fileId,
                                          std::uint32_t cur, std::uint16_t count,
                                          HistoryBuffer& buffer) {
    const auto request = BuildHistoryDataRequest(fileId, count, cur);
    if (!SendAll(channel, request)) return std::nullopt;
    const MutableBytes page = buffer.Page();
    std::fill(page.begin(), page.end(), std::uint8_t{0});
    if (!ReceiveFramed(channel, page)) return std::nullopt;
    const std::uint32_t length = LoadU32(page, kLengthOffset);
    if (!PayloadChecksumMatches(page, length - kFrameHeaderSize)) return std::nullopt;
    return std::min<std::uint32_t>(
        count, static_cast<std::uint32_t>((length - kFrameHeaderSize) / kHistorySampleSize));
}

// What the console's clock allows of a file's records.
struct TimeRules {
    CalendarMinute latest = kLastPossibleTime;  // no record is stamped later
    // A run backwards in time or past the clock ends the file's download. Not in a reset
    // download, which keeps only records newer than the stored ones anyway, and which
    // must get through to store its progress: there such records are passed over.
    bool breaks = true;
};

bool IsPossibleRecord(const CalendarMinute& time, const TimeRules& rules) {
    return IsPossibleTime(time) && time <= rules.latest;
}

// What one page gave a file's download.
struct PageTake {
    std::uint32_t carried = 0;  // records the reply carried
    std::uint32_t passed = 0;   // of them, those the progress moves past
    bool endsFile = false;      // it ran back to records held already, or past the clock
};

// A step back in time of at most a day is the console's clock set back (daylight saving
// ends, its time zone changes): the records after it are new ones, however much their
// minutes repeat stored ones. A step further back is either the clock put right after it
// ran ahead, or the console serving records it held before, past the real end of its
// file: the record after the step tells, by whether the program holds it already.
bool IsClockSetBack(const CalendarMinute& previous, const CalendarMinute& when) {
    return MinuteNumber(previous) - MinuteNumber(when) <= kClockSlackMinutes;
}

// Whether the program holds a record already; nothing when it could not tell.
using HeldCheck = std::function<std::optional<bool>(const HistoryRecord&)>;

// Fetches records [cur, cur + count) and appends those the reply carries to the buffer,
// leaving out those not newer than `newerThan` when it is given, and those whose time
// the console cannot have written (counted in `impossible`). `previous` is the time of
// the file's last possible record before `cur`, carried from page to page and from the
// download before. Nothing when the exchange failed. A console that sends fewer records
// than asked for is taken at its word: the missing ones are never stored as empty rows.
//
// A step back in time of more than a day to a record the program holds already (`held`;
// nothing when it could not tell) ends the file's download before it. As `previous`
// comes from the record stored last, the next download finds the same step again:
// records a console serves again past its real ones are stored by no download. After a
// step to a record it does not hold, the clock was put right, and the records are new.
//
// Records past the clock are counted in `impossible` and passed over when records of
// possible times follow them in the page. So are those up to the end of the page in a
// full file (`newestFile` false), whose newer files must not wait for them, and a run
// that fills the whole page asked for. A run that begins inside a page of the file the
// console writes and runs to its end ends the file's download before it: it may be what
// the console holds while its clock is wrong, and the clock read next may be right. The
// next download begins its first page with that run and so passes it, however long it
// is: records past the clock wait one download, and never hold up the history.
std::optional<PageTake> FetchPage(const ConsoleChannel& channel, std::uint16_t fileId,
                                  std::uint32_t cur, std::uint16_t count, bool newestFile,
                                  const std::optional<std::string>& newerThan,
                                  const TimeRules& rules, std::optional<CalendarMinute>& previous,
                                  const HeldCheck& held, std::size_t& impossible,
                                  HistoryBuffer& buffer) {
    const std::optional<std::uint32_t> carried = ExchangePage(channel, fileId, cur, count, buffer);
    if (!carried) return std::nullopt;
    PageTake take{*carried, *carried, false};
    const Bytes samples = Bytes(buffer.Page()).subspan(kFrameHeaderSize);
    std::array<char, 24> time{};
    std::optional<std::uint32_t> pastClockFrom;  // a run past the clock not yet followed
    std::size_t pastClock = 0;
    for (std::uint32_t i = 0; i < *carried; ++i) {
        const HistoryRecord r =
            DecodeHistorySample(samples.subspan(i * kHistorySampleSize, kHistorySampleSize));
        const CalendarMinute when = TimeOf(r);
        if (!IsPossibleTime(when)) {
            ++impossible;
            continue;
        }
        if (when > rules.latest) {
            if (!pastClockFrom) pastClockFrom = i;
            ++pastClock;
            continue;
        }
        impossible += pastClock;
        pastClock = 0;
        pastClockFrom.reset();
        if (rules.breaks && previous && when < *previous && !IsClockSetBack(*previous, when)) {
            const std::optional<bool> known = held(r);
            if (!known || *known) {
                take.passed = i;
                take.endsFile = true;
                return take;
            }
        }
        previous = when;
        if (newerThan && FormatRecordTime(r, time) <= *newerThan) continue;
        buffer.Records().push_back(r);
    }
    const bool wholePage = pastClockFrom == 0u && *carried == count;
    if (pastClockFrom && rules.breaks && newestFile && !wholePage) {
        take.passed = *pastClockFrom;
        take.endsFile = true;
    } else {
        impossible += pastClock;
    }
    return take;
}

enum class StoredRecordCheck { Holds, Lost, ExchangeFailed, ReadFailed };

// Some 15 MB of log: well below the 64 MiB the log is cut back to.
constexpr std::size_t kCheckpointEveryRecords = 100'000;

struct RecordPosition {
    std::uint16_t fileId = 0;
    std::uint32_t index = 0;
};

// Where a console that was not cleared holds the record stored last: just before the
// stored progress, or, when nothing of the stored file was stored yet, at the end of
// the newest listed file before it (a file is full once a newer one is begun). Nothing
// when the console lists no such file: it dropped the stored one, and every file it
// lists is newer, or nothing was stored before the stored file.
std::optional<RecordPosition> LastStoredPosition(const HistoryListing& listing,
                                                 const DownloadProgress& stored) {
    std::optional<RecordPosition> position;
    for (std::size_t i = 0; i < kHistorySlotCount; ++i) {
        const std::uint16_t id = listing.fileIds[i];
        const std::uint32_t count = listing.recordCounts[i];
        if (stored.recordCount > 0) {
            if (id == stored.fileId) return RecordPosition{id, stored.recordCount - 1};
        } else if (id < stored.fileId && count > 0 && (!position || id > position->fileId)) {
            position = RecordPosition{id, count - 1};
        }
    }
    return position;
}

// A console that was cleared and has since written at least as many records as were
// stored of its file lists that file as grown (or full, with newer files after it): the
// listing alone cannot tell. The record stored last can: a console that was not cleared
// still holds it where it was. It is compared whole with the console's row stored last,
// not by its TIME with the newest stored TIME: a clock set back (as at the end of
// daylight saving) writes minutes older than the newest stored one. And only the row
// stored last will do: after a reset download that broke off, the stored progress is
// the old one while rows of the new memory, the one at that place and maybe some after
// it, are stored already; the check holds only when nothing after it was. A record there
// with an impossible time was never stored: the last possible one before it in its file
// stands for it. Holds also when there is nothing to compare: no such place listed, no
// possible record before it, or no row of the console stored. When it holds, `heldTime`
// is the time of that record if it lies in the stored file: the download of that file
// goes on from there and compares its next records with it.
StoredRecordCheck CheckStoredRecord(const ConsoleChannel& channel, RecordsDatabase& database,
                                    std::string_view deviceId, const HistoryListing& listing,
                                    const DownloadProgress& stored, const TimeRules& rules,
                                    HistoryBuffer& buffer,
                                    std::optional<CalendarMinute>& heldTime) {
    const std::optional<RecordPosition> position = LastStoredPosition(listing, stored);
    if (!position) return StoredRecordCheck::Holds;
    const std::optional<bool> anyRows = database.HasRecords(deviceId);
    if (!anyRows) return StoredRecordCheck::ReadFailed;
    if (!*anyRows) return StoredRecordCheck::Holds;  // its rows were deleted, not its progress
    std::optional<std::uint32_t> carried =
        ExchangePage(channel, position->fileId, position->index, 1, buffer);
    if (!carried) return StoredRecordCheck::ExchangeFailed;
    if (*carried == 0) return StoredRecordCheck::Lost;
    const auto sample = [&buffer](std::uint32_t i) {
        return DecodeHistorySample(
            Bytes(buffer.Page())
                .subspan(kFrameHeaderSize + i * kHistorySampleSize, kHistorySampleSize));
    };
    HistoryRecord held = sample(0);
    if (!IsPossibleRecord(TimeOf(held), rules)) {
        if (position->index == 0) return StoredRecordCheck::Holds;
        const std::uint32_t first =
            position->index > kHistoryPageRecords ? position->index - kHistoryPageRecords : 0;
        const auto count = static_cast<std::uint16_t>(position->index - first);
        carried = ExchangePage(channel, position->fileId, first, count, buffer);
        if (!carried) return StoredRecordCheck::ExchangeFailed;
        std::uint32_t i = *carried;
        while (i > 0 && !IsPossibleRecord(TimeOf(sample(i - 1)), rules)) --i;
        if (i == 0) return StoredRecordCheck::Holds;
        held = sample(i - 1);
    }
    const std::optional<bool> last = database.IsLastStoredRecord(deviceId, held, rules.latest);
    if (!last) return StoredRecordCheck::ReadFailed;
    if (!*last) return StoredRecordCheck::Lost;
    if (position->fileId == stored.fileId) heldTime = TimeOf(held);
    return StoredRecordCheck::Holds;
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

    // Runs `work` on the caller's thread once every chunk handed over is stored: the
    // database is then the caller's until its next Hand.
    template <class Work>
    auto WhenStored(Work&& work) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !busy_; });
        }
        return work();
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
        // The log goes back into the file every few chunks, as far as readers let it, so
        // that a download of the whole memory cannot grow it to hundreds of megabytes.
        // Every chunk would cost a tenth of the download's speed: the index pages that
        // each chunk changes would be copied again and again.
        uncheckpointed_ += chunk_.size();
        if (ok && uncheckpointed_ >= kCheckpointEveryRecords) {
            (void)database_.Checkpoint();
            uncheckpointed_ = 0;
        }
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
    std::size_t uncheckpointed_ = 0;  // records stored since the last checkpoint
    std::thread thread_;
};

bool Failed(DownloadReport& report, DownloadFailure failure, const RecordsDatabase* database) {
    report.failure = failure;
    if (database) report.databaseError = database->LastError();
    return false;
}

enum class FetchEnd { Done, ShortPage, TimeBreak, ExchangeFailed, StoreFailed };

// A file that claims more records than the console's whole memory holds. The files
// together are not summed: a console that rolls its files over may list a little more in
// all than it keeps, and refusing that would stop its downloads for good.
bool IsCorrupt(const HistoryListing& listing) {
    for (const std::uint32_t count : listing.recordCounts)
        if (count > kConsoleMemoryRecords) return true;
    return false;
}

}  // namespace

bool DownloadHistory(const ConsoleChannel& channel, RecordsDatabase& database,
                     std::string_view deviceId, HistoryBuffer& buffer, DownloadReport* report,
                     const DownloadContext& context) {
    DownloadReport unused;
    DownloadReport& r = report ? *report : unused;
    if (channel.fd < 0) return true;
    HistoryListing listing;
    if (!ReadListing(channel, listing)) return Failed(r, DownloadFailure::Exchange, nullptr);
    // Its pages would be fetched without end, of records the console never held.
    if (IsCorrupt(listing)) {
        r.corruptListing = true;
        return true;
    }
    TimeRules rules;
    rules.latest = LatestRecordTime(context.consoleClock ? &*context.consoleClock : nullptr);

    // Without the stored progress the files would be fetched again and stored twice.
    const std::optional<DownloadProgress> stored = database.StoredProgress(deviceId);
    if (!stored) return Failed(r, DownloadFailure::ReadProgress, &database);
    DownloadProgress progress = *stored;

    // After a reset the console numbers its files from the start again, below or within
    // what was stored, or past it when it wrote more than was stored; then the record
    // before the stored progress is no longer the one stored last. Its files are read
    // again from the start, and only records newer than the newest stored one are kept:
    // nothing is doubled, nothing new is lost. The chunks of such a download keep the
    // old progress, and the new one is stored only once the download got through: one
    // that breaks off is a reset again the next time, whose newest stored record is then
    // the last one this download kept. (Moving the progress chunk by chunk would let the
    // next download take the rest of the new memory without that filter and store its
    // older records a second time.)
    bool reset = ConsoleWasReset(listing, progress);
    std::optional<CalendarMinute> storedLastTime;  // of the stored file's record stored last
    if (!reset) {
        switch (CheckStoredRecord(channel, database, deviceId, listing, progress, rules, buffer,
                                  storedLastTime)) {
            case StoredRecordCheck::Holds:
                break;
            case StoredRecordCheck::Lost:
                reset = true;
                break;
            case StoredRecordCheck::ExchangeFailed:
                return Failed(r, DownloadFailure::Exchange, nullptr);
            case StoredRecordCheck::ReadFailed:
                return Failed(r, DownloadFailure::ReadProgress, &database);
        }
    }
    std::optional<std::string> newerThan;
    if (reset) {
        newerThan = database.NewestRecordTime(deviceId, rules.latest);
        if (!newerThan) return Failed(r, DownloadFailure::ReadProgress, &database);
        r.consoleReset = true;
        progress = DownloadProgress{};
        rules.breaks = false;
    }

    // Files in rising id order, whatever their slots: a lower id that came after a
    // higher one would otherwise fall behind the stored progress and never be fetched.
    std::array<std::size_t, kHistorySlotCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return listing.fileIds[a] < listing.fileIds[b];
    });
    // The file the console writes now; every other one is full.
    std::uint16_t newestId = 0;
    for (std::size_t i = 0; i < kHistorySlotCount; ++i)
        if (listing.fileIds[i] != 0 || listing.recordCounts[i] != 0)
            newestId = std::max(newestId, listing.fileIds[i]);

    FetchEnd end = FetchEnd::Done;
    {
        ChunkWriter writer(database, deviceId, buffer.Spare());
        std::vector<HistoryRecord>& records = buffer.Records();
        bool moved = false;
        // Whether the program holds the record already: in the chunk being filled, or
        // stored (once the chunk handed over before is).
        const HeldCheck held = [&](const HistoryRecord& record) -> std::optional<bool> {
            if (std::find(records.begin(), records.end(), record) != records.end()) return true;
            return writer.WhenStored([&] { return database.HoldsRecord(deviceId, record); });
        };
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
                bool shortPage = false, timeBreak = false;
                std::optional<CalendarMinute> previous;
                if (fileId == stored->fileId && cur == stored->recordCount)
                    previous = storedLastTime;
                bool firstPage = true;
                while (cur < total) {
                    if (!firstPage && context.betweenPages && !context.betweenPages())
                        return FetchEnd::ExchangeFailed;
                    firstPage = false;
                    const auto count = static_cast<std::uint16_t>(
                        std::min<std::uint32_t>(kHistoryPageRecords, total - cur));
                    if (records.size() + count > buffer.Capacity() && !hand(fileId, cur))
                        return FetchEnd::StoreFailed;
                    const std::optional<PageTake> take =
                        FetchPage(channel, fileId, cur, count, fileId == newestId, newerThan, rules,
                                  previous, held, r.impossibleTimes, buffer);
                    if (!take) return FetchEnd::ExchangeFailed;
                    cur += take->passed;
                    if (take->endsFile) {
                        timeBreak = true;
                        break;
                    }
                    if (take->carried < count) {
                        shortPage = true;
                        break;
                    }
                }
                // Also a new file with no records: the progress moves on to it.
                if (!hand(fileId, cur)) return FetchEnd::StoreFailed;
                // The rest of a short file comes first at the next download; a later
                // file stored now would move the progress past it.
                if (shortPage) return FetchEnd::ShortPage;
                // The file the console writes may go on with real records after the
                // break. A full one ends there: what it serves after that is none, and
                // its newer files come next.
                if (timeBreak && fileId == newestId) return FetchEnd::TimeBreak;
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
        case FetchEnd::TimeBreak:
            r.timeBreak = true;
            return true;
        case FetchEnd::ExchangeFailed:
            return Failed(r, DownloadFailure::Exchange, nullptr);
        case FetchEnd::StoreFailed:
            break;
    }
    return Failed(r, DownloadFailure::Store, &database);
}

}  // namespace calvessa
