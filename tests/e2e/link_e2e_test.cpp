// Simulated consoles on 127.0.0.2 and up, a real session on 127.0.0.1, free ports,
// short timing. Every test ends by comparing the database with the records the
// simulator holds, row by row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>

#include "app/config_file.h"
#include "console_simulator/console_simulator.h"
#include "link/alarm_calibration_factory_blocks.h"
#include "link/history_sample.h"
#include "link/station_session.h"
#include "records/device_blocks_store.h"
#include "records/schema_check.h"
#include "records/sqlite.h"
#include "support/history_samples.h"
#include "support/loopback_peer.h"
#include "support/loopback_session.h"
#include "support/recording_notifier.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace calvessa {
namespace {

using namespace std::chrono_literals;
using testing::WaitFor;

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
    void SweepDone(bool ok) override {
        if (!ok) return;
        ++sweeps;
        if (afterSweep) afterSweep();
    }
    bool RefusedFrom(const std::string& ip) {
        std::lock_guard lock(mutex_);
        return std::find(refused_.begin(), refused_.end(), ip) != refused_.end();
    }

    std::atomic<int> connected{0}, downloads{0}, failedDownloads{0}, drops{0}, resets{0};
    std::atomic<int> sweeps{0};
    // Runs on the poll thread: set before the session starts, cleared after it ended.
    std::function<void()> afterSweep;

  private:
    // Guards refused_, which one thread appends to while RefusedFrom searches it from the test.
    std::mutex mutex_;
    std::vector<std::string> refused_;
};

class LinkEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        settings = testing::LoopbackSessionSettings(dir.path());
        testing::WriteFile(dir / "QW8100.ini", "[Link]\nLink=\n");
        settings.saveLink = [this](const std::string& id) {
            ASSERT_TRUE(ConfigFile(dir / "QW8100.ini").WriteLink(id));
        };
        settings.timing.watchdogLimitTicks = 150;
        settings.notifier = &notes;
        settings.observer = &events;
        simOptions = testing::SimulatorFor(settings);
        console.historyRecords = 2500;
        console.recordInterval = 1h;  // the file grows only when a test says so
    }

    void TearDown() override {
        session.reset();
        events.afterSweep = nullptr;
        if (sim) sim->Stop();
        EXPECT_TRUE(notes.texts().empty());
    }

    void Start(std::size_t consoles = 1) {
        simOptions.consoles = sim::SimulatorOptions::Numbered(consoles, console);
        testing::StartSimulatorAndSession(simOptions, sim, data, settings, session);
    }

    std::string Mac(std::size_t i) { return sim->Console(i).Options().mac; }

    // Lists records file by file in the order written. The comparison with the database is by
    // position, so a missing, doubled or misplaced row makes it fail.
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

    // Members are destroyed in reverse order, so session and simulator go before the notifier,
    // observer and data the session uses, and the directory with the database goes last.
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
    const Bytes gains = station.Block(kCalibrationIndex)
                            .subspan(kCalibrationSettingsOffset, kCalibrationSettingsSize);
    ASSERT_TRUE(
        WaitFor([&] { return LoadDeviceBlocks(settings.databasePath, Mac(0)).has_value(); }));
    const auto kept = LoadDeviceBlocks(settings.databasePath, Mac(0));
    EXPECT_EQ(kept->setup, std::vector<std::uint8_t>(setup.begin(), setup.end()));
    ASSERT_EQ(kept->calibration.size(), kCalibrationSize);
    EXPECT_TRUE(std::equal(gains.begin(), gains.end(),
                           kept->calibration.begin() + kCalibrationSettingsOffset));
}

// The CALIBRATION block carries the console's readings, which change with the weather:
// were they compared, every sweep would write a row and sync the disk, some 225 times an
// hour. The rows written are counted by a trigger in the file itself.
TEST_F(LinkEndToEnd, AnHourOfSweepsWithUnchangedSettingsWritesTheKeptBlocksNoMore) {
    {
        sql::Connection c;
        ASSERT_TRUE(c.Open(settings.databasePath, sql::OpenMode::ExistingFile));
        ASSERT_TRUE(c.Execute(
            "CREATE TABLE DeviceBlocks (IP TEXT PRIMARY KEY NOT NULL, SETUP TEXT, CALIBRATION "
            "TEXT); CREATE TABLE Written (n INTEGER); "
            "CREATE TRIGGER inserted AFTER INSERT ON DeviceBlocks BEGIN INSERT INTO Written "
            "VALUES (1); END; CREATE TRIGGER updated AFTER UPDATE ON DeviceBlocks BEGIN INSERT "
            "INTO Written VALUES (1); END"));
    }
    const auto written = [&] {
        sql::Connection c;
        if (!c.Open(settings.databasePath, sql::OpenMode::ReadOnly)) return -1;
        auto s = c.Prepare("SELECT count(*) FROM Written");
        return s && s->Step() == sql::StepResult::Row ? static_cast<int>(s->ColumnInt(0)) : -1;
    };
    constexpr int kSweepsPerHour = 3600 / 16;
    settings.timing.tick = 1ms;
    // Shared with the poll thread, which may outlive an assertion that ends the test.
    struct Readings {
        std::mutex mutex;
        std::vector<std::uint8_t> last;
        int changes = 0;
    };
    const auto seen = std::make_shared<Readings>();
    // The weather moves on an hour between sweeps, so the readings in the block change.
    events.afterSweep = [this, seen] {
        const StationSnapshot station = data.Snapshot();
        const Bytes c = station.Block(kCalibrationIndex);
        {
            std::lock_guard lock(seen->mutex);
            std::vector<std::uint8_t> now(c.begin(), c.end());
            if (now != seen->last) ++seen->changes;
            seen->last = std::move(now);
        }
        sim->Console(0).State().AppendRecords(1);
    };
    settings.linkedMac = console.mac;
    Start();
    ASSERT_TRUE(WaitFor([&] { return events.sweeps >= 2; }, 60s));
    EXPECT_EQ(written(), 1);
    const int from = events.sweeps;
    ASSERT_TRUE(WaitFor([&] { return events.sweeps >= from + kSweepsPerHour; }, 120s));
    EXPECT_EQ(written(), 1);
    {
        std::lock_guard lock(seen->mutex);
        EXPECT_GT(seen->changes, 10) << "the readings in the block never changed";
    }

    // A setting changed: it is kept at the next sweep.
    auto calibration = *CalibrationBlock::Decode(data.Snapshot().Block(kCalibrationIndex));
    calibration.windGain = 1.5f;
    const auto bytes = calibration.Encode();
    ASSERT_TRUE(sim->Console(0).State().ApplyWrite("CALIBRATION", bytes));
    EXPECT_TRUE(WaitFor([&] { return written() == 2; }, 30s));
}

// A download of a large memory takes a long while. The dashboard goes on with the sweeps
// between its pages, and the log of the database is copied back chunk by chunk instead
// of growing with the whole memory.
TEST_F(LinkEndToEnd, ALongDownloadKeepsSweepingAndTheLogStaysSmall) {
    console.historyRecords = 300'000;
    console.recordsPerFile = 541'764;
    console.recordInterval = 1min;  // 300,000 hours would reach back before 2000
    console.recordsFollowClock = false;
    settings.timing.tick = 2ms;  // a sweep every 32 ms
    settings.linkedMac = console.mac;
    const auto sweepsBeforeDownload = std::make_shared<std::atomic<int>>(0);
    events.afterSweep = [this, sweepsBeforeDownload] {
        if (events.downloads == 0) ++*sweepsBeforeDownload;
    };
    Start();
    const std::filesystem::path wal = settings.databasePath.string() + "-wal";
    std::uintmax_t largest = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            std::error_code ec;
            const std::uintmax_t size = std::filesystem::file_size(wal, ec);
            if (!ec) largest = std::max(largest, size);
            return events.downloads > 0;
        },
        120s));
    EXPECT_TRUE(DatabaseMatches(0));
    // Three sweeps come before any download; more came while it ran.
    EXPECT_GE(*sweepsBeforeDownload, 6);
    // The rows alone take some 40 MB of log; a checkpoint comes every 100,000 records.
    EXPECT_LT(largest, 24u << 20) << largest;
}

TEST_F(LinkEndToEnd, OnlyTheLinkedConsoleStaysConnectedAndOnlyItsHistoryIsStored) {
    console.address = "127.0.0.2";
    testing::WriteFile(dir / "QW8100.ini", "[Link]\nLink=02:00:00:00:00:01\n");
    settings.linkedMac = "02:00:00:00:00:01";
    Start(2);
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    UniqueFd stranger =
        testing::ConnectFrom("127.0.0.9", testing::kLoopbackPc, settings.ports.listen);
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

// The fault hits page 2 of the 2,500 records, after one page has already arrived, which is where a
// retry could double or lose rows.
TEST_P(FaultyPage, TheSlotIsFetchedAgainWithNoRecordLostOrDoubled) {
    (GetParam().drop ? console.faults.dropMidPage : console.faults.badChecksumPage) = 2;
    settings.linkedMac = console.mac;
    Start();
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    // Exactly one failure: the fault strikes once and the next attempt succeeds.
    EXPECT_EQ(events.failedDownloads, 1);
    EXPECT_EQ(sim->Console(0).Stats().historyPages, 2u + 3u);  // page 2 failed, then all three
    EXPECT_TRUE(DatabaseMatches(0));
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyPage,
                         ::testing::Values(PageFault{"BadChecksum", false},
                                           PageFault{"DropMidPage", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LinkEndToEnd, AGrowingFileAndANewFileAreEachFetchedExactlyOnce) {
    // Leaves room for 300 records in the first file. Of the 500 added later, 300 fill it to 1,500
    // and 200 go into the second, giving the 1,700 rows checked at the end.
    console.historyRecords = 1200;
    console.recordsPerFile = 1500;
    settings.linkedMac = console.mac;
    Start();
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    ASSERT_TRUE(DatabaseMatches(0));
    // 500 more records: the first file fills up to 1,500 and a second one starts.
    sim->Console(0).State().AdvanceTo(sim::LocalNowMs() + 500 * 3'600'000ll);
    ASSERT_EQ(sim->Console(0).State().HistoryFiles().size(), 2u);
    // Waits for the rows themselves, not for a download count, because a download already under
    // way may end without the new records.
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
