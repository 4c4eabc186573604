/*
 * Lists the machine's IPv4 addresses with their broadcast addresses and converts between dotted
 * text and network-order numbers. ListLocalAddresses gathers raw pairs from the system and passes
 * them to BuildLocalAddressList, which needs no system call and so can be run on made-up pairs.
 * Numbers stay in network byte order between functions; only Ipv4Text and ParseIpv4 swap to host
 * order, to work from the leftmost part on.
 */
#include "link/local_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <charconv>

namespace calvessa {

std::vector<LocalAddress> BuildLocalAddressList(std::span<const InterfaceAddress> pairs) {
    std::vector<LocalAddress> list;
    for (const InterfaceAddress& pair : pairs) {
        // Counts the entries kept, so skipped zero addresses use up no place.
        if (list.size() == kMaxLocalAddresses) break;
        if (pair.address == 0) continue;
        list.push_back({Ipv4Text(pair.address), (pair.address & pair.mask) | ~pair.mask});
    }
    return list;
}

std::vector<LocalAddress> RefreshLocalAddresses() {
    return ListLocalAddresses().value_or(std::vector<LocalAddress>{});
}

std::optional<std::vector<LocalAddress>> ListLocalAddresses() {
    ifaddrs* head = nullptr;
    if (::getifaddrs(&head) != 0) return std::nullopt;
    std::vector<InterfaceAddress> pairs;
    for (const ifaddrs* it = head; it; it = it->ifa_next) {
        // The system gives one entry per address, of other families too, and ifa_addr may be null.
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET) continue;
        InterfaceAddress pair;
        pair.address = reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr.s_addr;
        // An interface without a mask is taken as a host of its own.
        pair.mask = it->ifa_netmask
                        ? reinterpret_cast<const sockaddr_in*>(it->ifa_netmask)->sin_addr.s_addr
                        : 0xFFFFFFFFu;
        // Copied by value, because freeifaddrs() releases all that the entries point to.
        pairs.push_back(pair);
    }
    ::freeifaddrs(head);
    return BuildLocalAddressList(pairs);
}

std::string Ipv4Text(std::uint32_t networkOrder) {
    const std::uint32_t host = ntohl(networkOrder);
    std::string text;
    // Three digits are the most a part can need, and to_chars() writes no terminator.
    char digits[4];
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto [end, ec] =
            std::to_chars(digits, digits + sizeof digits, (host >> shift) & 0xFF);
        text.append(digits, end);
        if (shift) text.push_back('.');
    }
    return text;
}

std::optional<std::uint32_t> ParseIpv4(std::string_view text) {
    std::uint32_t host = 0;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (at == end || *at != '.') return std::nullopt;
            ++at;
        }
        if (at == end || *at < '0' || *at > '9') return std::nullopt;
        unsigned value = 0;
        const auto [next, ec] = std::from_chars(at, end, value);
        // The length limit refuses "0001", though its value would fit. "010" passes and means ten,
        // not octal eight.
        if (ec != std::errc() || value > 255 || next - at > 3) return std::nullopt;
        host = (host << 8) | value;
        at = next;
    }
    // Refuses text left after the fourth part, such as a fifth part or a space.
    if (at != end) return std::nullopt;
    return htonl(host);
}

int IndexOfAddress(std::span<const LocalAddress> list, std::string_view text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].text == text) return static_cast<int>(i);
    return -1;
}

}  // namespace calvessa
