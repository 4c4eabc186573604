// The history export's bytes, and that a failed export never replaces the user's file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "history/csv_export.h"
#include "support/english_captions.h"
#include "support/temp_dir.h"

namespace calvessa::testing {
namespace {

using C = ReadingColumn;

// The values go in by position. A list that is too short still compiles and leaves zeros at the
// end, so a new reading must be added to each list here.
StoredRow Stored(const char* time, std::array<std::int64_t, kReadingCount> values) {
    StoredRow s;
    s.time = time;
    s.values = values;
    return s;
}

std::vector<HistoryListRow> TwoRows() {
    // One row with every reading, one with every reading missing or out of its span.
    const StoredRow full =
        Stored("2015-10-14 01:48", {215, 45, -32, 88, 12, 34, -50, -61, 270, 10132, 10200, 0, 15,
                                    102, 333, 4444, 123456, 255, 1000});
    // Several values sit right at a limit: the graph tests still plot rain of 99999, for instance,
    // and here it is 100000.
    const StoredRow empty =
        Stored("2015-10-14 01:49", {-401, 0, 601, 100, 501, 501, -401, -401, 360, 2999, -1, 100000,
                                    100000, 100000, 100000, 100000, 3000001, 79, 32767});
    return {ConvertRow(full, 1, {}), ConvertRow(empty, 2, {})};
}

TEST(CsvExport, TwoRowsGiveExactlyTheBytesOfTheFixture) {
    TempDir dir;
    const auto target = dir / "export.csv";
    const ExportResult result = WriteHistoryCsv(target, kEnglishCaptions, TwoRows());
    ASSERT_TRUE(result.ok) << result.reason;
    // The comparison is byte for byte, so a change to a caption, a separator, a line end or a
    // number format needs a new fixture.
    EXPECT_EQ(ReadFile(target),
              ReadFile(std::string(CALVESSA_FIXTURES) + "/history_export_two_rows.csv"));
}

TEST(CsvExport, BeforeAnyLoadTheFileHoldsTheHeaderAlone) {
    TempDir dir;
    const auto target = dir / "export.csv";
    ASSERT_TRUE(WriteHistoryCsv(target, {kEnglishCaptions.data(), 2}, {}).ok);
    // The length is given because the text holds zero bytes; without it the string would stop
    // after the third byte. 22 is 2 bytes of byte order mark plus ten UTF-16 units: "No.", a tab,
    // "Time", CR and LF.
    EXPECT_EQ(ReadFile(target), std::string("\xFF\xFEN\0o\0.\0\t\0T\0i\0m\0e\0\r\0\n\0", 22));
}

TEST(CsvExport, CaptionsOfEveryLanguageAreEncodedAsUtf16) {
    std::string out;
    AppendUtf16Le(out,
                  "\xC2\xB0"          // °
                  "\xE6\xB8\xA9"      // 温
                  "\xF0\x9F\x8C\xA7"  // a cloud outside the basic plane
                  "\xFF");            // not UTF-8 at all
    // U+00B0 becomes B0 00 and U+6E29 becomes 29 6E. U+1F327 less 0x10000 is 0xF327, which splits
    // into the surrogates D83C and DF27. The stray byte becomes U+FFFD. That makes 2 + 2 + 4 + 2 =
    // 10 bytes, low byte first.
    EXPECT_EQ(out, std::string("\xB0\x00\x29\x6E\x3C\xD8\x27\xDF\xFD\xFF", 10));
}

TEST(CsvExport, AnExportIntoAFolderThatCannotBeWrittenFailsWithAReason) {
    // /proc refuses new files even to the superuser.
    const ExportResult result = WriteHistoryCsv("/proc/self/calvessa.csv", kEnglishCaptions, {});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.empty());
}

TEST(CsvExport, ANonRootUserCannotExportOverAReadOnlyFileInAReadOnlyFolderAndTheOldFileStays) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    TempDir dir;
    const auto target = dir / "export.csv";
    WriteFile(target, "old");
    // A writable file there would be written in place (see csv_export_file_test).
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    // Without the write bit the folder takes no new file; the execute bit stays so that the target
    // inside can still be reached.
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const ExportResult result = WriteHistoryCsv(target, kEnglishCaptions, TwoRows());
    // Restored before the checks, so that the temporary folder can be removed whatever they find.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(ReadFile(target), "old");
}

TEST(CsvExport, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporaryFile) {
    TempDir dir;
    const auto target = dir / "export.csv";
    WriteFile(target, "old");
    // A file size limit makes the write fail after the first buffer, as a full disk does.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so an ordinary process may raise the
    // soft limit again afterwards.
    small.rlim_cur = 100000;
    auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The time text alone takes 32 bytes a row in UTF-16, so 20000 rows need at least 640,000
    // bytes, far over the limit of 100,000.
    const std::vector<HistoryListRow> rows(20000, TwoRows()[0]);
    const ExportResult result = WriteHistoryCsv(target, kEnglishCaptions, rows);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    // The limit and the signal handler belong to the whole process, so both are back in place
    // before any check can report or return.
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(ReadFile(target), "old");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    // The one file is the old export.csv; a second would be a leftover temporary.
    EXPECT_EQ(files, 1);
}

TEST(CsvExport, ALongExportReportsItsProgressUpToTheLastRow) {
    TempDir dir;
    const std::vector<HistoryListRow> rows(40000, TwoRows()[1]);
    std::size_t last = 0;
    int calls = 0;
    ASSERT_TRUE(WriteHistoryCsv(dir / "x.csv", kEnglishCaptions, rows, [&](std::size_t n) {
                    last = n;
                    ++calls;
                }).ok);
    // The callback gets a running total, not the rows since the last call.
    EXPECT_EQ(last, rows.size());
    EXPECT_GT(calls, 1);
}

TEST(CsvExport, AnExportOfManyBuffersLosesRepeatsOrReordersNoLine) {
    TempDir dir;
    // Rows are added until, at 150 bytes a line, they would fill five buffers. The stored -32 * i
    // and 123 * i change from row to row and vary the text's length.
    std::vector<HistoryListRow> rows;
    // Lines of different lengths, so that buffers end mid-line at changing places.
    for (int i = 0; rows.size() * 150 < 5 * kExportBufferBytes; ++i)
        rows.push_back(ConvertRow(
            Stored("2015-10-14 01:48", {215, 45, -32 * i, 88, 12, 34, -50, -61, 270, 10132, 10200,
                                        0, 15, 102, 333, 4444, 123 * i, 255, 1000}),
            i + 1, {}));
    ASSERT_TRUE(WriteHistoryCsv(dir / "x.csv", kEnglishCaptions, rows).ok);
    ASSERT_TRUE(WriteHistoryCsv(dir / "header.csv", kEnglishCaptions, {}).ok);
    // The expected file is the header followed by each line formatted on its own, so no buffer
    // boundary can affect it.
    std::string expected = ReadFile(dir / "header.csv");
    std::u16string line(kHistoryLineMax, u'\0');
    for (const HistoryListRow& row : rows) {
        const char16_t* end = WriteHistoryLineUtf16(row, line.data());
        // Only the units before the returned end belong to this row; the rest of the buffer is
        // left from earlier ones. The units are copied as they lie in memory, which matches the
        // file on a little-endian machine.
        expected.append(reinterpret_cast<const char*>(line.data()),
                        static_cast<std::size_t>(end - line.data()) * sizeof(char16_t));
    }
    EXPECT_TRUE(ReadFile(dir / "x.csv") == expected);
}

}  // namespace
}  // namespace calvessa::testing
