// What the history benchmarks share: databases of minute records, the program's work as
// the user waits for it (the browser's load, the command line's CSV, the graph's query),
// and plain loops on the SQLite C API that do the same work with nothing of the program
// in between. Every pair is run in rounds, interleaved, and reported as `ratio`: the
// program's rate over the plain loop's (1.0 = as fast).
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/values.h"
#include "history/console_time.h"
#include "history/csv_export.h"
#include "history/graph_series.h"
#include "history/history_rows.h"
#include "records/records_query.h"
#include "records/sqlite.h"
#include "support/english_captions.h"

extern char** environ;

namespace calvessa::bench {

using Clock = std::chrono::steady_clock;
inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

inline constexpr const char* kDevice = "24:0A:C4:00:00:01";
inline constexpr std::int64_t kYearMinutes = 525600;
using testing::kEnglishCaptions;

// `rows` plausible minute records of kDevice from 2016-01-01 00:00, made into `path`
// (the program's schema, WAL, the console's Devices row).
inline void MakeMinuteDatabase(const std::filesystem::path& path, std::int64_t rows) {
    std::ifstream schemaFile(CALVESSA_SCHEMA_FILE);
    std::stringstream schema;
    schema << schemaFile.rdbuf();
    sql::Connection c;
    if (!c.Open(path, sql::OpenMode::CreateFile) || !c.Execute("PRAGMA journal_mode = WAL") ||
        !c.Execute(schema.str().c_str()))
        std::abort();
    const std::string fill =
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(rows - 1) +
        ") INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
        "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, "
        "DAY_RAIN, WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) SELECT '" +
        std::string(kDevice) +
        "', strftime('%Y-%m-%d %H:%M', '2016-01-01 00:00', '+' || i || ' minutes'), "
        "200 + i % 37, 40 + i % 20, -50 + i % 300, 30 + i % 60, i % 120, i % 180, "
        "-80 + i % 150, -90 + i % 300, i % 360, 9800 + i % 400, 10000 + i % 400, i % 50, "
        "i % 300, i % 900, i % 2000, i % 9000, (i * 37) % 1200000, 70 + i % 140, "
        "(i * 7) % 3000 FROM n";
    if (!c.Execute("BEGIN") || !c.Execute(fill.c_str()) ||
        !c.Execute(
            ("INSERT INTO Devices (IP, DEVNAME) VALUES ('" + std::string(kDevice) + "', 'Garden')")
                .c_str()) ||
        !c.Execute("COMMIT") || !c.Execute("PRAGMA wal_checkpoint(TRUNCATE)"))
        std::abort();
}

// A data folder holding QW8100.db with `rows` minutes, made once at `folder` (kept
// between runs, as in the build tree) or made fresh.
inline std::filesystem::path MinuteDataFolder(const std::filesystem::path& folder,
                                              std::int64_t rows) {
    const auto db = folder / "QW8100.db";
    const auto done = folder / "complete";
    if (std::filesystem::exists(done)) return folder;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    MakeMinuteDatabase(db, rows);
    std::ofstream(done) << rows << "\n";
    return folder;
}

// The range of the first `minutes` minutes of the data.
inline TimeRange FirstMinutes(std::int64_t minutes) {
    const ConsoleMinutes start = *ConsoleMinutesOf("2016-01-01 00:00");
    return {ConsoleTimeText(start), ConsoleTimeText(start + minutes - 1)};
}

inline sqlite3* OpenPlain(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    return db;
}

inline sqlite3_stmt* PlainPrepare(sqlite3* db, const char* text, const TimeRange& range) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, text, -1, &st, nullptr);
    sqlite3_bind_text(st, 1, range.start.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, range.end.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 3, kDevice, -1, SQLITE_STATIC);
    return st;
}

inline constexpr const char* kPlainSelect =
    "SELECT TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, GUST_SPEED, "
    "DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, DAY_RAIN, "
    "WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI FROM Records "
    "WHERE TIME >= ?1 AND TIME <= ?2 AND IP = ?3 ORDER BY TIME, rowid";

// A reading as the program takes it: an integer, or none.
inline std::int64_t PlainValue(sqlite3_stmt* st, int c) {
    return sqlite3_column_type(st, c) == SQLITE_INTEGER ? sqlite3_column_int64(st, c)
                                                        : std::numeric_limits<std::int64_t>::min();
}

// The minutes of a TIME text, plainly.
inline std::int64_t PlainMinutes(const unsigned char* t) {
    const auto n = [t](int at, int len) {
        int v = 0;
        for (int i = at; i < at + len; ++i) v = v * 10 + (t[i] - '0');
        return v;
    };
    int y = n(0, 4);
    const int m = n(5, 2), d = n(8, 2);
    y -= m <= 2;
    const int era = y / 400, yoe = y - era * 400;
    const int doe =
        yoe * 365 + yoe / 4 - yoe / 100 + (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return (static_cast<std::int64_t>(era) * 146097 + doe - 719468) * 1440 + n(11, 2) * 60 +
           n(14, 2);
}

// The plain select: every row of the range stepped, every column read with one call.
inline std::int64_t PlainSelect(sqlite3* db, const TimeRange& range) {
    sqlite3_stmt* st = PlainPrepare(db, kPlainSelect, range);
    std::int64_t sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        sum += sqlite3_column_bytes(st, 0) + (sqlite3_column_text(st, 0) ? 1 : 0);
        for (int c = 1; c <= 19; ++c) sum += PlainValue(st, c);
    }
    sqlite3_finalize(st);
    return sum;
}

// ---- The browser's load: COUNT, a fresh array, every row converted into it. ----

// A converted row as plain data, the table row's size.
struct PlainRow {
    std::int32_t number, minute;
    float temps[4], rain[5], solar;
    std::int16_t wind[2], baro[2];
    std::uint16_t dir;
    std::uint8_t humi[2], heat, uv;
};
static_assert(sizeof(PlainRow) == sizeof(HistoryListRow));

inline std::uint32_t PlainCount(sqlite3* db, const TimeRange& range) {
    sqlite3_stmt* st = PlainPrepare(
        db, "SELECT count(*) FROM Records WHERE TIME >= ?1 AND TIME <= ?2 AND IP = ?3", range);
    const auto n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_finalize(st);
    return static_cast<std::uint32_t>(n);
}

inline float PlainTemp(std::int64_t v) {
    return v < -400 || v > 600 ? NoReading : static_cast<float>(static_cast<double>(v) / 10.0);
}
inline float PlainRain(std::int64_t v, std::int64_t limit) {
    return v < 0 || v >= limit ? NoReading : static_cast<float>(static_cast<double>(v) / 10.0);
}
inline std::int16_t PlainTenths(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return v < lo || v > hi ? std::int16_t{INT16_MIN} : static_cast<std::int16_t>(v);
}

// Converts the row of `st` (base units), plainly.
inline void PlainConvert(sqlite3_stmt* st, std::int32_t number, PlainRow& r) {
    std::int64_t v[20];
    for (int c = 1; c <= 19; ++c) v[c] = PlainValue(st, c);
    r.number = number;
    r.minute = static_cast<std::int32_t>(PlainMinutes(sqlite3_column_text(st, 0)));
    r.temps[0] = PlainTemp(v[1]);
    r.temps[1] = PlainTemp(v[3]);
    r.temps[2] = PlainTemp(v[7]);
    r.temps[3] = PlainTemp(v[8]);
    r.humi[0] = v[2] >= 0 && v[2] <= 255 ? static_cast<std::uint8_t>(v[2]) : 0;
    r.humi[1] = v[4] >= 0 && v[4] <= 255 ? static_cast<std::uint8_t>(v[4]) : 0;
    r.wind[0] = PlainTenths(v[5], 0, 500);
    r.wind[1] = PlainTenths(v[6], 0, 500);
    r.dir = v[9] >= 0 && v[9] <= 65535 ? static_cast<std::uint16_t>(v[9]) : 0xFFFF;
    r.baro[0] = PlainTenths(v[10], 3000, 11000);
    r.baro[1] = PlainTenths(v[11], 3000, 11000);
    for (int k = 0; k < 5; ++k) r.rain[k] = PlainRain(v[12 + k], 100000);
    r.solar = PlainRain(v[17], 3000001);
    r.heat = v[18] >= 80 && v[18] <= 199 ? static_cast<std::uint8_t>((v[18] - 32) / 1.8) : 0xFF;
    // The UV index: the first of the scale's bounds above the raw value.
    static constexpr std::int32_t kUv[15] = {99,   540,  1000, 1400, 1843, 2292, 2734, 3138,
                                             3648, 4196, 4707, 5209, 5735, 6276, 6778};
    int uv = 0;
    while (uv < 15 && v[19] >= kUv[uv]) ++uv;
    r.uv = v[19] == 32767 || v[19] < INT32_MIN || v[19] > INT32_MAX ? 0xFF
                                                                    : static_cast<std::uint8_t>(uv);
}

inline std::size_t PlainLoad(const std::filesystem::path& path, const TimeRange& range) {
    sqlite3* db = OpenPlain(path);
    const std::uint32_t count = PlainCount(db, range);
    auto* rows =
        static_cast<PlainRow*>(std::malloc(std::max<std::size_t>(1, count) * sizeof(PlainRow)));
    sqlite3_stmt* st = PlainPrepare(db, kPlainSelect, range);
    std::int32_t n = 0;
    while (sqlite3_step(st) == SQLITE_ROW && static_cast<std::uint32_t>(n) < count) {
        PlainConvert(st, n + 1, rows[n]);
        ++n;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(rows);
    std::free(rows);
    return static_cast<std::size_t>(n);
}

// The dialog's way: connections of its own, COUNT, a fresh array, the load (a long range
// in parts on a few threads).
inline std::size_t ProgramLoad(const std::filesystem::path& path, const TimeRange& range) {
    auto rows = std::make_shared<std::vector<HistoryListRow>>();
    HistoryParallelLoad load;
    std::size_t progress = 0;
    load.load.progress = [&progress](std::size_t n) { progress = n; };
    std::string error;
    if (!LoadHistoryRows(path, range, kDevice, {}, *rows, load, error)) return 0;
    benchmark::DoNotOptimize(progress);
    return rows->size();
}

// ---- The command line's CSV: the select streamed into the file. ----

inline bool ProgramCsv(const std::filesystem::path& path, const TimeRange& range,
                       const std::filesystem::path& target) {
    RecordsQuery query;
    return query.OpenForReading(path) &&
           ExportHistoryCsv(query, range, kDevice, {}, target, kEnglishCaptions).ok;
}

// Steps the same select and writes `bytes` (the export's own) as it goes, in buffers of
// the export's size, into a new file renamed over the old one, as the export replaces
// its target.
inline bool PlainCsv(const std::filesystem::path& path, const TimeRange& range,
                     std::string_view bytes, const std::filesystem::path& target,
                     std::size_t rows) {
    sqlite3* db = OpenPlain(path);
    sqlite3_stmt* st = PlainPrepare(db, kPlainSelect, range);
    const std::filesystem::path temp = target.parent_path() / ".plain.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool ok = fd >= 0;
    std::size_t written = 0, stepped = 0;
    std::int64_t sum = 0;
    while (ok && sqlite3_step(st) == SQLITE_ROW) {
        sum += sqlite3_column_bytes(st, 0);
        for (int c = 1; c <= 19; ++c) sum += PlainValue(st, c);
        ++stepped;
        const std::size_t due = rows ? bytes.size() * stepped / rows : bytes.size();
        if (due - written >= kExportBufferBytes || stepped == rows) {
            ok = ::write(fd, bytes.data() + written, due - written) ==
                 static_cast<ssize_t>(due - written);
            written = due;
        }
    }
    if (ok && written < bytes.size())
        ok = ::write(fd, bytes.data() + written, bytes.size() - written) ==
             static_cast<ssize_t>(bytes.size() - written);
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(st);
    sqlite3_close(db);
    ok = fd >= 0 && ::close(fd) == 0 && ok;
    return ok && ::rename(temp.c_str(), target.c_str()) == 0;
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// ---- The graph: the axis's extremes and the decimated points of five temperatures. ----

inline std::size_t ProgramGraph(const std::filesystem::path& path, const TimeRange& range,
                                int columns) {
    RecordsQuery query;
    GraphSeries series;
    if (!query.OpenForReading(path) ||
        QueryGraphSeries(query, {GraphType::Temperature, range, kDevice, {}, columns}, series) !=
            GraphQuery::Plotted)
        return 0;
    std::size_t points = 0;
    for (const auto& p : series.points) points += p.size();
    return points;
}

// The same select of the five columns, the axis's four extremes, and per series per
// pixel column the first, lowest, highest and last point in plain arrays.
using PlainSeries = std::array<std::vector<std::pair<std::int64_t, float>>, 5>;
inline std::size_t PlainGraph(const std::filesystem::path& path, const TimeRange& range,
                              int columns, PlainSeries* out = nullptr) {
    sqlite3* db = OpenPlain(path);
    sqlite3_stmt* st = PlainPrepare(db,
                                    "SELECT TIME, IN_TEMP, OUT_TEMP, WIND_CHILL, DEW_POINT, "
                                    "HEAT_INDEX FROM Records WHERE TIME >= ?1 AND TIME <= ?2 AND "
                                    "IP = ?3 ORDER BY TIME, rowid",
                                    range);
    struct Cell {
        std::int64_t firstX, lastX, lowX, highX;
        float first, last, low, high;
        bool any;
    };
    std::vector<Cell> cells(static_cast<std::size_t>(5 * columns));
    const double x0 = static_cast<double>(*ConsoleMinutesOf(range.start)) * 60000.0;
    const double x1 = static_cast<double>(*ConsoleMinutesOf(range.end)) * 60000.0;
    const double scale = x1 > x0 ? columns / (x1 - x0) : 0.0;
    std::int64_t axisMax = INT64_MIN, axisMin = INT64_MAX;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* time = sqlite3_column_text(st, 0);
        const std::int64_t minute = PlainMinutes(time);
        const bool inAxis =
            std::strcmp(reinterpret_cast<const char*>(time), range.start.c_str()) > 0;
        const double position = (static_cast<double>(minute) * 60000.0 - x0) * scale;
        const int column = std::clamp(static_cast<int>(position), 0, columns - 1);
        for (int s = 0; s < 5; ++s) {
            const std::int64_t v = PlainValue(st, s + 1);
            if (s < 4 && inAxis && v > -600 && v < 800) {
                axisMax = std::max(axisMax, v);
                axisMin = std::min(axisMin, v);
            }
            float y;
            if (s < 4) {
                if (v < -400 || v > 600) continue;
                y = static_cast<float>(static_cast<double>(v) / 10.0);
            } else {
                if (v < 80 || v > 199) continue;
                y = static_cast<float>(static_cast<int>((v - 32) / 1.8));
            }
            Cell& c = cells[static_cast<std::size_t>(s * columns + column)];
            if (!c.any) {
                c = {minute, minute, minute, minute, y, y, y, y, true};
                continue;
            }
            c.last = y;
            c.lastX = minute;
            if (y < c.low) c.low = y, c.lowX = minute;
            if (y > c.high) c.high = y, c.highX = minute;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    PlainSeries own;
    PlainSeries& points = out ? *out : own;
    std::size_t total = 0;
    for (int s = 0; s < 5; ++s) {
        points[s].clear();
        for (int k = 0; k < columns; ++k) {
            const Cell& c = cells[static_cast<std::size_t>(s * columns + k)];
            if (!c.any) continue;
            points[s].emplace_back(c.firstX, c.first);
            points[s].emplace_back(c.lowX, c.low);
            points[s].emplace_back(c.highX, c.high);
            points[s].emplace_back(c.lastX, c.last);
        }
        total += points[s].size();
    }
    benchmark::DoNotOptimize(axisMax + axisMin);
    return total;
}

// Runs `program` and `plain` alternately; the iteration time is the program's.
template <class Program, class Plain>
void Interleaved(benchmark::State& state, Program&& program, Plain&& plain) {
    double programSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        plain();
        const auto t1 = Clock::now();
        program();
        const auto t2 = Clock::now();
        plainSeconds += Seconds(t1 - t0);
        programSeconds += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t1));
    }
    state.counters["ratio"] = plainSeconds / programSeconds;
    state.counters["plain_ms"] = plainSeconds * 1000 / static_cast<double>(state.iterations());
}

// The program itself run as a process: its exit status and its largest resident size.
// The kernel counts into a process's peak the memory of the process it was started
// from (the exec replaces an address space whose peak it keeps), so this benchmark,
// holding years of rows, cannot start the program itself: it starts a fresh copy of its
// own small executable (RunPeakHelper below), which starts the program and reports the
// program's peak alone.
struct ProcessRun {
    int status = -1;
    double peakMiB = 0;
};

inline constexpr std::string_view kPeakHelper = "--peak-rss-of";

// In main(), before anything else: true when this process is the helper; it has then
// run the program and `exitCode` is to be returned.
inline bool RunPeakHelper(int argc, char** argv, int& exitCode) {
    if (argc < 4 || argv[1] != kPeakHelper) return false;
    exitCode = 1;
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(argv[3], argv + 3);
        ::_exit(127);
    }
    // A stop signal sent to the group is the program's to answer, not the helper's.
    ::signal(SIGINT, SIG_IGN);
    ::signal(SIGTERM, SIG_IGN);
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return true;
    std::ofstream(argv[2]) << usage.ru_maxrss << "\n";  // KiB
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    return true;
}

// `whileRunning(pid)`, if given, is called with the process group of the helper and the
// program once both run; it returns when the program is to have ended (it may signal
// the group).
template <class WhileRunning>
ProcessRun RunProgram(std::vector<std::string> args, WhileRunning&& whileRunning) {
    char pattern[] = "/tmp/calvessa-peak-XXXXXX";
    const int fd = ::mkstemp(pattern);
    if (fd < 0) return {};
    ::close(fd);
    args.insert(args.begin(), {"/proc/self/exe", std::string(kPeakHelper), pattern});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    ProcessRun run;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int spawned = posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned == 0) {
        whileRunning(pid);
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            long kib = 0;
            std::ifstream(pattern) >> kib;
            run.peakMiB = static_cast<double>(kib) / 1024.0;
        }
    }
    ::unlink(pattern);
    return run;
}

inline ProcessRun RunProgram(std::vector<std::string> args) {
    return RunProgram(std::move(args), [](pid_t) {});
}

}  // namespace calvessa::bench
