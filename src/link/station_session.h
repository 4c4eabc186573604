// The one object that holds the link to the console. It wires four parts, each with its
// own thread and its own small state, around the shared fields (LinkState), the
// exchange gate and the write lock:
//   Acceptor   the TCP listener; keeps the linked console's connection only;
//   Discovery  the SEARCH broadcast and the consoles' answers;
//   PollLoop   the one-second tick that runs the READ sweeps and history downloads;
//   Watchdog   drops the link after its limit of ticks without data.
// The session itself is what the exchanges see (ConsoleLink), what the window and the
// headless runner ask (connected, linked console, discovered consoles), and the two
// changes of link that come from outside: ConnectDevice and DropLink.
//
// One stop event ends every wait of every part at once, a running exchange included.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/notifier.h"
#include "link/acceptor.h"
#include "link/console_link.h"
#include "link/device_entry.h"
#include "link/discovery.h"
#include "link/history_download.h"
#include "link/link_state.h"
#include "link/local_addresses.h"
#include "link/poll_loop.h"
#include "link/session_observer.h"
#include "link/station_data.h"
#include "link/stop_event.h"
#include "link/watchdog.h"
#include "records/records_database.h"

namespace calvessa {

struct SessionSettings {
    std::string localIp;  // the TCP and UDP sockets are bound to it
    std::filesystem::path databasePath;
    std::filesystem::path timeZonePath;
    std::string linkedMac;  // "Link" of the configuration file
    LinkTiming timing;
    LinkPorts ports;  // a port of 0 lets the system choose (tests)
    Notifier* notifier = nullptr;
    SessionObserver* observer = nullptr;
    // The address list, nullopt when the system cannot say; the machine's own by
    // default. Tests take a list of their own so that an address can disappear.
    std::function<std::optional<std::vector<LocalAddress>>()> listAddresses;
    // Keeps a new link for the next start (the application writes its configuration
    // file and tells the user when it cannot). Called on the link's threads.
    std::function<void(const std::string& deviceId)> saveLink;
    std::size_t historyCapacity = kHistoryChunkRecords;
};

class StationSession final : public ConsoleLink {
  public:
    StationSession(StationData& data, SessionSettings settings);
    // Stops every part, closes every socket and joins; returns within a tenth of a second.
    ~StationSession() override;
    StationSession(const StationSession&) = delete;
    StationSession& operator=(const StationSession&) = delete;

    // Runs the link start on a short-lived thread of its own: the listener, the device
    // names, the discovery socket, then the parts' threads.
    void LinkStartThread();

    // Makes the console with that id the linked one; an empty id unlinks. Waits for the
    // gate; false, with nothing changed, when it did not open in time.
    [[nodiscard]] bool ConnectDevice(const std::string& deviceId);
    // Lets go of the connection and forgets the discovered consoles and the link.
    void DropLink();
    // Reloads the device names from the Devices table.
    void LoadDeviceNames();
    // Ends every loop and every wait of the link at once, as closing the window does;
    // a running exchange fails. The threads are joined by the destructor.
    void RequestStop() { stop_.Set(); }
    bool StopRequested() const { return stop_.IsSet(); }

    // ConsoleLink, for the sweep, the writes and the download.
    ExchangeGate& Gate() override { return gate_; }
    std::mutex& WriteLock() override { return writeLock_; }
    ConsoleChannel Channel() override;
    const LinkTiming& Timing() const override { return settings_.timing; }

    // Snapshots of the shared fields.
    bool Connected() const { return state_.Connected(); }
    std::string LinkedMac() const { return state_.LinkedMac(); }
    std::string CurrentDeviceId() const { return state_.CurrentDeviceId(); }
    TextMap DeviceNames() const { return state_.DeviceNames(); }
    std::vector<DeviceEntry> Devices() const { return state_.Devices(); }
    const std::filesystem::path& DatabasePath() const { return settings_.databasePath; }

  private:
    friend class SessionInspector;  // the tests' view of the parts

    enum class DropCause { Request, Watchdog };
    // The one drop of the link, by a request (ConnectDevice, DropLink) or the watchdog,
    // which also lets the next console to answer be adopted.
    void Drop(DropCause cause);
    void RunLinkStart();
    void SaveLink(const std::string& deviceId);

    StationData& data_;
    SessionSettings settings_;
    Notifier& notifier_;
    SessionObserver& observer_;

    StopEvent stop_;
    ExchangeGate gate_;
    std::mutex writeLock_;
    LinkState state_;

    // Used by LoadDeviceNames only, from whichever thread calls it.
    std::mutex namesDatabaseLock_;
    RecordsDatabase namesDatabase_;

    // Declared last, and joined by the destructor before any of them is torn down.
    Watchdog watchdog_;
    Acceptor acceptor_;
    Discovery discovery_;
    PollLoop poll_;
    std::jthread linkStartThread_;
};

}  // namespace calvessa
