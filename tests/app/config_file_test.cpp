/*
 * Checks the program's ini file as ConfigFile reads and writes it, and the notice LinkSaver gives
 * when a write fails. The tests work on real files in a temporary folder, apart from the one on
 * the shipped file and a device path. They pin down that a write changes one key and keeps the
 * others, and that a write which cannot be done returns false and leaves the old file alone.
 * Damaged files are told apart by Check and copied before a write drops what cannot be read.
 */
#include "app/config_file.h"

#include <gtest/gtest.h>

#include "common/notifier.h"
#include "support/temp_dir.h"

namespace calvessa {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(ConfigFile, MissingFileOrKeyReadsEmpty) {
    TempDir d;
    // A missing file is no error to the reader; it looks the same as a missing key.
    ConfigFile absent(d / "none.ini");
    EXPECT_EQ(absent.Language(), "");
    WriteFile(d / "QW8100.ini", "[About]\nWeb=https://example.org\n");
    ConfigFile ini(d / "QW8100.ini");
    EXPECT_EQ(ini.Link(), "");
    EXPECT_EQ(ini.AboutWeb(), "https://example.org");
}

TEST(ConfigFile, WritesRoundTripAndKeepEveryOtherKeyAndComment) {
    TempDir d;
    const std::string original =
        "; shipped with the program\n"
        "[About]\nWeb=https://example.org\n"
        "[Copyright]\nCopyright=(c) 2026\n"
        "[Extra]\nKeep=me\n";
    WriteFile(d / "QW8100.ini", original);
    ConfigFile ini(d / "QW8100.ini");
    ASSERT_TRUE(ini.WriteLanguage("German"));
    ASSERT_TRUE(ini.WriteLink("A0:B1:C2:D3:E4:F5"));
    ASSERT_TRUE(ini.WriteLanguage("Français"));  // a second write replaces, not appends

    EXPECT_EQ(ini.Language(), "Français");
    EXPECT_EQ(ini.Link(), "A0:B1:C2:D3:E4:F5");
    EXPECT_EQ(ini.AboutWeb(), "https://example.org");
    EXPECT_EQ(ini.Copyright(), "(c) 2026");
    EXPECT_EQ(ini.Read("Extra", "Keep"), "me");
    const std::string text = ReadFile(d / "QW8100.ini");
    EXPECT_NE(text.find("; shipped with the program"), std::string::npos);
    // Written lines have a blank before the equals sign, and the section line "[Language]" does
    // not match. A second hit would mean that the second write had added a line instead of
    // replacing the first.
    const auto first = text.find("Language =");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("Language =", first + 1), std::string::npos) << text;
    // Nothing of the temporary file may stay behind after a write.
    EXPECT_FALSE(std::filesystem::exists(d / "QW8100.ini.tmp"));
}

TEST(ConfigFile, WriteCreatesAMissingFile) {
    TempDir d;
    ConfigFile ini(d / "QW8100.ini");
    ASSERT_TRUE(ini.WriteLanguage("English"));
    // A new reader, so the value must come from the disk.
    EXPECT_EQ(ConfigFile(d / "QW8100.ini").Language(), "English");
}

TEST(ConfigFile, SectionAndKeyNamesMatchWithoutRegardToCase) {
    TempDir d;
    WriteFile(d / "QW8100.ini", "[LINK]\nlink=11:22\n");
    ConfigFile ini(d / "QW8100.ini");
    EXPECT_EQ(ini.Link(), "11:22");
    ASSERT_TRUE(ini.WriteLink("33:44"));
    // Read with the case of both names swapped against the file, so the new value must be found
    // whichever spelling the write kept.
    EXPECT_EQ(ini.Read("link", "LINK"), "33:44");
}

TEST(ConfigFile, ValueWithALineBreakCannotPlantKeys) {
    TempDir d;
    WriteFile(d / "QW8100.ini", "[Language]\nLanguage=Dutch\n");
    ConfigFile ini(d / "QW8100.ini");
    // Written as it stands, this value would add a [Language] section and turn Dutch into German.
    // The write refuses it whole instead of cutting it at the break, so Link stays empty.
    EXPECT_FALSE(ini.WriteLink("AA\n[Language]\nLanguage=German"));
    EXPECT_FALSE(ini.WriteLink("AA\rBB"));
    EXPECT_EQ(ini.Language(), "Dutch");
    EXPECT_EQ(ini.Link(), "");
}

TEST(ConfigFile, FailedWriteLeavesTheOldFile) {
    TempDir d;
    WriteFile(d / "QW8100.ini", "[Language]\nLanguage=Dutch\n");
    // A folder in the temporary's place makes the write fail before the real file is touched.
    std::filesystem::create_directory(d / "QW8100.ini.tmp");  // the temporary cannot be made
    ConfigFile ini(d / "QW8100.ini");
    EXPECT_FALSE(ini.WriteLanguage("German"));
    EXPECT_EQ(ini.Language(), "Dutch");
}

TEST(ShippedConfigFile, AsksForALanguageAndLinksNoConsoleButFillsTheAboutBox) {
    const ConfigFile shipped(std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.ini");
    // Needed before the checks for empty values, which a missing file would pass as well.
    ASSERT_TRUE(std::filesystem::exists(shipped.path()));
    EXPECT_EQ(shipped.Language(), "");  // the first start shows the language dialog
    EXPECT_EQ(shipped.Link(), "");
    EXPECT_EQ(shipped.AboutWeb().rfind("https://", 0), 0u) << shipped.AboutWeb();
    EXPECT_NE(shipped.Copyright(), "");
}

TEST(ConfigFile, AFolderOrDeviceUnderTheFilesNameReadsEmptyAndIsNeverWritten) {
    TempDir d;
    std::filesystem::create_directories(d / "QW8100.ini");
    const ConfigFile folder(d / "QW8100.ini");
    EXPECT_EQ(folder.Link(), "");
    EXPECT_FALSE(folder.WriteLink("AA:00"));
    EXPECT_TRUE(std::filesystem::is_directory(d / "QW8100.ini"));
    // A file of endless length must not be read whole.
    const ConfigFile device("/dev/zero");
    // The device gives zero bytes without end, so a reader that waits for the end of the file
    // would hang here.
    EXPECT_EQ(device.Language(), "");
}

TEST(ConfigFile, BlanksAndQuotesAroundALinkReadBackAsWritten) {
    TempDir d;
    WriteFile(d / "QW8100.ini", "[About]\nWeb=https://example.org\n");
    const ConfigFile ini(d / "QW8100.ini");
    // Values that a reader which trims blanks or strips quotes would change: " AA:BB " would lose
    // its blanks and "\"AA\"" its quotes. A lone quote and an empty pair are the edge cases, and
    // the plain "AA:BB" must still work beside them.
    for (const std::string id : {" AA:BB ", "  ", "\tAA", "AA\t", "\"AA\"", " \"AA\" ", "\"AA\" ",
                                 "A\"A", "\"", "\"\"", "AA:BB"}) {
        ASSERT_TRUE(ini.WriteLink(id)) << id;
        EXPECT_EQ(ini.Link(), id);
        EXPECT_EQ(ConfigFile(d / "QW8100.ini").Link(), id) << "a new reader";
    }
    EXPECT_EQ(ini.AboutWeb(), "https://example.org");
}

TEST(ConfigFile, ACheckTellsAGarbledOrOversizedFileFromAGoodOne) {
    struct Case {
        const char* what;
        std::string text;
        ConfigState state;
    };
    // The limit itself is allowed: a semicolon and kConfigFileLimit - 1 letters are Fine, one
    // letter more is TooLarge. The NUL case gives its length, 17, because a string built from the
    // bare literal would end after the 14 bytes before the NUL and look Fine.
    const Case cases[] = {
        {"sections, keys, comments", "; c\n# c\n\n[Link]\r\nLink = AA\r\n  [A]  \nB=\n",
         ConfigState::Fine},
        {"byte-order mark and UTF-8", "\xEF\xBB\xBF[Language]\nLanguage=Français\n",
         ConfigState::Fine},
        {"empty", "", ConfigState::Fine},
        {"a note after a section", "[Link] ; the console\nLink=AA\n", ConfigState::Fine},
        {"exactly at the limit", ";" + std::string(kConfigFileLimit - 1, 'x'), ConfigState::Fine},
        {"one byte over the limit", ";" + std::string(kConfigFileLimit, 'x'),
         ConfigState::TooLarge},
        {"a line with no '='", "[Link]\nLink=AA\ngarbage\n", ConfigState::Garbled},
        {"a key with no name", "[Link]\n=AA\n", ConfigState::Garbled},
        {"a NUL byte", std::string("[Link]\nLink=AA\0BB\n", 17), ConfigState::Garbled},
        {"not UTF-8", "[Link]\nLink=\xFF\xFE\n", ConfigState::Garbled},
        {"a cut-off UTF-8 sequence", "[Link]\nLink=\xC3", ConfigState::Garbled},
        {"an overlong UTF-8 form", "[Link]\nLink=\xC0\xAF\n", ConfigState::Garbled},
    };
    TempDir d;
    for (const Case& c : cases) {
        WriteFile(d / "QW8100.ini", c.text);
        EXPECT_EQ(ConfigFile(d / "QW8100.ini").Check(), c.state) << c.what;
    }
    // A missing file counts as Fine, since a write can create it; a folder in its place is
    // Unreadable.
    EXPECT_EQ(ConfigFile(d / "none.ini").Check(), ConfigState::Fine);
    std::filesystem::create_directory(d / "folder.ini");
    EXPECT_EQ(ConfigFile(d / "folder.ini").Check(), ConfigState::Unreadable);
}

TEST(ConfigFile, AGarbledFileIsCopiedAsBadBeforeAWriteDropsWhatItCannotRead) {
    TempDir d;
    const std::string garbled = "[Language]\nLanguage=Dutch\nnot a key\n\xFF\n";
    WriteFile(d / "QW8100.ini", garbled);
    const ConfigFile ini(d / "QW8100.ini");
    ASSERT_TRUE(ini.WriteLink("AA:BB"));
    EXPECT_EQ(ReadFile(d / "QW8100.ini.bad"), garbled);
    EXPECT_EQ(ini.Link(), "AA:BB");
    EXPECT_EQ(ini.Language(), "Dutch");
    EXPECT_EQ(ini.Check(), ConfigState::Fine);

    // No copy, no write: what the file held is never lost unsaid.
    WriteFile(d / "QW8100.ini", garbled);
    std::filesystem::remove(d / "QW8100.ini.bad");
    // A folder under the copy's name makes the copying fail.
    std::filesystem::create_directory(d / "QW8100.ini.bad");
    EXPECT_FALSE(ini.WriteLink("CC:DD"));
    EXPECT_EQ(ReadFile(d / "QW8100.ini"), garbled);
}

TEST(ConfigFile, AFileOverTheLimitIsNeitherReadNorRewritten) {
    TempDir d;
    // The link stands at the very start, yet it must read empty: a file over the limit is not read
    // in part either. The text is kConfigFileLimit + 17 bytes long.
    const std::string huge = "[Link]\nLink=AA\n;" + std::string(kConfigFileLimit, 'x') + "\n";
    WriteFile(d / "QW8100.ini", huge);
    const ConfigFile ini(d / "QW8100.ini");
    EXPECT_EQ(ini.Link(), "");
    EXPECT_FALSE(ini.WriteLanguage("German"));
    EXPECT_EQ(std::filesystem::file_size(d / "QW8100.ini"), huge.size());
}

TEST(LinkSaver, AFailedWriteTellsTheUserWithThePathInTheGivenText) {
    // Keeps the notices in order, so the test can compare their full text and count them.
    struct Recorder final : Notifier {
        void Notify(NoticeKind, const std::string& text) override { texts.push_back(text); }
        std::vector<std::string> texts;
    };
    TempDir d;
    Recorder told;
    // The parent folder does not exist, and a write creates only the file, so both saves below
    // fail.
    const ConfigFile unwritable(d / "missing" / "QW8100.ini");
    LinkSaver(unwritable, told)("AA:00");
    // The path replaces %1 in the given text; the call before it shows the default text.
    LinkSaver(unwritable, told, "Nicht gespeichert in %1.")("AA:00");
    const std::string path = (d / "missing" / "QW8100.ini").string();
    EXPECT_EQ(told.texts,
              (std::vector<std::string>{"The chosen console could not be saved in " + path +
                                            "; it stays linked until the program ends.",
                                        "Nicht gespeichert in " + path + "."}));
    // The same recorder goes on, so a count still at 2 shows that a successful save stays silent.
    LinkSaver(ConfigFile(d / "QW8100.ini"), told)("AA:00");
    EXPECT_EQ(told.texts.size(), 2u) << "a write that worked was reported";
    EXPECT_EQ(ConfigFile(d / "QW8100.ini").Link(), "AA:00");
}

}  // namespace
}  // namespace calvessa
