// The export commands: which command lines are refused, and what an export reads and
// writes without the link.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/history_export.h"
#include "records/device_blocks_store.h"
#include "records/sqlite.h"
#include "support/temp_dir.h"
#include "support/without_privilege.h"

namespace calvessa::testing {
namespace {

// Puts a program name in front, as in argv, so the rows below hold just the arguments.
CommandLineResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "calvessa");
    return ParseCommandLine(args);
}

// One command line and whether it must be accepted. The error text is not compared, just shown
// when a row fails.
struct ExportCase {
    const char* name;
    std::vector<const char*> args;
    bool ok;
};

// The first two rows are complete exports; a refused row has something missing, wrong or out of
// place. Limits are shown from both sides where it matters: type 6 passes and 7 does not, and the
// third unit code, the wind, may be 5 but not 6. Dates must exist in the calendar: 2024-02-29
// passes and 2025-02-29 does not. A conversion that normalises dates would turn 2025-02-30 into
// 2025-03-02 and hide the mistake.
const ExportCase kCases[] = {
    {"a CSV export",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2020-01-01 00:00", "--to",
      "2020-01-02 00:00"},
     true},
    {"a graph export",
     {"--export-graph", "a.jpeg", "--type", "6", "--device", "AA", "--from", "2020-01-01 00:00",
      "--to", "2020-01-02 00:00", "--size", "800x600", "--units", "1,2,5,1,2", "--lux-per-wm2",
      "126.7", "--language", "German"},
     true},
    {"no device",
     {"--export-csv", "a.csv", "--from", "2020-01-01 00:00", "--to", "2020-01-02 00:00"},
     false},
    {"no end", {"--export-csv", "a.csv", "--device", "AA", "--from", "2020-01-01 00:00"}, false},
    {"a start after the end",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2020-01-02 00:00", "--to",
      "2020-01-01 00:00"},
     false},
    {"a time without minutes",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2020-01-01", "--to",
      "2020-01-02 00:00"},
     false},
    {"a month 13",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2020-13-01 00:00", "--to",
      "2020-13-02 00:00"},
     false},
    {"a 30 February, a day no calendar has",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2025-02-30 00:00", "--to",
      "2025-03-02 00:00"},
     false},
    {"a 31 April",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2025-04-01 00:00", "--to",
      "2025-04-31 00:00"},
     false},
    {"a 29 February outside a leap year",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2025-02-29 00:00", "--to",
      "2025-03-02 00:00"},
     false},
    {"a 29 February of a leap year",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2024-02-29 00:00", "--to",
      "2024-03-02 00:00"},
     true},
    {"a graph without a type",
     {"--export-graph", "a.jpeg", "--device", "AA", "--from", "2020-01-01 00:00", "--to",
      "2020-01-02 00:00"},
     false},
    {"type 7",
     {"--export-graph", "a.jpeg", "--type", "7", "--device", "AA", "--from", "2020-01-01 00:00",
      "--to", "2020-01-02 00:00"},
     false},
    {"a type for the CSV",
     {"--export-csv", "a.csv", "--type", "1", "--device", "AA", "--from", "2020-01-01 00:00",
      "--to", "2020-01-02 00:00"},
     false},
    {"both exports",
     {"--export-csv", "a.csv", "--export-graph", "a.jpeg", "--type", "1", "--device", "AA",
      "--from", "2020-01-01 00:00", "--to", "2020-01-02 00:00"},
     false},
    {"four unit codes",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2020-01-01 00:00", "--to",
      "2020-01-02 00:00", "--units", "0,0,0,0"},
     false},
    {"a wind code of 6",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2020-01-01 00:00", "--to",
      "2020-01-02 00:00", "--units", "0,0,6,0,0"},
     false},
    {"a size without height",
     {"--export-graph", "a.jpeg", "--type", "0", "--device", "AA", "--from", "2020-01-01 00:00",
      "--to", "2020-01-02 00:00", "--size", "800"},
     false},
    {"a negative light factor",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2020-01-01 00:00", "--to",
      "2020-01-02 00:00", "--lux-per-wm2", "-3"},
     false},
    {"a language the program lacks",
     {"--export-csv", "a.csv", "--device", "AA", "--from", "2020-01-01 00:00", "--to",
      "2020-01-02 00:00", "--language", "Klingon"},
     false},
    {"export options without an export", {"--device", "AA"}, false},
    {"an export with --headless",
     {"--headless", "--export-csv", "a.csv", "--device", "AA", "--from", "2020-01-01 00:00", "--to",
      "2020-01-02 00:00"},
     false},
};

TEST(ExportCommandLine, RefusesEveryIncompleteOrWrongExport) {
    for (const ExportCase& c : kCases) {
        // Adds the row's name to a failure, which would otherwise not say which command line was
        // meant.
        SCOPED_TRACE(c.name);
        const CommandLineResult r = Parse(c.args);
        EXPECT_EQ(r.ok(), c.ok) << r.error;
        if (c.ok) {
            // An accepted line must also be recognised as an export; ok() alone would still hold
            // if the export options were parsed and then ignored.
            EXPECT_TRUE(r.options.exportOptions.Requested());
        }
    }
}

TEST(ExportCommandLine, KeepsTheGivenValues) {
    // Width and height differ, so swapped values would be noticed.
    const CommandLineResult r = Parse({"--export-graph", "a.jpeg", "--type", "2", "--device", "AA",
                                       "--from", "2020-01-01 00:00", "--to", "2020-01-02 00:00",
                                       "--size", "800x600", "--units", "1,2,5,1,2"});
    ASSERT_TRUE(r.ok()) << r.error;
    const ExportOptions& e = r.options.exportOptions;
    EXPECT_EQ(e.graphType, 2);
    EXPECT_EQ(e.width, 800);
    EXPECT_EQ(e.height, 600);
    // units is optional and is dereferenced on the next line, so the test has to stop here when it
    // is empty.
    ASSERT_TRUE(e.units);
    // The third code is the only 5 in "1,2,5,1,2", so a list that was shifted by one place would
    // fail.
    EXPECT_EQ((*e.units)[2], 5);
}

// Gives each test its own database with one console, AA:BB, named Garden, and two records a minute
// apart. Options() points the export at that database, and StandardError() reads what the export
// wrote to err.
class ExportRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A copy, because the tests insert rows, rename a table and even delete the file.
        ASSERT_TRUE(std::filesystem::copy_file(
            std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.db", database));
        sql::Connection c;
        ASSERT_TRUE(c.Open(database, sql::OpenMode::ExistingFile));
        // Values are stored in tenths: 215 stands for 21.5 °C and 10132 for 1013.2 hPa.
        ASSERT_TRUE(
            c.Execute("INSERT INTO Devices (IP, DEVNAME) VALUES ('AA:BB', 'Garden');"
                      "INSERT INTO Records (IP, TIME, IN_TEMP, ABS_BARO) VALUES "
                      "('AA:BB', '2020-01-01 00:00', 215, 10132), ('AA:BB', '2020-01-01 00:01', "
                      "216, 10132)"));
    }
    // Goes through the real parser instead of filling the structure by hand, so the options are
    // ones a user could have given. The time span takes in both records.
    CommandLineOptions Options(const char* device) {
        const CommandLineResult r =
            Parse({"--data-dir", dir.path().c_str(), "--export-csv", "x.csv", "--device", device,
                   "--from", "2020-01-01 00:00", "--to", "2020-01-01 23:59"});
        EXPECT_TRUE(r.ok()) << r.error;
        return r.options;
    }
    // Reads from the start of the file whatever has been written so far, up to 4096 bytes, and
    // shortens the string to the number of bytes read.
    std::string StandardError() {
        std::rewind(err);
        std::string text(4096, '\0');
        text.resize(std::fread(text.data(), 1, text.size(), err));
        return text;
    }
    TempDir dir;
    // Built from dir, which therefore has to be declared first.
    std::filesystem::path database = DataFolder::At(dir.path()).databasePath;
    std::FILE* err = std::tmpfile();
    // Short captions keep the expected header small enough to be written out byte by byte.
    const std::vector<std::string> captions{"A", "B"};
};

TEST_F(ExportRunTest, AConsoleIsFoundByItsNameAndItsKeptUnitsAreUsed) {
    std::vector<std::uint8_t> setup(15, 0);
    setup[2] = 1;  // °F
    setup[3] = 1;  // inHg
    DeviceBlocksStore store;
    // Kept under the id AA:BB while the export below asks for "Garden", so the units can be found
    // just when the name has been resolved to the id.
    ASSERT_TRUE(store.Keep(database, "AA:BB", setup, std::vector<std::uint8_t>(56, 0)));
    std::string error;
    const auto plan = PlanExport(Options("Garden"), error);
    ASSERT_TRUE(plan) << error;
    EXPECT_TRUE(plan->deviceKnown);
    EXPECT_EQ(plan->deviceId, "AA:BB");
    EXPECT_EQ(plan->units.units.temperatureUnit, 1);
    EXPECT_EQ(plan->units.units.pressureUnit, 1);
    ASSERT_EQ(RunCsvExport(*plan, captions, dir / "x.csv", err), 0);
    // The file is UTF-16 with the low byte first, so "70.7" takes 8 bytes with a zero after each
    // character. The length is passed because the string would otherwise end at the first zero,
    // and the literal is split because "\0" followed by the digit 0 would be read as one octal
    // escape.
    const std::string bytes = ReadFile(dir / "x.csv");
    // 21.5 °C is 70.7 °F; 1013.2 hPa is 29.9 inHg.
    EXPECT_NE(bytes.find(std::string("7\0"
                                     "0\0"
                                     ".\0"
                                     "7\0",
                                     8)),
              std::string::npos);
    // One decimal is kept: 1013.2 × 0.02953 is about 29.92, written as 29.9.
    EXPECT_NE(bytes.find(std::string("2\0"
                                     "9\0"
                                     ".\0"
                                     "9\0",
                                     8)),
              std::string::npos);
}

TEST_F(ExportRunTest, GivenUnitsOverrideTheKeptOnes) {
    DeviceBlocksStore store;
    std::vector<std::uint8_t> setup(15, 0);
    setup[2] = 1;
    ASSERT_TRUE(store.Keep(database, "AA:BB", setup, std::vector<std::uint8_t>(56, 0)));
    CommandLineOptions options = Options("AA:BB");
    // Zeros are given on purpose against a kept 1: a zero code is a real choice and must not be
    // taken for "not given", which the optional expresses by being empty.
    options.exportOptions.units = std::array<std::uint8_t, 5>{0, 0, 0, 0, 0};
    std::string error;
    const auto plan = PlanExport(options, error);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->units.units.temperatureUnit, 0);
}

TEST_F(ExportRunTest, WithoutKeptBlocksTheBaseUnitsAreUsed) {
    std::string error;
    const auto plan = PlanExport(Options("AA:BB"), error);
    ASSERT_TRUE(plan);
    // No blocks were stored for this console, so the plan has to fall back to default-constructed
    // settings instead of failing.
    EXPECT_EQ(plan->units.units, UnitSettings{});
}

TEST_F(ExportRunTest, AnUnknownConsoleWritesTheHeaderAloneAndSaysSo) {
    std::string error;
    const auto plan = PlanExport(Options("nobody"), error);
    // An unknown console does not make planning fail. The plan carries deviceKnown as false, and
    // the export still ends with 0.
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->deviceKnown);
    ASSERT_EQ(RunCsvExport(*plan, captions, dir / "x.csv", err), 0);
    // Twelve bytes: the two of the byte order mark, then A, tab, B, carriage return and line feed
    // with two each. The literal is split after \xFE because the A would otherwise count as
    // another hex digit.
    EXPECT_EQ(ReadFile(dir / "x.csv"), std::string("\xFF\xFE"
                                                   "A\0\t\0B\0\r\0\n\0",
                                                   12));
    // Without this message an empty result would look like a known console that has no records in
    // the time span.
    EXPECT_NE(StandardError().find("header line alone"), std::string::npos);
}

// A folder that takes no new file: the old file is written over, and a failure then
// leaves it cut short, which the message must not hide.
TEST_F(ExportRunTest, AFailedExportInPlaceSaysTheOldFileWasWrittenOver) {
    std::string error;
    // Planned while the table still exists, so the failure comes from the export itself and not
    // from the planning.
    const auto plan = PlanExport(Options("AA:BB"), error);
    ASSERT_TRUE(plan) << error;
    const auto folder = dir / "locked";
    std::filesystem::create_directory(folder);
    // Written before the folder loses its write right. The file keeps its own, so it can be opened
    // and overwritten while a new file beside it cannot be created.
    WriteFile(folder / "x.csv", "old");
    {
        sql::Connection c;
        ASSERT_TRUE(c.Open(database, sql::OpenMode::ExistingFile));
        // With the table gone, reading the records fails, which gives the export a reason to stop
        // partway.
        ASSERT_TRUE(c.Execute("ALTER TABLE Records RENAME TO Gone"));
    }
    ::chmod(folder.c_str(), 0555);
    // The superuser could create files in the folder despite its mode, and the export would then
    // not write in place. The lambda's result comes back as a status, where 0 stands for true.
    const int status = RunWithoutPrivilege([&] {
        const int code = RunCsvExport(*plan, captions, folder / "x.csv", err);
        // Moves buffered text into the file, so StandardError() finds it even if the lambda ran in
        // another process.
        std::fflush(err);
        return code == kExportFailed;
    });
    ::chmod(folder.c_str(), 0755);
    if (status == 77) GTEST_SKIP() << "no user namespaces here";
    EXPECT_EQ(status, 0);
    // Two things are asked for separately: that writing failed, and what has become of the old
    // file.
    const std::string said = StandardError();
    EXPECT_NE(said.find("cannot write"), std::string::npos) << said;
    EXPECT_NE(said.find("written over in place; it holds part of the export only"),
              std::string::npos)
        << said;
}

TEST_F(ExportRunTest, AMissingDatabaseIsAClearFailure) {
    std::filesystem::remove(database);
    std::string error;
    EXPECT_FALSE(PlanExport(Options("AA:BB"), error));
    // The message must name the file, so the user can tell which database was looked for.
    EXPECT_NE(error.find("QW8100.db"), std::string::npos) << error;
    // SQLite can create an empty database when it opens a path that does not exist. Planning an
    // export must leave no such file, since a later start would find it there.
    EXPECT_FALSE(std::filesystem::exists(database));
}

}  // namespace
}  // namespace calvessa::testing
