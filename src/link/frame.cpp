/*
 * Builds and reads the fixed header that frames messages on the link. The request builders share
 * one helper, which fills a CommandFrame and encodes it. Requests that carry a payload sum it
 * before the header is built, because the checksum sits in the header, and then send both from one
 * buffer. Replies are read back through the same offsets.
 */
#include "link/frame.h"

#include <algorithm>

namespace calvessa {

std::uint8_t FrameChecksum(Bytes bytes) {
    std::uint8_t sum = 0;
    for (std::uint8_t b : bytes) sum = static_cast<std::uint8_t>(sum + b);
    return sum;
}

FrameHeader CommandFrame::Encode() const {
    FrameHeader h{};
    // A view of h, so the stores below land in the returned array; bytes 37 to 39, which no field
    // covers, stay zero.
    const MutableBytes out(h);
    EncodeText8(out.subspan(kTagOffset, kTagWidth), tag);
    EncodeText8(out.subspan(kVerbOffset, kVerbWidth), verb);
    EncodeText8(out.subspan(kItemOffset, kItemWidth), item);
    StoreU32(out, kLengthOffset, length);
    StoreU8(out, kChecksumOffset, checksum);
    return h;
}

std::optional<CommandFrame> CommandFrame::Decode(Bytes bytes) {
    // Only the size is checked; judging the tag, verb and item is left to the caller.
    if (bytes.size() < kFrameHeaderSize) return std::nullopt;
    CommandFrame f;
    f.tag = DecodeText8(bytes.subspan(kTagOffset, kTagWidth));
    f.verb = DecodeText8(bytes.subspan(kVerbOffset, kVerbWidth));
    f.item = DecodeText8(bytes.subspan(kItemOffset, kItemWidth));
    f.length = LoadU32(bytes, kLengthOffset);
    f.checksum = LoadU8(bytes, kChecksumOffset);
    return f;
}

bool PayloadChecksumMatches(Bytes reply, std::size_t payloadLength) {
    // The first test keeps the subtraction from wrapping, and comparing the remainder instead of
    // adding to payloadLength avoids an overflow with a huge length. A 100-byte reply leaves 60,
    // so a payloadLength of 61 is refused.
    if (reply.size() < kFrameHeaderSize || reply.size() - kFrameHeaderSize < payloadLength)
        return false;
    return FrameChecksum(reply.subspan(kFrameHeaderSize, payloadLength)) == reply[kChecksumOffset];
}

namespace {

FrameHeader Request(std::string_view verb, std::string_view item, std::uint32_t length,
                    std::uint8_t checksum) {
    CommandFrame f;
    f.tag = kRequestTag;
    f.verb = verb;
    f.item = item;
    f.length = length;
    f.checksum = checksum;
    return f.Encode();
}

}  // namespace

FrameHeader BuildReadRequest(std::string_view item) {
    return Request(kVerbRead, item, kBlockReadLength, 0);
}

std::vector<std::uint8_t> BuildWriteRequest(std::string_view item, Bytes payload) {
    const FrameHeader h =
        Request(kVerbWrite, item, static_cast<std::uint32_t>(kFrameHeaderSize + payload.size()),
                FrameChecksum(payload));
    // Sized once and filled in place: the frame goes out in one send.
    std::vector<std::uint8_t> frame(kFrameHeaderSize + payload.size());
    std::copy(h.begin(), h.end(), frame.begin());
    std::copy(payload.begin(), payload.end(), frame.begin() + kFrameHeaderSize);
    return frame;
}

FrameHeader BuildSearchRequest() { return Request(kVerbSearch, "", 0, 0); }

FrameHeader BuildHistoryFileRequest() {
    return Request(kVerbRead, kHistoryFileItem, static_cast<std::uint32_t>(kFrameHeaderSize), 0);
}

std::array<std::uint8_t, kHistoryDataRequestSize> BuildHistoryDataRequest(
    std::uint16_t fileId, std::uint16_t count, std::uint32_t firstRecord) {
    std::array<std::uint8_t, kHistoryDataRequestSize> frame{};
    // A view into frame: the three stores fill bytes 40 to 47 in place, and must come before the
    // checksum is taken.
    const MutableBytes payload = MutableBytes(frame).subspan(kFrameHeaderSize);
    StoreU16(payload, 0, fileId);
    StoreU16(payload, 2, count);
    StoreU32(payload, 4, firstRecord);
    const FrameHeader h =
        Request(kVerbRead, kHistoryDataItem, static_cast<std::uint32_t>(kHistoryDataRequestSize),
                FrameChecksum(payload));
    std::copy(h.begin(), h.end(), frame.begin());
    return frame;
}

}  // namespace calvessa
