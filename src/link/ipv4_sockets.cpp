/*
 * Turns IPv4 texts and ports into bound sockets, and sockets back into ports and texts. BindSocket
 * does the main work: it has MakeSocketAddress parse the text, then creates, sets up and binds the
 * descriptor, stopping at the first failure with its errno. MakeBoundSocket reduces that result to
 * a flag. The descriptor reaches the result only after bind() has succeeded, so a valid one is a
 * bound one.
 */
#include "link/ipv4_sockets.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "link/local_addresses.h"

namespace calvessa {

std::optional<sockaddr_in> MakeSocketAddress(const std::string& ip, std::uint16_t port) {
    const auto parsed = ParseIpv4(ip);
    if (!parsed) return std::nullopt;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // ParseIpv4 already returns network byte order, so only the port goes through htons().
    address.sin_addr.s_addr = *parsed;
    return address;
}

BoundSocket BindSocket(int type, const std::string& ip, std::uint16_t port) {
    BoundSocket out;
    const auto address = MakeSocketAddress(ip, port);
    if (!address) {
        out.error = EINVAL;
        return out;
    }
    UniqueFd fd(::socket(AF_INET, type | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) {
        out.error = errno;
        return out;
    }
    const int on = 1;
    if (type == SOCK_STREAM &&
        ::setsockopt(fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        out.error = errno;
        return out;
    }
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        // Read before the return, as destructors that run there may change errno.
        out.error = errno;
        return out;
    }
    out.fd = std::move(fd);
    return out;
}

UniqueFd MakeBoundSocket(int type, const std::string& ip, std::uint16_t port, bool& created) {
    BoundSocket bound = BindSocket(type, ip, port);
    created = bound.fd.Valid();
    return std::move(bound.fd);
}

// After a bind to port 0 the system has picked a free port, and this tells which.
std::uint16_t BoundPort(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return ntohs(address.sin_port);
}

std::string AddressText(const sockaddr_in& address) { return Ipv4Text(address.sin_addr.s_addr); }

bool WaitReadable(int fd, std::chrono::milliseconds wait) {
    pollfd p{fd, POLLIN, 0};
    // A timeout, a failed poll and an error event without POLLIN all give false.
    return ::poll(&p, 1, static_cast<int>(wait.count())) > 0 && (p.revents & POLLIN);
}

}  // namespace calvessa
