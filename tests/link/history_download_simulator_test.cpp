// The history download against the console simulator over loopback, across a restart of
// the simulator: its memory starts again at file 1, as a console's does after a reset.
#include <gtest/gtest.h>

#include <algorithm>

#include "console_simulator/console_simulator.h"
#include "link/history_download.h"
#include "link/history_sample.h"
#include "records/records_fixture.h"
#include "support/history_samples.h"
#include "tools/pc_stand_in.h"

namespace calvessa {
namespace {

class SimulatorDownload : public testing::RecordsDatabaseTest {
  protected:
    // Starts a simulator holding `records` history records ending now, downloads once
    // and stops it; returns the records the simulator held.
    std::vector<HistoryRecord> DownloadFrom(std::size_t records, DownloadReport& report) {
        sim::SimulatorOptions o;
        o.ports.listen = pc.port;
        o.ports.console = 0;
        o.reconnectDelay = std::chrono::milliseconds(50);
        o.consoles[0].historyRecords = records;
        o.consoles[0].recordsFollowClock = false;
        sim::ConsoleSimulator simulator(o);
        if (!simulator.Start()) return {};
        UniqueFd connection = pc.Accept().first;
        const ConsoleChannel channel{connection.Get(), std::chrono::seconds(5), nullptr};
        ok = DownloadHistory(channel, db, kMac, buffer, &report);
        std::vector<HistoryRecord> held;
        for (const sim::HistoryFile& f : simulator.Console(0).State().HistoryFiles())
            for (std::size_t k = 0; k < f.Count(); ++k)
                held.push_back(DecodeHistorySample(f.Record(k)));
        simulator.Stop();
        return held;
    }

    static constexpr const char* kMac = "02:00:00:00:00:01";
    sim::PcListener pc;
    HistoryBuffer buffer;
    bool ok = false;
};

std::string TimeTextOf(const HistoryRecord& r) {
    std::array<char, 24> text{};
    return std::string(FormatRecordTime(r, text));
}

// Before the reset rule a restarted simulator (file 1 again, 1,440 records, progress at
// (1, 1,442)) lost every record until its count passed 1,442.
TEST_F(SimulatorDownload, RestartedSimulatorAddsItsNewerRecordsAndDoublesNone) {
    DownloadReport first;
    const std::vector<HistoryRecord> before = DownloadFrom(1442, first);
    ASSERT_TRUE(ok);
    ASSERT_EQ(before.size(), 1442u);
    EXPECT_EQ(db.StoredProgress(kMac), (DownloadProgress{1, 1442}));
    EXPECT_FALSE(first.consoleReset);

    DownloadReport second;
    const std::vector<HistoryRecord> after = DownloadFrom(1440, second);
    ASSERT_TRUE(ok);
    ASSERT_EQ(after.size(), 1440u);
    EXPECT_TRUE(second.consoleReset);
    EXPECT_EQ(db.StoredProgress(kMac), (DownloadProgress{1, 1440}));

    // What was stored, then every record of the new memory newer than all of it.
    std::vector<HistoryRecord> expected = before;
    const std::string newest = TimeTextOf(before.back());
    std::copy_if(after.begin(), after.end(), std::back_inserter(expected),
                 [&](const HistoryRecord& r) { return TimeTextOf(r) > newest; });
    EXPECT_EQ(testing::StoredRows(path, kMac), expected);
    EXPECT_EQ(second.recordsStored, expected.size() - before.size());
}

}  // namespace
}  // namespace calvessa
