/*
 * Reads an address and a port from text, where one part that does not parse refuses the whole.
 * ParseWebEndpoint splits at the last colon and gives the left side to Ipv4Address and the right
 * to ParseWebPort; without a colon the address stays empty.
 */
#include "web/web_endpoint.h"

#include <charconv>

#include "link/local_addresses.h"

namespace calvessa::web {

std::optional<std::string> Ipv4Address(std::string_view text) {
    const auto address = ParseIpv4(text);
    if (!address) return std::nullopt;
    return Ipv4Text(*address);
}

std::optional<std::uint16_t> ParseWebPort(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    unsigned port = 0;
    // At most five digits are left, so the value cannot pass 99999 and the conversion cannot
    // overflow; "00080" gives 80.
    std::from_chars(text.data(), text.data() + text.size(), port);
    if (port < 1 || port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

std::optional<WebEndpoint> ParseWebEndpoint(std::string_view text) {
    WebEndpoint endpoint;
    const std::size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        const auto address = Ipv4Address(text.substr(0, colon));
        if (!address) return std::nullopt;
        endpoint.address = *address;
        text.remove_prefix(colon + 1);
    }
    const auto port = ParseWebPort(text);
    if (!port) return std::nullopt;
    endpoint.port = *port;
    return endpoint;
}

}  // namespace calvessa::web
