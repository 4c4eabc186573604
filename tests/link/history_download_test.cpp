#include "link/history_download.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "link/fake_console.h"
#include "records/records_fixture.h"
#include "support/history_samples.h"

namespace calvessa {
namespace {

using testing::ExpectedRows;
using testing::MakeSample;
using testing::RowRange;
using testing::Sample;
using testing::SampleFile;

struct PageRequest {
    std::uint16_t fileId, count;
    std::uint32_t first;
    friend bool operator==(const PageRequest&, const PageRequest&) = default;
};

// The one-record page a download asks for first when it goes on from `stored`: the
// record before it, which must still be the one stored last.
PageRequest StoredRecordCheck(DownloadProgress stored) {
    return {stored.fileId, 1, stored.recordCount - 1};
}

// A console that lists `files` and serves their pages. The HISTORY_DATA request with
// index `faultyPage` (from 0) is answered with a wrong checksum, or cut off halfway.
struct HistoryConsole {
    std::vector<SampleFile> files;
    int faultyPage = -1;
    bool cutInstead = false;
    int shortPage = -1;  // this page carries `shortBy` records fewer than asked for
    std::uint16_t shortBy = 0;
    int pages = 0;
    // A count listed instead of the file's own; its pages are served up to it, past the
    // records the file holds, as a console that answers every page does.
    std::map<std::uint16_t, std::uint32_t> listed = {};
    // Changes record (file id, index) before it is sent.
    std::function<void(std::uint16_t, std::uint32_t, Sample&)> alter = {};

    std::uint32_t Listed(const SampleFile& f) const {
        const auto over = listed.find(f.id);
        return over == listed.end() ? f.count : over->second;
    }

    void Respond(int fd, const std::vector<std::uint8_t>& request) {
        const std::string item = DecodeText8(Bytes(request).subspan(kItemOffset, kItemWidth));
        if (item == kHistoryFileItem) {
            std::vector<std::uint8_t> payload(kHistoryFilePayloadSize, 0);
            for (std::size_t i = 0; i < files.size(); ++i) {
                StoreU16(payload, 2 * i, files[i].id);
                StoreU32(payload, 16 + 4 * i, Listed(files[i]));
            }
            testing::SendRaw(fd, testing::MakeReply(item, payload));
            return;
        }
        const std::uint16_t id = LoadU16(request, 40);
        std::uint16_t count = LoadU16(request, 42);
        const std::uint32_t first = LoadU32(request, 44);
        if (pages == shortPage) count = static_cast<std::uint16_t>(count - shortBy);
        std::vector<std::uint8_t> payload;
        const auto file = std::find_if(files.begin(), files.end(),
                                       [id](const SampleFile& f) { return f.id == id; });
        for (std::uint32_t i = first; file != files.end() && i < first + count && i < Listed(*file);
             ++i) {
            Sample s = file->Record(i);
            if (alter) alter(id, i, s);
            payload.insert(payload.end(), s.begin(), s.end());
        }
        auto reply = testing::MakeReply(item, payload);
        if (pages++ == faultyPage) {
            if (cutInstead) {
                reply.resize(reply.size() / 2);
                testing::SendRaw(fd, reply);
                ::shutdown(fd, SHUT_RDWR);
                return;
            }
            reply[kChecksumOffset] ^= 0x01;
        }
        testing::SendRaw(fd, reply);
    }
};

class HistoryDownloadTest : public testing::RecordsDatabaseTest {
  protected:
    // One download over a fresh connection; the pages asked for land in `requests`.
    bool Download(HistoryConsole& console, HistoryBuffer& into,
                  std::vector<PageRequest>* requests = nullptr, DownloadReport* report = nullptr,
                  std::optional<CalendarMinute> clock = std::nullopt) {
        testing::SocketPair pair;
        std::atomic<int> idle{5};
        bool ok = false;
        std::vector<std::vector<std::uint8_t>> seen;
        {
            testing::FakeConsole fake(std::move(pair.theirs), [&](int fd, const auto& request) {
                console.Respond(fd, request);
            });
            ok = DownloadHistory(testing::ChannelOf(pair, &idle), db, kId, into, report,
                                 DownloadContext{clock, {}});
            seen = fake.Finish();
        }
        if (requests)
            for (const auto& r : seen)
                if (r.size() == kHistoryDataRequestSize)
                    requests->push_back({LoadU16(r, 40), LoadU16(r, 42), LoadU32(r, 44)});
        return ok;
    }

    DownloadProgress Progress() {
        return db.StoredProgress(kId).value_or(DownloadProgress{9999, 0});
    }
    std::vector<HistoryRecord> Rows() { return testing::StoredRows(path, kId); }

    static constexpr const char* kId = "00:0E:C6:01:02:03";
    HistoryBuffer buffer{};
};

struct PlanCase {
    const char* name;
    std::optional<DownloadProgress> stored;
    std::vector<SampleFile> files;
    std::vector<PageRequest> pages;
    DownloadProgress after;
    std::vector<RowRange> rows;  // the rows downloaded, after those stored before
    std::vector<RowRange> storedBefore = {};
    bool reset = false;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class DownloadPlan : public HistoryDownloadTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(DownloadPlan, FetchesExactlyWhatIsNotStoredYet) {
    const PlanCase& c = GetParam();
    if (c.stored) {
        ASSERT_TRUE(db.StoreDownloadChunk(kId, ExpectedRows(c.storedBefore), *c.stored));
    }
    HistoryConsole console{c.files};
    std::vector<PageRequest> pages;
    DownloadReport report;
    ASSERT_TRUE(Download(console, buffer, &pages, &report));
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(Progress(), c.after);
    std::vector<RowRange> all = c.storedBefore;
    all.insert(all.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(Rows(), ExpectedRows(all));
    EXPECT_EQ(report.recordsStored, ExpectedRows(c.rows).size());
    EXPECT_EQ(report.consoleReset, c.reset);
    EXPECT_EQ(report.failure, DownloadFailure::None);

    // A second download finds nothing new and stores nothing twice; it only makes sure
    // the record it stored last is still there.
    pages.clear();
    report = {};
    ASSERT_TRUE(Download(console, buffer, &pages, &report));
    EXPECT_EQ(pages, c.after.recordCount ? std::vector{StoredRecordCheck(c.after)}
                                         : std::vector<PageRequest>{});
    EXPECT_FALSE(report.consoleReset);
    EXPECT_EQ(Rows(), ExpectedRows(all));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadPlan,
    ::testing::Values(
        // A console that was not cleared still holds the record stored last where it
        // was: the download goes on after it, and only after it.
        PlanCase{"GrownFileThenNewFile",
                 DownloadProgress{7, 100},
                 {{7, 120}, {8, 30}},
                 {{7, 1, 99}, {7, 20, 100}, {8, 30, 0}},
                 {8, 30},
                 {{7, 100, 120}, {8, 0, 30}},
                 {{7, 0, 100}}},
        PlanCase{"NothingNew",
                 DownloadProgress{7, 100},
                 {{7, 100}},
                 {{7, 1, 99}},
                 {7, 100},
                 {},
                 {{7, 0, 100}}},
        PlanCase{"OlderSlotsNeverFetchedAgain",
                 DownloadProgress{9, 10},
                 {{8, 50}, {9, 10}},
                 {{9, 1, 9}},
                 {9, 10},
                 {},
                 {{8, 0, 50}, {9, 0, 10}}},
        // Progress whose rows were deleted: nothing to compare, the listing decides.
        PlanCase{"ProgressWithoutRowsGoesOnFromIt",
                 DownloadProgress{7, 100},
                 {{7, 120}},
                 {{7, 20, 100}},
                 {7, 120},
                 {{7, 100, 120}}},
        PlanCase{"PagesOfAThousand",
                 std::nullopt,
                 {{5, 2500}},
                 {{5, 1000, 0}, {5, 1000, 1000}, {5, 500, 2000}},
                 {5, 2500},
                 {{5, 0, 2500}}},
        PlanCase{
            "NewEmptyFileStillMovesTheProgress", std::nullopt, {{0, 0}, {3, 0}}, {}, {3, 0}, {}},
        // A lower id listed in a later slot is not left behind the higher one.
        PlanCase{"FilesVisitedInRisingIdWhateverTheirSlots",
                 std::nullopt,
                 {{9, 10}, {0, 0}, {8, 5}},
                 {{8, 5, 0}, {9, 10, 0}},
                 {9, 10},
                 {{8, 0, 5}, {9, 0, 10}}},
        PlanCase{"StoredFileGoneAndANewerOneListedIsNoReset",
                 DownloadProgress{7, 100},
                 {{8, 30}, {9, 5}},
                 {{8, 30, 0}, {9, 5, 0}},
                 {9, 5},
                 {{8, 0, 30}, {9, 0, 5}},
                 {{7, 0, 100}}},
        // The simulator started again: file 1 once more, holding the last 1,440 records,
        // of which only the newest one was not stored before.
        PlanCase{"RestartedConsoleListsTheStoredFileWithFewerRecords",
                 DownloadProgress{1, 1442},
                 {{1, 1440, 1, 3}},
                 {{1, 1000, 0}, {1, 440, 1000}},
                 {1, 1440},
                 {{1, 1442, 1443}},
                 {{1, 0, 1442}},
                 true},
        PlanCase{"ClearedConsoleStartsAgainBelowTheStoredId",
                 DownloadProgress{7, 100},
                 {{1, 20, 8}, {2, 10, 9}},
                 {{1, 20, 0}, {2, 10, 0}},
                 {2, 10},
                 {{8, 0, 20}, {9, 0, 10}},
                 {{7, 0, 100}},
                 true},
        // A console put in its place with the same id, whose clock overlaps the stored
        // records: only the newer ones arrive.
        PlanCase{"ReplacedConsoleKeepsOnlyRecordsNewerThanTheStoredOnes",
                 DownloadProgress{7, 100},
                 {{3, 50, 7, 80}},
                 {{3, 50, 0}},
                 {3, 50},
                 {{7, 100, 130}},
                 {{7, 0, 100}},
                 true},
        // Cleared while the PC was off, the console wrote more records than were stored
        // of the stored file: the listing looks like a grown file. The record before the
        // stored progress is not the one stored last; all of the new memory arrives.
        PlanCase{"ClearedConsoleWroteMoreThanTheStoredFileHeld",
                 DownloadProgress{1, 40},
                 {{1, 50, 2, 0}},
                 {{1, 1, 39}, {1, 50, 0}},
                 {1, 50},
                 {{2, 0, 50}},
                 {{1, 0, 40}},
                 true},
        PlanCase{"ClearedConsoleWroteMoreFilesThanWereStored",
                 DownloadProgress{3, 50},
                 {{1, 100, 4, 0}, {2, 100, 4, 100}, {3, 60, 4, 200}},
                 {{3, 1, 49}, {1, 100, 0}, {2, 100, 0}, {3, 60, 0}},
                 {3, 60},
                 {{4, 0, 260}},
                 {{1, 0, 100}, {2, 0, 100}, {3, 0, 50}},
                 true},
        // Nothing of the stored file stored yet: the record stored last is the end of
        // the file before it.
        PlanCase{"NewEmptyFileThenItsFirstRecords",
                 DownloadProgress{3, 0},
                 {{2, 100}, {3, 20}},
                 {{2, 1, 99}, {3, 20, 0}},
                 {3, 20},
                 {{3, 0, 20}},
                 {{2, 0, 100}}},
        PlanCase{"ClearedConsoleWhileTheStoredFileWasEmpty",
                 DownloadProgress{3, 0},
                 {{1, 100, 4, 0}, {2, 100, 4, 100}, {3, 60, 4, 200}},
                 {{2, 1, 99}, {1, 100, 0}, {2, 100, 0}, {3, 60, 0}},
                 {3, 60},
                 {{4, 0, 260}},
                 {{2, 0, 100}},
                 true},
        // Full files up to the stored one and newer ones after it: those alone would be
        // fetched, and the progress would move past the new memory's first files.
        PlanCase{
            "ClearedConsoleWrotePastTheStoredFile",
            DownloadProgress{3, 100},
            {{1, 100, 4, 0}, {2, 100, 4, 100}, {3, 100, 4, 200}, {4, 100, 4, 300}, {5, 50, 4, 400}},
            {{3, 1, 99}, {1, 100, 0}, {2, 100, 0}, {3, 100, 0}, {4, 100, 0}, {5, 50, 0}},
            {5, 50},
            {{4, 0, 450}},
            {{1, 0, 100}, {2, 0, 100}, {3, 0, 100}},
            true}),
    [](const auto& p) { return std::string(p.param.name); });

struct FaultCase {
    const char* name;
    bool cut;  // else a wrong checksum
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class DownloadFault : public HistoryDownloadTest,
                      public ::testing::WithParamInterface<FaultCase> {};

TEST_P(DownloadFault, BadSecondPageOfASlotStoresNothingOfItAndTheNextDownloadFetchesItOnce) {
    HistoryConsole console{{{1, 40}, {2, 10}, {3, 2500}}};
    console.faultyPage = 3;  // slot 1 and 2 take one page each; slot 3's second page
    console.cutInstead = GetParam().cut;
    EXPECT_FALSE(Download(console, buffer));
    EXPECT_EQ(Progress(), (DownloadProgress{2, 10}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 40}, {2, 0, 10}}));

    console.faultyPage = -1;
    std::vector<PageRequest> pages;
    EXPECT_TRUE(Download(console, buffer, &pages));
    EXPECT_EQ(pages,
              (std::vector<PageRequest>{{2, 1, 9}, {3, 1000, 0}, {3, 1000, 1000}, {3, 500, 2000}}));
    EXPECT_EQ(Progress(), (DownloadProgress{3, 2500}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 40}, {2, 0, 10}, {3, 0, 2500}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadFault,
                         ::testing::Values(FaultCase{"WrongChecksum", false},
                                           FaultCase{"CutMidPage", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// A restarted console whose new memory overlaps what was stored, in two files, and a
// fault in the second: had the first file moved the progress, the next download would
// take the second file without the reset's filter and store its older records twice.
TEST_F(HistoryDownloadTest, AResetDownloadThatBreaksOffIsAResetAgainAndDoublesNothing) {
    ASSERT_TRUE(db.StoreDownloadChunk(kId, ExpectedRows({{7, 0, 5000}}), {7, 5000}));
    // 2,000..3,999 all stored before; 4,000..4,999 stored, 5,000..5,999 new.
    HistoryConsole console{{{1, 2000, 7, 2000}, {2, 2000, 7, 4000}}};
    console.faultyPage = 2;  // the first page of file 2
    DownloadReport report;
    EXPECT_FALSE(Download(console, buffer, nullptr, &report));
    EXPECT_TRUE(report.consoleReset);
    EXPECT_EQ(Progress(), (DownloadProgress{7, 5000}));
    EXPECT_EQ(Rows(), ExpectedRows({{7, 0, 5000}}));

    console.faultyPage = -1;
    report = {};
    ASSERT_TRUE(Download(console, buffer, nullptr, &report));
    EXPECT_TRUE(report.consoleReset);
    EXPECT_EQ(Progress(), (DownloadProgress{2, 2000}));
    EXPECT_EQ(Rows(), ExpectedRows({{7, 0, 6000}}));

    // From now on the console's own numbering holds: nothing new, nothing fetched.
    std::vector<PageRequest> pages;
    report = {};
    ASSERT_TRUE(Download(console, buffer, &pages, &report));
    EXPECT_FALSE(report.consoleReset);
    EXPECT_EQ(pages, (std::vector<PageRequest>{{2, 1, 1999}}));
}

// A console cleared while the PC was off lists the stored file as grown. Its reset
// download stores a chunk of the new memory, which holds the stored file's index, and
// breaks off: the progress is still the old one. Had the next download found the
// console's record there among the stored rows and gone on from the old progress, it
// would store the rest of that chunk a second time; it is not the row stored last.
TEST_F(HistoryDownloadTest, AClearedConsoleWhoseResetDownloadBrokeOffIsAResetAgain) {
    HistoryBuffer chunks(2000);
    ASSERT_TRUE(db.StoreDownloadChunk(kId, ExpectedRows({{1, 0, 40}}), {1, 40}));
    HistoryConsole console{{{1, 5000, 2, 0}}};
    console.faultyPage = 4;  // the check, [0, 2000) stored, [2000, 3000), then [3000, 4000) fails
    DownloadReport report;
    EXPECT_FALSE(Download(console, chunks, nullptr, &report));
    EXPECT_TRUE(report.consoleReset);
    EXPECT_EQ(Progress(), (DownloadProgress{1, 40}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 40}, {2, 0, 2000}}));

    console.faultyPage = -1;
    report = {};
    ASSERT_TRUE(Download(console, chunks, nullptr, &report));
    EXPECT_TRUE(report.consoleReset);
    EXPECT_EQ(Progress(), (DownloadProgress{1, 5000}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 40}, {2, 0, 5000}}));
}

// The console's clock was set back (daylight saving ended): the file it writes now holds
// minutes older than the newest stored one. Its record stored last is still where it
// was, so the download goes on after it; taken for a reset, the new records would be
// dropped as not newer than the stored ones.
TEST_F(HistoryDownloadTest, AClockSetBackIsNoReset) {
    ASSERT_TRUE(db.StoreDownloadChunk(kId, ExpectedRows({{7, 0, 100}, {7, 50, 60}}), {8, 10}));
    HistoryConsole console{{{7, 100}, {8, 20, 7, 50}}};
    std::vector<PageRequest> pages;
    DownloadReport report;
    ASSERT_TRUE(Download(console, buffer, &pages, &report));
    EXPECT_FALSE(report.consoleReset);
    EXPECT_EQ(pages, (std::vector<PageRequest>{{8, 1, 9}, {8, 10, 10}}));
    EXPECT_EQ(report.recordsStored, 10u);
    EXPECT_EQ(Progress(), (DownloadProgress{8, 20}));
    EXPECT_EQ(Rows().size(), 120u);
}

TEST_F(HistoryDownloadTest, AShortPageStoresOnlyTheRecordsItCarriesAndTheRestComesNextTime) {
    HistoryConsole console{{{4, 1050}}};
    console.shortPage = 0;
    console.shortBy = 20;  // 980 of the first 1,000
    std::vector<PageRequest> pages;
    DownloadReport report;
    EXPECT_TRUE(Download(console, buffer, &pages, &report));
    EXPECT_TRUE(report.shortPage);
    EXPECT_EQ(pages, (std::vector<PageRequest>{{4, 1000, 0}}));
    EXPECT_EQ(Progress(), (DownloadProgress{4, 980}));
    EXPECT_EQ(Rows(), ExpectedRows({{4, 0, 980}}));  // no empty rows for the missing 20

    console.shortPage = -1;
    pages.clear();
    EXPECT_TRUE(Download(console, buffer, &pages));
    EXPECT_EQ(pages, (std::vector<PageRequest>{{4, 1, 979}, {4, 70, 980}}));
    EXPECT_EQ(Progress(), (DownloadProgress{4, 1050}));
    EXPECT_EQ(Rows(), ExpectedRows({{4, 0, 1050}}));
}

// Going on to file 2 after a short page of file 1 would move the progress to file 2
// and the rest of file 1 would never be fetched.
TEST_F(HistoryDownloadTest, AShortPageEndsTheDownloadSoALaterFileCannotSkipTheRest) {
    HistoryConsole console{{{1, 40}, {2, 10}}};
    console.shortPage = 0;
    console.shortBy = 20;
    std::vector<PageRequest> pages;
    EXPECT_TRUE(Download(console, buffer, &pages));
    EXPECT_EQ(pages, (std::vector<PageRequest>{{1, 40, 0}}));
    EXPECT_EQ(Progress(), (DownloadProgress{1, 20}));

    console.shortPage = -1;
    pages.clear();
    EXPECT_TRUE(Download(console, buffer, &pages));
    EXPECT_EQ(pages, (std::vector<PageRequest>{{1, 1, 19}, {1, 20, 20}, {2, 10, 0}}));
    EXPECT_EQ(Progress(), (DownloadProgress{2, 10}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 40}, {2, 0, 10}}));
}

// A file larger than the buffer is stored chunk by chunk in the same download, each
// chunk with the progress it reaches, and the next file follows.
TEST_F(HistoryDownloadTest, AFileLargerThanTheBufferArrivesWholeInOneDownload) {
    HistoryBuffer small(1500);
    HistoryConsole console{{{4, 4000}, {5, 10}}};
    DownloadReport report;
    ASSERT_TRUE(Download(console, small, nullptr, &report));
    EXPECT_EQ(Progress(), (DownloadProgress{5, 10}));
    EXPECT_EQ(Rows(), ExpectedRows({{4, 0, 4000}, {5, 0, 10}}));
    EXPECT_EQ(report.recordsStored, 4010u);
    EXPECT_EQ(report.chunksStored, 5u);  // 1,000 four times (two pages never fit 1,500), 10
}

// A store that fails at a chosen record (or at a chosen chunk's progress) stands for a
// crash at that point: the chunks before it stay whole with their progress, nothing of
// the failing chunk is kept, and the next download stores the rest exactly once.
struct AbortCase {
    const char* name;
    const char* trigger;
    std::uint32_t storedUpTo;  // the progress left: a whole number of chunks
};
void PrintTo(const AbortCase& c, std::ostream* os) { *os << c.name; }

class StoreAbort : public HistoryDownloadTest, public ::testing::WithParamInterface<AbortCase> {};

TEST_P(StoreAbort, LeavesWholeChunksOnlyWithTheirProgressAndTheNextDownloadStoresTheRestOnce) {
    const AbortCase& c = GetParam();
    HistoryBuffer chunks(2000);  // chunks of two pages: [0, 2000), [2000, 4000), ...
    HistoryConsole console{{{1, 7000}}};
    Raw(c.trigger);
    DownloadReport report;
    EXPECT_FALSE(Download(console, chunks, nullptr, &report));
    EXPECT_EQ(report.failure, DownloadFailure::Store);
    EXPECT_EQ(report.databaseError, "refused");
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, c.storedUpTo}}));
    EXPECT_EQ(Progress(), (c.storedUpTo ? DownloadProgress{1, c.storedUpTo} : DownloadProgress{}));

    Raw("DROP TRIGGER refuse");
    ASSERT_TRUE(Download(console, chunks));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 7000}}));
    EXPECT_EQ(Progress(), (DownloadProgress{1, 7000}));
}

#define CALVESSA_REFUSE_RECORD(index)                                            \
    "CREATE TRIGGER refuse BEFORE INSERT ON Records WHEN NEW.DAY_RAIN = " #index \
    " BEGIN SELECT RAISE(ABORT, 'refused'); END"

INSTANTIATE_TEST_SUITE_P(
    Points, StoreAbort,
    ::testing::Values(
        AbortCase{"FirstRecordOfTheFirstChunk", CALVESSA_REFUSE_RECORD(0), 0},
        AbortCase{"LastRecordOfTheFirstChunk", CALVESSA_REFUSE_RECORD(1999), 0},
        AbortCase{"FirstRecordAfterAChunkBoundary", CALVESSA_REFUSE_RECORD(2000), 2000},
        AbortCase{"InsideAChunk", CALVESSA_REFUSE_RECORD(4321), 4000},
        AbortCase{"LastRecordOfTheShortLastChunk", CALVESSA_REFUSE_RECORD(6999), 6000},
        AbortCase{"NewDeviceRowOfTheFirstChunk",
                  "CREATE TRIGGER refuse BEFORE INSERT ON Devices "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                  0},
        AbortCase{"ProgressOfTheThirdChunk",
                  "CREATE TRIGGER refuse BEFORE UPDATE ON Devices WHEN NEW.RECORD_COUNT = 6000 "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                  4000}),
    [](const auto& p) { return std::string(p.param.name); });

#undef CALVESSA_REFUSE_RECORD

// A fault costs the pages since the last stored chunk, never a record.
TEST_F(HistoryDownloadTest, AFileOfThreeChunksWithABadPageInItsMiddleArrivesWholeWithNoRowTwice) {
    HistoryBuffer chunks(2000);
    HistoryConsole console{{{1, 6000}}};
    console.faultyPage = 3;  // [3000, 4000), inside the second chunk
    DownloadReport report;
    EXPECT_FALSE(Download(console, chunks, nullptr, &report));
    EXPECT_EQ(report.failure, DownloadFailure::Exchange);
    EXPECT_EQ(Progress(), (DownloadProgress{1, 2000}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 2000}}));

    console.faultyPage = -1;
    std::vector<PageRequest> pages;
    ASSERT_TRUE(Download(console, chunks, &pages));
    EXPECT_EQ(
        pages,
        (std::vector<PageRequest>{
            {1, 1, 1999}, {1, 1000, 2000}, {1, 1000, 3000}, {1, 1000, 4000}, {1, 1000, 5000}}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 6000}}));
    EXPECT_EQ(Progress(), (DownloadProgress{1, 6000}));
}

// The real thing: the download runs in a child process that is killed with SIGKILL
// while it fetches and stores; whatever moment the kill hits, the database holds whole
// chunks with their progress, and the next download completes it exactly once.
class KilledDownload : public HistoryDownloadTest, public ::testing::WithParamInterface<int> {};

TEST_P(KilledDownload, LeavesWholeChunksAndTheNextDownloadCompletesItExactlyOnce) {
    constexpr std::uint32_t kTotal = 12'000, kChunk = 2000;
    HistoryConsole console{{{1, kTotal}}};
    db.Close();  // no connection of this process may cross the fork
    testing::SocketPair pair;
    // Forked while this process has no other thread: the child may start its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        pair.theirs.Reset();
        RecordsDatabase mine;
        HistoryBuffer chunks(kChunk);
        const ConsoleChannel channel{pair.ours.Get(), std::chrono::seconds(5), nullptr};
        const bool ok = mine.Open(path) && DownloadHistory(channel, mine, kId, chunks);
        ::_exit(ok ? 0 : 1);
    }
    pair.ours.Reset();
    const int killAtPage = GetParam();
    {
        testing::FakeConsole fake(std::move(pair.theirs), [&](int fd, const auto& request) {
            if (request.size() == kHistoryDataRequestSize && console.pages == killAtPage)
                ::kill(child, SIGKILL);
            console.Respond(fd, request);
        });
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child finished before the kill";
        (void)fake.Finish();
    }

    ASSERT_TRUE(db.Open(path));
    const std::vector<HistoryRecord> rows = Rows();
    const DownloadProgress left = Progress();
    EXPECT_EQ(rows.size() % kChunk, 0u);
    EXPECT_EQ(rows, ExpectedRows({{1, 0, left.recordCount}}));
    EXPECT_TRUE(left.fileId == 1 || left == DownloadProgress{}) << left.fileId;

    console.pages = 0;
    ASSERT_TRUE(Download(console, buffer));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, kTotal}}));
    EXPECT_EQ(Progress(), (DownloadProgress{1, kTotal}));
}

INSTANTIATE_TEST_SUITE_P(AtPage, KilledDownload, ::testing::Values(0, 1, 2, 3, 5, 8, 11));

TEST_F(HistoryDownloadTest, AFailedStoreKeepsTheOldProgressSoTheSlotComesAgain) {
    HistoryConsole console{{{2, 30}, {3, 20}}};
    Raw("CREATE TRIGGER refuse BEFORE INSERT ON Records WHEN NEW.IN_HUMI = 3 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    DownloadReport report;
    EXPECT_FALSE(Download(console, buffer, nullptr, &report));
    // Slot 3 failed: the download stops there, rather than moving past it, and says why.
    EXPECT_EQ(report.failure, DownloadFailure::Store);
    EXPECT_EQ(report.databaseError, "refused");
    EXPECT_EQ(Progress(), (DownloadProgress{2, 30}));
    EXPECT_EQ(Rows(), ExpectedRows({{2, 0, 30}}));

    Raw("DROP TRIGGER refuse;");
    EXPECT_TRUE(Download(console, buffer));
    EXPECT_EQ(Progress(), (DownloadProgress{3, 20}));
    EXPECT_EQ(Rows(), ExpectedRows({{2, 0, 30}, {3, 0, 20}}));
}

TEST_F(HistoryDownloadTest, AListingWithAWrongChecksumFetchesNothing) {
    testing::SocketPair pair;
    testing::FakeConsole fake(std::move(pair.theirs), [](int fd, const auto&) {
        std::vector<std::uint8_t> payload(kHistoryFilePayloadSize, 0);
        StoreU16(payload, 0, 1);
        StoreU32(payload, 16, 5);
        auto reply = testing::MakeReply(kHistoryFileItem, payload);
        reply[kChecksumOffset] ^= 0xFF;
        testing::SendRaw(fd, reply);
    });
    EXPECT_FALSE(DownloadHistory(testing::ChannelOf(pair), db, kId, buffer));
    EXPECT_EQ(fake.Finish().size(), 1u);
    EXPECT_EQ(db.DevicesWithId(kId), std::vector<KnownDevice>{});
}

// Record (file id, index) as unwritten memory reads: its time is all 0xFF, the year 60056.
using RecordAt = std::pair<std::uint16_t, std::uint32_t>;

void Unwritten(Sample& s) { std::fill_n(s.begin(), 8, std::uint8_t{0xFF}); }

// Stamps a record with 2090-01-01 00:00, a possible year far past the tests' clock.
void FarFuture(Sample& s) {
    constexpr std::uint64_t k2090 = 154'336'320'000'000'000ull;
    StoreU32(s, 0, static_cast<std::uint32_t>(k2090));
    StoreU32(s, 4, static_cast<std::uint32_t>(k2090 >> 32));
}

// The console's clock in these tests: a year after the files of MakeSample begin.
constexpr CalendarMinute kClock{2021, 6, 1, 0, 0};

std::vector<HistoryRecord> RowsWithout(const std::vector<RowRange>& ranges,
                                       const std::set<RecordAt>& left) {
    std::vector<HistoryRecord> rows;
    for (const RowRange& r : ranges)
        for (std::uint32_t i = r.first; i < r.end; ++i)
            if (!left.contains({r.fileId, i}))
                rows.push_back(DecodeHistorySample(testing::MakeSample(r.fileId, i)));
    return rows;
}

struct BadTimeCase {
    const char* name;
    std::vector<SampleFile> files;
    std::set<RecordAt> unwritten;  // records whose time is all 0xFF
    std::set<RecordAt> future;     // records stamped long after the console's clock
    DownloadProgress after;
    std::vector<RowRange> rows;
    // What the next download asks for: the record before the progress, and when that is
    // a bad one, the records before it, to find the last one stored.
    std::vector<PageRequest> check;
};
void PrintTo(const BadTimeCase& c, std::ostream* os) { *os << c.name; }

class BadRecordTime : public HistoryDownloadTest,
                      public ::testing::WithParamInterface<BadTimeCase> {};

TEST_P(BadRecordTime, IsSkippedAndCountedAndNeitherStopsNorRepeatsTheHistory) {
    const BadTimeCase& c = GetParam();
    HistoryConsole console{c.files};
    console.alter = [&c](std::uint16_t id, std::uint32_t i, Sample& s) {
        if (c.unwritten.contains({id, i})) Unwritten(s);
        if (c.future.contains({id, i})) FarFuture(s);
    };
    DownloadReport report;
    ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock));
    std::set<RecordAt> bad = c.unwritten;
    bad.insert(c.future.begin(), c.future.end());
    EXPECT_EQ(report.impossibleTimes, bad.size());
    EXPECT_EQ(Progress(), c.after);
    EXPECT_EQ(Rows(), RowsWithout(c.rows, bad));
    EXPECT_EQ(report.failure, DownloadFailure::None);

    // The console writes on: the history goes on after the bad record, once each.
    console.files.back().count += 5;
    const SampleFile grown = console.files.back();
    std::vector<PageRequest> pages;
    report = {};
    ASSERT_TRUE(Download(console, buffer, &pages, &report, kClock));
    std::vector<PageRequest> expected = c.check;
    expected.push_back({grown.id, 5, grown.count - 5});
    EXPECT_EQ(pages, expected);
    EXPECT_FALSE(report.consoleReset);
    EXPECT_EQ(report.impossibleTimes, 0u);
    std::vector<RowRange> all = c.rows;
    all.push_back({grown.id, grown.count - 5, grown.count});
    EXPECT_EQ(Rows(), RowsWithout(all, bad));
}

INSTANTIATE_TEST_SUITE_P(
    Places, BadRecordTime,
    ::testing::Values(
        BadTimeCase{"FirstOfAFile", {{1, 30}}, {{1, 0}}, {}, {1, 30}, {{1, 0, 30}}, {{1, 1, 29}}},
        BadTimeCase{"MiddleOfAFile", {{1, 30}}, {{1, 15}}, {}, {1, 30}, {{1, 0, 30}}, {{1, 1, 29}}},
        BadTimeCase{"LastOfAFile",
                    {{1, 30}},
                    {{1, 29}},
                    {},
                    {1, 30},
                    {{1, 0, 30}},
                    {{1, 1, 29}, {1, 29, 0}}},
        BadTimeCase{"LastOfAFileWithANewFileAfterIt",
                    {{1, 30}, {2, 0}},
                    {{1, 29}},
                    {},
                    {2, 0},
                    {{1, 0, 30}},
                    {{1, 1, 29}, {1, 29, 0}}},
        BadTimeCase{"LastOfAFileOfSeveralPages",
                    {{1, 2500}},
                    {{1, 2499}, {1, 2498}},
                    {},
                    {1, 2500},
                    {{1, 0, 2500}},
                    {{1, 1, 2499}, {1, 1000, 1499}}},
        BadTimeCase{"FutureInTheMiddleOfAFile",
                    {{1, 30}},
                    {},
                    {{1, 15}},
                    {1, 30},
                    {{1, 0, 30}},
                    {{1, 1, 29}}},
        // A full file has nothing to wait for: its newer file follows at once.
        BadTimeCase{"FutureLastOfAFileWithANewerFileAfterIt",
                    {{1, 30}, {2, 10}},
                    {},
                    {{1, 29}},
                    {2, 10},
                    {{1, 0, 30}, {2, 0, 10}},
                    {{2, 1, 9}}},
        BadTimeCase{"FutureLastOfAFileWithANewEmptyFileAfterIt",
                    {{1, 30}, {2, 0}},
                    {},
                    {{1, 29}},
                    {2, 0},
                    {{1, 0, 30}},
                    {{1, 1, 29}, {1, 29, 0}}}),
    [](const auto& p) { return std::string(p.param.name); });

// The console's last record is stamped past its clock: what follows it is not known yet,
// so the file's download waits before it rather than move past what may be the first of
// many (a console that serves pages beyond its records, or whose clock is wrong).
TEST_F(HistoryDownloadTest, RecordsPastTheClockAtTheEndOfAFileWaitUntilRealRecordsFollow) {
    HistoryConsole console{{{1, 30}}};
    console.alter = [](std::uint16_t, std::uint32_t i, Sample& s) {
        if (i == 29) FarFuture(s);
    };
    DownloadReport report;
    ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock));
    EXPECT_TRUE(report.timeBreak);
    EXPECT_EQ(report.impossibleTimes, 0u);
    EXPECT_EQ(Progress(), (DownloadProgress{1, 29}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 29}}));

    console.files[0].count = 40;
    report = {};
    ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock));
    EXPECT_EQ(report.impossibleTimes, 1u);
    EXPECT_EQ(Progress(), (DownloadProgress{1, 40}));
    EXPECT_EQ(Rows(), RowsWithout({{1, 0, 40}}, {{1, 29}}));
}

// A run of records past the clock with more of the file after it: it is skipped and
// counted, and the history goes on after it, in the file the console writes as in a
// full one. It may cost a download (a run that begins inside a page and runs to its
// end waits once), never the history.
struct FutureRunCase {
    const char* name;
    std::vector<SampleFile> files;
    std::uint32_t first, end;  // file 1's records [first, end) are past the clock
};
void PrintTo(const FutureRunCase& c, std::ostream* os) { *os << c.name; }

class FutureRun : public HistoryDownloadTest,
                  public ::testing::WithParamInterface<FutureRunCase> {};

TEST_P(FutureRun, IsSkippedAndCountedAndDoesNotStopTheHistory) {
    const FutureRunCase& c = GetParam();
    HistoryConsole console{c.files};
    console.alter = [&c](std::uint16_t id, std::uint32_t i, Sample& s) {
        if (id == 1 && i >= c.first && i < c.end) FarFuture(s);
    };
    std::size_t impossible = 0;
    for (int k = 0; k < 2; ++k) {
        DownloadReport report;
        ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock));
        EXPECT_FALSE(report.consoleReset);
        impossible += report.impossibleTimes;
    }
    const SampleFile& last = c.files.back();
    EXPECT_EQ(Progress(), (DownloadProgress{last.id, last.count}));
    EXPECT_EQ(impossible, c.end - c.first);
    std::set<RecordAt> run;
    for (std::uint32_t i = c.first; i < c.end; ++i) run.insert({1, i});
    std::vector<RowRange> all;
    for (const SampleFile& f : c.files) all.push_back({f.id, 0, f.count});
    EXPECT_EQ(Rows(), RowsWithout(all, run));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FutureRun,
    ::testing::Values(FutureRunCase{"LongerThanAPageInTheFileBeingWritten", {{1, 3000}}, 100, 1300},
                      FutureRunCase{"AWholePageInTheFileBeingWritten", {{1, 3000}}, 1000, 2000},
                      FutureRunCase{"ToTheEndOfAFullFile", {{1, 3000}, {2, 10}}, 2500, 3000},
                      FutureRunCase{
                          "LongerThanAPageToTheEndOfAFullFile", {{1, 3000}, {2, 10}}, 1500, 3000}),
    [](const auto& p) { return std::string(p.param.name); });

// An older version stored unwritten memory as the year 60056. As the row stored last it
// made every later download fail; as the newest TIME it made the download after a reset
// store nothing and move the progress past the new records.
struct StoredBadCase {
    const char* name;
    bool consoleReset;
};
void PrintTo(const StoredBadCase& c, std::ostream* os) { *os << c.name; }

class StoredBadTime : public HistoryDownloadTest,
                      public ::testing::WithParamInterface<StoredBadCase> {};

TEST_P(StoredBadTime, StoredByAnOlderVersionNeitherStopsTheDownloadsNorHidesNewRecords) {
    ASSERT_TRUE(db.StoreDownloadChunk(kId, ExpectedRows({{1, 0, 29}}), {1, 29}));
    Raw("INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
        "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, DAY_RAIN, "
        "WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) SELECT IP, '60056-05-28 "
        "05:36', IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, GUST_SPEED, DEW_POINT, "
        "WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, DAY_RAIN, WEEK_RAIN, MONTH_RAIN, "
        "YEAR_RAIN, SOLAR, HEAT_INDEX, UVI FROM Records ORDER BY rowid DESC LIMIT 1");
    Raw("UPDATE Devices SET RECORD_COUNT = 30");
    std::vector<HistoryRecord> before = ExpectedRows({{1, 0, 29}});

    HistoryConsole console{{{1, 40}}};
    if (GetParam().consoleReset) console.files = {{1, 20, 5}};  // cleared; file 5's records
    console.alter = [](std::uint16_t, std::uint32_t i, Sample& s) {
        if (i == 29) Unwritten(s);
    };
    DownloadReport report;
    ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock)) << report.databaseError;
    EXPECT_EQ(report.consoleReset, GetParam().consoleReset);
    const std::vector<HistoryRecord> fresh =
        GetParam().consoleReset ? ExpectedRows({{5, 0, 20}}) : RowsWithout({{1, 30, 40}}, {});
    before.insert(before.end(), fresh.begin(), fresh.end());
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Progress(), (DownloadProgress{1, GetParam().consoleReset ? 20u : 40u}));
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredBadTime,
                         ::testing::Values(StoredBadCase{"LastRowOfTheStoredFile", false},
                                           StoredBadCase{"NewestTimeBeforeAReset", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// This version skipped the console's last record before the console was cleared: the
// reset download keeps the records newer than the last one it stored.
TEST_F(HistoryDownloadTest, ABadLastRecordBeforeAResetLosesNoNewRecord) {
    HistoryConsole console{{{7, 100}}};
    console.alter = [](std::uint16_t id, std::uint32_t i, Sample& s) {
        if (id == 7 && i == 99) Unwritten(s);
    };
    ASSERT_TRUE(Download(console, buffer, nullptr, nullptr, kClock));
    EXPECT_EQ(Progress(), (DownloadProgress{7, 100}));
    console.files = {{1, 20, 8}};
    DownloadReport report;
    ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock));
    EXPECT_TRUE(report.consoleReset);
    EXPECT_EQ(Rows(), RowsWithout({{7, 0, 100}, {8, 0, 20}}, {{7, 99}}));
    EXPECT_EQ(Progress(), (DownloadProgress{1, 20}));
}

// A listing no console's memory can hold would be fetched page after page without end.
struct ListingCase {
    const char* name;
    std::vector<SampleFile> files;
    std::map<std::uint16_t, std::uint32_t> listed = {};
};
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class CorruptListing : public HistoryDownloadTest,
                       public ::testing::WithParamInterface<ListingCase> {};

TEST_P(CorruptListing, FetchesNothingAndKeepsTheStoredProgress) {
    ASSERT_TRUE(db.StoreDownloadChunk(kId, ExpectedRows({{1, 0, 100}}), {1, 100}));
    HistoryConsole console{GetParam().files};
    console.listed = GetParam().listed;
    std::vector<PageRequest> pages;
    DownloadReport report;
    EXPECT_TRUE(Download(console, buffer, &pages, &report, kClock));
    EXPECT_TRUE(report.corruptListing);
    EXPECT_EQ(pages, std::vector<PageRequest>{});
    EXPECT_EQ(Progress(), (DownloadProgress{1, 100}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 100}}));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CorruptListing,
    ::testing::Values(ListingCase{"AllOnesForAFileOf3700", {{1, 3700}}, {{1, 0xFFFFFFFFu}}},
                      ListingCase{"OneFileMoreThanTheWholeMemory", {{1, 3700}}, {{1, 4'334'113u}}}),
    [](const auto& p) { return std::string(p.param.name); });

// The whole memory, listed as it is, is no corrupt listing.
TEST_F(HistoryDownloadTest, ACountUpToTheWholeMemoryIsNoCorruptListing) {
    HistoryConsole console{{{1, 5}}};
    console.listed = {{1, 5}};
    DownloadReport report;
    EXPECT_TRUE(Download(console, buffer, nullptr, &report, kClock));
    EXPECT_FALSE(report.corruptListing);
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 5}}));
}

// A console that lists more than it holds and answers every page: what it serves past
// its records runs far back in time or past its clock. None of it is ever stored, by
// the first download nor by those after it (the program started again in between):
// the file the console writes waits where its real records end, and a full one ends
// there so that its newer files follow.
struct RunawayCase {
    const char* name;
    std::function<void(std::uint32_t, Sample&)> beyond;  // a record past the real ones
    std::vector<SampleFile> files;  // file 1 of 3,700 records, listed as 20,000
    DownloadProgress after[2];      // after the first and the second download
    std::vector<RowRange> rows;
    bool waits[2];  // the download reports a time break
};
void PrintTo(const RunawayCase& c, std::ostream* os) { *os << c.name; }

class RunawayPages : public HistoryDownloadTest,
                     public ::testing::WithParamInterface<RunawayCase> {};

TEST_P(RunawayPages, AreNeverStoredByThisDownloadNorTheNextAndHoldUpNoNewerFile) {
    const RunawayCase& c = GetParam();
    HistoryConsole console{c.files};
    console.listed = {{1, 20'000}};
    console.alter = [&c](std::uint16_t id, std::uint32_t i, Sample& s) {
        if (id == 1 && i >= 3700) c.beyond(i, s);
    };
    for (int k = 0; k < 2; ++k) {
        DownloadReport report;
        ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock));
        EXPECT_EQ(report.timeBreak, c.waits[k]) << k;
        EXPECT_FALSE(report.consoleReset);
        EXPECT_EQ(Progress(), c.after[k]) << k;
        EXPECT_EQ(Rows(), ExpectedRows(c.rows));
        db.Close();
        ASSERT_TRUE(db.Open(path));
    }
}

void OldRecordsAgain(std::uint32_t i, Sample& s) { s = testing::MakeSample(1, i - 3700); }

INSTANTIATE_TEST_SUITE_P(
    Served, RunawayPages,
    ::testing::Values(RunawayCase{"OldRecordsAgainInTheFileBeingWritten",
                                  OldRecordsAgain,
                                  {{1, 3700}},
                                  {{1, 3700}, {1, 3700}},
                                  {{1, 0, 3700}},
                                  {true, true}},
                      RunawayCase{"OldRecordsAgainInAFullFile",
                                  OldRecordsAgain,
                                  {{1, 3700}, {2, 10}},
                                  {{2, 10}, {2, 10}},
                                  {{1, 0, 3700}, {2, 0, 10}},
                                  {false, false}},
                      // Past the clock: skipped, once a whole page of them is seen.
                      RunawayCase{"RecordsPastTheClockInTheFileBeingWritten",
                                  [](std::uint32_t, Sample& s) { FarFuture(s); },
                                  {{1, 3700}},
                                  {{1, 3700}, {1, 20'000}},
                                  {{1, 0, 3700}},
                                  {true, false}},
                      RunawayCase{"RecordsPastTheClockInAFullFile",
                                  [](std::uint32_t, Sample& s) { FarFuture(s); },
                                  {{1, 3700}, {2, 10}},
                                  {{2, 10}, {2, 10}},
                                  {{1, 0, 3700}, {2, 0, 10}},
                                  {false, false}}),
    [](const auto& p) { return std::string(p.param.name); });

// The file that waited where its real records end is full once the console begins a
// newer one: the download goes on with that, and still stores nothing past the end.
TEST_F(HistoryDownloadTest, AFileThatRanBackInTimeHoldsUpTheHistoryOnlyUntilANewerFileBegins) {
    HistoryConsole console{{{1, 3700}}};
    console.listed = {{1, 20'000}};
    console.alter = [](std::uint16_t id, std::uint32_t i, Sample& s) {
        if (id == 1 && i >= 3700) OldRecordsAgain(i, s);
    };
    DownloadReport report;
    ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock));
    EXPECT_TRUE(report.timeBreak);
    EXPECT_EQ(Progress(), (DownloadProgress{1, 3700}));

    console.files.push_back({2, 10});
    std::vector<PageRequest> pages;
    report = {};
    ASSERT_TRUE(Download(console, buffer, &pages, &report, kClock));
    EXPECT_FALSE(report.timeBreak);
    EXPECT_EQ(pages, (std::vector<PageRequest>{{1, 1, 3699}, {1, 1000, 3700}, {2, 10, 0}}));
    EXPECT_EQ(Progress(), (DownloadProgress{2, 10}));
    EXPECT_EQ(Rows(), ExpectedRows({{1, 0, 3700}, {2, 0, 10}}));
}

// The console's clock set back (daylight saving ends, or put right after it ran ahead)
// repeats minutes already stored: the records after the step are new ones, stored once
// each, whether the step comes in the middle of a download or right after the record a
// download stored last, and however far back it goes.
struct SetBackCase {
    const char* name;
    std::uint32_t at, back;            // record `at` on is stamped `back` minutes earlier
    std::uint32_t listedFirst, total;  // the file's records at the first and second download
};
void PrintTo(const SetBackCase& c, std::ostream* os) { *os << c.name; }

class ClockSetBack : public HistoryDownloadTest,
                     public ::testing::WithParamInterface<SetBackCase> {};

TEST_P(ClockSetBack, LosesNoRecordAndStoresNoneTwice) {
    const SetBackCase& c = GetParam();
    HistoryConsole console{{{3, c.listedFirst}}};
    console.alter = [&c](std::uint16_t, std::uint32_t i, Sample& s) {
        // The readings of record i, with the time of record i - back.
        if (i >= c.at) std::copy_n(testing::MakeSample(3, i - c.back).begin(), 8, s.begin());
    };
    DownloadReport report;
    ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock));
    EXPECT_FALSE(report.timeBreak);
    std::size_t stored = report.recordsStored;
    db.Close();  // the program started again
    ASSERT_TRUE(db.Open(path));

    console.files[0].count = c.total;
    report = {};
    ASSERT_TRUE(Download(console, buffer, nullptr, &report, kClock));
    EXPECT_FALSE(report.timeBreak);
    EXPECT_FALSE(report.consoleReset);
    stored += report.recordsStored;
    EXPECT_EQ(stored, c.total);
    EXPECT_EQ(Progress(), (DownloadProgress{3, c.total}));
    EXPECT_EQ(Rows().size(), c.total);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ClockSetBack,
    ::testing::Values(SetBackCase{"AnHourInsideAPage", 120, 60, 200, 200},
                      SetBackCase{"AnHourRightAfterADownload", 120, 60, 120, 200},
                      SetBackCase{"AnHourAcrossAPage", 1000, 60, 1500, 1500},
                      SetBackCase{"AWholeDayRightAfterADownload", 1500, 24 * 60, 1500, 2000},
                      SetBackCase{"AWeekInsideAPage", 10'500, 7 * 24 * 60, 11'000, 11'000},
                      SetBackCase{"AWeekRightAfterADownload", 10'500, 7 * 24 * 60, 10'500, 11'000}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(HistoryDownloadTest, NoConnectionIsNoFailure) {
    EXPECT_TRUE(DownloadHistory(ConsoleChannel{}, db, kId, buffer));
}

}  // namespace
}  // namespace calvessa
