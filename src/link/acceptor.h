// The TCP side of the link: the PC listens and the console connects. A connection is
// kept only from the address that the linked console announced by discovery; any
// other is closed at once and nothing else changes.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "link/link_state.h"
#include "link/session_observer.h"
#include "link/stop_event.h"
#include "link/unique_fd.h"

namespace calvessa {

class Acceptor {
  public:
    Acceptor(LinkState& state, const StopEvent& stop, SessionObserver& observer,
             std::atomic<int>& idleTicks)
        : state_(state), stop_(stop), observer_(observer), idleTicks_(idleTicks) {}

    // Binds and listens on ip:port; a failure is reported with the port and false.
    [[nodiscard]] bool Open(const std::string& ip, std::uint16_t port);
    // Runs the accept loop until the stop.
    void Start();
    // Waits for the thread to end; the stop must have been requested.
    void Join() {
        if (thread_.joinable()) thread_.join();
    }
    // The port actually bound, 0 before Open or after a failure.
    std::uint16_t Port() const { return port_; }

  private:
    void Run();
    void Take(UniqueFd connection, const std::string& peer);

    LinkState& state_;
    const StopEvent& stop_;
    SessionObserver& observer_;
    std::atomic<int>& idleTicks_;
    UniqueFd listenSocket_;
    std::atomic<std::uint16_t> port_{0};
    std::jthread thread_;  // ends at the stop
};

}  // namespace calvessa
