// A stand-in for the PC's end of the console link in tests: a listening socket on
// 127.0.0.1 with a free port, and one request/reply exchange.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console_simulator/socket_util.h"
#include "link/frame.h"

namespace calvessa::sim {

inline constexpr int kWaitMs = 5000;

inline in_addr Loopback(const char* text) { return *ParseLoopback(text); }

// A listening socket on 127.0.0.1 with a free port, as the PC's listen port.
struct PcListener {
    UniqueFd fd;
    std::uint16_t port = 0;

    PcListener() : fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in sa = MakeSocketAddress(Loopback("127.0.0.1"), 0);
        if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0 ||
            ::listen(fd.Get(), 5) != 0)
            fd.Reset();
        sockaddr_in bound{};
        socklen_t len = sizeof bound;
        ::getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&bound), &len);
        port = ntohs(bound.sin_port);
    }

    // The next console connection and the address it came from.
    std::pair<UniqueFd, std::string> Accept() {
        pollfd p{fd.Get(), POLLIN, 0};
        if (::poll(&p, 1, kWaitMs) <= 0) return {};
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        UniqueFd c(::accept(fd.Get(), reinterpret_cast<sockaddr*>(&peer), &len));
        return {std::move(c), AddressText(peer.sin_addr)};
    }
};

// Sends a request and reads one whole reply: the header, then `length` - 40 bytes.
inline std::optional<std::vector<std::uint8_t>> Exchange(int fd, Bytes request) {
    std::stop_source never;
    if (SendAll(fd, request, never.get_token()) != IoResult::kDone) return std::nullopt;
    std::vector<std::uint8_t> reply(kFrameHeaderSize);
    if (ReceiveExact(fd, reply, never.get_token(), std::chrono::milliseconds(kWaitMs),
                     std::chrono::milliseconds(kWaitMs)) != IoResult::kDone)
        return std::nullopt;
    const std::uint32_t length = LoadU32(reply, kLengthOffset);
    if (length < kFrameHeaderSize || length > kHistoryDataCapacity) return std::nullopt;
    reply.resize(length);
    if (length > kFrameHeaderSize &&
        ReceiveExact(fd, MutableBytes(reply).subspan(kFrameHeaderSize), never.get_token(),
                     std::chrono::milliseconds(kWaitMs),
                     std::chrono::milliseconds(kWaitMs)) != IoResult::kDone)
        return std::nullopt;
    return reply;
}

}  // namespace calvessa::sim
