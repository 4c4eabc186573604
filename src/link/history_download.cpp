#include "link/history_download.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

#include "link/history_sample.h"
#include "records/records_database.h"

namespace calvessa {

HistoryBuffer::HistoryBuffer(std::size_t capacity)
    : capacity_(std::max(capacity, kHistoryPageRecords)), page_(kHistoryDataCapacity) {
    // Reserved once: a chunk never reallocates.
    records_.reserve(capacity_);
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

bool Failed(DownloadReport& report, DownloadFailure failure, const RecordsDatabase* database) {
    report.failure = failure;
    if (database) report.databaseError = database->LastError();
    return false;
}

}  // namespace

bool DownloadHistory(const ConsoleChannel& channel, RecordsDatabase& database,
                     std::string_view deviceId, HistoryBuffer& buffer, DownloadReport* report) {
    DownloadReport unused;
    DownloadReport& r = report ? *report : unused;
    if (channel.fd < 0) return true;
    HistoryListing listing;
    if (!ReadListing(channel, listing)) return Failed(r, DownloadFailure::Exchange, nullptr);

    // Without the stored progress the files would be fetched again and stored twice.
    const ProgressLookupResult stored = database.LookUpDownloadProgress(deviceId);
    if (stored.status == ProgressLookup::Failed)
        return Failed(r, DownloadFailure::Database, &database);
    DownloadProgress progress =
        stored.status == ProgressLookup::Found ? stored.progress : DownloadProgress{};

    // After a reset the console numbers its files from the start again, below or within
    // what was stored. Its files are read again from the start, and only records newer
    // than the newest stored one are kept: nothing is doubled, nothing new is lost.
    std::optional<std::string> newerThan;
    if (stored.status == ProgressLookup::Found && ConsoleWasReset(listing, progress)) {
        newerThan = database.NewestRecordTime(deviceId);
        if (!newerThan) return Failed(r, DownloadFailure::Database, &database);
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

    auto storeChunk = [&](std::uint16_t fileId, std::uint32_t cur) {
        if (!database.StoreDownloadedSlot(deviceId, buffer.Records(), fileId, cur)) return false;
        ++r.chunksStored;
        r.recordsStored += buffer.Records().size();
        buffer.Records().clear();
        progress = DownloadProgress{fileId, cur};
        return true;
    };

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
        buffer.Records().clear();
        bool shortPage = false;
        while (cur < total) {
            const auto count = static_cast<std::uint16_t>(
                std::min<std::uint32_t>(kHistoryPageRecords, total - cur));
            if (buffer.Records().size() + count > buffer.Capacity() && !storeChunk(fileId, cur))
                return Failed(r, DownloadFailure::Database, &database);
            const auto carried = FetchPage(channel, fileId, cur, count, newerThan, buffer);
            if (!carried) return Failed(r, DownloadFailure::Exchange, nullptr);
            cur += *carried;
            if (*carried < count) {
                shortPage = true;
                break;
            }
        }
        // Also a new file with no records: the progress moves on to it.
        if (!storeChunk(fileId, cur)) return Failed(r, DownloadFailure::Database, &database);
        // The rest of a short file comes first at the next download; a later file stored
        // now would move the progress past it.
        if (shortPage) {
            r.shortPage = true;
            return true;
        }
    }
    return true;
}

}  // namespace calvessa
