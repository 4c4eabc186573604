// Where the program takes its local address from: a dotted IPv4 address, used as it
// is, or the name of a network interface, whose IPv4 address is looked up and followed
// when DHCP gives it a new one. Both come from --local-ip or the configuration file's
// "Headless"/"LocalIp" key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calvessa {

struct LocalAddressSetting {
    enum class Kind { Address, Interface };
    Kind kind = Kind::Address;
    std::string text;  // the address, or the interface's name
};

// nullopt for a text that is neither an IPv4 address nor an interface's name (1 to 15
// characters, none of them a blank, "/", ":" or a control character, and not "." or
// "..").
[[nodiscard]] std::optional<LocalAddressSetting> ParseLocalAddressSetting(std::string_view text);

// What the system says of an interface now.
struct InterfaceState {
    bool exists = false;
    std::string ipv4;  // its first IPv4 address, empty when it has none
};

// From getifaddrs(); an interface the system cannot list counts as missing.
[[nodiscard]] InterfaceState LookUpInterface(const std::string& name);

}  // namespace calvessa
