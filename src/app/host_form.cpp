#include "app/host_form.h"

namespace calvessa {

namespace {
// The link keeps the address in a 16-byte text field.
constexpr std::size_t kMaxAddressLength = 15;
}  // namespace

HostChoice HostForm::Confirm(int selected) const {
    HostChoice choice;
    if (selected < 0 || static_cast<std::size_t>(selected) >= addresses_.size()) return choice;
    choice.localIp = addresses_[static_cast<std::size_t>(selected)].substr(0, kMaxAddressLength);
    choice.adapterIndex = selected;
    return choice;
}

std::optional<HostChoice> HostForm::ChoiceFor(std::string_view address) const {
    for (std::size_t i = 0; i < addresses_.size(); ++i) {
        if (addresses_[i] == address) return Confirm(static_cast<int>(i));
    }
    return std::nullopt;
}

}  // namespace calvessa
