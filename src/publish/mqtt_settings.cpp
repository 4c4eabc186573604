/*
 * Decides whether MQTT settings can be used and splits a broker URL into its TLS flag, host and
 * port. ParseBrokerUrl is the one test of a URL: BrokerUrlProblem runs it and only words the
 * failure, and MqttSettingsProblem adds the prefix checks to that answer. DefaultEmptyPrefixes has
 * to run before MqttSettingsProblem, since an empty topic prefix fails IsTopicPrefix.
 */
#include "publish/mqtt_settings.h"

#include <charconv>

namespace calvessa {
namespace {

constexpr std::size_t kMaxPrefix = 200;
constexpr std::size_t kMaxHost = 253;

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

// Filters characters only. The dot admits addresses with an IPv4 tail; a zone suffix is refused
// because of its '%'.
bool IsIpv6Character(char c) {
    return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9') || c == ':' ||
           c == '.';
}

}  // namespace

std::optional<BrokerAddress> ParseBrokerUrl(std::string_view url) {
    BrokerAddress address;
    constexpr std::string_view kPlain = "mqtt://", kTls = "mqtts://";
    if (url.starts_with(kPlain)) {
        url.remove_prefix(kPlain.size());
    } else if (url.starts_with(kTls)) {
        url.remove_prefix(kTls.size());
        address.tls = true;
        address.port = kMqttTlsPort;
    } else {
        return std::nullopt;
    }
    if (!url.empty() && url.back() == '/') url.remove_suffix(1);  // "mqtt://host/"
    std::string_view host = url, port;
    if (url.starts_with('[')) {
        const auto close = url.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // For "[::1]:1883" close is 4, so host becomes "::1" without its brackets and rest is
        // ":1883".
        host = url.substr(1, close - 1);
        const std::string_view rest = url.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') return std::nullopt;
            port = rest.substr(1);
            if (port.empty()) return std::nullopt;
        }
        if (host.empty()) return std::nullopt;
        for (const char c : host)
            if (!IsIpv6Character(c)) return std::nullopt;
    } else {
        // An IPv6 address without brackets ends up refused: "::1" splits at its last colon into
        // host ":" and port "1", and ':' is no host character.
        const auto colon = url.rfind(':');
        if (colon != std::string_view::npos) {
            host = url.substr(0, colon);
            port = url.substr(colon + 1);
            // A colon with nothing after it is refused, so an empty port further down means that
            // none was given and the scheme's default stays.
            if (port.empty()) return std::nullopt;
        }
        if (host.empty() || host.size() > kMaxHost) return std::nullopt;
        for (const char c : host)
            if (!IsHostCharacter(c)) return std::nullopt;  // '@', '/', '?' and the like too
    }
    if (!port.empty()) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The end test catches leftovers such as "18x". The range test must precede the cast to 16
        // bits, where 65536 would wrap to 0.
        if (ec != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535)
            return std::nullopt;
        address.port = static_cast<std::uint16_t>(value);
    }
    address.host = std::string(host);
    return address;
}

std::string BrokerUrlProblem(std::string_view url) {
    if (ParseBrokerUrl(url)) return {};
    // This message leaves the URL out: quoting it, as the general one below does, would repeat the
    // password.
    if (url.find('@') != std::string_view::npos)
        return "the broker URL holds a login; put the user name and password in the [MQTT] "
               "section of the configuration file instead";
    return "\"" + std::string(url) +
           "\" is not a broker URL (mqtt://host[:port] or mqtts://host[:port])";
}

bool IsTopicPrefix(std::string_view prefix) {
    if (prefix.empty() || prefix.size() > kMaxPrefix) return false;
    if (prefix.front() == '/' || prefix.back() == '/') return false;
    if (prefix.find("//") != std::string_view::npos) return false;
    // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed, fall below
    // 0x20 and get accented prefixes refused.
    for (const char c : prefix)
        if (c == '+' || c == '#' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

void DefaultEmptyPrefixes(MqttSettings& s) {
    if (s.topicPrefix.empty()) s.topicPrefix = kDefaultTopicPrefix;
    if (s.discoveryPrefix.empty()) s.discoveryPrefix = kDefaultDiscoveryPrefix;
}

std::string MqttSettingsProblem(const MqttSettings& s) {
    if (!s.Enabled()) return {};
    if (std::string problem = BrokerUrlProblem(s.url); !problem.empty()) return problem;
    if (!IsTopicPrefix(s.topicPrefix))
        return "the topic prefix \"" + s.topicPrefix +
               "\" is not one or more topic levels without + or #";
    // A bad discovery prefix is no problem while discovery is off.
    if (s.discovery && !IsTopicPrefix(s.discoveryPrefix))
        return "the discovery prefix \"" + s.discoveryPrefix +
               "\" is not one or more topic levels without + or #";
    return {};
}

}  // namespace calvessa
