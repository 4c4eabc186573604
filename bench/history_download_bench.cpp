// The history download end to end against plain insert loops, interleaved round by
// round in one process: a simulated console in a process of its own serves 500,000
// records over loopback, and the download fetches, decodes and stores them in a fresh
// database. In each round, right after the download, two plain loops insert the same
// rows into a fresh database of the same schema, with the same pragmas, the same
// transaction size (one chunk) and the same passive checkpoint at the end:
//   - OneRowLoop: one prepared one-row statement through the program's SQLite layer;
//   - RawMultiRowLoop: the SQLite C API alone, 50 rows a statement, TIME texts
//     ready-made.
// Each loop reports `ratio`: its time over the download's time of the same round, so a
// ratio above 1 means the download is faster. The summary at the end gives the ratios'
// minimum, median and maximum over the rounds.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "link/history_download.h"
#include "plain_insert.h"
#include "records/records_database.h"
#include "records/records_query.h"
#include "records/sqlite.h"
#include "simulator_process.h"

namespace calvessa {
namespace {

constexpr std::size_t kRecords = 500'000;
constexpr int kRounds = 7;
constexpr const char* kMac = "02:00:00:00:00:01";
// The pragmas of the download's connection (RecordsDatabase::Open, HoldCheckpoints).
constexpr const char* kPragmas =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; "
    "PRAGMA journal_size_limit = 67108864";

using Clock = std::chrono::steady_clock;

struct Shared {
    bench::BenchFolder folder;
    bench::PcEnd pc;
    std::optional<bench::SimulatorProcess> simulator;
    std::vector<HistoryRecord> rows;  // as the first download stored them
    std::vector<std::string> times;
    std::array<double, kRounds> downloadSeconds{};
    std::vector<double> oneRowRatios, rawRatios;

    Shared() { simulator.emplace(pc.port, kRecords, kRecords, kMac); }
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

void ReadBackRows(Shared& s, const std::filesystem::path& path) {
    RecordsQuery query;
    if (query.Open(path))
        (void)query.ForEachRecord({"0000", "9999"}, kMac, [&s](const StoredRow& row) {
            if (auto r = RecordFromStored(row)) s.rows.push_back(*r);
            return true;
        });
    std::array<char, 24> time{};
    for (const HistoryRecord& r : s.rows) s.times.emplace_back(FormatRecordTime(r, time));
}

void Download(benchmark::State& state, int round) {
    Shared& s = TheShared();
    if (!s.simulator->Running()) {
        state.SkipWithError("simulator did not start");
        return;
    }
    HistoryBuffer buffer;
    for (auto _ : state) {
        state.PauseTiming();
        const auto path = s.folder.FreshDatabase("download.db");
        RecordsDatabase db;
        UniqueFd connection = s.pc.Accept();
        if (!db.Open(path) || !db.HoldCheckpoints() || !connection.Valid()) {
            state.SkipWithError("no database or no console");
            return;
        }
        state.ResumeTiming();

        const auto start = Clock::now();
        DownloadReport report;
        const ConsoleChannel channel{connection.Get(), std::chrono::seconds(15), nullptr};
        const bool ok = DownloadHistory(channel, db, kMac, buffer, &report) && db.Checkpoint();
        s.downloadSeconds[static_cast<std::size_t>(round)] =
            std::chrono::duration<double>(Clock::now() - start).count();
        // The console writes a record a minute: one more may come in during the run.
        if (!ok || report.recordsStored < kRecords) state.SkipWithError("download failed");

        state.PauseTiming();
        db.Close();
        if (s.rows.empty()) ReadBackRows(s, path);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(kRecords));
}

void Ratio(benchmark::State& state, int round, double seconds, std::vector<double>& ratios) {
    const double download = TheShared().downloadSeconds[static_cast<std::size_t>(round)];
    if (download <= 0) return;
    ratios.push_back(seconds / download);
    state.counters["ratio"] = seconds / download;
}

void OneRowLoop(benchmark::State& state, int round) {
    Shared& s = TheShared();
    if (s.rows.size() < kRecords) {
        state.SkipWithError("no downloaded rows to insert");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto path = s.folder.FreshDatabase("plain.db");
        sql::Connection c;
        if (!c.Open(path, sql::OpenMode::ExistingFile) || !c.Execute(kPragmas)) {
            state.SkipWithError("no database");
            return;
        }
        state.ResumeTiming();

        const auto start = Clock::now();
        const bool ok = bench::InsertPlainly(
            c, kMac, s.rows, [&](std::size_t i) -> std::string_view { return s.times[i]; },
            kHistoryChunkRecords);
        const bool checkpointed = c.Execute("PRAGMA wal_checkpoint(PASSIVE)");
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!ok || !checkpointed) state.SkipWithError("insert failed");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(kRecords));
    Ratio(state, round, seconds, s.oneRowRatios);
}

void RawMultiRowLoop(benchmark::State& state, int round) {
    Shared& s = TheShared();
    if (s.rows.size() < kRecords) {
        state.SkipWithError("no downloaded rows to insert");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto path = s.folder.FreshDatabase("raw.db");
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK ||
            sqlite3_exec(db, kPragmas, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            state.SkipWithError("no database");
            return;
        }
        state.ResumeTiming();

        const auto start = Clock::now();
        const bool ok =
            bench::InsertRawMultiRow(db, kMac, s.rows, s.times, 50, kHistoryChunkRecords) &&
            sqlite3_exec(db, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr) ==
                SQLITE_OK;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!ok) state.SkipWithError("insert failed");

        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(kRecords));
    Ratio(state, round, seconds, s.rawRatios);
}

void PrintSummary(const char* name, std::vector<double> ratios) {
    if (ratios.empty()) return;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    std::printf("download vs %s over %zu rounds: ratio min %.2f, median %.2f, max %.2f\n", name, n,
                ratios.front(), median, ratios.back());
}

}  // namespace
}  // namespace calvessa

int main(int argc, char** argv) {
    using namespace calvessa;
    benchmark::Initialize(&argc, argv);
    for (int round = 0; round < kRounds; ++round) {
        const std::string suffix = "/round:" + std::to_string(round);
        for (auto [name, fn] :
             {std::pair{"Download", &Download}, std::pair{"OneRowLoop", &OneRowLoop},
              std::pair{"RawMultiRowLoop", &RawMultiRowLoop}})
            benchmark::RegisterBenchmark((name + suffix).c_str(), fn, round)
                ->Iterations(1)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary("the one-row prepared loop", TheShared().oneRowRatios);
    PrintSummary("the raw multi-row loop", TheShared().rawRatios);
    return 0;
}
