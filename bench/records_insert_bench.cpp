// The store of the history download (chunks of records with their progress, multi-row
// inserts) against a plain one-row prepared-insert loop committing the same chunks, on
// the same schema and pragmas, 500,000 rows each, interleaved round by round. The plain
// loop reports `ratio`: its time over the store's time of the same round.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "link/history_download.h"
#include "plain_insert.h"
#include "records/records_database.h"
#include "records/sqlite.h"
#include "simulator_process.h"

namespace calvessa {
namespace {

// The largest minute count in Rows, 499,999 * 5 = 2,499,995, still fits an int; a much larger
// kRows would have to be checked against that product.
constexpr int kRows = 500000;
constexpr int kRounds = 5;
constexpr const char* kId = "A0:B1:C2:D3:E4:F5";

// Builds the records from the index alone, so that both benchmarks and later runs work on
// identical data.
std::vector<HistoryRecord> Rows() {
    std::vector<HistoryRecord> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        HistoryRecord& r = rows[static_cast<std::size_t>(i)];
        // One record stands for five minutes. Index 300 gives minute 1500: day 2, hour 1, minute 0
        // of January 2020.
        const int minutes = i * 5;
        r.year = static_cast<std::uint16_t>(2020 + minutes / (60 * 24 * 365));
        r.month = static_cast<std::uint8_t>(1 + (minutes / (60 * 24 * 28)) % 12);
        // Days stay within 1 to 28, which exist in any month, February included.
        r.day = static_cast<std::uint8_t>(1 + (minutes / (60 * 24)) % 28);
        r.hour = static_cast<std::uint8_t>((minutes / 60) % 24);
        r.minute = static_cast<std::uint8_t>(minutes % 60);
        r.inTemp = static_cast<std::int16_t>(200 + i % 50);
        r.inHumi = 45;
        // Runs from -50 to 249, so negative values are stored too.
        r.outTemp = static_cast<std::int16_t>(-50 + i % 300);
        r.outHumi = 80;
        r.windSpeed = static_cast<std::uint16_t>(i % 120);
        r.gustSpeed = static_cast<std::uint16_t>(i % 200);
        r.dewPoint = 50;
        r.windChill = 40;
        r.windDir = static_cast<std::uint16_t>(i % 360);
        r.absBaro = 10050;
        r.relBaro = 10132;
        r.rainRate = 0;
        r.dayRain = i % 1000;
        r.weekRain = i % 5000;
        r.monthRain = i % 20000;
        r.yearRain = i % 99999;
        r.solar = i % 3000000;
        r.heatIndex = 255;
        r.uvi = 3;
    }
    return rows;
}

using Clock = std::chrono::steady_clock;

// The input and results both benchmarks use. `rows` is declared before `times` and has its
// initializer, so it is filled when the constructor formats the times.
struct Shared {
    std::vector<HistoryRecord> rows = Rows();
    std::vector<std::string> times;
    bench::BenchFolder folder;
    // Seconds by round, written by StoreChunks and read by OneRowLoop; 0 means that the round has
    // no store time.
    std::array<double, kRounds> storeSeconds{};
    Shared() {
        std::array<char, 24> buffer{};
        // Each time becomes a string of its own, so the buffer can be reused. Formatting here
        // keeps that work out of the plain loop's timed part.
        for (const auto& r : rows) times.emplace_back(FormatRecordTime(r, buffer));
    }
};

// Built on the first call, which both benchmarks make before their timing loop starts, so creating
// the rows is not measured.
Shared& TheShared() {
    static Shared shared;
    return shared;
}

void StoreChunks(benchmark::State& state, int round) {
    Shared& s = TheShared();
    for (auto _ : state) {
        state.PauseTiming();
        RecordsDatabase db;
        // An empty path from FreshDatabase or a failed setup ends the benchmark with an error
        // before anything is timed.
        if (!db.Open(s.folder.FreshDatabase("store.db")) || !db.HoldCheckpoints()) {
            state.SkipWithError("no database");
            return;
        }
        state.ResumeTiming();
        // Measured by hand because OneRowLoop needs the number later. The span ends before `db` is
        // destroyed, so closing it does not count towards the ratio.
        const auto start = Clock::now();
        const std::span<const HistoryRecord> all(s.rows);
        bool ok = true;
        for (std::size_t at = 0; ok && at < all.size(); at += kHistoryChunkRecords) {
            // The last chunk may be shorter: 8 rows in chunks of 3 go in as 3, 3 and 2.
            const auto chunk = all.subspan(at, std::min(kHistoryChunkRecords, all.size() - at));
            // The progress stored with a chunk counts the rows up to its end; in the same example
            // 3, 6 and 8.
            ok = db.StoreDownloadChunk(kId, chunk,
                                       {1, static_cast<std::uint32_t>(at + chunk.size())});
        }
        // Timed as well, since the plain loop also ends with a checkpoint. It is skipped once a
        // chunk has failed.
        ok = ok && db.Checkpoint();
        s.storeSeconds[static_cast<std::size_t>(round)] =
            std::chrono::duration<double>(Clock::now() - start).count();
        if (!ok) state.SkipWithError("store failed");
    }
    state.SetItemsProcessed(kRows);
}

// Has to run after StoreChunks of the same round, whose time it divides by.
void OneRowLoop(benchmark::State& state, int round) {
    Shared& s = TheShared();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sql::Connection c;
        // With wal_autocheckpoint at 0 the log grows through the whole insert, and the explicit
        // checkpoint below pays for moving it into the database inside the timed span.
        if (!c.Open(s.folder.FreshDatabase("plain.db"), sql::OpenMode::ExistingFile) ||
            !c.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                       "PRAGMA wal_autocheckpoint = 0; PRAGMA journal_size_limit = 67108864")) {
            state.SkipWithError("no database");
            return;
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        // The lambda hands out views into `s.times`, which outlives the call. The checkpoint runs
        // only if the insert succeeded.
        const bool ok =
            bench::InsertPlainly(
                c, kId, s.rows, [&](std::size_t i) -> std::string_view { return s.times[i]; },
                kHistoryChunkRecords) &&
            c.Execute("PRAGMA wal_checkpoint(PASSIVE)");
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!ok) state.SkipWithError("insert failed");
    }
    state.SetItemsProcessed(kRows);
    // Still 0 when this round's StoreChunks did not run, for example because of a name filter; the
    // ratio is then left out. 12 s against 3 s gives 4, so above 1 the store is faster.
    const double store = TheShared().storeSeconds[static_cast<std::size_t>(round)];
    if (store > 0) state.counters["ratio"] = seconds / store;
}

}  // namespace
}  // namespace calvessa

int main(int argc, char** argv) {
    using namespace calvessa;
    benchmark::Initialize(&argc, argv);
    // Benchmarks run in the order they are registered by default, so each round's store comes just
    // before its plain loop, and slow drifts of the machine touch both alike.
    for (int round = 0; round < kRounds; ++round) {
        const std::string suffix = "/round:" + std::to_string(round);
        benchmark::RegisterBenchmark(("StoreChunks" + suffix).c_str(), &StoreChunks, round)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OneRowLoop" + suffix).c_str(), &OneRowLoop, round)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
