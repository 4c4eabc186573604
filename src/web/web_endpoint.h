// The address and port the page is served on, as "--web [ADDR:]PORT" gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calvessa::web {

struct WebEndpoint {
    std::string address;  // IPv4; empty: the local address the link uses
    std::uint16_t port = 0;
    friend bool operator==(const WebEndpoint&, const WebEndpoint&) = default;
};

// "PORT" or "ADDR:PORT" with a port of 1 to 65535 and an IPv4 address; nothing else.
[[nodiscard]] std::optional<WebEndpoint> ParseWebEndpoint(std::string_view text);
// A port of 1 to 65535 in decimal digits.
[[nodiscard]] std::optional<std::uint16_t> ParseWebPort(std::string_view text);
// An IPv4 address as the link reads one (--local-ip), in its plain dotted form, which is
// the form the server binds: "010.0.0.1" is 10.0.0.1. Nothing for anything else.
[[nodiscard]] std::optional<std::string> Ipv4Address(std::string_view text);

}  // namespace calvessa::web
