// The history at one console-year and at ten (525,600 and 5,256,000 minute rows, made
// once into the build tree): insert, select, the browser's load, the command line's CSV
// and the graph, each against its plain loop in the same run, so that growth shows as
// ratios. The `/1` and `/10` arguments are the years. The *Process benchmarks run the
// program itself and report its own peak resident size.
#include <benchmark/benchmark.h>

#include "history_work.h"
#include "link/history_download.h"
#include "plain_insert.h"
#include "records/records_database.h"

namespace calvessa::bench {
namespace {

// Both ends of `range` are inclusive, and a year here is a flat 365 days. From 2016-01-01 00:00,
// one year therefore ends at 2016-12-30 23:59, because 2016 is a leap year.
struct Data {
    std::filesystem::path folder;
    std::filesystem::path path;
    TimeRange range;
    std::int64_t rows;
};

Data Make(const char* name, std::int64_t years) {
    Data d;
    d.rows = years * kYearMinutes;
    // An existing complete folder is returned without comparing its row count with `rows`. A name
    // must therefore keep standing for one size; changing the size needs a new name or the old
    // folder deleted.
    d.folder = MinuteDataFolder(std::filesystem::path(CALVESSA_BENCH_DATA) / name, d.rows);
    d.path = d.folder / "QW8100.db";
    d.range = FirstMinutes(d.rows);
    return d;
}

// Each database is made on the first call that asks for it, so a run filtered to `/1` does not
// build ten years. An argument other than 1 gets the ten-year data. Benchmarks call this before
// their loop, which keeps the building out of the measured time.
const Data& Years(std::int64_t years) {
    if (years == 1) {
        static const Data one = Make("year", 1);
        return one;
    }
    static const Data ten = Make("ten_years", 10);
    return ten;
}

// 100,000 records a round, stored as the download stores a chunk, into the database
// that already holds the years; against the plain one-row insert loop. Both are removed
// again between rounds.
void BM_Insert(benchmark::State& state) {
    const Data& d = Years(state.range(0));
    constexpr std::size_t kRows = 100'000;
    std::vector<HistoryRecord> rows(kRows);
    std::vector<std::string> times;
    std::array<char, 24> buffer{};
    for (std::size_t i = 0; i < kRows; ++i) {
        HistoryRecord& r = rows[i];
        // One record a minute: i = 99,999 gives 2030-03-11 10:39. The dates lie past the ten
        // years' end in 2025, and the records go in under device names of their own, so they stay
        // outside the range and device the other benchmarks select.
        const ConsoleMinutes m = *ConsoleMinutesOf("2030-01-01 00:00") + static_cast<int>(i);
        const std::string text = ConsoleTimeText(m);
        r.year = static_cast<std::uint16_t>(std::stoi(text.substr(0, 4)));
        r.month = static_cast<std::uint8_t>(std::stoi(text.substr(5, 2)));
        r.day = static_cast<std::uint8_t>(std::stoi(text.substr(8, 2)));
        r.hour = static_cast<std::uint8_t>(std::stoi(text.substr(11, 2)));
        r.minute = static_cast<std::uint8_t>(std::stoi(text.substr(14, 2)));
        r.inTemp = static_cast<std::int16_t>(200 + i % 50);
        r.absBaro = 10050;
        // The text is copied into its own string, since the next record reuses `buffer`.
        times.emplace_back(FormatRecordTime(r, buffer));
    }
    const auto clean = [&] {
        sql::Connection c;
        if (!c.Open(d.path, sql::OpenMode::ExistingFile) ||
            !c.Execute("DELETE FROM Records WHERE IP IN ('store', 'plain'); DELETE FROM Devices "
                       "WHERE IP IN ('store', 'plain'); PRAGMA wal_checkpoint(TRUNCATE)"))
            state.SkipWithError("clean");
    };
    // The database outlives the process, so rows left by an interrupted run or a failed round are
    // removed before the first measurement.
    clean();
    double programSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        sql::Connection c;
        if (!c.Open(d.path, sql::OpenMode::ExistingFile) ||
            !c.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"))
            return state.SkipWithError("open");
        auto t0 = Clock::now();
        const bool plainOk = InsertPlainly(
            c, "plain", rows, [&](std::size_t i) -> std::string_view { return times[i]; },
            kHistoryChunkRecords);
        auto t1 = Clock::now();
        RecordsDatabase db;
        bool ok = db.Open(d.path);
        const std::span<const HistoryRecord> all(rows);
        // Stops at the first chunk that fails. The last chunk may be short, and the second number
        // passed with each is the running total: with chunks of 30,000 the totals would be 30,000,
        // 60,000, 90,000 and 100,000.
        for (std::size_t at = 0; ok && at < all.size(); at += kHistoryChunkRecords) {
            const auto chunk = all.subspan(at, std::min(kHistoryChunkRecords, all.size() - at));
            ok = db.StoreDownloadChunk("store", chunk,
                                       {1, static_cast<std::uint32_t>(at + chunk.size())});
        }
        auto t2 = Clock::now();
        if (!ok || !plainOk) return state.SkipWithError("insert");
        plainSeconds += Seconds(t1 - t0);
        programSeconds += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t1));
        // The reported time is set by hand above; pausing keeps the deletion out of the CPU time
        // as well.
        state.PauseTiming();
        clean();
        state.ResumeTiming();
    }
    // Rates over the same rows reduce to inverse times: 2 s for the plain loop and 1 s for the
    // program give 2.0.
    state.counters["ratio"] = plainSeconds / programSeconds;
    state.counters["plain_ms"] = plainSeconds * 1000 / static_cast<double>(state.iterations());
}

void BM_Select(benchmark::State& state) {
    const Data& d = Years(state.range(0));
    RecordsQuery query;
    if (!query.Open(d.path)) return state.SkipWithError("open");
    sqlite3* db = OpenPlain(d.path);
    std::int64_t sum = 0;
    Interleaved(
        state,
        [&] {
            (void)query.ForEachRecord(d.range, kDevice, [&](const StoredRow& row) {
                // Mirrors the sum in PlainSelect, which adds the text's length plus one for a time
                // that is present: 17 for the 16 characters of "2016-01-01 00:00". The plain loop
                // subtracts its sum, so equal readings cancel out.
                sum += static_cast<std::int64_t>(row.time.size()) + 1;
                for (std::int64_t v : row.values) sum += v;
                return true;
            });
        },
        [&] { sum -= PlainSelect(db, d.range); });
    benchmark::DoNotOptimize(sum);
    sqlite3_close(db);
}

void BM_Load(benchmark::State& state) {
    const Data& d = Years(state.range(0));
    std::size_t rows = 0;
    Interleaved(
        state, [&] { rows = ProgramLoad(d.path, d.range); },
        [&] { benchmark::DoNotOptimize(PlainLoad(d.path, d.range)); });
    // ProgramLoad returns 0 when it fails, so a failed load shows up here too. The count is the
    // last round's.
    if (static_cast<std::int64_t>(rows) != d.rows) state.SkipWithError("load");
    // A row takes 64 bytes, so one year's 525,600 rows come to about 32.1 MiB.
    state.counters["array_MiB"] =
        static_cast<double>(rows * sizeof(HistoryListRow)) / (1024.0 * 1024.0);
}

void BM_Csv(benchmark::State& state) {
    const Data& d = Years(state.range(0));
    const auto target = d.folder / "command.csv";
    const auto plainTarget = d.folder / "plain.csv";
    // This untimed export must come first: its bytes are what the plain loop writes, and
    // Interleaved runs the plain loop before the program.
    if (!ProgramCsv(d.path, d.range, target)) return state.SkipWithError("export");
    const std::string bytes = ReadAll(target);
    Interleaved(
        state,
        [&] {
            if (!ProgramCsv(d.path, d.range, target)) state.SkipWithError("export");
        },
        [&] {
            // The row count lets PlainCsv spread the bytes evenly over the select: halfway through
            // the rows, half the bytes are due.
            if (!PlainCsv(d.path, d.range, bytes, plainTarget, static_cast<std::size_t>(d.rows)))
                state.SkipWithError("plain");
        });
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    // The data folder is kept between runs, so the exports are deleted; a failed removal is
    // ignored.
    std::error_code ec;
    std::filesystem::remove(target, ec);
    std::filesystem::remove(plainTarget, ec);
}

void BM_Graph(benchmark::State& state) {
    const Data& d = Years(state.range(0));
    std::size_t points = 0;
    // The plain loop keeps up to four points per series and column, at most 5 * 900 * 4 = 18,000
    // whatever the number of years. ProgramGraph gives 0 points when its query fails.
    Interleaved(
        state, [&] { points = ProgramGraph(d.path, d.range, 900); },
        [&] { benchmark::DoNotOptimize(PlainGraph(d.path, d.range, 900)); });
    state.counters["points"] = static_cast<double>(points);
}

// The program's own command-line exports as processes of their own: peak resident size.
void ProgramProcess(benchmark::State& state, bool csv) {
    const Data& d = Years(state.range(0));
    const auto target = d.folder / (csv ? "process.csv" : "process.jpeg");
    ProcessRun run;
    for (auto _ : state) {
        std::vector<std::string> args{CALVESSA_PROGRAM,  "--data-dir",
                                      d.folder.string(), csv ? "--export-csv" : "--export-graph",
                                      target.string(),   "--device",
                                      kDevice,           "--from",
                                      d.range.start,     "--to",
                                      d.range.end};
        if (!csv) args.insert(args.end(), {"--type", "0"});
        run = RunProgram(args);
        // Also catches a program that never ran: the status stays -1 if the helper could not be
        // spawned, and is 127 if the helper could not execute the program.
        if (run.status != 0) state.SkipWithError("the program failed");
    }
    state.counters["peak_rss_MiB"] = run.peakMiB;
    std::error_code ec;
    std::filesystem::remove(target, ec);
}

void BM_CsvProcess(benchmark::State& state) { ProgramProcess(state, true); }
void BM_GraphProcess(benchmark::State& state) { ProgramProcess(state, false); }

// Leaves the chain open so that each line below picks its clock. The interleaved benchmarks need
// manual time, as an iteration also contains the plain loop; the process benchmarks need real
// time, as their work happens in a child process.
#define YEARS(b) BENCHMARK(b)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)
YEARS(BM_Insert)->UseManualTime()->Iterations(3);
YEARS(BM_Select)->UseManualTime()->Iterations(3);
YEARS(BM_Load)->UseManualTime()->Iterations(3);
YEARS(BM_Csv)->UseManualTime()->Iterations(3);
YEARS(BM_Graph)->UseManualTime()->Iterations(3);
YEARS(BM_CsvProcess)->UseRealTime()->Iterations(1);
YEARS(BM_GraphProcess)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace calvessa::bench

int main(int argc, char** argv) {
    int exitCode = 0;
    // Must precede Initialize: RunProgram starts this same executable as its helper, which has to
    // run the program and leave without starting any benchmarks. The exit code returned here is
    // the program's own, and becomes `run.status` in ProgramProcess.
    if (calvessa::bench::RunPeakHelper(argc, argv, exitCode)) return exitCode;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
