// Clear history from the Factory dialog's command, sent through a real session to a
// simulated console, and the downloads after it: nothing stored before the clear may be
// lost or doubled, and every record written after it must arrive.
#include <gtest/gtest.h>

#include "console_simulator/console_simulator.h"
#include "link/block_exchange.h"
#include "link/blocks.h"
#include "link/history_sample.h"
#include "link/station_session.h"
#include "settings/factory_form.h"
#include "support/history_samples.h"
#include "support/loopback_session.h"
#include "support/recording_notifier.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace calvessa {
namespace {

using namespace std::chrono_literals;
using testing::WaitFor;

class DownloadCounter final : public SessionObserver {
  public:
    void DownloadDone(bool ok, const DownloadReport&) override {
        if (ok) ++downloads;
    }
    std::atomic<int> downloads{0};
};

struct ClearCase {
    const char* name;
    std::size_t records;  // before the clear
    std::size_t recordsPerFile;
    std::size_t fresh = 7;  // written after the clear
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

class HistoryClear : public ::testing::TestWithParam<ClearCase> {
  protected:
    void SetUp() override {
        settings = testing::LoopbackSessionSettings(dir.path());
        settings.notifier = &notes;
        settings.observer = &events;
        sim::ConsoleOptions console;
        console.historyRecords = GetParam().records;
        console.recordsPerFile = GetParam().recordsPerFile;
        console.recordInterval = 1h;  // the history grows only when the test says so
        settings.linkedMac = console.mac;
        simOptions = testing::SimulatorFor(settings);
        simOptions.consoles = {console};
        testing::StartSimulatorAndSession(simOptions, sim, data, settings, session);
    }
    void TearDown() override {
        session.reset();
        if (sim) sim->Stop();
    }

    sim::ConsoleState& Console() { return sim->Console(0).State(); }
    std::vector<HistoryRecord> ConsoleRows() {
        std::vector<HistoryRecord> rows;
        for (const sim::HistoryFile& f : Console().HistoryFiles())
            for (std::size_t k = 0; k < f.Count(); ++k)
                rows.push_back(DecodeHistorySample(f.Record(k)));
        return rows;
    }
    std::vector<HistoryRecord> StoredRows() {
        return testing::StoredRows(settings.databasePath, sim->Console(0).Options().mac);
    }
    // What the dialog's worker does after the user confirmed Clear history.
    bool ClearHistoryAsTheDialogDoes() {
        FactoryForm form;
        form.Open(data.Get<kFactoryIndex>());
        const auto command = form.Press(FactoryAction::ClearHistory, [] { return true; });
        if (!command) return false;
        const auto write = [this](const FactoryBlock& b) {
            const auto bytes = b.Encode();
            return WriteFactory(*session, bytes);
        };
        return SendFactoryCommand(*command, write, notes, "not confirmed");
    }
    // The same command reaching the console from a PC that does not download afterwards
    // (this one is off meanwhile).
    bool ClearHistoryFromAnotherPc() {
        FactoryForm form;
        form.Open(data.Get<kFactoryIndex>());
        const auto command = form.Press(FactoryAction::ClearHistory, [] { return true; });
        if (!command) return false;
        const auto bytes = command->Encode();
        return Console().ApplyWrite("FACTORY", bytes);
    }

    testing::TempDir dir;
    testing::RecordingNotifier notes;
    DownloadCounter events;
    StationData data;
    SessionSettings settings;
    sim::SimulatorOptions simOptions;
    std::optional<sim::ConsoleSimulator> sim;
    std::optional<StationSession> session;
};

TEST_P(HistoryClear, RecordsAfterAClearArriveAndNoneStoredBeforeIsLostOrDoubled) {
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    const std::vector<HistoryRecord> before = StoredRows();
    ASSERT_EQ(before, ConsoleRows());
    ASSERT_EQ(before.size(), GetParam().records);
    // A sweep has filled the FACTORY block the dialog opens with.
    ASSERT_TRUE(
        WaitFor([&] { return !StationInfo::Decode(data.Get<kAboutIndex>())->model.empty(); }, 60s));

    ASSERT_TRUE(ClearHistoryAsTheDialogDoes());
    EXPECT_EQ(Console().HistoryCount(), 0u);
    Console().AppendRecords(7);

    std::vector<HistoryRecord> expected = before;
    const std::vector<HistoryRecord> fresh = ConsoleRows();
    ASSERT_EQ(fresh.size(), 7u);
    expected.insert(expected.end(), fresh.begin(), fresh.end());
    EXPECT_TRUE(WaitFor([&] { return StoredRows() == expected; }, 30s))
        << StoredRows().size() << " rows stored, " << expected.size() << " expected";
    if (HasFailure()) return;
    // A later download finds nothing new and stores nothing twice.
    const int after = events.downloads;
    ASSERT_TRUE(WaitFor([&] { return events.downloads > after + 1; }, 60s));
    EXPECT_TRUE(StoredRows() == expected) << StoredRows().size() << " rows stored";
    EXPECT_TRUE(notes.texts().empty());
}

// The PC is off from before the clear until the console has written more records than
// were stored of the stored file: the listing then shows that file as grown (or full
// with newer files after it), and only the record before the stored progress tells
// that the console's memory is a new one.
class HistoryClearWhileOff : public HistoryClear {};

TEST_P(HistoryClearWhileOff, EveryRecordWrittenAfterTheClearArrivesWhenThePcIsBack) {
    ASSERT_TRUE(WaitFor([&] { return events.downloads > 0; }, 60s));
    const std::vector<HistoryRecord> before = StoredRows();
    ASSERT_EQ(before, ConsoleRows());
    ASSERT_EQ(before.size(), GetParam().records);
    ASSERT_TRUE(
        WaitFor([&] { return !StationInfo::Decode(data.Get<kAboutIndex>())->model.empty(); }, 60s));

    session.reset();  // the PC is off
    ASSERT_TRUE(ClearHistoryFromAnotherPc());
    ASSERT_EQ(Console().HistoryCount(), 0u);
    Console().AppendRecords(GetParam().fresh);
    std::vector<HistoryRecord> expected = before;
    const std::vector<HistoryRecord> fresh = ConsoleRows();
    ASSERT_EQ(fresh.size(), GetParam().fresh);
    expected.insert(expected.end(), fresh.begin(), fresh.end());

    events.downloads = 0;
    session.emplace(data, settings);  // and on again
    session->LinkStartThread();
    EXPECT_TRUE(WaitFor([&] { return StoredRows() == expected; }, 30s))
        << StoredRows().size() << " rows stored, " << expected.size() << " expected";
    if (HasFailure()) return;
    // The downloads after it take the console for one that was not cleared.
    const int after = events.downloads;
    ASSERT_TRUE(WaitFor([&] { return events.downloads > after + 1; }, 60s));
    EXPECT_TRUE(StoredRows() == expected) << StoredRows().size() << " rows stored";
    EXPECT_TRUE(notes.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Progress, HistoryClearWhileOff,
                         ::testing::Values(
                             // Stored (1, 40); the new file 1 holds 50.
                             ClearCase{"SameFileMoreRecords", 40, 100000, 50},
                             // Stored (3, 50); the new files 1 to 3 hold 100, 100 and 60.
                             ClearCase{"SameFileIdReachedAgain", 250, 100, 260},
                             // Stored (3, 50); the new files run on to 5.
                             ClearCase{"FilesPastTheStoredOne", 250, 100, 450}),
                         [](const auto& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Progress, HistoryClear,
    ::testing::Values(
        // The stored progress names file 1 with more records than the new file 1 holds.
        ClearCase{"SameFileFewerRecords", 40, 100000},
        // The stored progress names file 3; after the clear every file id is lower.
        ClearCase{"EveryIdBelowTheStoredOne", 250, 100}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace calvessa
