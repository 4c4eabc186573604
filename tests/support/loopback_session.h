// A station session and the in-process console simulator on loopback, with timing
// short enough for tests: what the end-to-end tests of the link share.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "console_simulator/console_simulator.h"
#include "link/ipv4_sockets.h"
#include "link/station_session.h"
#include "link/unique_fd.h"

namespace calvessa::testing {

inline constexpr const char* kLoopbackPc = "127.0.0.1";

// A TCP port of 127.0.0.1 that nothing holds at the moment.
inline std::uint16_t FreeTcpPort() {
    bool created = false;
    UniqueFd fd = MakeBoundSocket(SOCK_STREAM, kLoopbackPc, 0, created);
    return BoundPort(fd.Get());
}

// A session on 127.0.0.1 with a free listen port and a copy of the shipped database in
// `dir`; a sweep every 160 ms, a search every 100 ms.
inline SessionSettings LoopbackSessionSettings(const std::filesystem::path& dir) {
    using namespace std::chrono_literals;
    std::filesystem::copy_file(std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.db",
                               dir / "QW8100.db");
    SessionSettings s;
    s.localIp = kLoopbackPc;
    s.databasePath = dir / "QW8100.db";
    s.timing.tick = 10ms;
    s.timing.searchPeriod = 100ms;
    s.timing.receiveWait = 1s;
    s.timing.gateWait = 10s;
    s.ports = {FreeTcpPort(), 0, 0};
    return s;
}

// Simulated consoles that connect to the session of `settings` and again 50 ms after a
// connection ends.
inline sim::SimulatorOptions SimulatorFor(const SessionSettings& settings) {
    using namespace std::chrono_literals;
    sim::SimulatorOptions o;
    o.pcAddress = kLoopbackPc;
    o.ports.listen = settings.ports.listen;
    o.ports.console = 0;
    o.reconnectDelay = 50ms;
    return o;
}

// Starts the simulator, then the session on the simulator's discovery port.
inline void StartSimulatorAndSession(const sim::SimulatorOptions& simOptions,
                                     std::optional<sim::ConsoleSimulator>& sim, StationData& data,
                                     SessionSettings& settings,
                                     std::optional<StationSession>& session) {
    sim.emplace(simOptions);
    std::string error;
    ASSERT_TRUE(sim->Start(&error)) << error;
    settings.ports.console = sim->DiscoveryPort();
    session.emplace(data, settings);
    session->LinkStartThread();
}

}  // namespace calvessa::testing
