// How fast a simulated console preloads its history and serves it page by page over
// loopback, through the PC's own transport. The history download benchmark runs against
// the same console, so the console must stay far faster than the database.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "console_simulator/console_simulator.h"
#include "console_simulator/console_state.h"
#include "link/frame.h"
#include "link/transport.h"

namespace calvessa::sim {
namespace {

constexpr std::size_t kRecords = 500000;

// The constructor does the measured work; the console's destruction at the end of each pass is
// timed too. Reading the count keeps the result in use.
void BM_PreloadHistory(benchmark::State& state) {
    ConsoleOptions o;
    o.historyRecords = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        ConsoleState console(o, LocalNowMs());
        benchmark::DoNotOptimize(console.HistoryCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PreloadHistory)->Arg(kRecords)->Unit(benchmark::kMillisecond);

void BM_ServeHistoryPages(benchmark::State& state) {
    UniqueFd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Port 0 lets the kernel pick a free port; getsockname below reads it back for the simulator.
    const sockaddr_in any = MakeSocketAddress(*ParseLoopback("127.0.0.1"), 0);
    ::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&any), sizeof any);
    ::listen(listener.Get(), 5);
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    ::getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&bound), &len);

    SimulatorOptions o;
    o.ports.listen = ntohs(bound.sin_port);
    o.ports.console = 0;
    o.consoles[0].historyRecords = kRecords;
    // One file is as large as the whole history, so the records are not spread over several files.
    o.consoles[0].recordsPerFile = kRecords;
    o.consoles[0].recordsFollowClock = false;
    ConsoleSimulator sim(o);
    if (!sim.Start()) {
        state.SkipWithError("simulator did not start");
        return;
    }
    // The console is the side that connects. Waiting at most five seconds keeps accept from
    // blocking for good if it never does.
    pollfd p{listener.Get(), POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) {
        state.SkipWithError("console did not connect");
        return;
    }
    UniqueFd conn(::accept(listener.Get(), nullptr, nullptr));
    // The channel only holds the descriptor number, so `conn` has to live as long as the channel
    // is used.
    const ConsoleChannel channel{conn.Get(), std::chrono::milliseconds(5000), nullptr};
    std::vector<std::uint8_t> buffer(kHistoryDataCapacity);
    for (auto _ : state) {
        // One iteration reads the whole history. The next page is requested only after the last
        // one has arrived and its checksum matched, so the time includes a round trip per page.
        for (std::uint32_t first = 0; first < kRecords; first += kHistoryPageRecords) {
            const auto request = BuildHistoryDataRequest(1, kHistoryPageRecords, first);
            if (!calvessa::SendAll(channel, request) || !ReceiveFramed(channel, buffer) ||
                !PayloadChecksumMatches(buffer, kHistoryPageRecords * kSampleSize)) {
                state.SkipWithError("page failed");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kRecords));
}
// Real time, because this thread mostly waits for the console, and its own CPU time would leave
// that out.
BENCHMARK(BM_ServeHistoryPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace calvessa::sim

BENCHMARK_MAIN();
