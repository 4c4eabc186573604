// The 40-byte header that starts every command and reply on the console link, its
// payload checksum, and the requests the PC sends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes.h"
#include "link/items.h"

namespace calvessa {

inline constexpr std::string_view kRequestTag = "HQ8100";
inline constexpr std::string_view kReplyTag = "QW8100";
inline constexpr std::string_view kVerbRead = "READ";
inline constexpr std::string_view kVerbWrite = "WRITE";
inline constexpr std::string_view kVerbSearch = "SEARCH";
inline constexpr std::string_view kStatusSuccess = "SUCCESS";
inline constexpr std::string_view kHistoryFileItem = "HISTORY_FILE";
inline constexpr std::string_view kHistoryDataItem = "HISTORY_DATA";

// Field offsets and widths inside the header.
inline constexpr std::size_t kTagOffset = 0, kTagWidth = 8;
inline constexpr std::size_t kVerbOffset = 8, kVerbWidth = 8;
inline constexpr std::size_t kItemOffset = 16, kItemWidth = 16;
inline constexpr std::size_t kLengthOffset = 32;
inline constexpr std::size_t kChecksumOffset = 36;

// Every block READ request carries 440 in `length`, although the frame is 40 bytes.
inline constexpr std::uint32_t kBlockReadLength = 440;
// Room for one block reply; larger than every block reply plus its header.
inline constexpr std::size_t kBlockReplyBufferSize = 1024;
// The reply to a WRITE is read into a buffer of this size; only its header is used.
inline constexpr std::size_t kWriteReplyBufferSize = 1024;

inline constexpr std::size_t kHistoryFilePayloadSize = 48;
inline constexpr std::size_t kHistoryFileReplySize = kFrameHeaderSize + kHistoryFilePayloadSize;
inline constexpr std::size_t kHistoryDataRequestPayloadSize = 8;
inline constexpr std::size_t kHistoryDataRequestSize =
    kFrameHeaderSize + kHistoryDataRequestPayloadSize;
inline constexpr std::size_t kHistorySampleSize = 60;
inline constexpr std::size_t kHistoryPageRecords = 1000;
// One page of 1,000 samples and its header fit.
inline constexpr std::size_t kHistoryDataCapacity = 61000;

using FrameHeader = std::array<std::uint8_t, kFrameHeaderSize>;

// The sum of the bytes modulo 256; 0 for no bytes.
std::uint8_t FrameChecksum(Bytes bytes);

struct CommandFrame {
    std::string tag;
    std::string verb;
    std::string item;
    std::uint32_t length = 0;
    std::uint8_t checksum = 0;

    // Zero-filled header with each text NUL-terminated in its field. A text too long
    // for its field is cut so that the NUL still fits.
    FrameHeader Encode() const;
    // Reads the first 40 bytes; nullopt when fewer arrived. Texts end at their first
    // NUL or at the end of their field.
    static std::optional<CommandFrame> Decode(Bytes bytes);

    friend bool operator==(const CommandFrame&, const CommandFrame&) = default;
};

// True when `reply` holds a header and `payloadLength` bytes behind it whose sum equals
// the header's checksum byte.
bool PayloadChecksumMatches(Bytes reply, std::size_t payloadLength);

// READ of one data block: 40 bytes, `length` 440, checksum 0.
FrameHeader BuildReadRequest(std::string_view item);
// WRITE of one block: header and payload in one buffer, `length` 40 + payload size.
std::vector<std::uint8_t> BuildWriteRequest(std::string_view item, Bytes payload);
// The discovery request: empty item, `length` 0.
FrameHeader BuildSearchRequest();
// READ of the list of history files: `length` 40, no payload.
FrameHeader BuildHistoryFileRequest();
// READ of one page of a history file: file id, record count, index of the first record.
std::array<std::uint8_t, kHistoryDataRequestSize> BuildHistoryDataRequest(
    std::uint16_t fileId, std::uint16_t count, std::uint32_t firstRecord);

}  // namespace calvessa
