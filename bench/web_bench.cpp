// The page's server: the live frame's JSON, a year's chart from the request to the last
// byte against the Graph dialog's own query and decimation of the same range, and fifty
// live streams for a while. Run it in a network namespace of its own (`unshare -rn`);
// the server listens on 127.0.0.1 only.
//   ratio (year chart): the dialog's time over the request's, interleaved round by round;
//     at least 1/1.2 = 0.83 means the request costs at most 1.2 times the dialog's work.
//   ratio (year CSV): a plain loop's time over the CSV download's, the loop reading the
//     same rows and converting and writing each as the download does; about 1.
//   CALVESSA_WEB_BENCH_STREAM_SECONDS sets how long the fifty streams run (default 60).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "link/blocks.h"
#include "records/empty_database.h"
#include "records/records_database.h"
#include "web/csv_stream.h"
#include "web/history_series.h"
#include "web/live_json.h"
#include "web/web_server.h"

namespace calvessa {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kDevice = "02:00:00:00:00:01";

std::string ReadSchema() {
    std::ifstream in(CALVESSA_SCHEMA_FILE);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A year of one record a minute, as a console's full memory would give it.
const std::filesystem::path& YearDatabase() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("calvessa-web-bench-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(file);
        if (!MakeEmptyDatabase(file, ReadSchema()).empty()) std::abort();
        RecordsDatabase db;
        if (!db.Open(file)) std::abort();
        std::vector<HistoryRecord> records;
        for (int i = 0; i < 525600; ++i) {
            HistoryRecord r{};
            const int minute = i % 60, hour = i / 60 % 24, day = i / 1440;
            // 2025 has 365 days: month lengths walk the days into dates.
            static constexpr int kMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            int d = day, m = 0;
            while (d >= kMonth[m]) d -= kMonth[m++];
            r.year = 2025;
            r.month = static_cast<std::uint8_t>(m + 1);
            r.day = static_cast<std::uint8_t>(d + 1);
            r.hour = static_cast<std::uint8_t>(hour);
            r.minute = static_cast<std::uint8_t>(minute);
            const double wave = std::sin(i / 1440.0 * 6.283);
            r.inTemp = static_cast<std::int16_t>(210 + 10 * wave);
            r.outTemp = static_cast<std::int16_t>(100 + 100 * wave + i % 37);
            r.dewPoint = static_cast<std::int16_t>(50 + 60 * wave);
            r.windChill = static_cast<std::int16_t>(90 + 100 * wave);
            r.heatIndex = 90;
            r.absBaro = 10100;
            r.relBaro = 10130;
            records.push_back(r);
        }
        if (!db.InsertRecords(kDevice, records)) std::abort();
        return file;
    }();
    return path;
}

void BM_LiveJson(benchmark::State& state) {
    StationData data;
    LiveRecord live;
    live.outdoorTemperature = 12.5f;
    live.windDirection = 200;
    const auto bytes = live.Encode();
    (void)data.ApplyBlock(kLiveIndex, bytes);
    web::LiveView view{data.Snapshot(), true, kDevice, "Garden", "2026-01-01 12:00:00"};
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string json = web::LiveJson(view);
        size = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_LiveJson)->Unit(benchmark::kMicrosecond);

void BM_YearChartRequest(benchmark::State& state) {
    const std::filesystem::path& database = YearDatabase();
    StationData data;
    web::WebServer server({&data, [] { return web::LinkView{}; }, database},
                          {"127.0.0.1", 0, "", "en"});
    std::string error;
    if (!server.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    httplib::Client client("127.0.0.1", server.Port());
    const std::string path = std::string("/api/history?console=") + kDevice +
                             "&type=0&from=2025-01-01T00:00&to=2025-12-31T23:59&width=1000";
    const TimeRange range{"2025-01-01 00:00", "2025-12-31 23:59"};
    double dialogSeconds = 0, requestSeconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The dialog: its own query of the range, decimated to 1,000 px in the same pass.
        const auto t0 = Clock::now();
        RecordsQuery query;
        if (!query.Open(database)) std::abort();
        GraphRequest request;
        request.range = range;
        request.deviceId = kDevice;
        request.columns = 1000;
        GraphSeries graph;
        if (QueryGraphSeries(query, request, graph) != GraphQuery::Plotted) std::abort();
        benchmark::DoNotOptimize(graph.points.data());
        const auto t1 = Clock::now();
        // The page: the same chart asked for over HTTP, to its last byte.
        const auto reply = client.Get(path.c_str());
        const auto t2 = Clock::now();
        if (!reply || reply->status != 200) {
            state.SkipWithError("the chart request failed");
            break;
        }
        bytes = reply->body.size();
        dialogSeconds += std::chrono::duration<double>(t1 - t0).count();
        requestSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = dialogSeconds / requestSeconds;
    state.counters["request_over_dialog"] = requestSeconds / dialogSeconds;
    state.counters["dialog_ms"] = dialogSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_YearChartRequest)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A year's CSV download against a plain loop over the same select that converts each row
// with one converter and writes its line, interleaved round by round.
//   ratio: the loop's time over the download's; about 1 when the download does no more.
void BM_YearCsvStream(benchmark::State& state) {
    const std::filesystem::path& database = YearDatabase();
    const TimeRange range{"2025-01-01 00:00", "2025-12-31 23:59"};
    const std::vector<std::string> captions(kHistoryColumnCount, "caption");
    std::vector<char16_t> line(kHistoryLineMax);
    double loopSeconds = 0, streamSeconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            RecordsQuery query;
            if (!query.OpenForReading(database)) std::abort();
            const HistoryRowConverter convert(HistoryUnits{});
            std::int32_t number = 0;
            if (query.ForEachRecord(range, kDevice, [&](const StoredRow& stored) {
                    benchmark::DoNotOptimize(
                        WriteHistoryLineUtf16(convert(stored, ++number), line.data()));
                    return true;
                }) != ReadEnd::Done)
                std::abort();
        }
        const auto t1 = Clock::now();
        bytes = 0;
        {
            RecordsQuery query;
            if (!query.OpenForReading(database)) std::abort();
            const web::CsvEnd end = web::StreamHistoryCsv(
                query, range, kDevice, HistoryUnits{}, captions, [&](std::string_view block) {
                    bytes += block.size();
                    benchmark::DoNotOptimize(block.data());
                    return true;
                });
            if (end != web::CsvEnd::Done) std::abort();
        }
        const auto t2 = Clock::now();
        loopSeconds += std::chrono::duration<double>(t1 - t0).count();
        streamSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = loopSeconds / streamSeconds;
    state.counters["csv_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_YearCsvStream)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// Fifty browsers on the live stream, in a child process so that their reading is not
// counted; the server's process gets a new frame every two seconds, eight times as often
// as the console's sweeps.
void BM_FiftyLiveStreams(benchmark::State& state) {
    const char* env = std::getenv("CALVESSA_WEB_BENCH_STREAM_SECONDS");
    const int seconds = env ? std::atoi(env) : 60;
    for (auto _ : state) {
        StationData data;
        web::WebServer server({&data,
                               [] {
                                   return web::LinkView{true, kDevice, "Garden"};
                               },
                               YearDatabase()},
                              {"127.0.0.1", 0, "", "en"});
        std::string error;
        if (!server.Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const pid_t readers = ::fork();
        if (readers == 0) {
            std::vector<std::thread> threads;
            for (int i = 0; i < 50; ++i)
                threads.emplace_back([port = server.Port()] {
                    httplib::Client client("127.0.0.1", port);
                    client.set_read_timeout(30, 0);
                    (void)client.Get("/api/events", [](const char*, std::size_t) { return true; });
                });
            for (std::thread& t : threads) t.join();
            std::_Exit(0);
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const long rssStart = ResidentKib();
        const double cpuStart = CpuSeconds();
        const auto start = Clock::now();
        LiveRecord live;
        for (int tick = 0; Clock::now() - start < std::chrono::seconds(seconds); ++tick) {
            live.outdoorTemperature = 10.0f + static_cast<float>(tick % 100) * 0.1f;
            const auto bytes = live.Encode();
            (void)data.ApplyBlock(kLiveIndex, bytes);
            server.SweepArrived();
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        const double cpu = CpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["cpu_percent_of_a_core"] = 100 * cpu / wall;
        state.counters["rss_start_kib"] = static_cast<double>(rssStart);
        state.counters["rss_growth_kib"] = static_cast<double>(ResidentKib() - rssStart);
        state.counters["streams"] = static_cast<double>(server.OpenConnections());
        server.Stop();
        ::kill(readers, SIGKILL);
        ::waitpid(readers, nullptr, 0);
    }
}
BENCHMARK(BM_FiftyLiveStreams)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace calvessa

BENCHMARK_MAIN();
