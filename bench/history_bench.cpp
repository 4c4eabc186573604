// The history browser's and the graph's work on a year of one console's minute data
// (525,600 rows), each against a plain loop doing the same work with no program code in
// between, interleaved in one process. Every benchmark reports `ratio`: the program's
// rate divided by the plain loop's (1.0 = as fast; above 1 = faster).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "history/csv_export.h"
#include "history/graph_series.h"
#include "history/history_rows.h"
#include "records/records_query.h"
#include "records/sqlite.h"

namespace calvessa {
namespace {

constexpr int kYearRows = 525600;
constexpr const char* kDevice = "24:0A:C4:00:00:01";
const TimeRange kYear{"2025-01-01 00:00", "2025-12-31 23:59"};

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A database with a year of plausible minute records, made once per run.
struct YearDatabase {
    std::filesystem::path folder;
    std::filesystem::path path;
    YearDatabase() {
        char pattern[] = "/tmp/calvessa-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        path = folder / "QW8100.db";
        std::ifstream schemaFile(CALVESSA_SCHEMA_FILE);
        std::stringstream schema;
        schema << schemaFile.rdbuf();
        sql::Connection c;
        if (!c.Open(path, sql::OpenMode::CreateFile) || !c.Execute("PRAGMA journal_mode = WAL") ||
            !c.Execute(schema.str().c_str()))
            std::abort();
        const std::string fill =
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(kYearRows - 1) +
            ") INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
            "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, "
            "DAY_RAIN, WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) SELECT '" +
            std::string(kDevice) +
            "', strftime('%Y-%m-%d %H:%M', '2025-01-01 00:00', '+' || i || ' minutes'), "
            "200 + i % 37, 40 + i % 20, -50 + i % 300, 30 + i % 60, i % 120, i % 180, "
            "-80 + i % 150, -90 + i % 300, i % 360, 9800 + i % 400, 10000 + i % 400, i % 50, "
            "i % 300, i % 900, i % 2000, i % 9000, (i * 37) % 1200000, 255, (i * 7) % 3000 "
            "FROM n";
        if (!c.Execute(fill.c_str())) std::abort();
    }
    ~YearDatabase() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

YearDatabase& Year() {
    static YearDatabase db;
    return db;
}

// The plain select: the raw C API stepping the same statement and reading the same
// columns of the same rows with one typed call each.
std::int64_t PlainSelect(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, GUST_SPEED, "
                       "DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, DAY_RAIN, "
                       "WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI FROM Records "
                       "WHERE TIME >= ?1 AND TIME <= ?2 AND IP = ?3 ORDER BY TIME, rowid",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, kYear.start.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, kYear.end.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 3, kDevice, -1, SQLITE_STATIC);
    std::int64_t sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        sum += sqlite3_column_bytes(st, 0) + (sqlite3_column_text(st, 0) ? 1 : 0);
        for (int c = 1; c <= 19; ++c) sum += sqlite3_column_int64(st, c);
    }
    sqlite3_finalize(st);
    return sum;
}

sqlite3* OpenPlain() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(Year().path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    return db;
}

// Runs `program` and `plain` alternately; the iteration time is the program's.
template <class Program, class Plain>
void Interleaved(benchmark::State& state, Program&& program, Plain&& plain) {
    double programSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        plain();
        auto t1 = Clock::now();
        program();
        auto t2 = Clock::now();
        plainSeconds += Seconds(t1 - t0);
        programSeconds += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t1));
    }
    state.counters["ratio"] = plainSeconds / programSeconds;
    state.counters["plain_ms"] = plainSeconds * 1000 / static_cast<double>(state.iterations());
}

// The select alone: ForEachRecord against the raw loop.
void BM_YearSelect(benchmark::State& state) {
    RecordsQuery query;
    if (!query.Open(Year().path)) return state.SkipWithError("open");
    sqlite3* db = OpenPlain();
    std::int64_t sum = 0;
    Interleaved(
        state,
        [&] {
            (void)query.ForEachRecord(kYear, kDevice, [&](const StoredRow& row) {
                sum += static_cast<std::int64_t>(row.time.size()) + 1;
                for (std::int64_t v : row.values) sum += v;
                return true;
            });
        },
        [&] { sum -= PlainSelect(db); });
    benchmark::DoNotOptimize(sum);
    sqlite3_close(db);
}

// The browser's load: every row read and converted into the array.
void BM_YearLoadRows(benchmark::State& state) {
    RecordsQuery query;
    if (!query.Open(Year().path)) return state.SkipWithError("open");
    sqlite3* db = OpenPlain();
    std::vector<HistoryListRow> rows;
    std::int64_t sum = 0;
    Interleaved(
        state,
        [&] {
            HistoryLoad load;
            load.expectedRows = kYearRows;
            if (!LoadHistoryRows(query, kYear, kDevice, {}, rows, load))
                state.SkipWithError("load");
        },
        [&] { sum += PlainSelect(db); });
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["MiB"] =
        static_cast<double>(rows.capacity() * sizeof(HistoryListRow)) / (1024.0 * 1024.0);
    sqlite3_close(db);
}

std::vector<HistoryListRow> LoadedYear() {
    RecordsQuery query;
    std::vector<HistoryListRow> rows;
    if (!query.Open(Year().path) || !LoadHistoryRows(query, kYear, kDevice, {}, rows)) std::abort();
    return rows;
}

const std::vector<std::string> kCaptions{"No.",
                                         "Time",
                                         "Indoor temperature",
                                         "Indoor humidity",
                                         "Outdoor temperature",
                                         "Outdoor humidity",
                                         "Average speed",
                                         "Gust speed",
                                         "Dewpoint",
                                         "Wind chill",
                                         "Wind direction",
                                         "Absolute Pressure",
                                         "Relative pressure",
                                         "Rainfall intensity",
                                         "Daily rainfall",
                                         "Weekly rainfall",
                                         "Monthly rainfall",
                                         "Yearly rainfall",
                                         "Solar",
                                         "Heat Index",
                                         "UVI"};

// A plain buffered write of `bytes` that replaces `target` the way the export does: a new
// file beside it, filled in buffers of the export's size, closed, renamed over the old
// file. Comparing against a write in place would time a different file system path (a
// truncation instead of a rename over a file), not the export's code.
bool PlainReplace(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temp = target.parent_path() / ".plain.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t at = 0; ok && at < bytes.size(); at += kExportBufferBytes) {
        const std::size_t n = std::min(kExportBufferBytes, bytes.size() - at);
        ok = ::write(fd, bytes.data() + at, n) == static_cast<ssize_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
    return ::rename(temp.c_str(), target.c_str()) == 0 && ok;
}

// The export of the year, each time over an existing file, against the plain replacing
// write of the very bytes it writes. On the disk, and on a memory file system where the
// disk's speed (shared with whatever else runs) does not hide the export's own cost.
void YearCsvExport(benchmark::State& state, const std::filesystem::path& folder) {
    const std::vector<HistoryListRow> rows = LoadedYear();
    const auto target = folder / "year.csv";
    const auto plainTarget = folder / "plain.csv";
    if (!WriteHistoryCsv(target, kCaptions, rows).ok) return state.SkipWithError("export");
    std::ifstream in(target, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (!PlainReplace(plainTarget, bytes)) return state.SkipWithError("plain write");
    Interleaved(
        state,
        [&] {
            if (!WriteHistoryCsv(target, kCaptions, rows).ok) state.SkipWithError("export");
        },
        [&] {
            if (!PlainReplace(plainTarget, bytes)) state.SkipWithError("plain write");
        });
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_YearCsvExport(benchmark::State& state) { YearCsvExport(state, Year().folder); }

void BM_YearCsvExportInMemory(benchmark::State& state) {
    char pattern[] = "/dev/shm/calvessa-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return state.SkipWithError("no /dev/shm");
    const std::filesystem::path folder = pattern;
    YearCsvExport(state, folder);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// Five temperature series of a year decimated to 900 pixel columns, against a plain
// loop that finds the same four points per column of plain arrays.
void BM_YearDecimate5x900(benchmark::State& state) {
    RecordsQuery query;
    GraphData data;
    if (!query.Open(Year().path)) return state.SkipWithError("open");
    (void)QueryGraph(query, GraphType::Temperature, kYear, kDevice, {}, data);
    const double x0 = data.x.front(), x1 = data.x.back();
    constexpr int kColumns = 900;
    std::vector<PlotPoint> out;
    std::size_t kept = 0;
    Interleaved(
        state,
        [&] {
            kept = 0;
            for (int s = 0; s < kGraphSeriesCount; ++s) {
                Decimate(data.x, data.y[static_cast<std::size_t>(s)], x0, x1, kColumns, out);
                kept += out.size();
            }
        },
        [&] {
            std::vector<double> lo(kColumns), hi(kColumns), first(kColumns), last(kColumns);
            for (int s = 0; s < kGraphSeriesCount; ++s) {
                std::fill(lo.begin(), lo.end(), std::numeric_limits<double>::infinity());
                std::fill(hi.begin(), hi.end(), -std::numeric_limits<double>::infinity());
                std::fill(first.begin(), first.end(), NAN);
                const std::vector<float>& y = data.y[static_cast<std::size_t>(s)];
                const double scale = kColumns / (x1 - x0);
                for (std::size_t i = 0; i < y.size(); ++i) {
                    if (std::isnan(y[i])) continue;
                    const int c =
                        std::min(kColumns - 1, static_cast<int>((data.x[i] - x0) * scale));
                    if (std::isnan(first[c])) first[c] = y[i];
                    last[c] = y[i];
                    lo[c] = std::min(lo[c], static_cast<double>(y[i]));
                    hi[c] = std::max(hi[c], static_cast<double>(y[i]));
                }
                benchmark::DoNotOptimize(lo.data());
                benchmark::DoNotOptimize(hi.data());
            }
        });
    state.counters["points_kept"] = static_cast<double>(kept);
}

BENCHMARK(BM_YearSelect)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_YearLoadRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_YearCsvExport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_YearCsvExportInMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_YearDecimate5x900)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace calvessa

BENCHMARK_MAIN();
