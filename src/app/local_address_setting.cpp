/*
 * Sorts a local-address text into IPv4 address or interface name, and looks up an interface's
 * present state. Parsing judges the text alone and never asks the system whether the interface
 * exists. LookUpInterface answers that, taking a fresh snapshot on each call.
 */
#include "app/local_address_setting.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <memory>

#include "link/local_addresses.h"

namespace calvessa {

std::optional<LocalAddressSetting> ParseLocalAddressSetting(std::string_view text) {
    if (ParseIpv4(text))
        return LocalAddressSetting{LocalAddressSetting::Kind::Address, std::string(text)};
    // IFNAMSIZ counts the terminating null, hence the strict comparison.
    const bool fits = !text.empty() && text.size() < IFNAMSIZ && text != "." && text != "..";
    const bool clean = std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7F || c == '/' || c == ':';
    });
    // All digits and dots is a mistyped address, not an interface.
    const bool addressLike = std::all_of(text.begin(), text.end(),
                                         [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    // "192.168.1" fails as an address and is refused here as address-like, while "eth0" passes all
    // three tests.
    if (!fits || !clean || addressLike) return std::nullopt;
    return LocalAddressSetting{LocalAddressSetting::Kind::Interface, std::string(text)};
}

InterfaceState LookUpInterface(const std::string& name) {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(list, ::freeifaddrs);
    InterfaceState state;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name || name != a->ifa_name) continue;
        state.exists = true;
        // An interface can appear in several entries, one per address; the first IPv4 one is kept.
        if (state.ipv4.empty() && a->ifa_addr && a->ifa_addr->sa_family == AF_INET) {
            sockaddr_in address{};
            // Copied bytewise into a real sockaddr_in rather than read through a cast pointer,
            // which avoids alignment and aliasing trouble.
            std::copy_n(reinterpret_cast<const unsigned char*>(a->ifa_addr), sizeof address,
                        reinterpret_cast<unsigned char*>(&address));
            state.ipv4 = Ipv4Text(address.sin_addr.s_addr);
        }
    }
    // The list may leave out an interface that has no address of any family; the
    // system's index of interfaces still knows it.
    if (!state.exists && ::if_nametoindex(name.c_str()) != 0) state.exists = true;
    return state;
}

}  // namespace calvessa
