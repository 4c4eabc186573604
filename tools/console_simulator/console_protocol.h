// The console's side of the frame protocol: how many payload bytes follow a request
// header, and the reply to each request. No sockets here, so every rule is testable
// with plain bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "console_simulator/console_state.h"
#include "link/frame.h"

namespace calvessa::sim {

// Writes and history requests carry payloads; nothing bigger than this is taken.
inline constexpr std::size_t kMaxRequestPayload = 1024;
inline constexpr std::string_view kStatusFailed = "FAIL";

// Payload bytes that follow `header` on the connection: `length` - 40 for a WRITE and a
// HISTORY_DATA request, 0 for everything else. nullopt when the length is impossible,
// which means the stream cannot be trusted any more.
std::optional<std::size_t> RequestPayloadSize(const CommandFrame& header);

struct Reply {
    std::vector<std::uint8_t> bytes;
    bool historyPage = false;  // a HISTORY_DATA reply, which the page faults count
};

// The answer to one request; nullopt when the console stays quiet (not a request from a
// PC, or a discovery frame on the TCP connection).
std::optional<Reply> Answer(ConsoleState& state, const CommandFrame& header, Bytes payload);

// A reply header with `payload` behind it: tag "QW8100", `length` = 40 + payload size,
// checksum of the payload.
std::vector<std::uint8_t> BuildReply(std::string_view status, std::string_view item, Bytes payload);

}  // namespace calvessa::sim
