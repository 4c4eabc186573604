// One simulated console on its own loopback address: it answers the SEARCH broadcast,
// connects to the PC's listen port from its own address, serves every request on that
// connection and connects again whenever the connection ends.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "console_simulator/console_state.h"
#include "console_simulator/simulator_options.h"
#include "console_simulator/socket_util.h"

namespace calvessa::sim {

struct ConsoleStats {
    std::uint32_t connections = 0;       // connections made to the PC
    std::uint32_t requestsAnswered = 0;  // on TCP, over all connections
    std::uint32_t historyPages = 0;      // HISTORY_DATA replies, faulty ones included
    std::uint32_t discoveryAnswers = 0;
    bool connected = false;
};

struct LinkEndpoints {
    in_addr pc{};
    std::uint16_t pcPort = 0;
    in_addr discovery{};
    std::chrono::milliseconds reconnectDelay{1000};
};

class SimulatedConsole {
  public:
    SimulatedConsole(const ConsoleOptions& options, const LinkEndpoints& link);
    ~SimulatedConsole();
    SimulatedConsole(const SimulatedConsole&) = delete;
    SimulatedConsole& operator=(const SimulatedConsole&) = delete;

    // Binds the discovery socket to `discoveryPort` (0: a free one, stored back) and
    // starts the threads. False, with `error` set, when a socket cannot be set up.
    bool Start(std::uint16_t& discoveryPort, std::string& error);
    void Stop();

    const ConsoleOptions& Options() const { return options_; }
    ConsoleState& State() { return *state_; }
    ConsoleStats Stats() const;
    // Replaces the faults; their counts start again from here.
    void ArmFaults(const FaultOptions& faults);

  private:
    struct ArmedFaults {
        FaultOptions faults;
        std::uint32_t answeredBefore = 0;
        std::uint32_t pagesBefore = 0;
    };
    ArmedFaults Faults() const;
    void LinkLoop(std::stop_token stop);
    void Serve(int fd, std::stop_token stop);
    void SendReply(int fd, std::vector<std::uint8_t>& bytes, bool historyPage, std::stop_token stop,
                   bool& keepOpen);
    void DiscoveryLoop(std::stop_token stop);
    UniqueFd Connect(std::stop_token stop);

    ConsoleOptions options_;
    LinkEndpoints link_;
    in_addr own_{};
    std::unique_ptr<ConsoleState> state_;

    std::atomic<std::uint32_t> connections_{0};
    std::atomic<std::uint32_t> answered_{0};
    std::atomic<std::uint32_t> pages_{0};
    std::atomic<std::uint32_t> discoveryAnswers_{0};
    std::atomic<bool> connected_{false};
    mutable std::mutex faultMutex_;
    ArmedFaults armed_;

    UniqueFd discoveryListen_;
    UniqueFd discoveryAnswer_;
    // Declared last: the threads stop and join before the sockets close.
    std::jthread linkThread_;
    std::jthread discoveryThread_;
};

}  // namespace calvessa::sim
