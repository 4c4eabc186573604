// Discovery: the SEARCH broadcast every search period to the network of the link's own
// address, and the consoles' answers, on one UDP socket and one thread. Each cycle also
// checks that the PC still has that address; when it is gone the link stops.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/notifier.h"
#include "link/discovery_answer.h"
#include "link/link_state.h"
#include "link/link_timing.h"
#include "link/local_addresses.h"
#include "link/session_observer.h"
#include "link/stop_event.h"
#include "link/unique_fd.h"

namespace calvessa {

inline constexpr const char* kAddressLostMessage =
    "IP change or wifi off,Please restart the program.";

struct DiscoverySettings {
    std::string localIp;
    LinkPorts ports;
    std::chrono::milliseconds searchPeriod{16000};
    // The address list, nullopt when the system cannot say.
    std::function<std::optional<std::vector<LocalAddress>>()> listAddresses;
    // A console was adopted as the linked one: keep it for the next start.
    std::function<void(const std::string& deviceId)> adopted;
};

class Discovery {
  public:
    // A stop is requested through `stop` when the address is gone.
    Discovery(LinkState& state, DiscoverySettings settings, StopEvent& stop,
              SessionObserver& observer, Notifier& notifier)
        : state_(state),
          settings_(std::move(settings)),
          stop_(stop),
          observer_(observer),
          notifier_(notifier) {}

    // Makes the UDP socket. A port that cannot be bound is reported and the socket is
    // kept unbound, so that requests still go out; false only without any socket.
    [[nodiscard]] bool Open();
    // Searches at once, then every search period, and takes answers in between.
    void Start();
    // Waits for the thread to end; the stop must have been requested.
    void Join() {
        if (thread_.joinable()) thread_.join();
    }
    // The port actually bound, 0 before Open or after a failed bind.
    std::uint16_t Port() const { return port_; }
    std::vector<LocalAddress> LocalAddresses() const;

  private:
    void Run();
    // One search cycle; false when the address is gone.
    bool Search();
    void Receive();
    void Take(const DiscoveryAnswer& answer);

    LinkState& state_;
    const DiscoverySettings settings_;
    StopEvent& stop_;
    SessionObserver& observer_;
    Notifier& notifier_;
    UniqueFd socket_;
    std::atomic<std::uint16_t> port_{0};
    mutable std::mutex addressesMutex_;
    std::vector<LocalAddress> localAddresses_;
    bool flooded_ = false;  // the discovery thread's own
    std::jthread thread_;   // ends at the stop
};

}  // namespace calvessa
