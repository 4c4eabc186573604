// The outlet on a real session with a simulated console, short timing, and a broker that
// takes the connection but never answers: the link must not notice.
#include <gtest/gtest.h>

#include "app/session_observers.h"
#include "console_simulator/console_simulator.h"
#include "link/ipv4_sockets.h"
#include "link/station_session.h"
#include "publish/mqtt_outlet.h"
#include "support/mosquitto_broker.h"
#include "support/recording_notifier.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace calvessa {
namespace {

using namespace std::chrono_literals;
using testing::WaitFor;

// Failed sweeps and failed downloads share one counter, so a single comparison with zero covers
// both. The counters are atomic because the session reports while the test thread reads.
class Counts final : public SessionObserver {
  public:
    void SweepFinished(const SweepReport& report) override { ++(report.ok() ? sweeps : failed); }
    void DownloadDone(bool ok, const DownloadReport&) override { ++(ok ? downloads : failed); }
    std::atomic<int> sweeps{0}, downloads{0}, failed{0};
};

TEST(MqttOnTheLink, ABrokerThatNeverAnswersLeavesTheSweepsAndDownloadsGoingOn) {
    testing::TempDir dir;
    ASSERT_TRUE(std::filesystem::copy_file(
        std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.db", dir / "QW8100.db"));
    testing::MosquittoBroker broker;
    ASSERT_TRUE(broker.Start());
    // Paused before the outlet exists, so its very first attempt already meets the silence.
    broker.Pause();

    StationData data;
    std::mutex linesMutex;
    std::vector<std::string> lines;
    MqttSettings mqtt;
    mqtt.url = broker.Url();
    MqttOutletHooks hooks;
    hooks.report = [&](MqttReportKind, const std::string& line) {
        std::lock_guard lock(linesMutex);
        lines.push_back(line);
    };
    hooks.timing.answerWait = 300ms;
    hooks.timing.firstRetry = 50ms;
    hooks.timing.longestRetry = 200ms;
    MqttOutlet outlet(data, mqtt, hooks);
    Counts counts;
    // The counter and the outlet hear the same reports, so an outlet that blocked in its handover
    // would hold up the very sweeps being counted.
    SessionObservers observers{&counts, &outlet};

    bool created = false;
    // The simulator must know the session's port before the session exists. Binding port 0 finds a
    // free one, and the probe is closed again further down so that the session can bind it.
    UniqueFd probe = MakeBoundSocket(SOCK_STREAM, "127.0.0.1", 0, created);
    testing::RecordingNotifier notes;
    SessionSettings settings;
    settings.localIp = "127.0.0.1";
    settings.databasePath = dir / "QW8100.db";
    settings.linkedMac = "02:00:00:00:00:01";
    settings.timing.tick = 10ms;
    settings.timing.searchPeriod = 100ms;
    settings.timing.receiveWait = 1s;
    settings.ports = {BoundPort(probe.Get()), 0, 0};
    probe = UniqueFd();
    settings.notifier = &notes;
    settings.observer = &observers;
    sim::SimulatorOptions simOptions;
    simOptions.pcAddress = "127.0.0.1";
    simOptions.ports.listen = settings.ports.listen;
    simOptions.ports.console = 0;
    simOptions.reconnectDelay = 50ms;
    sim::ConsoleOptions console;
    console.historyRecords = 100;
    simOptions.consoles = {console};
    sim::ConsoleSimulator simulator(simOptions);
    std::string error;
    ASSERT_TRUE(simulator.Start(&error)) << error;
    settings.ports.console = simulator.DiscoveryPort();
    {
        StationSession session(data, settings);
        session.LinkStartThread();
        // Waits until the outlet has given up on the broker once, so the link is seen running
        // while the outlet is in trouble.
        ASSERT_TRUE(WaitFor([&] {
            std::lock_guard lock(linesMutex);
            return !lines.empty();
        }));
        EXPECT_TRUE(WaitFor([&] { return counts.downloads >= 3 && counts.sweeps >= 12; }, 60s));
        EXPECT_EQ(counts.failed, 0);
        // The queue stays bounded although nothing has been delivered for at least twelve sweeps.
        EXPECT_LE(outlet.Backlog(), MqttOutlet::kQueuedSweeps + 2);
        broker.Resume();
        testing::MqttSubscriber subscriber(broker.Port());
        ASSERT_TRUE(subscriber.Ready());
        // Once the broker answers again, the outlet recovers by itself and a state gets through.
        EXPECT_TRUE(subscriber.WaitForCount(StateTopic(mqtt, console.mac), 1));
        session.RequestStop();
    }
    simulator.Stop();
    std::lock_guard lock(linesMutex);
    ASSERT_FALSE(lines.empty());
    // The first attempt ends after answerWait (300 ms) without an answer; the 0.05 s named here is
    // firstRetry, 50 ms.
    EXPECT_EQ(lines.front(),
              "mqtt: cannot reach the broker (no answer from the broker), retrying in 0.05 s");
}

}  // namespace
}  // namespace calvessa
