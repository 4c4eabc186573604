// The PC's IPv4 addresses, in the order the system lists its interfaces, each with the
// broadcast address of its network. Discovery sends to the broadcast address of the
// address the user chose; the search cycle checks that the address is still there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calvessa {

inline constexpr std::size_t kMaxLocalAddresses = 20;

struct LocalAddress {
    std::string text;             // dotted, at most 15 characters
    std::uint32_t broadcast = 0;  // network byte order

    friend bool operator==(const LocalAddress&, const LocalAddress&) = default;
};

// One address/mask pair as the system reports it, both in network byte order.
struct InterfaceAddress {
    std::uint32_t address = 0;
    std::uint32_t mask = 0;
};

// The list from raw pairs: "0.0.0.0" left out, at most 20 entries, broadcast =
// (address AND mask) OR NOT mask.
std::vector<LocalAddress> BuildLocalAddressList(std::span<const InterfaceAddress> pairs);

// The machine's list now, from getifaddrs(). nullopt when the system cannot say (out of
// descriptors or memory, errno tells), which is not the same as an address gone.
std::optional<std::vector<LocalAddress>> ListLocalAddresses();

// The same, empty when the system cannot say.
std::vector<LocalAddress> RefreshLocalAddresses();

// Dotted text of a network-order address, and back; nullopt for anything that is not
// four decimal numbers of 0 to 255.
std::string Ipv4Text(std::uint32_t networkOrder);
std::optional<std::uint32_t> ParseIpv4(std::string_view text);

// The index of `text` in `list`, or -1.
int IndexOfAddress(std::span<const LocalAddress> list, std::string_view text);

}  // namespace calvessa
