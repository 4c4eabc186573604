#include "link/transport.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "link/frame.h"
#include "link/stop_event.h"

namespace calvessa {
namespace {

// One wait for readability, resumed after a signal with the time that is left; a
// stop of the link ends it.
bool WaitForReply(const ConsoleChannel& channel) {
    if (channel.fd < 0) return false;
    return WaitReadable(channel.fd, channel.stopFd, channel.receiveWait) == Readiness::Ready;
}

// One receive after the wait; -1 on an error, else the count (0: the peer closed).
long ReceiveSome(const ConsoleChannel& channel, MutableBytes buffer) {
    for (;;) {
        const ssize_t n = ::recv(channel.fd, buffer.data(), buffer.size(), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n > 0 && channel.idleTicks != nullptr) channel.idleTicks->store(0);
        return static_cast<long>(n);
    }
}

// Receives until `got` reaches `until` (or the buffer is full); false on a timeout, an
// error or a closed connection.
bool ReceiveUntil(const ConsoleChannel& channel, MutableBytes buffer, std::size_t& got,
                  std::size_t until) {
    while (got < until) {
        if (got >= buffer.size()) return false;
        if (!WaitForReply(channel)) return false;
        const long n = ReceiveSome(channel, buffer.subspan(got));
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

long ReceiveOnce(const ConsoleChannel& channel, MutableBytes buffer) {
    if (!WaitForReply(channel)) return -1;
    const long n = ReceiveSome(channel, buffer);
    return n < 0 ? -1 : n;
}

void DiscardPending(const ConsoleChannel& channel) {
    if (channel.fd < 0) return;
    std::array<std::uint8_t, 4096> sink;
    // Bounded, so that a console that never stops sending cannot hold the exchange here.
    for (int round = 0; round < 64; ++round) {
        const ssize_t n = ::recv(channel.fd, sink.data(), sink.size(), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
    }
}

bool SendAll(const ConsoleChannel& channel, Bytes bytes) {
    if (channel.fd < 0) return false;
    DiscardPending(channel);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(channel.fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReceiveExact(const ConsoleChannel& channel, MutableBytes buffer) {
    std::size_t got = 0;
    return ReceiveUntil(channel, buffer, got, buffer.size());
}

bool ReceiveFramed(const ConsoleChannel& channel, MutableBytes buffer) {
    if (buffer.size() < kFrameHeaderSize) return false;
    std::size_t got = 0;
    if (!ReceiveUntil(channel, buffer, got, kFrameHeaderSize)) return false;
    const std::uint32_t length = LoadU32(buffer, kLengthOffset);
    if (length < kFrameHeaderSize || length > buffer.size()) return false;
    return ReceiveUntil(channel, buffer, got, length);
}

bool ReadBlock(const ConsoleChannel& channel, std::string_view item, std::size_t payloadLength,
               MutableBytes buffer) {
    const std::size_t capacity = kFrameHeaderSize + payloadLength;
    if (buffer.size() < capacity) return false;
    if (!SendAll(channel, BuildReadRequest(item))) return false;
    const long n = ReceiveOnce(channel, buffer.first(capacity));
    // Without its header a fragment has no checksum byte to test against: the zeros the
    // caller put there would pass for an all-zero payload.
    if (n < static_cast<long>(kFrameHeaderSize)) return false;
    return PayloadChecksumMatches(buffer.first(capacity), payloadLength);
}

bool WriteBlock(const ConsoleChannel& channel, std::string_view item, Bytes payload) {
    if (channel.fd < 0) return false;
    const std::vector<std::uint8_t> frame = BuildWriteRequest(item, payload);
    // A failed send still awaits the reply: the console may have taken the frame.
    (void)SendAll(channel, frame);
    std::array<std::uint8_t, kWriteReplyBufferSize> reply{};
    if (ReceiveOnce(channel, reply) < 0) return false;
    const auto header = CommandFrame::Decode(reply);
    return header && header->tag == kReplyTag && header->verb == kStatusSuccess &&
           header->item == item;
}

}  // namespace calvessa
