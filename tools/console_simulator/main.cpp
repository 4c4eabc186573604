// calvessa-simulator: one or more simulated consoles on loopback addresses, until
// SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "calvessa_version.h"
#include "console_simulator/console_simulator.h"
#include "console_simulator/simulator_arguments.h"

int main(int argc, char** argv) {
    using namespace calvessa::sim;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Taken here only when it stands alone; next to other arguments it goes to the parser.
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("calvessa-simulator %.*s\n", static_cast<int>(calvessa::kProgramVersion.size()),
                    calvessa::kProgramVersion.data());
        return 0;
    }
    std::string error;
    bool help = false;
    const auto options = ParseSimulatorArguments(args, error, help);
    if (!options) {
        // The parser returns nullopt both for --help and for a bad argument. Help goes to stdout
        // with exit code 0, an error to stderr with 2.
        std::fputs(help ? "" : (error + "\n").c_str(), stderr);
        std::fputs(kSimulatorUsage.data(), help ? stdout : stderr);
        return help ? 0 : 2;
    }
    // The signals are taken by sigwait below; every thread started later inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before Start: a thread started with these signals unblocked could receive one, and
    // its default action would end the process without Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ConsoleSimulator simulator(*options);
    if (!simulator.Start(&error)) {
        std::fprintf(stderr, "calvessa-simulator: %s\n", error.c_str());
        return 1;
    }
    // The port is asked of the simulator and not taken from the options, where 0 means that a free
    // one is chosen at the start.
    for (std::size_t i = 0; i < simulator.ConsoleCount(); ++i) {
        const ConsoleOptions& c = simulator.Console(i).Options();
        std::fprintf(stderr, "console %s at %s, %zu history records, PC %s:%u, SEARCH on %s:%u\n",
                     c.mac.c_str(), c.address.c_str(), simulator.Console(i).State().HistoryCount(),
                     options->pcAddress.c_str(), options->ports.listen,
                     options->discoveryAddress.c_str(), simulator.DiscoveryPort());
    }
    int signal = 0;
    // A signal that arrived during the start has stayed pending and is taken here at once.
    sigwait(&stopSignals, &signal);
    simulator.Stop();
    std::fprintf(stderr, "calvessa-simulator: stopped\n");
    return 0;
}
