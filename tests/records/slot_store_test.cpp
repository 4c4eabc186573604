#include "records/records_database.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <limits>
#include <thread>

#include "records/records_fixture.h"

namespace calvessa {
namespace {

using testing::RecordsDatabaseTest;

std::vector<HistoryRecord> Slot(int count, std::uint8_t day = 1) {
    std::vector<HistoryRecord> rows;
    for (int i = 0; i < count; ++i) {
        HistoryRecord r;
        r.year = 2020;
        r.month = 3;
        r.day = day;
        r.hour = static_cast<std::uint8_t>(i / 60);
        r.minute = static_cast<std::uint8_t>(i % 60);
        r.inTemp = static_cast<std::int16_t>(i);
        rows.push_back(r);
    }
    return rows;
}

TEST_F(RecordsDatabaseTest, ChunkStoreWritesRecordsAndProgressAndMakesTheRowNamedById) {
    ASSERT_TRUE(db.StoreDownloadChunk("AA:BB", Slot(5), {7, 5}));
    EXPECT_EQ(StoredCount("AA:BB"), 5);
    EXPECT_EQ(db.StoredProgress("AA:BB"), (DownloadProgress{7, 5}));
    EXPECT_EQ(db.DevicesWithId("AA:BB"), (std::vector<KnownDevice>{{"AA:BB", "AA:BB"}}));

    // A later chunk moves the pair on and keeps the user's name; the kept insert
    // statement serves every call, also across a reopen of the same file.
    ASSERT_TRUE(db.RenameDevice("AA:BB", "Shed"));
    ASSERT_TRUE(db.Open(path));
    ASSERT_TRUE(db.StoreDownloadChunk("AA:BB", Slot(3, 2), {8, 3}));
    ASSERT_TRUE(db.StoreDownloadChunk("AA:BB", {}, {9, 0}));  // a new empty file still counts
    EXPECT_EQ(StoredCount("AA:BB"), 8);
    EXPECT_EQ(db.StoredProgress("AA:BB"), (DownloadProgress{9, 0}));
    EXPECT_EQ(db.DevicesWithId("AA:BB"), (std::vector<KnownDevice>{{"AA:BB", "Shed"}}));
}

// Every column of every row, with its storage type, in insert order.
std::vector<std::string> TableDump(const std::filesystem::path& file) {
    sql::Connection c;
    std::vector<std::string> rows;
    if (!c.Open(file, sql::OpenMode::ReadOnly)) return {"<no database>"};
    std::string select = "SELECT ";
    for (std::size_t i = 0; i < kRecordsColumns.size(); ++i) {
        const std::string column(kRecordsColumns[i]);
        select +=
            (i ? " || '|' || typeof(" : "typeof(") + column + ") || ':' || quote(" + column + ")";
    }
    select += " FROM Records ORDER BY rowid";
    auto s = c.Prepare(select);
    if (!s) return {"<no select>"};
    while (s->Step() == sql::StepResult::Row) rows.emplace_back(s->ColumnText(0));
    return rows;
}

// The grouped insert of a chunk (50 rows a statement, the tail one by one) must store
// exactly what the one-row insert stores: the same values with the same types, also at
// the edges of every field's width.
TEST_F(RecordsDatabaseTest, GroupedAndOneRowInsertsStoreIdenticalRows) {
    std::vector<HistoryRecord> rows = Slot(2 * 50 + 7);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        HistoryRecord& r = rows[i];
        const bool low = i % 2 == 0;
        r.inTemp = low ? -32768 : 32767;
        r.inHumi = low ? 0 : 255;
        r.windDir = low ? 0 : 65535;
        r.absBaro = -1;  // the console's 0xFFFF
        r.rainRate = low ? std::numeric_limits<std::int32_t>::min() : -1;
        r.solar = low ? std::numeric_limits<std::int32_t>::max() : 0;
        r.heatIndex = static_cast<std::uint8_t>(i);
        r.uvi = 0x7FFF;
    }
    ASSERT_TRUE(db.StoreDownloadChunk("AA:BB", rows, {1, 107}));

    const auto onePath = dir / "one.db";
    ASSERT_TRUE(std::filesystem::copy_file(testing::kShippedDatabase, onePath));
    RecordsDatabase one;
    ASSERT_TRUE(one.Open(onePath));
    ASSERT_TRUE(one.InsertRecords("AA:BB", rows));
    one.Close();
    db.Close();

    const std::vector<std::string> grouped = TableDump(path);
    ASSERT_EQ(grouped.size(), rows.size());
    EXPECT_EQ(grouped, TableDump(onePath));
    EXPECT_EQ(grouped[0],
              "text:'AA:BB'|text:'2020-03-01 00:00'|integer:-32768|integer:0|integer:0|"
              "integer:0|integer:0|integer:0|integer:0|integer:0|integer:0|integer:-1|"
              "integer:0|integer:-2147483648|integer:0|integer:0|integer:0|integer:0|"
              "integer:2147483647|integer:0|integer:32767");
}

struct FailingStep {
    const char* name;
    const char* trigger;  // makes one step of the store fail
    bool rowExists;       // a Devices row is there before the store
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailingStep& c, std::ostream* os) { *os << c.name; }

class ChunkStoreFailure : public RecordsDatabaseTest,
                          public ::testing::WithParamInterface<FailingStep> {};

TEST_P(ChunkStoreFailure, StoresNothingWhenAnyStepFailsAndSaysTheEnginesReason) {
    const FailingStep& c = GetParam();
    if (c.rowExists) {
        ASSERT_TRUE(db.StoreDownloadChunk("id", Slot(2), {3, 2}));
    }
    Raw(c.trigger);

    EXPECT_FALSE(db.StoreDownloadChunk("id", Slot(50, 9), {4, 50}));
    EXPECT_EQ(db.LastError(), "refused");
    EXPECT_EQ(StoredCount("id"), c.rowExists ? 2 : 0);
    EXPECT_EQ(db.StoredProgress("id"), (c.rowExists ? DownloadProgress{3, 2} : DownloadProgress{}));
    EXPECT_EQ(db.DevicesWithId("id")->size(), c.rowExists ? 1u : 0u);

    // Nothing is left half-open: once the fault is gone the same chunk stores whole.
    Raw("DROP TRIGGER refuse");
    ASSERT_TRUE(db.StoreDownloadChunk("id", Slot(50, 9), {4, 50})) << db.LastError();
    EXPECT_EQ(StoredCount("id"), c.rowExists ? 52 : 50);
}

const FailingStep kFailures[] = {
    {"new_row_refused",
     "CREATE TRIGGER refuse BEFORE INSERT ON Devices BEGIN SELECT RAISE(ABORT, 'refused'); END",
     false},
    {"progress_update_refused",
     "CREATE TRIGGER refuse BEFORE UPDATE ON Devices BEGIN SELECT RAISE(ABORT, 'refused'); END",
     true},
    {"record_in_the_middle_refused",
     "CREATE TRIGGER refuse BEFORE INSERT ON Records WHEN NEW.IN_TEMP = 25 "
     "BEGIN SELECT RAISE(ABORT, 'refused'); END",
     false},
};

INSTANTIATE_TEST_SUITE_P(Steps, ChunkStoreFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailingStep>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(RecordsDatabaseTest, InsertRecordsFailingMidwayLeavesNoneOfItsRows) {
    Raw("CREATE TRIGGER refuse BEFORE INSERT ON Records WHEN NEW.IN_TEMP = 3 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(db.InsertRecords("id", Slot(10)));
    EXPECT_EQ(StoredCount("id"), 0);
}

TEST_F(RecordsDatabaseTest, SaveDownloadProgressFailureGivesTheEnginesReason) {
    Raw("CREATE TRIGGER refuse BEFORE INSERT ON Devices BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(db.SaveDownloadProgress("id", {1, 2}, "id"));
    EXPECT_EQ(db.LastError(), "refused");
}

// What a chunk store says on a file system that is full, or with a file it may only read. Runs in a
// child with a mount namespace of its own (a process with one thread may make one) and
// a small tmpfs; nothing when the namespace or the mount cannot be made here.
enum class Disk { Full, ReadOnly };

// Gives up CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, which the tests' namespace grants.
bool DropFileOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

std::optional<std::string> StoreFailureOn(Disk disk) {
    testing::TempDir dir;
    int pipe[2];
    if (::pipe(pipe) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(pipe[0]);
        auto answer = [&](const std::string& text) {
            (void)!::write(pipe[1], text.data(), text.size());
            ::_exit(0);
        };
        const std::string mountPoint = dir.path().string();
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
            ::_exit(1);
        std::error_code ec;
        const auto file = dir / "QW8100.db";
        if (!std::filesystem::copy_file(testing::kShippedDatabase, file, ec)) ::_exit(1);
        // A file without write permission, which the engine then opens for reading only;
        // the child gives up the powers that would let it write anyway.
        if (disk == Disk::ReadOnly && (::chmod(file.c_str(), 0444) != 0 || !DropFileOverride()))
            ::_exit(1);
        RecordsDatabase db;
        if (!db.Open(file)) answer(db.LastError());
        const bool stored = db.StoreDownloadChunk("id", Slot(5000), {1, 5000});
        answer(stored ? "stored" : db.LastError());
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (text.empty()) return std::nullopt;
    return text;
}

// Before, a full disk or a read-only database printed only "0 records stored".
TEST(ChunkStoreOnABadDisk, FullDiskAndReadOnlyFileSayTheEnginesReason) {
    const struct {
        Disk disk;
        const char* reason;
    } cases[] = {{Disk::Full, "database or disk is full"},
                 {Disk::ReadOnly, "attempt to write a readonly database"}};
    for (const auto& c : cases) {
        const std::optional<std::string> said = StoreFailureOn(c.disk);
        if (!said) GTEST_SKIP() << "no mount namespace here";
        EXPECT_NE(said->find(c.reason), std::string::npos) << *said;
    }
}

TEST_F(RecordsDatabaseTest, ProgressThatTheDownloadNeverWritesIsAFailedLookUp) {
    const struct {
        const char* fileName;
        const char* recordCount;
        bool read;
    } cases[] = {
        {"65535", "4294967295", true}, {"65536", "0", false},   {"-1", "0", false},
        {"1", "4294967296", false},    {"'seven'", "0", false},
    };
    for (const auto& c : cases) {
        Raw("DELETE FROM Devices");
        Raw(std::string("INSERT INTO Devices VALUES ('id', ") + c.fileName + ", " + c.recordCount +
            ", 'id')");
        EXPECT_EQ(db.StoredProgress("id").has_value(), c.read)
            << c.fileName << " " << c.recordCount;
    }
}

// A dialog counting on its own thread while the download stores a large slot sees the
// slot either not at all or whole, and is never refused.
TEST_F(RecordsDatabaseTest, ConcurrentReaderSeesASlotNoneOrWhole) {
    constexpr int kRows = 20000;
    const std::vector<HistoryRecord> rows = Slot(kRows);
    std::atomic<bool> stored{false};
    std::vector<std::int64_t> counts;
    bool readFailed = false;
    {
        std::jthread reader([&] {
            RecordsQuery dialog;
            if (!dialog.Open(path)) {
                readFailed = true;
                return;
            }
            // One more count after the store is known to be done.
            for (bool last = false; !last;) {
                last = stored.load();
                const std::optional<std::uint32_t> count =
                    dialog.CountRecords({"0000", "9999"}, "id");
                if (!count) {
                    readFailed = true;
                    return;
                }
                counts.push_back(*count);
            }
        });
        EXPECT_TRUE(db.StoreDownloadChunk("id", rows, {1, kRows}));
        stored = true;
    }
    EXPECT_FALSE(readFailed);
    ASSERT_FALSE(counts.empty());
    for (std::int64_t c : counts) EXPECT_TRUE(c == 0 || c == kRows) << c;
    EXPECT_EQ(counts.back(), kRows);
}

}  // namespace
}  // namespace calvessa
