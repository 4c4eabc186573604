/*
 * Checks how ParseCommandLine splits a command line into the program's own options and the words
 * kept for the toolkit, and which lines it refuses. A table drives one parameterised test, where a
 * row gives the words and the expected outcome. The separate tests cover help, version, the usage
 * text and the wording of a refusal.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace calvessa {
namespace {

// One row of the table. When ok is false, the fields after it are not compared, so their values in
// such rows mean nothing.
struct CommandLineCase {
    const char* name;
    std::vector<const char*> args;  // after argv[0]
    bool ok;
    bool headless;
    const char* localIp;
    const char* dataDir;
    std::vector<std::string> passed;  // after argv[0]
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ParsesOwnOptionsAndPassesTheRestInOrder) {
    const CommandLineCase& c = GetParam();
    std::vector<const char*> argv{"/usr/bin/calvessa"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandLineResult r = ParseCommandLine(argv);
    EXPECT_EQ(r.ok(), c.ok) << r.error;
    // A refused line promises only a reason; its options are not looked at.
    if (!c.ok) {
        EXPECT_FALSE(r.error.empty());
        return;
    }
    EXPECT_EQ(r.options.headless, c.headless);
    EXPECT_EQ(r.options.localIp, c.localIp);
    EXPECT_EQ(r.options.dataDir, c.dataDir);
    // The toolkit expects a program name in front, so passThrough starts with argv[0] even when
    // nothing else is passed on.
    std::vector<std::string> expected{"/usr/bin/calvessa"};
    expected.insert(expected.end(), c.passed.begin(), c.passed.end());
    EXPECT_EQ(r.options.passThrough, expected);
}

const CommandLineCase kCases[] = {
    {"nothing", {}, true, false, "", "", {}},
    {"all_separate",
     {"--headless", "--local-ip", "127.0.0.1", "--data-dir", "/tmp/d"},
     true,
     true,
     "127.0.0.1",
     "/tmp/d",
     {}},
    {"inline_values",
     {"--local-ip=127.0.0.2", "--data-dir=/x y"},
     true,
     false,
     "127.0.0.2",
     "/x y",
     {}},
    {"toolkit_options_kept_in_order",
     {"-platform", "offscreen", "--local-ip", "127.0.0.1", "-style", "fusion", "-reverse"},
     true,
     false,
     "127.0.0.1",
     "",
     {"-platform", "offscreen", "-style", "fusion", "-reverse"}},
    {"toolkit_inline_value", {"-style=fusion"}, true, false, "", "", {"-style=fusion"}},
    {"dir_value_may_start_with_a_dash", {"--data-dir", "-d"}, true, false, "", "-d", {}},
    {"missing_ip_value", {"--local-ip"}, false, false, "", "", {}},
    {"missing_dir_value", {"--headless", "--data-dir"}, false, false, "", "", {}},
    {"empty_inline_value", {"--data-dir="}, false, false, "", "", {}},
    {"ip_neither_address_nor_interface", {"--local-ip", "local host"}, false, false, "", "", {}},
    {"ip_as_an_interface", {"--headless", "--local-ip", "eth0"}, true, true, "eth0", "", {}},
    {"ip_out_of_range", {"--local-ip", "127.0.0.256"}, false, false, "", "", {}},
    {"ipv6_refused", {"--local-ip", "::1"}, false, false, "", "", {}},
    {"unknown_long_option_refused", {"--local-adress", "127.0.0.1"}, false, false, "", "", {}},
    {"unknown_short_option_refused", {"-x"}, false, false, "", "", {}},
    {"stray_word_refused", {"--local-ip", "127.0.0.1", "headless"}, false, false, "", "", {}},
    {"double_dash_is_no_escape_for_stray_words", {"--", "anything"}, false, false, "", "", {}},
    {"switch_with_value_refused", {"--headless=yes"}, false, false, "", "", {}},
    {"toolkit_option_without_value_refused", {"-platform"}, false, false, "", "", {}},
    {"toolkit_option_refused_headless",
     {"--headless", "-platform", "offscreen"},
     false,
     false,
     "",
     "",
     {}},
    {"toolkit_option_before_headless_refused_too",
     {"-style", "fusion", "--headless"},
     false,
     false,
     "",
     "",
     {}},
    {"toolkit_option_inline_only_where_the_toolkit_takes_it",
     {"-platform=offscreen"},
     false,
     false,
     "",
     "",
     {}},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CommandLine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CommandLineCase>& p) {
                             return std::string(p.param.name);
                         });

// Both flags in one line: the first must not end the parsing before the second is seen.
TEST(CommandLineFlags, HelpAndVersionAreReported) {
    const char* argv[] = {"calvessa", "--help", "--version"};
    const CommandLineResult r = ParseCommandLine(argv);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.options.help);
    EXPECT_TRUE(r.options.version);
}

TEST(CommandLineFlags, UsageListsEveryOwnOption) {
    const std::string usage = CommandLineUsage("calvessa");
    for (const char* option : {"--local-ip", "--data-dir", "--headless", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// One letter short of "--headless": the message must repeat the word as typed, so that the user
// can find the slip.
TEST(CommandLineFlags, RefusalNamesTheWordThatWasRefused) {
    const char* argv[] = {"calvessa", "--headles"};
    const CommandLineResult r = ParseCommandLine(argv);
    EXPECT_NE(r.error.find("--headles"), std::string::npos) << r.error;
}

TEST(CommandLineFlags, VersionTextCarriesTheProjectVersion) {
    // rfind from position 0 matches only at the start; the size check then demands something after
    // the blank.
    EXPECT_EQ(VersionText().rfind("calvessa ", 0), 0u);
    EXPECT_GT(VersionText().size(), std::string("calvessa ").size());
}

// Even without argv[0] the toolkit gets one word, and not an empty one.
TEST(CommandLineFlags, EmptyArgvStillGivesAProgramNameForTheToolkit) {
    const CommandLineResult r = ParseCommandLine({});
    ASSERT_EQ(r.options.passThrough.size(), 1u);
    EXPECT_FALSE(r.options.passThrough[0].empty());
}

}  // namespace
}  // namespace calvessa
