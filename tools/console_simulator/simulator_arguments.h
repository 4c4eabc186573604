// The command line of calvessa-simulator.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console_simulator/simulator_options.h"

namespace calvessa::sim {

inline constexpr std::size_t kDefaultHistoryRecords = 1440;

inline constexpr std::string_view kSimulatorUsage =
    "usage: calvessa-simulator [--address 127.0.0.2] [--pc 127.0.0.1] [--consoles N]\n"
    "         [--history N (1440)] [--interval SECONDS (60)] [--mac TEXT]\n"
    "         [--records-per-file N] [--first-file-id N] [--listen 127.255.255.255]\n"
    "         [--discovery-port 6000] [--pc-port 6500] [--reconnect SECONDS]\n"
    "         [--fault FAULT]...\n"
    "faults: split[:MILLISECONDS] split-once:REQUEST bad-checksum:PAGE drop:PAGE\n"
    "        silence:REQUESTS\n"
    "Every address must be a loopback address (127.x.x.x).\n";

// nullopt with `error` set for a bad argument; `help` set when --help was given.
std::optional<SimulatorOptions> ParseSimulatorArguments(std::span<const std::string_view> args,
                                                        std::string& error, bool& help);

}  // namespace calvessa::sim
