// The CSV export straight from the select, and what it does with the file system around
// its target: an interrupted run, a read-only database, a symbolic link, a name near the
// system's limit, a folder that takes no new file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "history/csv_export.h"
#include "records/records_fixture.h"
#include "support/without_privilege.h"

namespace calvessa::testing {
namespace {

const std::vector<std::string> kCaptions{"A", "B"};
constexpr const char* kDevice = "AA:BB";

// Directory order is unspecified, so the names are sorted before a test compares them with a
// literal list. The whole folder is compared, so a temporary file left beside the target fails the
// test.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each test starts with the 50,000 rows of SetUp and a folder for its exports. LoadedThenWritten
// gives the reference bytes by way of a vector of rows; Streamed makes the file under test
// straight from a query.
class CsvExportFileTest : public RecordsDatabaseTest {
  protected:
    void SetUp() override {
        RecordsDatabaseTest::SetUp();
        // i runs from 0 to 49999, one row a minute, so the last row is at 2025-02-04 17:19. Of
        // every ten rows, IN_TEMP is NULL in one, text in one, a real in one and an integer in
        // seven.
        Raw("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49999) "
            "INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, ABS_BARO, SOLAR) SELECT 'AA:BB', "
            "strftime('%Y-%m-%d %H:%M', '2025-01-01 00:00', '+' || i || ' minutes'), "
            "CASE WHEN i % 10 = 0 THEN NULL WHEN i % 10 = 1 THEN 'abc' WHEN i % 10 = 2 THEN "
            "215.7 ELSE i % 600 END, i % 100, 9000 + i % 2000, i * 61 FROM n");
        ASSERT_TRUE(out.path().string().size() > 0);
    }
    // The file the dialog's way: the rows loaded, then written.
    std::string LoadedThenWritten(const TimeRange& range) {
        // loaded.csv lands in out itself, so a test that lists that folder must not call this
        // first.
        RecordsQuery query;
        std::vector<HistoryListRow> rows;
        EXPECT_TRUE(query.Open(path) && LoadHistoryRows(query, range, kDevice, {}, rows));
        EXPECT_TRUE(WriteHistoryCsv(out / "loaded.csv", kCaptions, rows).ok);
        return ReadFile(out / "loaded.csv");
    }
    // As text, "2025" sorts before "2025-01-01 00:00" and "2026" after every time SetUp stores, so
    // the default range spans the whole table. A database that does not open comes back as a
    // failed result with its error.
    ExportResult Streamed(const std::filesystem::path& target,
                          const TimeRange& range = {"2025", "2026"},
                          const std::function<void(std::size_t)>& progress = {}) {
        RecordsQuery query;
        if (!query.OpenForReading(path)) return {false, query.LastError()};
        return ExportHistoryCsv(query, range, kDevice, {}, target, kCaptions, progress);
    }
    TempDir out;
};

TEST_F(CsvExportFileTest, TheStreamedExportWritesTheBytesOfTheLoadedTable) {
    // In turn: the whole table, one minute with start equal to end, a stretch from the middle, and
    // a range past the last row.
    const TimeRange ranges[] = {{"2025", "2026"},
                                {"2025-01-01 00:00", "2025-01-01 00:00"},
                                {"2025-01-10 12:00", "2025-01-20 08:13"},
                                {"2030", "2031"}};
    for (const TimeRange& range : ranges) {
        SCOPED_TRACE(range.start);
        const ExportResult result = Streamed(out / "streamed.csv", range);
        ASSERT_TRUE(result.ok) << result.reason;
        EXPECT_FALSE(result.inPlace);
        EXPECT_TRUE(ReadFile(out / "streamed.csv") == LoadedThenWritten(range));
    }
}

TEST_F(CsvExportFileTest, AFailingSelectFailsTheExportAndKeepsTheOldFile) {
    WriteFile(out / "x.csv", "old");
    // The table is gone by name, so SQLite's error mentions Records; that is how the test knows
    // the reason comes from the select.
    Raw("ALTER TABLE Records RENAME TO Gone");
    const ExportResult result = Streamed(out / "x.csv");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("Records"), std::string::npos) << result.reason;
    EXPECT_EQ(ReadFile(out / "x.csv"), "old");
    EXPECT_EQ(FolderEntries(out.path()), std::vector<std::string>{"x.csv"});
}

TEST_F(CsvExportFileTest, ATerminationSignalDuringTheExportLeavesNoFileBehind) {
    WriteFile(out / "old.csv", "old");
    for (const int signal : {SIGTERM, SIGINT})
        for (const char* target : {"new.csv", "old.csv"}) {
            SCOPED_TRACE(target);
            // The signal has to kill a process, so the export runs in a child. The default action
            // is set there because an inherited "ignore" would let the export finish. Reaching
            // _exit(0) means that the signal did not end it, and WIFSIGNALED then fails.
            const pid_t child = ::fork();
            if (child == 0) {
                ::signal(signal, SIG_DFL);
                // Ended by the signal part-way, as Ctrl-C ends the command line's export.
                (void)Streamed(out / target, {"2025", "2026"},
                               [&](std::size_t) { ::raise(signal); });
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(FolderEntries(out.path()), std::vector<std::string>{"old.csv"});
            EXPECT_EQ(ReadFile(out / "old.csv"), "old");
        }
}

TEST_F(CsvExportFileTest, ASymbolicLinkIsWrittenThroughAndStaysALink) {
    std::filesystem::create_directory(out / "real");
    WriteFile(out / "real" / "target.csv", "old");
    // The link's text is relative, so it resolves from the link's own folder and not from the
    // working directory.
    std::filesystem::create_symlink("real/target.csv", out / "link.csv");
    const ExportResult result = Streamed(out / "link.csv");
    ASSERT_TRUE(result.ok) << result.reason;
    // A rename onto the link's own path would have put a regular file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(out / "link.csv"));
    EXPECT_TRUE(ReadFile(out / "real" / "target.csv") == LoadedThenWritten({"2025", "2026"}));
    EXPECT_EQ(FolderEntries(out / "real"), std::vector<std::string>{"target.csv"});
}

TEST_F(CsvExportFileTest, ANameAtTheSystemsLengthLimitIsWrittenBothNewAndOverAnOldFile) {
    // NAME_MAX - 4 letters and the four of ".csv" make exactly NAME_MAX bytes, so a temporary name
    // built by adding to this one would be too long.
    const std::string name = std::string(NAME_MAX - 4, 'n') + ".csv";
    // The first round makes the file, the second replaces it.
    for (int round = 0; round < 2; ++round) {
        const ExportResult result = Streamed(out / name);
        ASSERT_TRUE(result.ok) << result.reason;
    }
    EXPECT_TRUE(ReadFile(out / name) == LoadedThenWritten({"2025", "2026"}));
}

TEST_F(CsvExportFileTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlaceAndSaysSo) {
    const auto folder = out / "locked";
    std::filesystem::create_directory(folder);
    WriteFile(folder / "x.csv", "old");
    const std::string expected = LoadedThenWritten({"2025", "2026"});
    ::chmod(folder.c_str(), 0555);
    // Mode 0555 does not hold back the superuser, hence the run without privilege. It gives 0 when
    // the lambda returns true and 77 when the system offers no user namespaces.
    const int status = RunWithoutPrivilege([&] {
        const ExportResult result = Streamed(folder / "x.csv");
        return result.ok && result.inPlace;
    });
    const int refused = RunWithoutPrivilege([&] { return !Streamed(folder / "new.csv").ok; });
    ::chmod(folder.c_str(), 0755);
    // The skip returns from the test, so it comes after the folder is writable again and can be
    // cleaned up.
    if (status == 77) GTEST_SKIP() << "no user namespaces here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(refused, 0) << "a new file in that folder must fail, not be made";
    EXPECT_TRUE(ReadFile(folder / "x.csv") == expected);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"x.csv"});
}

// Written over in place, the old file is gone once the export fails: the result says so,
// that the window and the command line tell the user.
TEST_F(CsvExportFileTest, AFailedExportInPlaceSaysTheOldFileWasWrittenOver) {
    const auto folder = out / "locked";
    std::filesystem::create_directory(folder);
    WriteFile(folder / "x.csv", "old");
    Raw("ALTER TABLE Records RENAME TO Gone");
    ::chmod(folder.c_str(), 0555);
    const int selectFailed = RunWithoutPrivilege([&] {
        const ExportResult result = Streamed(folder / "x.csv");
        return !result.ok && result.inPlace && result.reason.find("Records") != std::string::npos;
    });
    const int writeFailed = RunWithoutPrivilege([&] {
        // A file system that takes no more bytes than the header.
        const std::vector<HistoryListRow> rows(1000);
        // The header needs 12 bytes: the byte order mark and five UTF-16 units. It fits in 64, the
        // 1000 rows do not. SIGXFSZ would end the process by default; ignored, it lets the write
        // fail with EFBIG.
        const rlimit limit{64, 64};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        const ExportResult result = WriteHistoryCsv(folder / "x.csv", kCaptions, rows);
        return !result.ok && result.error == EFBIG && result.inPlace;
    });
    ::chmod(folder.c_str(), 0755);
    if (selectFailed == 77) GTEST_SKIP() << "no user namespaces here";
    EXPECT_EQ(selectFailed, 0);
    EXPECT_EQ(writeFailed, 0);
    EXPECT_NE(ReadFile(folder / "x.csv"), "old");
}

TEST_F(CsvExportFileTest, ADatabaseTheUserMayOnlyReadIsExportedEvenWithoutItsIndexFile) {
    const std::string expected = LoadedThenWritten({"2025", "2026"});
    // The program's database in WAL mode, closed: no -wal or -shm file beside it.
    db.Close();
    {
        // WAL mode is kept in the database file, so it outlives this connection. Closing the last
        // connection at the end of the block removes the -wal and -shm files.
        sql::Connection c;
        ASSERT_TRUE(c.Open(path, sql::OpenMode::ExistingFile));
        ASSERT_TRUE(c.Execute("PRAGMA journal_mode = WAL"));
    }
    ASSERT_FALSE(std::filesystem::exists(path.string() + "-shm"));
    // A reader of a WAL database normally needs the -shm file, and SQLite cannot create it once
    // this folder is 0555. The export's own folder stays writable.
    const auto folder = path.parent_path();
    ::chmod(path.c_str(), 0444);
    ::chmod(folder.c_str(), 0555);
    const int status = RunWithoutPrivilege([&] {
        const ExportResult result = Streamed(out / "x.csv");
        return result.ok && ReadFile(out / "x.csv") == expected;
    });
    ::chmod(folder.c_str(), 0755);
    ::chmod(path.c_str(), 0644);
    if (status == 77) GTEST_SKIP() << "no user namespaces here";
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace calvessa::testing
