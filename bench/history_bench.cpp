// The history browser's, the command line's and the graph's work on a year of one
// console's minute data (525,600 rows), each as the user waits for it, against a plain
// loop doing the same work with no program code in between, interleaved in one process.
// Every benchmark reports `ratio`: the program's rate divided by the plain loop's.
#include <benchmark/benchmark.h>

#include "history_work.h"

namespace calvessa::bench {
namespace {

struct Year {
    std::filesystem::path folder = MinuteDataFolder(CALVESSA_BENCH_DATA "/year", kYearMinutes);
    std::filesystem::path path = folder / "QW8100.db";
    TimeRange range = FirstMinutes(kYearMinutes);
};

const Year& TheYear() {
    static const Year year;
    return year;
}

// The select alone: ForEachRecord against the raw loop.
void BM_YearSelect(benchmark::State& state) {
    const Year& y = TheYear();
    RecordsQuery query;
    if (!query.Open(y.path)) return state.SkipWithError("open");
    sqlite3* db = OpenPlain(y.path);
    std::int64_t sum = 0;
    Interleaved(
        state,
        [&] {
            (void)query.ForEachRecord(y.range, kDevice, [&](const StoredRow& row) {
                sum += static_cast<std::int64_t>(row.time.size()) + 1;
                for (std::int64_t v : row.values) sum += v;
                return true;
            });
        },
        [&] { sum -= PlainSelect(db, y.range); });
    benchmark::DoNotOptimize(sum);
    sqlite3_close(db);
}

// The browser's load the dialog's way: its own connection, COUNT, a fresh array, every
// row converted; against the same in plain C.
void BM_YearLoadRows(benchmark::State& state) {
    const Year& y = TheYear();
    std::size_t rows = 0;
    Interleaved(
        state, [&] { rows = ProgramLoad(y.path, y.range); },
        [&] { benchmark::DoNotOptimize(PlainLoad(y.path, y.range)); });
    if (rows != kYearMinutes) state.SkipWithError("load");
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["array_MiB"] =
        static_cast<double>(rows * sizeof(HistoryListRow)) / (1024.0 * 1024.0);
}

// A plain buffered write of `bytes` that replaces `target` the way the export does.
bool PlainReplace(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temp = target.parent_path() / ".plain.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t at = 0; ok && at < bytes.size(); at += kExportBufferBytes) {
        const std::size_t n = std::min(kExportBufferBytes, bytes.size() - at);
        ok = ::write(fd, bytes.data() + at, n) == static_cast<ssize_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
    return ::rename(temp.c_str(), target.c_str()) == 0 && ok;
}

// The dialog's export of the loaded year, each time over an existing file, against the
// plain replacing write of the very bytes it writes.
void BM_YearCsvExport(benchmark::State& state) {
    const Year& y = TheYear();
    RecordsQuery query;
    std::vector<HistoryListRow> rows;
    if (!query.Open(y.path) || !LoadHistoryRows(query, y.range, kDevice, {}, rows))
        return state.SkipWithError("load");
    const auto target = y.folder / "dialog.csv";
    const auto plainTarget = y.folder / "plain.csv";
    if (!WriteHistoryCsv(target, kEnglishCaptions, rows).ok) return state.SkipWithError("export");
    const std::string bytes = ReadAll(target);
    Interleaved(
        state,
        [&] {
            if (!WriteHistoryCsv(target, kEnglishCaptions, rows).ok) state.SkipWithError("export");
        },
        [&] {
            if (!PlainReplace(plainTarget, bytes)) state.SkipWithError("plain write");
        });
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

// The command line's export: the select streamed through the conversion into the file,
// against a plain loop that steps the same select and writes the same bytes. On the disk
// and on a memory file system, where the disk's speed does not hide the program's cost.
void CommandLineCsv(benchmark::State& state, const std::filesystem::path& folder) {
    const Year& y = TheYear();
    const auto target = folder / "command.csv";
    const auto plainTarget = folder / "plain.csv";
    if (!ProgramCsv(y.path, y.range, target)) return state.SkipWithError("export");
    const std::string bytes = ReadAll(target);
    Interleaved(
        state,
        [&] {
            if (!ProgramCsv(y.path, y.range, target)) state.SkipWithError("export");
        },
        [&] {
            if (!PlainCsv(y.path, y.range, bytes, plainTarget, kYearMinutes))
                state.SkipWithError("plain");
        });
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_YearCsvCommandLine(benchmark::State& state) { CommandLineCsv(state, TheYear().folder); }

void BM_YearCsvCommandLineInMemory(benchmark::State& state) {
    char pattern[] = "/dev/shm/calvessa-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return state.SkipWithError("no /dev/shm");
    CommandLineCsv(state, pattern);
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

// The graph's query of five temperature series over the year at 900 pixel columns: one
// pass giving the axis and the decimated points, against a plain loop on the same select
// doing the same decimation.
void BM_YearGraph(benchmark::State& state) {
    const Year& y = TheYear();
    std::size_t points = 0;
    Interleaved(
        state, [&] { points = ProgramGraph(y.path, y.range, 900); },
        [&] { benchmark::DoNotOptimize(PlainGraph(y.path, y.range, 900)); });
    state.counters["points"] = static_cast<double>(points);
}

BENCHMARK(BM_YearSelect)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_YearLoadRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_YearCsvExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_YearCsvCommandLine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_YearCsvCommandLineInMemory)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_YearGraph)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
}  // namespace calvessa::bench

BENCHMARK_MAIN();
