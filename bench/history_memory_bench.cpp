// A console with its whole memory full, eight files of 541,764 records (4,334,112), in
// one download into a fresh database. Run it as a process of its own: `peak_rss_MiB`
// is the largest resident size the process ever had, taken from the kernel.
#include <benchmark/benchmark.h>

#include <optional>

#include "link/history_download.h"
#include "records/records_database.h"
#include "simulator_process.h"

namespace calvessa {
namespace {

constexpr std::size_t kPerFile = 541'764;
constexpr std::size_t kRecords = 8 * kPerFile;
constexpr const char* kMac = "02:00:00:00:00:08";

void BM_EightFullFilesInOneDownload(benchmark::State& state) {
    bench::BenchFolder folder;
    bench::PcEnd pc;
    bench::SimulatorProcess simulator(pc.port, kRecords, kPerFile, kMac);
    HistoryBuffer buffer;
    DownloadReport report;
    for (auto _ : state) {
        state.PauseTiming();
        const auto path = folder.FreshDatabase("full.db");
        RecordsDatabase db;
        UniqueFd connection = pc.Accept();
        if (!simulator.Running() || !db.Open(path) || !db.HoldCheckpoints() ||
            !connection.Valid()) {
            state.SkipWithError("no database or no console");
            return;
        }
        state.ResumeTiming();
        const ConsoleChannel channel{connection.Get(), std::chrono::seconds(60), nullptr};
        if (!DownloadHistory(channel, db, kMac, buffer, &report) || !db.Checkpoint() ||
            report.recordsStored < kRecords)
            state.SkipWithError("download failed");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(report.recordsStored));
    state.counters["records"] = static_cast<double>(report.recordsStored);
    state.counters["peak_rss_MiB"] = static_cast<double>(bench::PeakResidentBytes()) / (1 << 20);
}

BENCHMARK(BM_EightFullFilesInOneDownload)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calvessa

BENCHMARK_MAIN();
