// IPv4 socket helpers of the link: socket addresses from texts, bound sockets, the port
// a socket is bound to, address texts, and a plain wait for readability.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "link/unique_fd.h"

namespace calvessa {

std::optional<sockaddr_in> MakeSocketAddress(const std::string& ip, std::uint16_t port);

struct BoundSocket {
    UniqueFd fd;    // invalid when the socket could not be made or bound
    int error = 0;  // the errno of what failed, 0 on success
};

// A socket of `type` (SOCK_STREAM or SOCK_DGRAM), close-on-exec, bound to ip:port. A TCP
// socket takes SO_REUSEADDR, which on Linux only lets it bind past connections still
// closing; a UDP socket does not, so that a second copy of the program cannot share
// its port. A text that is no address fails with EINVAL.
BoundSocket BindSocket(int type, const std::string& ip, std::uint16_t port);

// The same without the reason; `created` tells whether a bound socket came out.
UniqueFd MakeBoundSocket(int type, const std::string& ip, std::uint16_t port, bool& created);

// The port a socket is bound to, or 0.
std::uint16_t BoundPort(int fd);

// "%d.%d.%d.%d" of an address.
std::string AddressText(const sockaddr_in& address);

// Waits up to `wait` for `fd` to become readable; true when it is.
bool WaitReadable(int fd, std::chrono::milliseconds wait);

}  // namespace calvessa
