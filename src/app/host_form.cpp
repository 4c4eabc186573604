/*
 * Reorders the machine's addresses for display and maps a chosen row back to its adapter.
 * addresses_ and adapterIndices_ run in parallel, so one row number reads both.
 */
#include "app/host_form.h"

#include <arpa/inet.h>

#include <cstdint>

namespace calvessa {

namespace {
// The link keeps the address in a 16-byte text field.
constexpr std::size_t kMaxAddressLength = 15;

bool IsLoopback(const std::string& address) {
    in_addr parsed{};
    // Text that does not parse as IPv4 counts as not loopback and is listed in the first pass.
    if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) return false;
    return (ntohl(parsed.s_addr) >> 24) == 127;
}
}  // namespace

HostForm::HostForm(std::vector<std::string> addresses) {
    // Two passes keep adapter order within each group. With loopback at position 0 and a network
    // address at 1, adapterIndices_ becomes {1, 0}.
    for (bool loopback : {false, true}) {
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            if (IsLoopback(addresses[i]) != loopback) continue;
            addresses_.push_back(addresses[i]);
            adapterIndices_.push_back(static_cast<int>(i));
        }
    }
}

HostChoice HostForm::Confirm(int selected) const {
    HostChoice choice;
    if (selected < 0 || static_cast<std::size_t>(selected) >= addresses_.size()) return choice;
    choice.localIp = addresses_[static_cast<std::size_t>(selected)].substr(0, kMaxAddressLength);
    choice.adapterIndex = adapterIndices_[static_cast<std::size_t>(selected)];
    return choice;
}

std::optional<HostChoice> HostForm::ChoiceFor(std::string_view address) const {
    for (std::size_t i = 0; i < addresses_.size(); ++i) {
        if (addresses_[i] == address) return Confirm(static_cast<int>(i));
    }
    return std::nullopt;
}

}  // namespace calvessa
