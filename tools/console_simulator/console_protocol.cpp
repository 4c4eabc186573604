/*
 * Sizes the payload that follows a request header, then turns header and payload into a reply.
 * RequestPayloadSize tells how many bytes to read, and Answer takes those bytes, reads or changes
 * the ConsoleState and wraps the result through BuildReply. Nothing is kept here between requests.
 */
#include "console_simulator/console_protocol.h"

#include <algorithm>

namespace calvessa::sim {
namespace {

// Other blocks can be read but not written; a WRITE to one fails without reaching the state.
bool IsWritable(std::string_view item) {
    return item == "SETUP" || item == "ALARM" || item == "CALIBRATION" || item == "FACTORY";
}

// `length` counts the 40-byte header too: 48 means 8 payload bytes, 40 means none, and 1064 is the
// largest taken. The test for a short length comes first because the unsigned subtraction would
// wrap.
std::optional<std::size_t> PayloadOf(std::uint32_t length) {
    if (length < kFrameHeaderSize || length - kFrameHeaderSize > kMaxRequestPayload)
        return std::nullopt;
    return length - kFrameHeaderSize;
}

}  // namespace

std::optional<std::size_t> RequestPayloadSize(const CommandFrame& h) {
    if (h.tag != kRequestTag) return 0;
    if (h.verb == kVerbWrite) return PayloadOf(h.length);
    if (h.verb == kVerbRead && h.item == kHistoryDataItem) return PayloadOf(h.length);
    return 0;
}

std::vector<std::uint8_t> BuildReply(std::string_view status, std::string_view item,
                                     Bytes payload) {
    CommandFrame h;
    h.tag = std::string(kReplyTag);
    h.verb = std::string(status);
    h.item = std::string(item);
    h.length = static_cast<std::uint32_t>(kFrameHeaderSize + payload.size());
    // The checksum covers the payload alone, so a damaged header field does not show up in it.
    h.checksum = FrameChecksum(payload);
    const FrameHeader header = h.Encode();
    std::vector<std::uint8_t> out(kFrameHeaderSize + payload.size());
    std::copy(header.begin(), header.end(), out.begin());
    std::copy(payload.begin(), payload.end(), out.begin() + kFrameHeaderSize);
    return out;
}

std::optional<Reply> Answer(ConsoleState& state, const CommandFrame& h, Bytes payload) {
    if (h.tag != kRequestTag || h.verb == kVerbSearch) return std::nullopt;
    const std::string_view item = h.item;
    if (h.verb == kVerbRead) {
        if (item == kHistoryFileItem) {
            const auto listing = state.HistoryListing();
            return Reply{BuildReply(kStatusSuccess, item, listing), false};
        }
        if (item == kHistoryDataItem) {
            // A header-only reply would read as an empty page to the PC; a bad request
            // gets no answer at all, so the PC's wait fails instead.
            if (payload.size() != kHistoryDataRequestPayloadSize ||
                FrameChecksum(payload) != h.checksum)
                return std::nullopt;
            const std::uint16_t id = LoadU16(payload, 0);
            // A request for more than a page is cut to kHistoryPageRecords, which also bounds the
            // memory reserved below.
            const std::size_t count =
                std::min<std::size_t>(LoadU16(payload, 2), kHistoryPageRecords);
            const std::uint32_t first = LoadU32(payload, 4);
            std::vector<std::uint8_t> records;
            records.reserve(count * kSampleSize);
            state.CopyHistory(id, first, count, records);
            return Reply{BuildReply(kStatusSuccess, item, records), true};
        }
        if (const auto block = state.ReadBlock(item))
            return Reply{BuildReply(kStatusSuccess, item, *block), false};
        return Reply{BuildReply(kStatusFailed, item, {}), false};
    }
    if (h.verb == kVerbWrite) {
        // The order matters: ApplyWrite changes the state, so it runs only after the item and the
        // checksum have passed.
        const bool ok = IsWritable(item) && FrameChecksum(payload) == h.checksum &&
                        state.ApplyWrite(item, payload);
        return Reply{BuildReply(ok ? kStatusSuccess : kStatusFailed, item, {}), false};
    }
    return Reply{BuildReply(kStatusFailed, item, {}), false};
}

}  // namespace calvessa::sim
