// The command line of calvessa-simulator.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console_simulator/simulator_options.h"

namespace calvessa::sim {

// One day of records at the default interval of 60 s: 24 x 60 = 1440. ConsoleOptions itself
// defaults to 0 preloaded records, so a console built directly in code starts with an empty
// history. The usage text repeats the number by hand and must change with it.
inline constexpr std::size_t kDefaultHistoryRecords = 1440;

// The simulator's main passes data() to fputs, so this must remain a view of a whole,
// null-terminated literal. The defaults in brackets are plain text: a new default in
// SimulatorOptions or ConsoleOptions does not show here by itself. Intervals are given in seconds,
// though the options hold milliseconds.
inline constexpr std::string_view kSimulatorUsage =
    "Usage: calvessa-simulator [options]\n"
    "\n"
    "  --address ADDR        the first console's address (127.0.0.2); the next ones follow\n"
    "  --pc ADDR             the program's address, where the consoles connect (127.0.0.1)\n"
    "  --consoles N          how many consoles to play (1)\n"
    "  --history N           records preloaded, ending now (1440)\n"
    "  --interval SECONDS    time between two records; a new one follows each (60)\n"
    "  --mac TEXT            the first console's MAC; the next ones count up\n"
    "                        (02:00:00:00:00:01)\n"
    "  --records-per-file N  records in each history file (100000)\n"
    "  --first-file-id N     number of the first history file (1)\n"
    "  --listen ADDR         where the consoles listen for SEARCH (127.255.255.255)\n"
    "  --discovery-port N    their SEARCH port (6000)\n"
    "  --pc-port N           the program's listen port (6500)\n"
    "  --reconnect SECONDS   wait before connecting again after a drop (1)\n"
    "  --fault FAULT         a fault that fires once; may be repeated\n"
    "  --help, -h            show this text\n"
    "  --version             show the version\n"
    "\n"
    "faults: split[:MILLISECONDS] split-once:REQUEST bad-checksum:PAGE drop:PAGE\n"
    "        silence:REQUESTS\n"
    "Every address must be a loopback address (127.x.x.x).\n";

// nullopt with `error` set for a bad argument; `help` set when --help was given.
std::optional<SimulatorOptions> ParseSimulatorArguments(std::span<const std::string_view> args,
                                                        std::string& error, bool& help);

}  // namespace calvessa::sim
