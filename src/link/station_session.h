// The one object that holds the link to the console: the sockets, the consoles found by
// discovery, the identity of the linked console, the download's buffer and database
// connections, the exchange gate and the write lock, and the five worker threads.
//
// The PC listens and the console connects; a connection is kept only from the address
// that the linked console announced. The poll thread drives every exchange: a READ
// sweep on the ticks 16, 32 and 48 of each 61-tick cycle (the first on the fifth
// connected tick) and a history download once the counter passes 60. The watchdog
// drops the link after its limit of ticks without data, and the next console that
// answers discovery then becomes the linked one.
//
// Shared fields sit under one short-held mutex that is never held across an exchange,
// a file write or a call out. A dropped or replaced connection is shut down at once, so
// a running exchange fails, but its descriptor is closed only where no exchange can
// hold it: inside the gate.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "common/notifier.h"
#include "link/console_link.h"
#include "link/history_download.h"
#include "link/local_addresses.h"
#include "link/session_observer.h"
#include "link/station_data.h"
#include "link/unique_fd.h"
#include "records/device_blocks_store.h"
#include "records/records_database.h"

namespace calvessa {

inline constexpr const char* kAddressLostMessage =
    "IP change or wifi off,Please restart the program.";

struct SessionSettings {
    std::string localIp;  // the TCP and UDP sockets are bound to it
    std::filesystem::path databasePath;
    std::filesystem::path timeZonePath;
    std::string linkedMac;  // "Link" of the configuration file
    LinkTiming timing;
    LinkPorts ports;  // a port of 0 lets the system choose (tests)
    Notifier* notifier = nullptr;
    SessionObserver* observer = nullptr;
    // The address list; the machine's own by default. Tests take a list of their own so
    // that an address can disappear.
    std::function<std::vector<LocalAddress>()> listAddresses;
    // Keeps a new link for the next start (the application writes its configuration
    // file and tells the user when it cannot). Called on the link's threads.
    std::function<void(const std::string& deviceId)> saveLink;
    std::size_t historyCapacity = kHistoryChunkRecords;
};

// One console found by discovery, as the device connection dialog lists it.
struct DeviceEntry {
    std::string mac;
    std::string ip;
    std::string name;  // its name in the Devices table, else the MAC text
    bool linked = false;
    friend bool operator==(const DeviceEntry&, const DeviceEntry&) = default;
};

class StationSession final : public ConsoleLink {
  public:
    StationSession(StationData& data, SessionSettings settings);
    // Stops every thread, closes every socket and joins; returns within about a second.
    ~StationSession() override;
    StationSession(const StationSession&) = delete;
    StationSession& operator=(const StationSession&) = delete;

    // Runs the link start on a short-lived thread of its own.
    void LinkStartThread();

    // Makes the console with that id (its MAC text) the linked one; an empty id
    // unlinks. Waits for the gate; false, with nothing changed, when it did not open in
    // time.
    [[nodiscard]] bool ConnectDevice(const std::string& deviceId);
    void DropLink();
    // Reloads the device names from the Devices table.
    void LoadDeviceNames();
    // Ends the poll and search loops, as closing the window does.
    void RequestStop() { stopRequested_ = true; }
    bool StopRequested() const { return stopRequested_; }

    // ConsoleLink, for the sweep, the writes and the download.
    ExchangeGate& Gate() override { return gate_; }
    std::mutex& WriteLock() override { return writeLock_; }
    ConsoleChannel Channel() override;
    const LinkTiming& Timing() const override { return settings_.timing; }

    // Snapshots of the shared fields, each read under the field lock.
    bool Connected() const;
    std::string LinkedMac() const;
    std::string CurrentDeviceId() const;
    std::map<std::string, std::string> MacToIp() const;
    std::map<std::string, std::string> IpToMac() const;
    std::map<std::string, std::string> DeviceNames() const;
    std::vector<DeviceEntry> Devices() const;
    std::vector<LocalAddress> LocalAddresses() const;
    bool AdoptNextResponder() const;
    int PollCounter() const { return pollCounter_; }
    int IdleSeconds() const { return idleSeconds_; }
    const std::string& LocalIp() const { return settings_.localIp; }
    const std::filesystem::path& DatabasePath() const { return settings_.databasePath; }
    // The ports actually bound (0 before the link start or after a failed bind).
    std::uint16_t ListenPort() const { return listenPort_; }
    std::uint16_t DiscoveryPort() const { return discoveryPort_; }

  private:
    void RunLinkStart(std::stop_token stop);
    bool OpenListenSocket();
    bool OpenDiscoverySocket();
    void AcceptThread(std::stop_token stop);
    void WatchdogThread(std::stop_token stop);
    void SearchThread(std::stop_token stop);
    void PollThread(std::stop_token stop);
    void DiscoveryThread(std::stop_token stop);

    void AcceptConnection(UniqueFd connection, const std::string& peer);
    void TakeAnswer(const std::string& mac, const std::string& ip);
    void WatchdogDrop();
    void RunSweep();
    void KeepDeviceBlocks();
    void RunDownload();
    // Closes the descriptors of dropped connections; the caller holds the gate.
    void CloseRetired();
    // Moves the console connection out, shut down; the caller holds the field lock.
    void RetireConsoleSocketLocked();
    bool ConnectedLocked() const;
    void WriteLinkKey(const std::string& mac);
    // Sleeps for `d` unless a stop comes first; false when stopped.
    bool Sleep(const std::stop_token& stop, std::chrono::milliseconds d);

    StationData& data_;
    SessionSettings settings_;
    Notifier& notifier_;
    SessionObserver& observer_;

    mutable std::mutex fields_;  // guards everything down to the next blank line
    std::vector<LocalAddress> localAddresses_;
    UniqueFd consoleSocket_;
    std::vector<UniqueFd> retiredSockets_;
    std::string currentDeviceId_;
    std::map<std::string, std::string> macToIp_;
    std::map<std::string, std::string> ipToMac_;
    std::string linkedMac_;
    bool adoptNextResponder_ = false;
    std::map<std::string, std::string> deviceNames_;
    std::map<std::string, std::string> deviceIds_;

    UniqueFd listenSocket_;
    UniqueFd udpSocket_;  // used by the search and discovery threads only
    std::atomic<std::uint16_t> listenPort_{0};
    std::atomic<std::uint16_t> discoveryPort_{0};
    std::atomic<int> idleSeconds_{0};
    std::atomic<int> pollCounter_{12};
    std::atomic<bool> stopRequested_{false};

    ExchangeGate gate_;
    std::mutex writeLock_;

    // Used by the poll thread only, inside the gate.
    RecordsDatabase downloadDatabase_;
    // The console's last SETUP and CALIBRATION blocks, for exports without a console.
    DeviceBlocksStore deviceBlocks_;
    HistoryBuffer historyBuffer_;
    // Used by LoadDeviceNames only, from whichever thread calls it.
    std::mutex namesDatabaseLock_;
    RecordsDatabase namesDatabase_;

    std::mutex sleepMutex_;
    std::condition_variable_any sleepWake_;

    // Declared last: they stop and join before anything they use is torn down.
    std::jthread acceptThread_, watchdogThread_, searchThread_, pollThread_, discoveryThread_;
    std::jthread linkStartThread_;
};

}  // namespace calvessa
