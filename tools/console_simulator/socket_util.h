// Small POSIX socket helpers of the simulator: an owning descriptor, loopback-only
// addresses, and sends and receives that wait with poll() so that a stop request is
// seen within a tenth of a second.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

#include "link/unique_fd.h"

namespace calvessa::sim {

using calvessa::UniqueFd;

// Parses a dotted IPv4 text inside 127.0.0.0/8; anything else is refused, so the
// simulator can never bind or send beyond this machine's loopback.
std::optional<in_addr> ParseLoopback(std::string_view text);
bool IsLoopback(const in_addr& a);
std::string AddressText(const in_addr& a);
sockaddr_in MakeSocketAddress(const in_addr& a, std::uint16_t port);

enum class IoResult { kDone, kClosed, kTimeout, kStopped, kError };

// Sends every byte, waiting for room with poll(). MSG_NOSIGNAL: a peer that went away
// gives an error instead of a signal.
IoResult SendAll(int fd, std::span<const std::uint8_t> bytes, std::stop_token stop);

// Receives exactly out.size() bytes. `firstByteWait` bounds the wait for the first byte
// (nullopt: wait until stopped); once something arrived, the rest must follow within
// `restWait`.
IoResult ReceiveExact(int fd, std::span<std::uint8_t> out, std::stop_token stop,
                      std::optional<std::chrono::milliseconds> firstByteWait,
                      std::chrono::milliseconds restWait);

// Throws away whatever is waiting on the socket without blocking.
void DiscardPending(int fd);

// Sleeps for `d` unless a stop is requested first; true when the full time passed.
bool SleepFor(std::chrono::milliseconds d, std::stop_token stop);

}  // namespace calvessa::sim
