// The history download's store of one slot against a plain prepared-insert loop in one
// transaction, 500,000 rows each, on the same schema and settings. The download must
// keep at least 70 % of the plain loop's rate.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "plain_insert.h"
#include "records/empty_database.h"
#include "records/records_database.h"
#include "records/sqlite.h"

namespace calvessa {
namespace {

constexpr int kRows = 500000;

std::string Schema() {
    std::ifstream in(CALVESSA_SCHEMA_FILE);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<HistoryRecord> Rows() {
    std::vector<HistoryRecord> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        HistoryRecord& r = rows[static_cast<std::size_t>(i)];
        const int minutes = i * 5;
        r.year = static_cast<std::uint16_t>(2020 + minutes / (60 * 24 * 365));
        r.month = static_cast<std::uint8_t>(1 + (minutes / (60 * 24 * 28)) % 12);
        r.day = static_cast<std::uint8_t>(1 + (minutes / (60 * 24)) % 28);
        r.hour = static_cast<std::uint8_t>((minutes / 60) % 24);
        r.minute = static_cast<std::uint8_t>(minutes % 60);
        r.inTemp = static_cast<std::int16_t>(200 + i % 50);
        r.inHumi = 45;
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

class Folder {
  public:
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "calvessa-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path FreshDatabase(const std::string& schema) {
        const auto db = path_ / "QW8100.db";
        std::error_code ec;
        for (const char* extra : {"", "-wal", "-shm"})
            std::filesystem::remove(db.string() + extra, ec);
        MakeEmptyDatabase(db, schema);
        return db;
    }

  private:
    std::filesystem::path path_;
};

void BM_PlainPreparedInsertLoop(benchmark::State& state) {
    const std::string schema = Schema();
    const std::vector<HistoryRecord> rows = Rows();
    // The plain loop gets its TIME texts ready-made: it measures the engine alone.
    std::vector<std::string> times;
    std::array<char, 24> buffer{};
    for (const auto& r : rows) times.emplace_back(FormatRecordTime(r, buffer));
    Folder folder;
    for (auto _ : state) {
        state.PauseTiming();
        const auto path = folder.FreshDatabase(schema);
        sql::Connection c;
        c.Open(path, sql::OpenMode::ExistingFile);
        c.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        state.ResumeTiming();

        if (!bench::InsertPlainly(c, "A0:B1:C2:D3:E4:F5", rows,
                                  [&](std::size_t i) -> std::string_view { return times[i]; }))
            state.SkipWithError("insert failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_StoreDownloadedSlot(benchmark::State& state) {
    const std::string schema = Schema();
    const std::vector<HistoryRecord> rows = Rows();
    Folder folder;
    for (auto _ : state) {
        state.PauseTiming();
        const auto path = folder.FreshDatabase(schema);
        RecordsDatabase db;
        if (!db.Open(path)) state.SkipWithError("no database");
        state.ResumeTiming();
        if (!db.StoreDownloadChunk("A0:B1:C2:D3:E4:F5", rows, {1, kRows}))
            state.SkipWithError("store failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_PlainPreparedInsertLoop)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreDownloadedSlot)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace calvessa

BENCHMARK_MAIN();
