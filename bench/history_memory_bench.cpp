// A console with its whole memory full, eight files of 541,764 records (4,334,112), in
// one download into a fresh database by the program itself: `calvessa --headless`
// against the console simulator, both on loopback with the program's own ports, so run
// it in a network namespace of its own:
//   unshare -rn sh -c 'ip link set lo up && build/release/bench/history_memory_bench'
// `peak_rss_MiB` is the program's own largest resident size, from the kernel's count
// for that process alone (see RunProgram).
#include <benchmark/benchmark.h>

#include <thread>

#include "history_work.h"

namespace calvessa::bench {
namespace {

constexpr std::int64_t kPerFile = 541'764;
constexpr std::int64_t kRecords = 8 * kPerFile;
constexpr const char* kMac = "02:00:00:00:00:08";

std::int64_t StoredRecords(const std::filesystem::path& db) {
    sqlite3* c = nullptr;
    std::int64_t n = -1;
    if (sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(c, 5000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(c, "SELECT count(*) FROM Records", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(c);
    return n;
}

void BM_EightFullFilesInOneDownloadByTheProgram(benchmark::State& state) {
    char pattern[] = "/tmp/calvessa-memory-XXXXXX";
    if (!::mkdtemp(pattern)) return state.SkipWithError("no folder");
    const std::filesystem::path data = pattern;
    std::ofstream(data / "QW8100.ini") << "[Link]\nLink=" << kMac << "\n";
    std::vector<std::string> simArgs{CALVESSA_SIMULATOR,
                                     "--address",
                                     "127.0.0.2",
                                     "--pc",
                                     "127.0.0.1",
                                     "--mac",
                                     kMac,
                                     "--history",
                                     std::to_string(kRecords),
                                     "--records-per-file",
                                     std::to_string(kPerFile)};
    std::vector<char*> simArgv;
    for (auto& a : simArgs) simArgv.push_back(a.data());
    simArgv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t simulator = -1;
    if (posix_spawn(&simulator, simArgv[0], &quiet, nullptr, simArgv.data(), environ) != 0)
        return state.SkipWithError("no simulator");
    posix_spawn_file_actions_destroy(&quiet);
    ProcessRun run;
    std::int64_t stored = 0;
    for (auto _ : state) {
        run = RunProgram(
            {CALVESSA_PROGRAM, "--headless", "--local-ip", "127.0.0.1", "--data-dir",
             data.string()},
            [&](pid_t group) {
                // Until every record is stored, or the bulk is over: fewer than a
                // thousand records in a minute (the simulated console adds one a
                // minute) once the first ones came.
                const auto start = Clock::now();
                auto mark = start;
                std::int64_t atMark = 0;
                while (stored < kRecords && Clock::now() - start < std::chrono::minutes(60)) {
                    std::this_thread::sleep_for(std::chrono::seconds(2));
                    stored = std::max(stored, StoredRecords(data / "QW8100.db"));
                    if (Clock::now() - mark < std::chrono::minutes(1)) continue;
                    if (stored > 0 && stored - atMark < 1000) break;
                    mark = Clock::now();
                    atMark = stored;
                }
                ::kill(-group, SIGINT);
            });
    }
    ::kill(simulator, SIGTERM);
    ::waitpid(simulator, nullptr, 0);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    if (stored <= 0) state.SkipWithError("the download stored nothing");
    // All of the console's memory, or as far as the download went (see `records`).
    state.counters["records"] = static_cast<double>(stored);
    state.counters["peak_rss_MiB"] = run.peakMiB;
}

BENCHMARK(BM_EightFullFilesInOneDownloadByTheProgram)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calvessa::bench

int main(int argc, char** argv) {
    int exitCode = 0;
    if (calvessa::bench::RunPeakHelper(argc, argv, exitCode)) return exitCode;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
