/*
 * Checks how the user's data folder is prepared, working on real temporary directories. A fixture
 * fills a program folder with three files, PrepareDataFolder is called with that folder and a
 * target, and the returned paths, linkedMac and problems are compared with what is on disk.
 * CopyIfMissing is also tested by itself, with an injected link function that fails with a chosen
 * errno. The remaining tests cover which default data folder follows from the environment values
 * and which program folder follows from the location of the executable.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include "support/temp_dir.h"

namespace calvessa {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;
namespace fs = std::filesystem;

// A program folder with the three shipped files, each holding its own name (as a comment,
// which keeps the configuration file a valid one).
struct Shipped {
    TempDir program;
    TempDir home;
    Shipped() {
        // The text differs per file, so a copy that lands under the wrong name shows up as a
        // content mismatch.
        for (const char* name : {kDatabaseFileName, kConfigFileName, kTimeZoneFileName})
            WriteFile(program / name, std::string("; shipped ") + name);
    }
    // Two levels below home and not created here, so a first start has to make the parent as well.
    // Tests that need an existing folder create it themselves.
    fs::path data() const { return home / "deep" / "QW8100"; }
};

TEST(PrepareDataFolder, FirstStartCreatesTheFolderAndCopiesAllThree) {
    Shipped s;
    const PreparedDataFolder p = PrepareDataFolder(s.program.path(), s.data());
    // Spelled out as literals and not through the constants, so a changed constant, which would
    // make a user's existing files go unnoticed, fails here.
    EXPECT_EQ(p.paths.databasePath, s.data() / "QW8100.db");
    EXPECT_EQ(p.paths.iniPath, s.data() / "QW8100.ini");
    EXPECT_EQ(p.paths.timeZonePath, s.data() / "TimeZone.dat");
    for (const char* name : {kDatabaseFileName, kConfigFileName, kTimeZoneFileName})
        EXPECT_EQ(ReadFile(s.data() / name), std::string("; shipped ") + name);
    // No temporary copy is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(s.data()), fs::directory_iterator()), 3);
}

TEST(PrepareDataFolder, OnlyTheMissingFileIsCopiedAndUserFilesAreNeverOverwritten) {
    Shipped s;
    fs::create_directories(s.data());
    // Two files exist beforehand with text unlike the shipped text, so an overwrite would be
    // visible. The third has to come from the program folder, which shows that the decision is
    // taken per file and not for the folder as a whole.
    WriteFile(s.data() / kDatabaseFileName, "user records");
    WriteFile(s.data() / kConfigFileName, "[Link]\nLink=00:11:22:33:44:55\n");
    const PreparedDataFolder p = PrepareDataFolder(s.program.path(), s.data());
    EXPECT_EQ(ReadFile(s.data() / kDatabaseFileName), "user records");
    EXPECT_EQ(ReadFile(s.data() / kConfigFileName), "[Link]\nLink=00:11:22:33:44:55\n");
    EXPECT_EQ(ReadFile(s.data() / kTimeZoneFileName), "; shipped TimeZone.dat");
    // Comes from the Link key of the user's file. The shipped configuration holds just a comment
    // line and would give an empty string.
    EXPECT_EQ(p.linkedMac, "00:11:22:33:44:55");
}

TEST(PrepareDataFolder, AFileTheProgramFolderLacksIsSkippedQuietly) {
    Shipped s;
    // Removed from the program folder, not from the data folder. The database must still arrive
    // although another source is absent.
    fs::remove(s.program / kTimeZoneFileName);
    const PreparedDataFolder p = PrepareDataFolder(s.program.path(), s.data());
    EXPECT_TRUE(fs::exists(s.data() / kDatabaseFileName));
    EXPECT_FALSE(fs::exists(s.data() / kTimeZoneFileName));
    EXPECT_EQ(p.paths.timeZonePath, s.data() / kTimeZoneFileName);  // its reader reports it
    EXPECT_EQ(p.linkedMac, "");
}

// An empty program path means there is nothing to copy from, so even the data folder is not
// created, although its parent exists.
TEST(PrepareDataFolder, NoProgramFolderLeavesThePathsEmpty) {
    TempDir home;
    const PreparedDataFolder p = PrepareDataFolder({}, home / "QW8100");
    EXPECT_TRUE(p.paths.databasePath.empty());
    EXPECT_FALSE(fs::exists(home / "QW8100"));
}

// Zero bytes count as missing for the database, but for the configuration they are valid content
// that stays. Neither case is a problem to report.
TEST(PrepareDataFolder, AnEmptyDatabaseIsReplacedLikeAMissingOneButAnEmptyIniIsKept) {
    Shipped s;
    fs::create_directories(s.data());
    WriteFile(s.data() / kDatabaseFileName, "");
    WriteFile(s.data() / kConfigFileName, "");
    const PreparedDataFolder p = PrepareDataFolder(s.program.path(), s.data());
    EXPECT_EQ(ReadFile(s.data() / kDatabaseFileName), "; shipped QW8100.db");
    EXPECT_EQ(ReadFile(s.data() / kConfigFileName), "");
    EXPECT_TRUE(p.problems.empty());
}

TEST(PrepareDataFolder, AFolderThatCannotBeMadeOrAnIniThatCannotBeReadIsReportedWithItsReason) {
    Shipped s;
    // A regular file in the middle of the path makes creating a folder fail with ENOTDIR whatever
    // the user's rights are, so this case also works for the superuser.
    WriteFile(s.home / "file", "a file, not a folder");
    const fs::path underAFile = s.home / "file" / "QW8100";
    const PreparedDataFolder notMade = PrepareDataFolder(s.program.path(), underAFile);
    ASSERT_EQ(notMade.problems.size(), 1u);
    EXPECT_EQ(notMade.problems[0].kind, StartProblemKind::DataFolderNotCreated);
    EXPECT_EQ(notMade.problems[0].path, underAFile.string());
    // The system's own English message for the error, so the comparison depends on untranslated
    // error texts.
    EXPECT_EQ(notMade.problems[0].reason, "Not a directory");
    EXPECT_EQ(notMade.paths.iniPath, underAFile / kConfigFileName);

    // This also makes the data folder itself, so the folder step succeeds and the failure is left
    // to reading the configuration, which gives EISDIR.
    fs::create_directories(s.data() / kConfigFileName);  // the ini is a folder
    const PreparedDataFolder iniIsAFolder = PrepareDataFolder(s.program.path(), s.data());
    // Comparing the whole list also catches an additional, unexpected problem.
    EXPECT_EQ(
        iniIsAFolder.problems,
        (std::vector<StartProblem>{{StartProblemKind::ConfigUnreadable,
                                    (s.data() / kConfigFileName).string(), "Is a directory"}}));
    EXPECT_EQ(iniIsAFolder.linkedMac, "");
}

TEST(PrepareDataFolder, AGarbledIniIsCopiedAsBadMendedAndSaidSoOnceAndAnOversizedOneIsSaidNotRead) {
    Shipped s;
    fs::create_directories(s.data());
    const fs::path ini = s.data() / kConfigFileName;
    // The first two lines are well formed and the third is not, so one file can show both the
    // damage report and a Link value that survives it.
    const std::string garbled = "[Link]\nLink=AA:BB\n\x01\x02 not a line of an INI file\n";
    WriteFile(ini, garbled);
    const PreparedDataFolder damaged = PrepareDataFolder(s.program.path(), s.data());
    // For a garbled file the third field holds the path of the saved copy instead of an error
    // text.
    EXPECT_EQ(damaged.problems, (std::vector<StartProblem>{{StartProblemKind::ConfigGarbled,
                                                            ini.string(), ini.string() + ".bad"}}));
    EXPECT_EQ(ReadFile(ini.string() + ".bad"), garbled);
    EXPECT_EQ(damaged.linkedMac, "AA:BB");  // what can be read is kept
    // Mended: the next start has nothing to tell.
    EXPECT_EQ(ConfigFile(ini).Check(), ConfigState::Fine);
    EXPECT_EQ(PrepareDataFolder(s.program.path(), s.data()).problems, std::vector<StartProblem>{});

    // The filler alone has kConfigFileLimit bytes; the section line, the Link line, the semicolon
    // and the last line break add 7 + 11 + 1 + 1 = 20 more. Link stands first, so the empty
    // linkedMac below shows that not even the start of the file is used.
    WriteFile(ini, "[Link]\nLink=AA:BB\n;" + std::string(kConfigFileLimit, 'x') + "\n");
    const PreparedDataFolder oversized = PrepareDataFolder(s.program.path(), s.data());
    EXPECT_EQ(oversized.problems,
              (std::vector<StartProblem>{{StartProblemKind::ConfigTooLarge, ini.string(), {}}}));
    EXPECT_EQ(oversized.linkedMac, "");
}

TEST(PrepareDataFolder, AFolderWithoutWriteAccessIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes anywhere";
    Shipped s;
    fs::create_directories(s.data());
    WriteFile(s.data() / kConfigFileName, "[Link]\nLink=AA\n");
    fs::permissions(s.data() / kConfigFileName, fs::perms::none);
    // Read and search rights stay, so the configuration can still be reached and its own missing
    // read right is what makes it unreadable. Without the write right no new file can be created
    // beside it.
    fs::permissions(s.data(), fs::perms::owner_read | fs::perms::owner_exec);
    const PreparedDataFolder p = PrepareDataFolder(s.program.path(), s.data());
    // Deleting files needs write access to their folder, so it is given back before the fixture is
    // destroyed.
    fs::permissions(s.data(), fs::perms::owner_all);
    EXPECT_EQ(p.problems,
              (std::vector<StartProblem>{
                  {StartProblemKind::DataFolderNotWritable, s.data().string(), "Permission denied"},
                  {StartProblemKind::ConfigUnreadable, (s.data() / kConfigFileName).string(),
                   "Permission denied"}}));
}

TEST(CopyIfMissing, FallsBackToAPlainCopyWhereHardLinksAreNotSupported) {
    // These are errors by which link() can say that a hard link is not possible here: another file
    // system, no support for links, or too many links to the file.
    for (int error : {EXDEV, EPERM, ENOTSUP, EMLINK}) {
        TempDir d;
        WriteFile(d / "from", "shipped");
        const LinkFunction noHardLinks = [error](const char*, const char*) {
            errno = error;
            return -1;
        };
        EXPECT_TRUE(CopyIfMissing(d / "from", d / "to", false, noHardLinks)) << error;
        EXPECT_EQ(ReadFile(d / "to"), "shipped") << error;
        // The two entries are "from" and "to". The count has to come before "other" is written.
        EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 2)
            << "a temporary copy was left behind";
        // Even the plain copy never replaces a file that is there.
        WriteFile(d / "other", "user");
        EXPECT_FALSE(CopyIfMissing(d / "from", d / "other", false, noHardLinks)) << error;
        EXPECT_EQ(ReadFile(d / "other"), "user");
    }
}

TEST(CopyIfMissing, ALinkFailureOtherThanNoHardLinksMakesNoFile) {
    TempDir d;
    WriteFile(d / "from", "shipped");
    // A full disk says nothing about hard link support, so the plain copy must not be tried after
    // ENOSPC.
    const LinkFunction full = [](const char*, const char*) {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_FALSE(CopyIfMissing(d / "from", d / "to", false, full));
    EXPECT_FALSE(fs::exists(d / "to"));
}

TEST(CopyIfMissing, RefusesAnExistingTarget) {
    TempDir d;
    WriteFile(d / "from", "new");
    WriteFile(d / "to", "old");
    EXPECT_FALSE(CopyIfMissing(d / "from", d / "to"));
    EXPECT_EQ(ReadFile(d / "to"), "old");
    // A missing source gives the same false as an existing target, and must not leave an empty
    // target behind.
    EXPECT_FALSE(CopyIfMissing(d / "absent", d / "other"));
    EXPECT_FALSE(fs::exists(d / "other"));
}

TEST(CopyIfMissing, CopyOfAReadOnlyInstalledFileIsWritableByTheUser) {
    TempDir d;
    WriteFile(d / "from", "db");
    // Installed files may lack the write right. A copy that took over this mode could not be
    // changed by the user who owns it.
    fs::permissions(d / "from", fs::perms::owner_read | fs::perms::group_read);
    ASSERT_TRUE(CopyIfMissing(d / "from", d / "to"));
    EXPECT_NE(fs::status(d / "to").permissions() & fs::perms::owner_write, fs::perms::none);
}

struct DefaultFolderCase {
    const char* xdg;
    const char* home;
    const char* expected;
};

TEST(DefaultDataFolder, FollowsXdgDataHomeThenHome) {
    // An absolute first value wins over home. An unset, empty or relative one falls back to
    // .local/share below home, and with neither value the result is an empty path.
    const DefaultFolderCase cases[] = {
        {"/x/data", "/home/u", "/x/data/QW8100"},
        {nullptr, "/home/u", "/home/u/.local/share/QW8100"},
        {"", "/home/u", "/home/u/.local/share/QW8100"},
        {"relative/data", "/home/u", "/home/u/.local/share/QW8100"},  // ignored when relative
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultDataFolder(c.xdg, c.home), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(ProgramFolder, BuildTreeFolderWhenItHoldsTheFilesElseTheInstalledShareFolder) {
    TempDir prefix;
    fs::create_directories(prefix / "bin");
    // The shared folder is looked up relative to the folder of the executable: <prefix>/bin leads
    // to <prefix>/share/calvessa.
    fs::create_directories(prefix.path() / "share" / "calvessa");
    EXPECT_EQ(ProgramFolderFor(prefix / "bin"), prefix.path() / "share" / "calvessa");
    // The database file alone makes bin the program folder, and it wins although the share folder
    // still exists.
    WriteFile(prefix.path() / "bin" / kDatabaseFileName, "db");
    EXPECT_EQ(ProgramFolderFor(prefix / "bin"), prefix / "bin");
    EXPECT_FALSE(ProgramFolder().empty());
}

}  // namespace
}  // namespace calvessa
