// A ConsoleLink over one connected socket, with short waits, for the exchange tests.
#pragma once

#include <atomic>
#include <mutex>

#include "fake_console.h"
#include "link/console_link.h"

namespace calvessa::testing {

// Borrows the descriptor and does not close it, so the caller must keep the socket open while the
// link is in use.
class SocketLink : public ConsoleLink {
  public:
    explicit SocketLink(int fd, std::chrono::milliseconds wait = std::chrono::milliseconds(100))
        : fd_(fd) {
        timing_.receiveWait = wait;
        timing_.gateWait = wait;
    }
    ExchangeGate& Gate() override { return gate_; }
    std::mutex& WriteLock() override { return writeLock_; }
    // The channel points at this link's idleTicks, so it must not outlive the link.
    ConsoleChannel Channel() override { return {fd_, timing_.receiveWait, &idleTicks}; }
    const LinkTiming& Timing() const override { return timing_; }

    // Public so that a test can read the counter a channel was given.
    std::atomic<int> idleTicks{0};

  private:
    int fd_;
    LinkTiming timing_;
    ExchangeGate gate_;
    std::mutex writeLock_;
};

}  // namespace calvessa::testing
