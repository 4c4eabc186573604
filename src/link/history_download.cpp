#include "link/history_download.h"

#include <algorithm>
#include <optional>

#include "link/history_sample.h"
#include "records/records_database.h"

namespace calvessa {

HistoryBuffer::HistoryBuffer(std::size_t capacity)
    : capacity_(std::min(capacity, kRecordBufferRecords)), page_(kHistoryDataCapacity) {
    // Reserved once: a slot never reallocates, and untouched pages stay unmapped.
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

// Fetches records [cur, cur + count) and appends those the reply carries to the buffer.
// Returns how many it carried, or nothing when the exchange failed. A console that
// sends fewer records than asked for is taken at its word: the missing ones are never
// stored as empty rows, they are asked for again at the next download.
std::optional<std::uint32_t> FetchPage(const ConsoleChannel& channel, std::uint16_t fileId,
                                       std::uint32_t cur, std::uint16_t count,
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
    for (std::size_t i = 0; i < carried; ++i)
        buffer.Records().push_back(
            DecodeHistorySample(samples.subspan(i * kHistorySampleSize, kHistorySampleSize)));
    return carried;
}

}  // namespace

bool DownloadHistory(const ConsoleChannel& channel, RecordsDatabase& database,
                     std::string_view deviceId, HistoryBuffer& buffer, DownloadReport* report) {
    if (channel.fd < 0) return true;
    HistoryListing listing;
    if (!ReadListing(channel, listing)) return false;

    for (std::size_t slot = 0; slot < kHistorySlotCount; ++slot) {
        buffer.Records().clear();
        const ProgressLookupResult stored = database.LookUpDownloadProgress(deviceId);
        // Without the stored progress the slot would be fetched again from the start and
        // stored twice.
        if (stored.status == ProgressLookup::Failed) return false;
        const DownloadProgress progress =
            stored.status == ProgressLookup::Found ? stored.progress : DownloadProgress{};
        const std::uint16_t fileId = listing.fileIds[slot];
        const std::uint32_t total = listing.recordCounts[slot];
        std::uint32_t start = 0;
        if (fileId > progress.fileId) {
            start = 0;
        } else if (fileId == progress.fileId && total > progress.recordCount) {
            start = progress.recordCount;
        } else {
            continue;
        }
        // A slot larger than the buffer stores what fits now and the rest next time.
        const std::uint32_t end = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(total, std::uint64_t{start} + buffer.Capacity()));
        std::uint32_t cur = start;
        while (cur < end) {
            const auto count =
                static_cast<std::uint16_t>(std::min<std::uint32_t>(kHistoryPageRecords, end - cur));
            const auto carried = FetchPage(channel, fileId, cur, count, buffer);
            if (!carried) return false;
            cur += *carried;
            if (*carried < count) break;  // the rest comes with the next download
        }
        if (!database.StoreDownloadedSlot(deviceId, buffer.Records(), fileId, cur)) return false;
        if (report) {
            ++report->slotsStored;
            report->recordsStored += buffer.Records().size();
        }
    }
    buffer.Records().clear();
    return true;
}

}  // namespace calvessa
