// Small IPv4 socket helpers of the session: bound sockets and address texts.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "link/unique_fd.h"

namespace calvessa {

std::optional<sockaddr_in> MakeSocketAddress(const std::string& ip, std::uint16_t port);

// A socket of `type` (SOCK_STREAM or SOCK_DGRAM), close-on-exec, bound to ip:port with
// SO_REUSEADDR. An invalid descriptor when the address is no address or the bind fails;
// `created` tells whether the socket itself could be made.
UniqueFd MakeBoundSocket(int type, const std::string& ip, std::uint16_t port, bool& created);

// The port a socket is bound to, or 0.
std::uint16_t BoundPort(int fd);

// "%d.%d.%d.%d" of an address.
std::string AddressText(const sockaddr_in& address);

// Waits up to `wait` for `fd` to become readable; true when it is.
bool WaitReadable(int fd, std::chrono::milliseconds wait);

}  // namespace calvessa
