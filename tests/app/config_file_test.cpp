/*
 * Exercises ConfigFile on real files in temporary folders: reading single keys, rewriting the file
 * without losing other content, and refusing values or paths that would damage it. Results are
 * read back through ConfigFile, and where that would hide a defect also from the raw text.
 * LinkSaver is tested on top of it, with a notifier that records what the user would be told.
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

// A missing file and a missing key both read as the empty text, so callers cannot tell them apart
// by the value.
TEST(ConfigFile, MissingFileOrKeyReadsEmpty) {
    TempDir d;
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
    // The raw text is needed because reading single keys would not show a lost comment or a key
    // written twice.
    const std::string text = ReadFile(d / "QW8100.ini");
    EXPECT_NE(text.find("; shipped with the program"), std::string::npos);
    // The search includes " =", the form a written key has, so the section header "[Language]"
    // does not match.
    const auto first = text.find("Language =");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("Language =", first + 1), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(d / "QW8100.ini.tmp"));
}

TEST(ConfigFile, WriteCreatesAMissingFile) {
    TempDir d;
    ConfigFile ini(d / "QW8100.ini");
    ASSERT_TRUE(ini.WriteLanguage("English"));
    // A second object on the same path, so the value has to come from the disk.
    EXPECT_EQ(ConfigFile(d / "QW8100.ini").Language(), "English");
}

TEST(ConfigFile, SectionAndKeyNamesMatchWithoutRegardToCase) {
    TempDir d;
    // Section and key are spelled differently in the file and in the read after the write, so
    // reading and writing must both ignore case.
    WriteFile(d / "QW8100.ini", "[LINK]\nlink=11:22\n");
    ConfigFile ini(d / "QW8100.ini");
    EXPECT_EQ(ini.Link(), "11:22");
    ASSERT_TRUE(ini.WriteLink("33:44"));
    EXPECT_EQ(ini.Read("link", "LINK"), "33:44");
}

TEST(ConfigFile, ValueWithALineBreakCannotPlantKeys) {
    TempDir d;
    WriteFile(d / "QW8100.ini", "[Language]\nLanguage=Dutch\n");
    ConfigFile ini(d / "QW8100.ini");
    // Written as it is, this value would open another [Language] section. The whole write is
    // refused, so Language stays Dutch and Link stays empty; a lone carriage return is refused
    // too.
    EXPECT_FALSE(ini.WriteLink("AA\n[Language]\nLanguage=German"));
    EXPECT_FALSE(ini.WriteLink("AA\rBB"));
    EXPECT_EQ(ini.Language(), "Dutch");
    EXPECT_EQ(ini.Link(), "");
}

TEST(ConfigFile, FailedWriteLeavesTheOldFile) {
    TempDir d;
    WriteFile(d / "QW8100.ini", "[Language]\nLanguage=Dutch\n");
    // A folder of that name blocks the temporary file even for the superuser, whom missing write
    // permission would not stop.
    std::filesystem::create_directory(d / "QW8100.ini.tmp");  // the temporary cannot be made
    ConfigFile ini(d / "QW8100.ini");
    EXPECT_FALSE(ini.WriteLanguage("German"));
    EXPECT_EQ(ini.Language(), "Dutch");
}

TEST(ShippedConfigFile, AsksForALanguageAndLinksNoConsoleButFillsTheAboutBox) {
    // Reads the ini of the program folder itself, so an edit to that file can fail this test.
    const ConfigFile shipped(std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.ini");
    // Must stop the test: a missing file also reads as empty, and the next two checks would pass
    // without it.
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
    EXPECT_EQ(device.Language(), "");
}

TEST(LinkSaver, AFailedWriteTellsTheUserWithThePathInTheGivenText) {
    struct Recorder final : Notifier {
        void Notify(NoticeKind, const std::string& text) override { texts.push_back(text); }
        std::vector<std::string> texts;
    };
    TempDir d;
    Recorder told;
    // The folder "missing" is never created, so each write to this path fails.
    const ConfigFile unwritable(d / "missing" / "QW8100.ini");
    LinkSaver(unwritable, told)("AA:00");
    // The third argument replaces the English text, and its %1 takes the path of the file.
    LinkSaver(unwritable, told, "Nicht gespeichert in %1.")("AA:00");
    const std::string path = (d / "missing" / "QW8100.ini").string();
    EXPECT_EQ(told.texts,
              (std::vector<std::string>{"The chosen console could not be saved in " + path +
                                            "; it stays linked until the program ends.",
                                        "Nicht gespeichert in " + path + "."}));
    // A write that works adds no notice, so the count stays at the two from the failures above.
    LinkSaver(ConfigFile(d / "QW8100.ini"), told)("AA:00");
    EXPECT_EQ(told.texts.size(), 2u) << "a write that worked was reported";
    EXPECT_EQ(ConfigFile(d / "QW8100.ini").Link(), "AA:00");
}

}  // namespace
}  // namespace calvessa
