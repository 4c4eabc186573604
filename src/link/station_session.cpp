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
      historyBuffer_(settings_.historyCapacity) {
    if (!settings_.listAddresses) settings_.listAddresses = [] { return RefreshLocalAddresses(); };
}

StationSession::~StationSession() {
    stopRequested_ = true;
    if (linkStartThread_.joinable()) {
        linkStartThread_.request_stop();
        linkStartThread_.join();
    }
    for (std::jthread* t :
         {&acceptThread_, &watchdogThread_, &searchThread_, &pollThread_, &discoveryThread_})
        t->request_stop();
    // No new connection can arrive once the accept thread is gone; then shutting the
    // current one down ends a running exchange at once instead of after its wait.
    if (acceptThread_.joinable()) acceptThread_.join();
    {
        std::lock_guard lock(fields_);
        consoleSocket_.Shutdown();
    }
    for (std::jthread* t : {&watchdogThread_, &searchThread_, &pollThread_, &discoveryThread_})
        if (t->joinable()) t->join();
}

void StationSession::LinkStartThread() {
    if (linkStartThread_.joinable()) return;
    linkStartThread_ = std::jthread([this](std::stop_token stop) { RunLinkStart(stop); });
}

void StationSession::RunLinkStart(std::stop_token stop) {
    if (!stopRequested_ && OpenListenSocket())
        acceptThread_ = std::jthread([this](std::stop_token s) { AcceptThread(s); });
    if (stop.stop_requested()) return;
    LoadDeviceNames();
    if (stop.stop_requested()) return;
    if (OpenDiscoverySocket())
        watchdogThread_ = std::jthread([this](std::stop_token s) { WatchdogThread(s); });
    if (stop.stop_requested()) return;
    searchThread_ = std::jthread([this](std::stop_token s) { SearchThread(s); });
    pollThread_ = std::jthread([this](std::stop_token s) { PollThread(s); });
    discoveryThread_ = std::jthread([this](std::stop_token s) { DiscoveryThread(s); });
}

ConsoleChannel StationSession::Channel() {
    std::lock_guard lock(fields_);
    return ConsoleChannel{consoleSocket_.Get(), settings_.timing.receiveWait, &idleSeconds_};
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
    // Shut down now so that a running exchange fails; close later, inside the gate,
    // so that its descriptor number cannot be reused under that exchange.
    consoleSocket_.Shutdown();
    retiredSockets_.push_back(std::move(consoleSocket_));
}

void StationSession::CloseRetired() {
    std::vector<UniqueFd> closing;
    {
        std::lock_guard lock(fields_);
        closing.swap(retiredSockets_);
    }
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

bool StationSession::Sleep(const std::stop_token& stop, std::chrono::milliseconds d) {
    std::unique_lock lock(sleepMutex_);
    sleepWake_.wait_for(lock, stop, d, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace calvessa
