// Clear Record while the console is connected, through the real session against a
// simulated console on loopback: what the user cleared stays cleared, and the download
// goes on with the records the console makes afterwards.
#include <gtest/gtest.h>

#include <atomic>

#include "console_simulator/console_simulator.h"
#include "link/history_sample.h"
#include "link/station_session.h"
#include "records/records_database.h"
#include "records/records_query.h"
#include "support/history_samples.h"
#include "support/loopback_peer.h"
#include "support/recording_notifier.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace calvessa {
namespace {

using namespace std::chrono_literals;
using testing::WaitFor;

constexpr const char* kPc = "127.0.0.1";

class Downloads final : public SessionObserver {
  public:
    void DownloadDone(bool ok, const DownloadReport& report) override {
        if (report.consoleReset) ++resets;
        if (ok) ++done;
    }
    std::atomic<int> done{0}, resets{0};
};

std::uint16_t FreeTcpPort() {
    bool created = false;
    UniqueFd fd = MakeBoundSocket(SOCK_STREAM, kPc, 0, created);
    return BoundPort(fd.Get());
}

class ClearRecordEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::copy_file(
            std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.db", dir / "QW8100.db"));
        settings.localIp = kPc;
        settings.databasePath = dir / "QW8100.db";
        settings.timing.tick = 10ms;
        settings.timing.searchPeriod = 100ms;
        settings.timing.receiveWait = 1s;
        settings.timing.gateWait = 10s;
        settings.ports = {FreeTcpPort(), 0, 0};
        settings.notifier = &notes;
        settings.observer = &downloads;
        sim::ConsoleOptions console;
        console.historyRecords = 40;
        console.recordInterval = 1h;
        console.recordsFollowClock = false;
        settings.linkedMac = console.mac;
        mac = console.mac;
        sim::SimulatorOptions simOptions;
        simOptions.pcAddress = kPc;
        simOptions.ports.listen = settings.ports.listen;
        simOptions.ports.console = 0;
        simOptions.reconnectDelay = 50ms;
        simOptions.consoles = {console};
        sim.emplace(simOptions);
        std::string error;
        ASSERT_TRUE(sim->Start(&error)) << error;
        settings.ports.console = sim->DiscoveryPort();
        session.emplace(data, settings);
        session->LinkStartThread();
        ASSERT_TRUE(WaitFor([&] { return downloads.done > 0; }, 60s));
    }
    void TearDown() override {
        session.reset();
        if (sim) sim->Stop();
        EXPECT_TRUE(notes.texts().empty());
    }
    // Waits for a download that began after now.
    void NextDownload() {
        const int seen = downloads.done;
        ASSERT_TRUE(WaitFor([&] { return downloads.done > seen + 1; }, 60s));
    }
    std::vector<HistoryRecord> ConsoleRows() {
        std::vector<HistoryRecord> rows;
        for (const sim::HistoryFile& f : sim->Console(0).State().HistoryFiles())
            for (std::size_t k = 0; k < f.Count(); ++k)
                rows.push_back(DecodeHistorySample(f.Record(k)));
        return rows;
    }
    std::vector<HistoryRecord> StoredRows() {
        return testing::StoredRows(settings.databasePath, mac);
    }

    testing::TempDir dir;
    testing::RecordingNotifier notes;
    Downloads downloads;
    StationData data;
    SessionSettings settings;
    std::string mac;
    std::optional<sim::ConsoleSimulator> sim;
    std::optional<StationSession> session;
};

TEST_F(ClearRecordEndToEnd, AClearIsNotUndoneByTheNextDownloadAndTheNameStays) {
    ASSERT_EQ(StoredRows(), ConsoleRows());
    RecordsDatabase names;
    ASSERT_TRUE(names.Open(settings.databasePath));
    ASSERT_TRUE(names.RenameDevice(mac, "Garden"));

    RecordsQuery clear;
    ASSERT_TRUE(clear.Open(settings.databasePath));
    ASSERT_TRUE(clear.DeleteRecords(mac));
    ASSERT_TRUE(StoredRows().empty());

    // The console still holds all 40 records: none of them comes back.
    NextDownload();
    EXPECT_TRUE(StoredRows().empty());

    // Only the records made after the clear are fetched.
    sim->Console(0).State().AppendRecords(3);
    NextDownload();
    const std::vector<HistoryRecord> all = ConsoleRows();
    ASSERT_EQ(all.size(), 43u);
    EXPECT_EQ(StoredRows(), std::vector<HistoryRecord>(all.end() - 3, all.end()));
    EXPECT_EQ(downloads.resets, 0);

    const auto rows = names.DevicesWithId(mac);
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->front().name, "Garden");
}

}  // namespace
}  // namespace calvessa
