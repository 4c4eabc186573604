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
#include "support/loopback_session.h"
#include "support/recording_notifier.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace calvessa {
namespace {

using namespace std::chrono_literals;
using testing::WaitFor;

class Downloads final : public SessionObserver {
  public:
    void DownloadDone(bool ok, const DownloadReport& report) override {
        if (report.consoleReset) ++resets;
        if (ok) ++done;
    }
    std::atomic<int> done{0}, resets{0};
};

class ClearRecordEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        settings = testing::LoopbackSessionSettings(dir.path());
        settings.notifier = &notes;
        settings.observer = &downloads;
        sim::ConsoleOptions console;
        console.historyRecords = 40;
        console.recordInterval = 1h;
        console.recordsFollowClock = false;
        settings.linkedMac = console.mac;
        mac = console.mac;
        sim::SimulatorOptions simOptions = testing::SimulatorFor(settings);
        simOptions.consoles = {console};
        testing::StartSimulatorAndSession(simOptions, sim, data, settings, session);
        if (HasFatalFailure()) return;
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
