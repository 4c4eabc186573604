// What the web page's server accepts: the limits that keep a client on the home network
// from holding the program's resources, and the checks of a request's parameters.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/records_query.h"

namespace calvessa::web {

// The request line and the headers together; a request never has a body.
inline constexpr std::size_t kMaxRequestHead = 8 * 1024;
// Open connections, each served by its own worker of the fixed pool; one more is
// answered 503 and closed at once.
inline constexpr std::size_t kMaxConnections = 64;
// Live streams among them, so that the page and the API stay reachable.
inline constexpr std::size_t kMaxEventStreams = 56;
// The whole request head must arrive within this time of its first byte.
inline constexpr std::chrono::milliseconds kHeadTimeout{5000};
// A kept-alive connection waits this long for its next request.
inline constexpr std::chrono::milliseconds kIdleTimeout{5000};
// A response that cannot be written on for this long ends the connection.
inline constexpr std::chrono::milliseconds kWriteTimeout{10000};
inline constexpr int kMaxRequestsPerConnection = 100;
// History requests reading the database at the same time.
inline constexpr std::size_t kMaxHistoryReaders = 4;
inline constexpr int kMaxGraphWidth = 8000;
inline constexpr std::int64_t kMaxRangeSeconds = 20LL * 36525 * 864;  // 20 years of 365.25 days
// Between two comments on an idle live stream, so that proxies and the browser keep it.
inline constexpr std::chrono::seconds kEventHeartbeat{15};

// A range of the query string: "YYYY-MM-DDThh:mm" (or with a blank for the T), both
// ends included, the start not after the end, at most 20 years long. Nothing, with
// `error` set, for anything else.
[[nodiscard]] std::optional<TimeRange> ParseRange(std::string_view from, std::string_view to,
                                                  std::string& error);

// A chart width in pixels, 1 to kMaxGraphWidth, decimal digits only.
[[nodiscard]] std::optional<int> ParseWidth(std::string_view text);

// Whether `given` equals `expected`, in a time that depends on the length of `given`
// alone, never on how much of it was right.
[[nodiscard]] bool TokenMatches(std::string_view given, std::string_view expected);

// The token a request carries: "Authorization: Bearer TOKEN", else the page's cookie
// "calvessa_token" (percent-encoded by the page). Empty when it carries none.
std::string RequestToken(std::string_view authorization, std::string_view cookies);

// "%XX" sequences decoded; a malformed one is kept as it stands.
std::string PercentDecoded(std::string_view text);

}  // namespace calvessa::web
