#include "link/link_state.h"

#include <utility>

namespace calvessa {

bool LinkState::Connected() const {
    std::lock_guard lock(mutex_);
    return ConnectedLocked();
}

std::string LinkState::LinkedMac() const {
    std::lock_guard lock(mutex_);
    return linkedMac_;
}

std::string LinkState::CurrentDeviceId() const {
    std::lock_guard lock(mutex_);
    return currentDeviceId_;
}

TextMap LinkState::MacToIp() const {
    std::lock_guard lock(mutex_);
    return macToIp_;
}

TextMap LinkState::IpToMac() const {
    std::lock_guard lock(mutex_);
    return ipToMac_;
}

TextMap LinkState::DeviceNames() const {
    std::lock_guard lock(mutex_);
    return deviceNames_;
}

bool LinkState::AdoptNextResponder() const {
    std::lock_guard lock(mutex_);
    return adoptNextResponder_;
}

std::vector<DeviceEntry> LinkState::Devices() const {
    std::lock_guard lock(mutex_);
    std::vector<DeviceEntry> out;
    for (const auto& [deviceId, ip] : macToIp_) {
        const auto named = deviceNames_.find(deviceId);
        // A console without a known name is listed under its id.
        out.push_back({deviceId, ip, named != deviceNames_.end() ? named->second : deviceId,
                       deviceId == linkedMac_});
    }
    return out;
}

void LinkState::HeardOrder::Heard(const std::string& key) {
    Forget(key);
    byKey_.emplace(key, ++answers_);
    byTime_.emplace(answers_, key);
}

void LinkState::HeardOrder::Forget(const std::string& key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return;
    byTime_.erase(found->second);
    byKey_.erase(found);
}

void LinkState::HeardOrder::Clear() {
    byKey_.clear();
    byTime_.clear();
}

LinkState::Answer LinkState::TakeAnswer(const std::string& deviceId, const std::string& ip) {
    Answer answer;
    std::lock_guard lock(mutex_);
    if (deviceId == linkedMac_) currentDeviceId_ = deviceId;
    if (adoptNextResponder_) {
        adoptNextResponder_ = false;
        currentDeviceId_ = deviceId;
        linkedMac_ = deviceId;
        answer.adopted = true;
    }
    if (!macToIp_.contains(deviceId)) {
        if (macToIp_.size() >= kMaxDiscoveredConsoles) {
            const auto linked = [this](const std::string& id) { return id == linkedMac_; };
            if (const auto gone = macHeard_.Oldest(linked)) {
                macToIp_.erase(*gone);
                macHeard_.Forget(*gone);
                answer.evicted = true;
            }
        }
        macToIp_.emplace(deviceId, ip);
        answer.added = true;
        // One datagram from the linked console's address naming another id would
        // otherwise make the accept thread refuse the linked console.
        const auto owner = ipToMac_.find(ip);
        const bool linkedOwnsIt =
            owner != ipToMac_.end() && !linkedMac_.empty() && owner->second == linkedMac_;
        if (!linkedOwnsIt || deviceId == linkedMac_) {
            if (owner == ipToMac_.end() && ipToMac_.size() >= kMaxDiscoveredConsoles) {
                const auto linkedIp = [this](const std::string& address) {
                    const auto of = ipToMac_.find(address);
                    return !linkedMac_.empty() && of != ipToMac_.end() && of->second == linkedMac_;
                };
                if (const auto gone = ipHeard_.Oldest(linkedIp)) {
                    ipToMac_.erase(*gone);
                    ipHeard_.Forget(*gone);
                }
            }
            ipToMac_.insert_or_assign(ip, deviceId);
        }
    }
    macHeard_.Heard(deviceId);
    const auto owner = ipToMac_.find(ip);
    if (owner != ipToMac_.end() && owner->second == deviceId) ipHeard_.Heard(ip);
    return answer;
}

std::optional<std::string> LinkState::Accept(UniqueFd& connection, const std::string& peer) {
    std::lock_guard lock(mutex_);
    const auto known = ipToMac_.find(peer);
    if (known == ipToMac_.end() || known->second != linkedMac_) return std::nullopt;
    // The same console connecting again: its old connection goes first.
    RetireLocked();
    console_ = std::move(connection);
    return known->second;
}

void LinkState::Drop(bool adoptNextResponder) {
    std::lock_guard lock(mutex_);
    macToIp_.clear();
    macHeard_.Clear();
    RetireLocked();
    currentDeviceId_.clear();
    linkedMac_.clear();
    if (adoptNextResponder) adoptNextResponder_ = true;
}

void LinkState::Link(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    currentDeviceId_ = deviceId;
    linkedMac_ = deviceId;
}

void LinkState::SetDeviceNames(TextMap names, TextMap ids) {
    std::lock_guard lock(mutex_);
    // The old maps leave in the parameters, which outlive the lock, so they are freed outside it.
    deviceNames_.swap(names);
    deviceIds_.swap(ids);
}

int LinkState::HandOutConnection() {
    std::vector<UniqueFd> closing;  // closed after the lock is let go
    std::lock_guard lock(mutex_);
    closing.swap(retired_);
    handedOut_ = console_.Get();
    return handedOut_;
}

void LinkState::CloseRetired() {
    std::vector<UniqueFd> closing;
    std::lock_guard lock(mutex_);
    closing.swap(retired_);
    // With no exchange running, a connection retired from now on can be closed at once.
    handedOut_ = -1;
}

// Leaves the connection in console_, so its descriptor number stays taken while the exchange
// fails.
void LinkState::ShutDownConnection() {
    std::lock_guard lock(mutex_);
    console_.Shutdown();
}

void LinkState::RetireLocked() {
    if (!console_.Valid()) return;
    console_.Shutdown();
    // If descriptor 7 was handed out and the console reconnects twice, 7 is parked, while the one
    // that replaced it, never handed out, is closed directly.
    if (console_.Get() == handedOut_)
        retired_.push_back(std::move(console_));
    else
        console_.Reset();
}

}  // namespace calvessa
