// The MQTT outlet's cost to the link. Run with the release preset.
//
// BM_SweepHandover: what a sweep adds on the link's thread, the handover of the station
// data to the outlet, against a plain loop doing the same work (copy the blocks out of
// the store, queue them under a lock and wake a consumer thread), rounds interleaved. `ratio` is
// the plain loop's time over the handover's (1.0 = as fast); `handover_us` the mean per sweep.
//
// BM_TenThousandSweepsBrokerDown: 10,000 sweeps handed over while the broker is down and
// the outlet keeps trying to reach it; `growth_KiB` is the resident size after the last
// sweep less that after the first thousand.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "link/blocks.h"
#include "link/ipv4_sockets.h"
#include "publish/mqtt_outlet.h"

namespace calvessa {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A loopback port nobody listens on: the broker is down.
std::string DownBrokerUrl() {
    bool created = false;
    UniqueFd fd = MakeBoundSocket(SOCK_STREAM, "127.0.0.1", 0, created);
    return "mqtt://127.0.0.1:" + std::to_string(BoundPort(fd.Get()));
}

SweepReport GoodSweep() {
    SweepReport r;
    r.gateOpened = r.connected = true;
    return r;
}

void FillStation(StationData& data) {
    LiveRecord live;
    live.outdoorTemperature = 12.5f;
    live.relativePressure = 1013.2f;
    live.windSpeed = 3.4f;
    (void)data.ApplyBlock(kLiveIndex, live.Encode());
    StationInfo info;
    info.model = "QW8100";
    (void)data.ApplyBlock(kAboutIndex, info.Encode());
}

void BM_SweepHandover(benchmark::State& state) {
    StationData data;
    FillStation(data);
    MqttSettings settings;
    settings.url = DownBrokerUrl();
    MqttOutletHooks hooks;
    MqttOutlet outlet(data, settings, hooks);
    outlet.Connected("02:00:00:00:00:01", "127.0.0.2");
    const SweepReport report = GoodSweep();

    // The plain loop's consumer: a thread that sleeps until something is queued and
    // takes it, as the outlet's thread does.
    std::mutex plainMutex;
    std::condition_variable plainWake;
    std::deque<std::pair<std::string, StationSnapshot>> plainQueue;
    bool plainStop = false;
    std::jthread consumer([&] {
        std::unique_lock lock(plainMutex);
        for (;;) {
            plainWake.wait(lock, [&] { return plainStop || !plainQueue.empty(); });
            if (plainStop) return;
            auto taken = std::move(plainQueue);
            plainQueue.clear();
            lock.unlock();
            benchmark::DoNotOptimize(taken);
            lock.lock();
        }
    });
    double programSeconds = 0, plainSeconds = 0, longest = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            std::string id = "02:00:00:00:00:01";
            StationSnapshot snapshot = data.Snapshot();
            {
                std::lock_guard lock(plainMutex);
                if (plainQueue.size() >= MqttOutlet::kQueuedSweeps) plainQueue.pop_front();
                plainQueue.emplace_back(std::move(id), snapshot);
            }
            plainWake.notify_one();
        }
        const auto t1 = Clock::now();
        outlet.SweepFinished(report);
        const auto t2 = Clock::now();
        plainSeconds += Seconds(t1 - t0);
        programSeconds += Seconds(t2 - t1);
        longest = std::max(longest, Seconds(t2 - t1));
        state.SetIterationTime(Seconds(t2 - t1));
        // A sweep comes every 16 s; give the outlet's thread time to take it, as it has.
        state.PauseTiming();
        std::this_thread::sleep_for(20us);
        state.ResumeTiming();
    }
    {
        std::lock_guard lock(plainMutex);
        plainStop = true;
    }
    plainWake.notify_one();
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = plainSeconds / programSeconds;
    state.counters["handover_us"] = programSeconds * 1e6 / n;
    state.counters["plain_us"] = plainSeconds * 1e6 / n;
    state.counters["longest_us"] = longest * 1e6;
}

BENCHMARK(BM_SweepHandover)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TenThousandSweepsBrokerDown(benchmark::State& state) {
    constexpr int kSweeps = 10'000;
    for (auto _ : state) {
        StationData data;
        FillStation(data);
        MqttSettings settings;
        settings.url = DownBrokerUrl();
        MqttOutletHooks hooks;
        hooks.timing.firstRetry = 5ms;  // many attempts in the run, each a new client
        hooks.timing.longestRetry = 5ms;
        int lines = 0;
        hooks.report = [&lines](MqttReportKind, const std::string&) { ++lines; };
        MqttOutlet outlet(data, settings, hooks);
        outlet.Connected("02:00:00:00:00:01", "127.0.0.2");
        LiveRecord live;
        long afterThousand = 0;
        std::size_t largestBacklog = 0;
        for (int i = 0; i < kSweeps; ++i) {
            live.outdoorTemperature = static_cast<float>(i % 400) / 10.0f;
            (void)data.ApplyBlock(kLiveIndex, live.Encode());
            outlet.SweepFinished(GoodSweep());
            largestBacklog = std::max(largestBacklog, outlet.Backlog());
            std::this_thread::sleep_for(100us);
            if (i == 999) afterThousand = ResidentKiB();
        }
        const long atEnd = ResidentKiB();
        state.counters["rss_after_1000_KiB"] = static_cast<double>(afterThousand);
        state.counters["rss_after_10000_KiB"] = static_cast<double>(atEnd);
        state.counters["growth_KiB"] = static_cast<double>(atEnd - afterThousand);
        state.counters["largest_backlog"] = static_cast<double>(largestBacklog);
        state.counters["report_lines"] = lines;
    }
}

BENCHMARK(BM_TenThousandSweepsBrokerDown)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calvessa

BENCHMARK_MAIN();
