// Plain loopback sockets for playing a console's part by hand: a datagram sender bound
// to a console's own address, and TCP connections made from it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "link/discovery_answer.h"
#include "link/ipv4_sockets.h"
#include "link/unique_fd.h"

namespace calvessa::testing {

// A discovery answer with these texts, as a console would send it.
inline std::vector<std::uint8_t> AnswerDatagram(const std::string& mac, const std::string& ip) {
    std::vector<std::uint8_t> d(80, 0);
    EncodeText8(MutableBytes(d).subspan(kAnswerMacOffset, kAnswerMacWidth), mac);
    EncodeText8(MutableBytes(d).subspan(kAnswerIpOffset, kAnswerIpWidth), ip);
    return d;
}

inline bool SendDatagram(const std::string& from, const std::string& toIp, std::uint16_t toPort,
                         const std::vector<std::uint8_t>& bytes) {
    bool created = false;
    ::calvessa::UniqueFd fd = MakeBoundSocket(SOCK_DGRAM, from, 0, created);
    const auto to = MakeSocketAddress(toIp, toPort);
    if (!fd.Valid() || !to) return false;
    return ::sendto(fd.Get(), bytes.data(), bytes.size(), 0,
                    reinterpret_cast<const sockaddr*>(&*to),
                    sizeof *to) == static_cast<ssize_t>(bytes.size());
}

// A TCP connection from `from` to the PC; invalid when the connect failed.
inline ::calvessa::UniqueFd ConnectFrom(const std::string& from, const std::string& toIp,
                                        std::uint16_t port) {
    bool created = false;
    ::calvessa::UniqueFd fd = MakeBoundSocket(SOCK_STREAM, from, 0, created);
    const auto to = MakeSocketAddress(toIp, port);
    if (!fd.Valid() || !to ||
        ::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&*to), sizeof *to) != 0)
        return ::calvessa::UniqueFd();
    return fd;
}

// True when the PC closed the connection: a read sees the end within `wait`.
inline bool ClosedByPeer(int fd, std::chrono::milliseconds wait = std::chrono::seconds(20)) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
    char byte;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

}  // namespace calvessa::testing
