// Simulated consoles on 127.0.0.2 and up, a real session on 127.0.0.1, free ports,
// short timing. Every test ends by comparing the database with the records the
// simulator holds, row by row.
#include <gtest/gtest.h>

#include <mutex>

#include "app/config_file.h"
#include "console_simulator/console_simulator.h"
#include "link/history_sample.h"
#include "link/station_session.h"
#include "records/device_blocks_store.h"
#include "records/schema_check.h"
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
const std::filesystem::path kShippedDatabase =
    std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.db";

// What the session reported, for conditions to wait on.
class EventLog final : public SessionObserver {
  public:
    void Connected(const std::string&, const std::string&) override { ++connected; }
    void Refused(const std::string& ip) override {
        std::lock_guard lock(mutex_);
        refused_.push_back(ip);
    }
    void DownloadDone(bool ok, const DownloadReport& report) override {
        if (report.consoleReset) ++resets;
        ++(ok ? downloads : failedDownloads);
    }
    void Dropped() override { ++drops; }
    bool RefusedFrom(const std::string& ip) {
        std::lock_guard lock(mutex_);
        return std::find(refused_.begin(), refused_.end(), ip) != refused_.end();
    }

    std::atomic<int> connected{0}, downloads{0}, failedDownloads{0}, drops{0}, resets{0};

  private:
    std::mutex mutex_;
    std::vector<std::string> refused_;
};

std::uint16_t FreeTcpPort() {
    bool created = false;
    UniqueFd fd = MakeBoundSocket(SOCK_STREAM, kPc, 0, created);
    return BoundPort(fd.Get());
}

class LinkEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::copy_file(kShippedDatabase, dir / "QW8100.db"));
        testing::WriteFile(dir / "QW8100.ini", "[Link]\nLink=\n");
        settings.localIp = kPc;
        settings.saveLink = [this](const std::string& id) {
            ASSERT_TRUE(ConfigFile(dir / "QW8100.ini").WriteLink(id));
        };
        settings.databasePath = dir / "QW8100.db";
        settings.timing.tick = 10ms;
        settings.timing.searchPeriod = 100ms;
        settings.timing.watchdogLimitTicks = 150;
        settings.timing.receiveWait = 1s;
        settings.timing.gateWait = 10s;
        settings.ports = {FreeTcpPort(), 0, 0};
        settings.notifier = &notes;
        settings.observer = &events;
        simOptions.pcAddress = kPc;
        simOptions.ports.listen = settings.ports.listen;
        simOptions.ports.console = 0;
        simOptions.reconnectDelay = 50ms;
        console.historyRecords = 2500;
        console.recordInterval = 1h;  // the file grows only when a test says so
    }

    void TearDown() override {
        session.reset();
        if (sim) sim->Stop();
        EXPECT_TRUE(notes.texts().empty());
    }

    void Start(std::size_t consoles = 1) {
        simOptions.consoles = sim::SimulatorOptions::Numbered(consoles, console);
        sim.emplace(simOptions);
        std::string error;
        ASSERT_TRUE(sim->Start(&error)) << error;
        settings.ports.console = sim->DiscoveryPort();
        session.emplace(data, settings);
        session->LinkStartThread();
    }

    std::string Mac(std::size_t i) { return sim->Console(i).Options().mac; }

    std::vector<HistoryRecord> SimulatorRows(std::size_t i) {
        std::vector<HistoryRecord> rows;
        for (const sim::HistoryFile& f : sim->Console(i).State().HistoryFiles())
            for (std::size_t k = 0; k < f.Count(); ++k)
                rows.push_back(DecodeHistorySample(f.Record(k)));
        return rows;
    }
    std::vector<HistoryRecord> StoredRows(const std::string& mac) {
        return testing::StoredRows(settings.databasePath, mac);
    }
    bool DatabaseMatches(std::size_t i) { return StoredRows(Mac(i)) == SimulatorRows(i); }
    std::string LinkKey() { return ConfigFile(dir / "QW8100.ini").Link(); }

    testing::TempDir dir;
    testing::RecordingNotifier notes;
    EventLog events;
    StationData data;
    SessionSettings settings;
    sim::SimulatorOptions simOptions;
    sim::ConsoleOptions console;
    std::optional<sim::ConsoleSimulator> sim;
    std::optional<StationSession> session;
};

TEST_F(LinkEndToEnd, AfterTheWatchdogDropTheFirstResponderIsAdoptedSavedAndDownloaded) {
    Start();
    ASSERT_TRUE(WaitFor([&] { return LinkKey() == Mac(0); }, 60s));
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    EXPECT_TRUE(DatabaseMatches(0));
}

TEST_F(LinkEndToEnd, ASweepKeepsTheConsolesSetupAndCalibrationForTheExports) {
    Start();
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    const StationSnapshot station = data.Snapshot();
    const Bytes setup = station.Block(kSetupIndex);
    const Bytes calibration = station.Block(kCalibrationIndex);
    ASSERT_TRUE(
        WaitFor([&] { return LoadDeviceBlocks(settings.databasePath, Mac(0)).has_value(); }));
    const auto kept = LoadDeviceBlocks(settings.databasePath, Mac(0));
    EXPECT_EQ(kept->setup, std::vector<std::uint8_t>(setup.begin(), setup.end()));
    EXPECT_EQ(kept->calibration, std::vector<std::uint8_t>(calibration.begin(), calibration.end()));
}

TEST_F(LinkEndToEnd, OnlyTheLinkedConsoleStaysConnectedAndOnlyItsHistoryIsStored) {
    console.address = "127.0.0.2";
    testing::WriteFile(dir / "QW8100.ini", "[Link]\nLink=02:00:00:00:00:01\n");
    settings.linkedMac = "02:00:00:00:00:01";
    Start(2);
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    UniqueFd stranger = testing::ConnectFrom("127.0.0.9", kPc, settings.ports.listen);
    ASSERT_TRUE(stranger.Valid());
    EXPECT_TRUE(testing::ClosedByPeer(stranger.Get()));
    EXPECT_TRUE(events.RefusedFrom("127.0.0.9"));
    EXPECT_TRUE(WaitFor([&] { return events.RefusedFrom("127.0.0.3"); }));
    EXPECT_TRUE(session->Connected());
    EXPECT_EQ(session->LinkedMac(), Mac(0));
    EXPECT_EQ(events.drops, 0);
    EXPECT_TRUE(DatabaseMatches(0));
    EXPECT_TRUE(StoredRows(Mac(1)).empty());
}

TEST_F(LinkEndToEnd, AConsoleThatFallsSilentIsDroppedAfterTheWatchdogLimit) {
    console.faults.silenceAfter = 3;  // the first sweep gets three answers, then nothing
    settings.linkedMac = console.mac;
    Start();
    ASSERT_TRUE(WaitFor([&] { return events.connected > 0; }, 60s));
    ASSERT_TRUE(WaitFor([&] { return events.drops > 0; }, 60s));
    EXPECT_GE(sim->Console(0).Stats().requestsAnswered, 3u);
    EXPECT_EQ(events.downloads, 0);
    EXPECT_TRUE(StoredRows(Mac(0)).empty());  // it never sent a record
}

struct PageFault {
    const char* name;
    bool drop;  // else a wrong checksum
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PageFault& c, std::ostream* os) { *os << c.name; }

class FaultyPage : public LinkEndToEnd, public ::testing::WithParamInterface<PageFault> {};

TEST_P(FaultyPage, TheSlotIsFetchedAgainWithNoRecordLostOrDoubled) {
    (GetParam().drop ? console.faults.dropMidPage : console.faults.badChecksumPage) = 2;
    settings.linkedMac = console.mac;
    Start();
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    EXPECT_EQ(events.failedDownloads, 1);
    EXPECT_EQ(sim->Console(0).Stats().historyPages, 2u + 3u);  // page 2 failed, then all three
    EXPECT_TRUE(DatabaseMatches(0));
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyPage,
                         ::testing::Values(PageFault{"BadChecksum", false},
                                           PageFault{"DropMidPage", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LinkEndToEnd, AGrowingFileAndANewFileAreEachFetchedExactlyOnce) {
    console.historyRecords = 1200;
    console.recordsPerFile = 1500;
    settings.linkedMac = console.mac;
    Start();
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    ASSERT_TRUE(DatabaseMatches(0));
    // 500 more records: the first file fills up to 1,500 and a second one starts.
    sim->Console(0).State().AdvanceTo(sim::LocalNowMs() + 500 * 3'600'000ll);
    ASSERT_EQ(sim->Console(0).State().HistoryFiles().size(), 2u);
    ASSERT_TRUE(WaitFor([&] { return DatabaseMatches(0); }, 60s));
    // A later download finds nothing new.
    const int after = events.downloads;
    ASSERT_TRUE(WaitFor([&] { return events.downloads > after; }, 60s));
    EXPECT_TRUE(DatabaseMatches(0));
    EXPECT_EQ(StoredRows(Mac(0)).size(), 1700u);
    // None of the downloads took the console for a cleared one, the only way its
    // records are fetched a second time. (Each download past the first asks for one
    // record besides the new ones: the one stored last, to tell exactly that.)
    EXPECT_EQ(events.resets, 0);
}

// What the session told about the records database, and how its downloads went.
class DatabaseTroubleLog final : public SessionObserver {
  public:
    void DownloadDone(bool ok, const DownloadReport&) override {
        if (!ok) ++failedDownloads;
    }
    void RecordsDatabaseUnusable(const std::string& path, const std::string& reason) override {
        std::lock_guard lock(mutex_);
        told_.push_back(path + ": " + reason);
    }
    std::vector<std::string> Told() {
        std::lock_guard lock(mutex_);
        return told_;
    }
    std::atomic<int> failedDownloads{0};

  private:
    std::mutex mutex_;
    std::vector<std::string> told_;
};

TEST_F(LinkEndToEnd, AForeignFileUnderTheDatabasesNameIsToldOnceAndLeftByteForByte) {
    const std::filesystem::path file = dir / "QW8100.db";
    std::filesystem::remove(file);
    {
        sql::Connection other;
        ASSERT_TRUE(other.Open(file, sql::OpenMode::CreateFile));
        ASSERT_TRUE(other.Execute("CREATE TABLE Notes (text TEXT)"));
        ASSERT_TRUE(other.Execute("INSERT INTO Notes VALUES ('not a weather station')"));
    }
    const std::string before = testing::ReadFile(file);
    DatabaseTroubleLog log;
    settings.observer = &log;
    Start();
    // Several sweeps and downloads: none of them may add a table or change the journal.
    ASSERT_TRUE(WaitFor([&] { return log.failedDownloads >= 3; }, 60s));
    session.reset();
    EXPECT_EQ(log.Told(), std::vector<std::string>{file.string() + ": " + kNotARecordsDatabase});
    EXPECT_EQ(testing::ReadFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    // TearDown: and no box at each download either.
}

}  // namespace
}  // namespace calvessa
