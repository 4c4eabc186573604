/*
 * Builds the link's parts around one stop event and one set of shared link fields, starts them
 * from a short-lived thread and joins them in a fixed order. Control comes back from the parts
 * through callbacks: an expired watchdog enters Drop, and a console adopted by discovery enters
 * SaveLink. Exchanges get their descriptor, timeout and stop from Channel, while a requested
 * change of link first takes the gate.
 */
#include "link/station_session.h"

#include <utility>

namespace calvessa {

namespace {

SilentNotifier gSilentNotifier;
SessionObserver gNoObserver;

DiscoverySettings DiscoveryPart(const SessionSettings& s,
                                std::function<void(const std::string&)> adopted) {
    DiscoverySettings d;
    d.localIp = s.localIp;
    d.ports = s.ports;
    d.searchPeriod = s.timing.searchPeriod;
    d.listAddresses = s.listAddresses ? s.listAddresses : [] { return ListLocalAddresses(); };
    d.adopted = std::move(adopted);
    return d;
}

}  // namespace

// Initialisation follows the declaration order in the class, not this list. The parts keep using
// settings_, stop_ and state_, and the acceptor takes the watchdog's tick counter, so those must
// be declared earlier.
StationSession::StationSession(StationData& data, SessionSettings settings)
    : data_(data),
      settings_(std::move(settings)),
      notifier_(settings_.notifier ? *settings_.notifier : gSilentNotifier),
      observer_(settings_.observer ? *settings_.observer : gNoObserver),
      state_(settings_.linkedMac),
      watchdog_(settings_.timing.watchdogLimitTicks, settings_.timing.tick, stop_,
                [this] { Drop(DropCause::Watchdog); }),
      acceptor_(state_, stop_, observer_, watchdog_.IdleTicks()),
      discovery_(state_, DiscoveryPart(settings_, [this](const std::string& id) { SaveLink(id); }),
                 stop_, observer_, notifier_),
      poll_(*this, state_, data_, stop_, observer_, notifier_,
            {settings_.databasePath, settings_.historyCapacity}) {}

StationSession::~StationSession() {
    // Every wait of every part ends on the stop, a running exchange included.
    stop_.Set();
    // A send blocked on a console that reads nothing ends too.
    state_.ShutDownConnection();
    // Joined first because this thread may still be starting parts; a part joined before its Start
    // would be left running.
    if (linkStartThread_.joinable()) linkStartThread_.join();
    // All of them before any part is torn down: the watchdog's drop reaches the poll
    // loop, the acceptor counts on the watchdog's ticks.
    poll_.Join();
    discovery_.Join();
    acceptor_.Join();
    watchdog_.Join();
}

void StationSession::LinkStartThread() {
    // A finished thread stays joinable until the destructor joins it, so a second call does
    // nothing.
    if (linkStartThread_.joinable()) return;
    linkStartThread_ = std::jthread([this] { RunLinkStart(); });
}

void StationSession::RunLinkStart() {
    if (stop_.IsSet()) return;
    // A listener that fails to open does not end the start: discovery and polling still run.
    if (acceptor_.Open(settings_.localIp, settings_.ports.listen)) acceptor_.Start();
    if (stop_.IsSet()) return;
    LoadDeviceNames();
    if (stop_.IsSet()) return;
    // Without any UDP socket the watchdog is not started.
    if (discovery_.Open()) watchdog_.Start();
    if (stop_.IsSet()) return;
    discovery_.Start();
    poll_.Start();
}

ConsoleChannel StationSession::Channel() {
    return ConsoleChannel{state_.HandOutConnection(), settings_.timing.receiveWait,
                          &watchdog_.IdleTicks(), stop_.Fd()};
}

void StationSession::Drop(DropCause cause) {
    state_.Drop(cause == DropCause::Watchdog);
    data_.ResetStationData();
    poll_.ResetCounter();
    if (cause == DropCause::Watchdog) observer_.Dropped();
}

void StationSession::DropLink() { Drop(DropCause::Request); }

bool StationSession::ConnectDevice(const std::string& deviceId) {
    // Holding the gate keeps exchanges off the connection while it is dropped and closed. Drop
    // does not take the gate itself.
    GateHold hold(gate_, settings_.timing.gateWait);
    if (!hold) return false;
    Drop(DropCause::Request);
    state_.CloseRetired();
    if (deviceId.empty()) return true;
    state_.Link(deviceId);
    SaveLink(deviceId);
    observer_.Linked(deviceId);
    return true;
}

void StationSession::SaveLink(const std::string& deviceId) {
    if (settings_.saveLink) settings_.saveLink(deviceId);
}

void StationSession::LoadDeviceNames() {
    TextMap names, ids;
    {
        std::lock_guard lock(namesDatabaseLock_);
        if (!namesDatabase_.Open(settings_.databasePath)) {
            poll_.Trouble().Failed(settings_.databasePath, namesDatabase_.LastError());
            return;
        }
        const std::optional<std::vector<KnownDevice>> devices = namesDatabase_.Devices();
        if (!devices) {
            notifier_.Notify(NoticeKind::Error, namesDatabase_.LastError());
            return;
        }
        for (const KnownDevice& device : *devices) {
            names[device.deviceId] = device.name;
            // When two devices share a name, the later row wins here: ids 1 and 2 both named Roof
            // give two entries in names, but Roof leads only to 2.
            ids[device.name] = device.deviceId;
        }
    }
    // Reached only after a full read, so either failure above leaves the previous names in place.
    state_.SetDeviceNames(std::move(names), std::move(ids));
}

}  // namespace calvessa
