// What the local-address dialog does, without widgets. The list shows the machine's
// IPv4 addresses in adapter order, loopback addresses last: the first entry is
// preselected, and a user who just presses OK must listen on the network, where the
// console is, not on 127.0.0.1. The choice fixes the address the program listens on
// and the network it searches.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvessa {

struct HostChoice {
    std::string localIp;    // dotted address, at most 15 characters; empty for none
    int adapterIndex = -1;  // position in the address list; -1 for none
};

class HostForm {
  public:
    // `addresses` in adapter order.
    explicit HostForm(std::vector<std::string> addresses);

    // In the order the list shows them.
    const std::vector<std::string>& addresses() const { return addresses_; }
    // The first address is preselected; with none there is nothing to select.
    int initialSelection() const { return addresses_.empty() ? -1 : 0; }
    // With no address at all the dialog confirms by itself.
    bool confirmsAtOnce() const { return addresses_.empty(); }

    // OK with list entry `selected` chosen (-1: none). The adapter index is the
    // address's position in adapter order, whatever its place in the list.
    HostChoice Confirm(int selected) const;

    // The choice that `--local-ip ADDR` stands for; nothing when the machine has no
    // such address.
    [[nodiscard]] std::optional<HostChoice> ChoiceFor(std::string_view address) const;

  private:
    std::vector<std::string> addresses_;
    std::vector<int> adapterIndices_;  // of each list entry
};

}  // namespace calvessa
