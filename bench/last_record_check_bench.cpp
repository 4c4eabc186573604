// The download's check that the console still holds the row stored last, on a database
// of ten console-years (a record a minute: 5,256,000 rows of one console), with a day of
// a second console stored after them. The database is generated once into the build
// tree and reused. Each case times what the download asks before its first page:
//   - ConsoleStoredLast: the second console, whose row is the table's last;
//   - AnotherConsoleStoredAfter: the first console, a day of the other's rows after it;
//   - ConsoleWithNoRows: a console the table does not hold.
// `ms` is the time of one check (the target is at most 1 ms); `ratio` is a plain loop's
// time over the program's in the same run: the same statements through the C API,
// prepared once, stepped over the same index. OldScan times the statement the check
// used before, a scan by rowid from the table's end, for comparison.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "plain_insert.h"
#include "records/empty_database.h"
#include "records/record_time.h"
#include "records/records_database.h"
#include "simulator_process.h"

namespace calvessa {
namespace {

constexpr std::size_t kTenYears = 10 * 525'600;
constexpr std::size_t kOneDay = 1440;
constexpr const char* kFirst = "02:00:00:00:00:01";
constexpr const char* kSecond = "02:00:00:00:00:02";
constexpr const char* kAbsent = "02:00:00:00:00:03";

using Clock = std::chrono::steady_clock;

HistoryRecord RecordAt(std::int64_t minute, std::size_t i) {
    const CalendarMinute t = MinuteFromNumber(minute);
    HistoryRecord r;
    r.year = t.year;
    r.month = t.month;
    r.day = t.day;
    r.hour = t.hour;
    r.minute = t.minute;
    r.inTemp = static_cast<std::int16_t>(200 + i % 50);
    r.outTemp = static_cast<std::int16_t>(i % 300 - 100);
    r.inHumi = static_cast<std::uint8_t>(40 + i % 20);
    r.dayRain = static_cast<std::int32_t>(i % 1000);
    return r;
}

const std::int64_t kStart = MinuteNumber({2016, 1, 1, 0, 0});

// `count` rows of `deviceId`, a minute apart from `from`, in chunks.
bool Fill(sqlite3* db, const char* deviceId, std::int64_t from, std::size_t count) {
    constexpr std::size_t kChunk = 100'000;
    std::vector<HistoryRecord> rows;
    std::vector<std::string> times;
    for (std::size_t at = 0; at < count; at += kChunk) {
        rows.clear();
        times.clear();
        for (std::size_t i = at; i < std::min(count, at + kChunk); ++i) {
            rows.push_back(RecordAt(from + static_cast<std::int64_t>(i), i));
            times.push_back(TimeText(TimeOf(rows.back())));
        }
        if (!bench::InsertRawMultiRow(db, deviceId, rows, times, 50, kChunk)) return false;
    }
    return true;
}

std::filesystem::path TenYears() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path p =
            std::filesystem::path(CALVESSA_BENCH_DATA_DIR) / "ten_console_years.db";
        if (std::filesystem::exists(p)) return p;
        const std::filesystem::path making = p.string() + ".new";
        if (!MakeEmptyDatabase(making, bench::Schema()).empty()) return std::filesystem::path();
        sqlite3* db = nullptr;
        bool ok =
            sqlite3_open(making.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) == SQLITE_OK &&
            Fill(db, kFirst, kStart, kTenYears) &&
            Fill(db, kSecond, kStart + static_cast<std::int64_t>(kTenYears) - kOneDay, kOneDay) &&
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) ==
                SQLITE_OK;
        sqlite3_close(db);
        std::error_code ec;
        if (ok) std::filesystem::rename(making, p, ec);
        return ok && !ec ? p : std::filesystem::path();
    }();
    return path;
}

struct Case {
    const char* deviceId;
    HistoryRecord last;  // the console's row stored last, when it has rows
};

Case CaseOf(int which) {
    switch (which) {
        case 0:
            return {kSecond,
                    RecordAt(kStart + static_cast<std::int64_t>(kTenYears) - 1, kOneDay - 1)};
        case 1:
            return {kFirst,
                    RecordAt(kStart + static_cast<std::int64_t>(kTenYears) - 1, kTenYears - 1)};
        default:
            return {kAbsent, HistoryRecord{}};
    }
}

// What the program's check costs, and the plain loop's, each in seconds per check.
double programSeconds[3] = {}, plainSeconds[3] = {};

void Check(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const Case c = CaseOf(which);
    RecordsDatabase db;
    if (TenYears().empty() || !db.Open(TenYears())) {
        state.SkipWithError("no database of ten console-years");
        return;
    }
    bool expected = which != 2;
    std::size_t checks = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        const std::optional<bool> any = db.HasRecords(c.deviceId);
        bool holds = false;
        if (any && *any) holds = db.IsLastStoredRecord(c.deviceId, c.last).value_or(false);
        if (holds != expected) state.SkipWithError("the check gave the wrong answer");
        ++checks;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / checks;
    programSeconds[which] = seconds;
    state.counters["ms"] = seconds * 1e3;
    if (plainSeconds[which] > 0) state.counters["ratio"] = plainSeconds[which] / seconds;
}

// The same two statements through the C API, prepared once.
void PlainCheck(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const Case c = CaseOf(which);
    sqlite3* db = nullptr;
    if (TenYears().empty() ||
        sqlite3_open_v2(TenYears().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.SkipWithError("no database of ten console-years");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt *any = nullptr, *same = nullptr, *after = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM Records WHERE IP = ?1 LIMIT 1", -1, &any, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT rowid, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
                       "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, "
                       "RAIN_RATE, DAY_RAIN, WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, "
                       "UVI FROM Records WHERE IP = ?1 AND TIME = ?2 ORDER BY rowid DESC LIMIT 1",
                       -1, &same, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT 1 FROM Records WHERE rowid > ?1 AND +IP = ?2 AND TIME >= ?3 AND "
                       "TIME <= ?4 LIMIT 1",
                       -1, &after, nullptr);
    const std::string time = TimeText(TimeOf(c.last));
    const std::string first = TimeText(kFirstPossibleTime), last = TimeText(kLastPossibleTime);
    std::size_t checks = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        sqlite3_bind_text(any, 1, c.deviceId, -1, SQLITE_STATIC);
        const bool hasRows = sqlite3_step(any) == SQLITE_ROW;
        sqlite3_reset(any);
        if (hasRows) {
            sqlite3_bind_text(same, 1, c.deviceId, -1, SQLITE_STATIC);
            sqlite3_bind_text(same, 2, time.c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(same) == SQLITE_ROW) {
                const sqlite3_int64 rowid = sqlite3_column_int64(same, 0);
                std::int64_t sum = 0;
                for (int i = 1; i < 20; ++i) sum += sqlite3_column_int64(same, i);
                benchmark::DoNotOptimize(sum);
                sqlite3_bind_int64(after, 1, rowid);
                sqlite3_bind_text(after, 2, c.deviceId, -1, SQLITE_STATIC);
                sqlite3_bind_text(after, 3, first.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_text(after, 4, last.c_str(), -1, SQLITE_STATIC);
                benchmark::DoNotOptimize(sqlite3_step(after));
                sqlite3_reset(after);
            }
            sqlite3_reset(same);
        }
        ++checks;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / checks;
    plainSeconds[which] = seconds;
    state.counters["ms"] = seconds * 1e3;
    sqlite3_finalize(any);
    sqlite3_finalize(same);
    sqlite3_finalize(after);
    sqlite3_close(db);
}

// The statement of before: the table read backwards from its end to the console's row.
void OldScan(benchmark::State& state) {
    const Case c = CaseOf(static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    if (TenYears().empty() ||
        sqlite3_open_v2(TenYears().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.SkipWithError("no database of ten console-years");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT * FROM Records NOT INDEXED WHERE IP = ?1 ORDER BY rowid DESC LIMIT 1", -1, &s,
        nullptr);
    std::size_t checks = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        sqlite3_bind_text(s, 1, c.deviceId, -1, SQLITE_STATIC);
        benchmark::DoNotOptimize(sqlite3_step(s));
        sqlite3_reset(s);
        ++checks;
    }
    state.counters["ms"] =
        std::chrono::duration<double>(Clock::now() - start).count() / checks * 1e3;
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// Interleaved: each case's plain loop right before the program's check.
BENCHMARK(PlainCheck)->Arg(0)->Name("PlainCheck/ConsoleStoredLast");
BENCHMARK(Check)->Arg(0)->Name("Check/ConsoleStoredLast");
BENCHMARK(PlainCheck)->Arg(1)->Name("PlainCheck/AnotherConsoleStoredAfter");
BENCHMARK(Check)->Arg(1)->Name("Check/AnotherConsoleStoredAfter");
BENCHMARK(PlainCheck)->Arg(2)->Name("PlainCheck/ConsoleWithNoRows");
BENCHMARK(Check)->Arg(2)->Name("Check/ConsoleWithNoRows");
BENCHMARK(OldScan)->Arg(1)->Name("OldScan/AnotherConsoleStoredAfter")->Iterations(20);
BENCHMARK(OldScan)->Arg(2)->Name("OldScan/ConsoleWithNoRows")->Iterations(5);

}  // namespace
}  // namespace calvessa

BENCHMARK_MAIN();
