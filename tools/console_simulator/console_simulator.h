// Runs one or more simulated consoles in-process: the library behind the
// calvessa-simulator program, and what end-to-end tests and benchmarks start next to a
// real session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "console_simulator/simulated_console.h"
#include "console_simulator/simulator_options.h"

namespace calvessa::sim {

class ConsoleSimulator {
  public:
    explicit ConsoleSimulator(SimulatorOptions options);
    ~ConsoleSimulator();
    ConsoleSimulator(const ConsoleSimulator&) = delete;
    ConsoleSimulator& operator=(const ConsoleSimulator&) = delete;

    // Builds the consoles (preloading their history) and starts them. Every address must
    // lie in 127.0.0.0/8; otherwise nothing starts and `error` says why.
    bool Start(std::string* error = nullptr);
    // Ends every thread within a fraction of a second; the consoles' state stays
    // readable.
    void Stop();

    // The UDP port the consoles listen on for SEARCH (the chosen one when 0 was asked).
    std::uint16_t DiscoveryPort() const { return discoveryPort_; }
    std::size_t ConsoleCount() const { return consoles_.size(); }
    SimulatedConsole& Console(std::size_t i) { return *consoles_.at(i); }

  private:
    void Tick(std::stop_token stop);

    SimulatorOptions options_;
    std::uint16_t discoveryPort_ = 0;
    std::vector<std::unique_ptr<SimulatedConsole>> consoles_;
    std::jthread ticker_;
};

}  // namespace calvessa::sim
