#include "web/web_endpoint.h"

#include <arpa/inet.h>

#include <charconv>

namespace calvessa::web {

bool IsIpv4Text(const std::string& text) {
    in_addr address{};
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

std::optional<std::uint16_t> ParseWebPort(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    unsigned port = 0;
    std::from_chars(text.data(), text.data() + text.size(), port);
    if (port < 1 || port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

std::optional<WebEndpoint> ParseWebEndpoint(std::string_view text) {
    WebEndpoint endpoint;
    const std::size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        endpoint.address = std::string(text.substr(0, colon));
        if (!IsIpv4Text(endpoint.address)) return std::nullopt;
        text.remove_prefix(colon + 1);
    }
    const auto port = ParseWebPort(text);
    if (!port) return std::nullopt;
    endpoint.port = *port;
    return endpoint;
}

}  // namespace calvessa::web
