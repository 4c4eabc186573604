/*
 * Wraps socket calls in loops that finish partial transfers and can be interrupted. Sending and
 * receiving leave their waiting to one poll routine and pass its timeout, stop or error on
 * unchanged. The address helpers turn text into a checked loopback address and that into a socket
 * address. No state is kept between calls, and descriptors are only borrowed, never closed.
 */
#include "console_simulator/socket_util.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <mutex>

namespace calvessa::sim {
namespace {

constexpr int kPollSliceMs = 100;

// Waits until fd is ready for `events`, in slices so that a stop is seen quickly.
// `limit` nullopt waits until stopped.
IoResult WaitReady(int fd, short events, std::stop_token stop,
                   std::optional<std::chrono::milliseconds> limit) {
    // Fixed once on the steady clock, so neither slices, interrupted polls nor a changed wall
    // clock stretch the wait.
    const auto deadline = limit ? std::chrono::steady_clock::now() + *limit
                                : std::chrono::steady_clock::time_point::max();
    while (!stop.stop_requested()) {
        int slice = kPollSliceMs;
        if (limit) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return IoResult::kTimeout;
            // The last slice shrinks to fit: a limit of 250 ms polls for about 100, 100 and 50 ms.
            slice = static_cast<int>(std::min<long long>(slice, left.count()));
        }
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, slice);
        if (r < 0 && errno != EINTR) return IoResult::kError;
        // poll also reports hang-ups and errors here; the caller's next send or recv finds out
        // which.
        if (r > 0) return IoResult::kDone;
    }
    return IoResult::kStopped;
}

}  // namespace

// s_addr is in network order; after ntohl the first octet is the top byte, 127 for 127.0.0.2.
bool IsLoopback(const in_addr& a) { return (ntohl(a.s_addr) >> 24) == 127; }

std::optional<in_addr> ParseLoopback(std::string_view text) {
    if (text.size() > 15) return std::nullopt;
    // inet_pton needs a terminating NUL, which a string_view does not promise.
    const std::string s(text);
    in_addr a{};
    if (::inet_pton(AF_INET, s.c_str(), &a) != 1 || !IsLoopback(a)) return std::nullopt;
    return a;
}

std::string AddressText(const in_addr& a) {
    std::array<char, INET_ADDRSTRLEN> buf{};
    ::inet_ntop(AF_INET, &a, buf.data(), buf.size());
    return buf.data();
}

sockaddr_in MakeSocketAddress(const in_addr& a, std::uint16_t port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr = a;
    sa.sin_port = htons(port);
    return sa;
}

// send runs without MSG_DONTWAIT, so the waits below need a non-blocking descriptor. The five
// seconds limit each stall, not the whole transfer.
IoResult SendAll(int fd, std::span<const std::uint8_t> bytes, std::stop_token stop) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            const IoResult w = WaitReady(fd, POLLOUT, stop, std::chrono::seconds(5));
            if (w != IoResult::kDone) return w;
            continue;
        }
        return IoResult::kError;
    }
    return IoResult::kDone;
}

// restWait starts afresh after each piece that arrives. On any result but kDone, out may be partly
// filled and those bytes are gone from the stream.
IoResult ReceiveExact(int fd, std::span<std::uint8_t> out, std::stop_token stop,
                      std::optional<std::chrono::milliseconds> firstByteWait,
                      std::chrono::milliseconds restWait) {
    std::size_t got = 0;
    while (got < out.size()) {
        const IoResult w =
            WaitReady(fd, POLLIN, stop, got == 0 ? firstByteWait : std::optional(restWait));
        if (w != IoResult::kDone) return w;
        // MSG_DONTWAIT keeps a false readiness report from blocking; the loop then simply waits
        // again.
        const ssize_t n = ::recv(fd, out.data() + got, out.size() - got, MSG_DONTWAIT);
        if (n == 0) return IoResult::kClosed;
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            return IoResult::kError;
        }
        got += static_cast<std::size_t>(n);
    }
    return IoResult::kDone;
}

void DiscardPending(int fd) {
    std::array<std::uint8_t, 4096> sink{};
    while (::recv(fd, sink.data(), sink.size(), MSG_DONTWAIT) > 0) {
    }
}

bool SleepFor(std::chrono::milliseconds d, std::stop_token stop) {
    std::mutex m;
    std::condition_variable_any cv;
    std::unique_lock lock(m);
    // Nothing notifies cv, and the false predicate ignores spurious wake-ups, so only the time or
    // a stop ends the wait.
    cv.wait_for(lock, stop, d, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace calvessa::sim
