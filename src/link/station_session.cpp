#include "link/station_session.h"

#include <utility>

namespace calvessa {

namespace {

SilentNotifier gSilentNotifier;
SessionObserver gNoObserver;

}  // namespace

StationSession::StationSession(StationData& data, SessionSettings settings)
    : data_(data),
      settings_(std::move(settings)),
      notifier_(settings_.notifier ? *settings_.notifier : gSilentNotifier),
      observer_(settings_.observer ? *settings_.observer : gNoObserver),
      linkedMac_(settings_.linkedMac),
      downloadDatabase_(settings_.notifier),
      historyBuffer_(settings_.historyCapacity),
      namesDatabase_(settings_.notifier) {
    if (!settings_.listAddresses) settings_.listAddresses = [] { return ListLocalAddresses(); };
}

StationSession::~StationSession() {
    // Every wait of every thread ends on the stop, a running exchange included.
    stop_.Set();
    {
        // A send blocked on a console that reads nothing ends too.
        std::lock_guard lock(fields_);
        consoleSocket_.Shutdown();
    }
    for (std::jthread* t : {&linkStartThread_, &acceptThread_, &watchdogThread_, &searchThread_,
                            &pollThread_, &discoveryThread_})
        if (t->joinable()) t->join();
}

void StationSession::LinkStartThread() {
    if (linkStartThread_.joinable()) return;
    linkStartThread_ = std::jthread([this] { RunLinkStart(); });
}

void StationSession::RunLinkStart() {
    if (!stop_.IsSet() && OpenListenSocket())
        acceptThread_ = std::jthread([this] { AcceptThread(); });
    if (stop_.IsSet()) return;
    LoadDeviceNames();
    if (stop_.IsSet()) return;
    if (OpenDiscoverySocket()) watchdogThread_ = std::jthread([this] { WatchdogThread(); });
    if (stop_.IsSet()) return;
    searchThread_ = std::jthread([this] { SearchThread(); });
    pollThread_ = std::jthread([this] { PollThread(); });
    discoveryThread_ = std::jthread([this] { DiscoveryThread(); });
}

ConsoleChannel StationSession::Channel() {
    std::vector<UniqueFd> closing;
    std::lock_guard lock(fields_);
    // The caller holds the gate: the exchange that used a retired connection is over.
    closing.swap(retiredSockets_);
    inUseFd_ = consoleSocket_.Get();
    return ConsoleChannel{inUseFd_, settings_.timing.receiveWait, &idleSeconds_, stop_.Fd()};
}

bool StationSession::ConnectedLocked() const {
    return !linkedMac_.empty() && consoleSocket_.Valid();
}

bool StationSession::Connected() const {
    std::lock_guard lock(fields_);
    return ConnectedLocked();
}

std::string StationSession::LinkedMac() const {
    std::lock_guard lock(fields_);
    return linkedMac_;
}

std::string StationSession::CurrentDeviceId() const {
    std::lock_guard lock(fields_);
    return currentDeviceId_;
}

std::map<std::string, std::string> StationSession::MacToIp() const {
    std::lock_guard lock(fields_);
    return macToIp_;
}

std::map<std::string, std::string> StationSession::IpToMac() const {
    std::lock_guard lock(fields_);
    return ipToMac_;
}

std::map<std::string, std::string> StationSession::DeviceNames() const {
    std::lock_guard lock(fields_);
    return deviceNames_;
}

std::vector<DeviceEntry> StationSession::Devices() const {
    std::lock_guard lock(fields_);
    std::vector<DeviceEntry> out;
    for (const auto& [mac, ip] : macToIp_) {
        const auto named = deviceNames_.find(mac);
        out.push_back(
            {mac, ip, named != deviceNames_.end() ? named->second : mac, mac == linkedMac_});
    }
    return out;
}

std::vector<LocalAddress> StationSession::LocalAddresses() const {
    std::lock_guard lock(fields_);
    return localAddresses_;
}

bool StationSession::AdoptNextResponder() const {
    std::lock_guard lock(fields_);
    return adoptNextResponder_;
}

void StationSession::RetireConsoleSocketLocked() {
    if (!consoleSocket_.Valid()) return;
    // Shut down now so that a running exchange fails. Only the connection that the
    // last exchange was handed may still be in use; it is closed by the next holder of
    // the gate, so that its descriptor number cannot be reused under that exchange.
    // Any other is closed at once: a flood of reconnects must not pile them up.
    consoleSocket_.Shutdown();
    if (consoleSocket_.Get() == inUseFd_)
        retiredSockets_.push_back(std::move(consoleSocket_));
    else
        consoleSocket_.Reset();
}

void StationSession::CloseRetired() {
    std::vector<UniqueFd> closing;
    std::lock_guard lock(fields_);
    closing.swap(retiredSockets_);
    inUseFd_ = -1;
}

void StationSession::DropLink() {
    {
        std::lock_guard lock(fields_);
        macToIp_.clear();
        RetireConsoleSocketLocked();
        currentDeviceId_.clear();
        linkedMac_.clear();
    }
    data_.ResetStationData();
    pollCounter_ = 12;
}

bool StationSession::ConnectDevice(const std::string& deviceId) {
    GateHold hold(gate_, settings_.timing.gateWait);
    if (!hold) return false;
    DropLink();
    CloseRetired();
    if (deviceId.empty()) return true;
    {
        std::lock_guard lock(fields_);
        currentDeviceId_ = deviceId;
        linkedMac_ = deviceId;
    }
    WriteLinkKey(deviceId);
    observer_.Linked(deviceId);
    return true;
}

void StationSession::WriteLinkKey(const std::string& mac) {
    if (settings_.saveLink) settings_.saveLink(mac);
}

}  // namespace calvessa
