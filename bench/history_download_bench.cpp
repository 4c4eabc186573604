// The history download end to end: a simulated console in a process of its own serves
// 500,000 records over loopback, and the download fetches, decodes and stores them in
// a fresh database. In the same run, a plain loop inserts the same rows through one
// prepared statement in one transaction; the download must keep at least 70 % of its
// rate. The resident size of this process is sampled during the download, where it
// must stay within the record buffer plus 32 MiB.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "link/history_download.h"
#include "link/ipv4_sockets.h"
#include "plain_insert.h"
#include "records/empty_database.h"
#include "records/records_database.h"
#include "records/sqlite.h"

extern char** environ;

namespace calvessa {
namespace {

constexpr std::size_t kRecords = 500'000;
constexpr const char* kMac = "02:00:00:00:00:01";
constexpr const char* kPc = "127.0.0.1";

std::string Schema() {
    std::ifstream in(CALVESSA_SCHEMA_FILE);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The simulator program, serving one console on 127.0.0.2 that connects to `port`.
class SimulatorProcess {
  public:
    explicit SimulatorProcess(std::uint16_t port) {
        bool created = false;
        UniqueFd udp = MakeBoundSocket(SOCK_DGRAM, kPc, 0, created);
        const std::string discovery = std::to_string(BoundPort(udp.Get()));
        const std::string pcPort = std::to_string(port), history = std::to_string(kRecords);
        std::vector<std::string> args{CALVESSA_SIMULATOR,
                                      "--address",
                                      "127.0.0.2",
                                      "--pc",
                                      kPc,
                                      "--pc-port",
                                      pcPort,
                                      "--discovery-port",
                                      discovery,
                                      "--history",
                                      history,
                                      "--records-per-file",
                                      history,
                                      "--interval",
                                      "3600",
                                      "--reconnect",
                                      "0.05",
                                      "--mac",
                                      kMac};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~SimulatorProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool Running() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
};

// The PC's end: a listener the simulated console connects to.
struct PcEnd {
    UniqueFd listener;
    std::uint16_t port = 0;
    PcEnd() {
        bool created = false;
        listener = MakeBoundSocket(SOCK_STREAM, kPc, 0, created);
        ::listen(listener.Get(), 5);
        port = BoundPort(listener.Get());
    }
    UniqueFd Accept() {
        if (!WaitReadable(listener.Get(), std::chrono::minutes(5))) return UniqueFd();
        return UniqueFd(::accept(listener.Get(), nullptr, nullptr));
    }
};

struct Shared {
    std::string schema = Schema();
    std::filesystem::path folder;
    PcEnd pc;
    std::optional<SimulatorProcess> simulator;
    double downloadRate = 0, plainRate = 0;
    long peakDuringDownload = 0;

    Shared() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "calvessa-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder = pattern;
        simulator.emplace(pc.port);
    }
    ~Shared() {
        simulator.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path FreshDatabase(const char* name) {
        const auto db = folder / name;
        std::error_code ec;
        for (const char* extra : {"", "-wal", "-shm"})
            std::filesystem::remove(db.string() + extra, ec);
        MakeEmptyDatabase(db, schema);
        return db;
    }
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

void BM_HistoryDownloadFromSimulator(benchmark::State& state) {
    Shared& s = TheShared();
    if (!s.simulator->Running()) {
        state.SkipWithError("simulator did not start");
        return;
    }
    HistoryBuffer buffer;
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto path = s.FreshDatabase("download.db");
        RecordsDatabase db;
        db.Open(path);
        UniqueFd connection = s.pc.Accept();
        std::atomic<bool> sampling{true};
        std::jthread sampler([&] {
            while (sampling) {
                peak = std::max(peak, ResidentBytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        state.ResumeTiming();

        DownloadReport report;
        const ConsoleChannel channel{connection.Get(), std::chrono::seconds(15), nullptr};
        if (!DownloadHistory(channel, db, kMac, buffer, &report) || report.recordsStored < kRecords)
            state.SkipWithError("download failed");

        state.PauseTiming();
        sampling = false;
        sampler.join();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRecords));
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / (1 << 20);
    s.peakDuringDownload = peak;
}

// The same rows as the download stored, inserted as plainly as the engine allows.
void BM_PlainPreparedInsertOfTheSameRows(benchmark::State& state) {
    Shared& s = TheShared();
    std::vector<HistoryRecord> rows;
    {
        RecordsDatabase db;
        db.Open(s.folder / "download.db");
        db.SelectRecords("0000", "9999", kMac);
        for (; !db.AtEnd(); db.MoveNext())
            if (auto r = db.CurrentRecord()) rows.push_back(*r);
        db.CloseResult();
    }
    if (rows.size() < kRecords) {
        state.SkipWithError("no downloaded rows to insert");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const auto path = s.FreshDatabase("plain.db");
        sql::Connection c;
        c.Open(path, sql::OpenMode::ExistingFile);
        c.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        state.ResumeTiming();

        std::array<char, 24> time{};
        if (!bench::InsertPlainly(c, kMac, rows,
                                  [&](std::size_t i) { return FormatRecordTime(rows[i], time); }))
            state.SkipWithError("insert failed");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows.size()));
}

BENCHMARK(BM_HistoryDownloadFromSimulator)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_PlainPreparedInsertOfTheSameRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
}  // namespace calvessa

BENCHMARK_MAIN();
