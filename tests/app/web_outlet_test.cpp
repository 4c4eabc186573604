// Which web page the command line and the [Web] section ask for.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/command_line.h"
#include "app/headless.h"
#include "app/web_outlet.h"
#include "support/temp_dir.h"

namespace calvessa {
namespace {

using calvessa::testing::TempDir;

CommandLineResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "calvessa");
    return ParseCommandLine(args);
}

struct PlanCase {
    const char* name;
    std::vector<const char*> args;
    const char* section;  // the [Web] section's lines
    bool enabled;
    const char* address;
    std::uint16_t port;
    bool problem;
};
const PlanCase kPlans[] = {
    {"nothing asked: off", {}, "", false, "", 0, false},
    {"--web PORT: the link's address", {"--web", "8080"}, "", true, "192.168.1.20", 8080, false},
    {"--web ADDR:PORT", {"--web", "0.0.0.0:81"}, "", true, "0.0.0.0", 81, false},
    {"the section's port: the link's address",
     {},
     "Port=8080\n",
     true,
     "192.168.1.20",
     8080,
     false},
    {"the section's address and port",
     {},
     "Port=8080\nAddress=10.0.0.5\n",
     true,
     "10.0.0.5",
     8080,
     false},
    {"the command line over the section",
     {"--web", "9090"},
     "Port=8080\nAddress=10.0.0.5\n",
     true,
     "192.168.1.20",
     9090,
     false},
    {"the section's address with leading zeros, in its plain form",
     {},
     "Port=8080\nAddress=010.000.000.005\n",
     true,
     "10.0.0.5",
     8080,
     false},
    {"a port out of range", {}, "Port=70000\n", false, "", 0, true},
    {"an address that is a name", {}, "Port=8080\nAddress=example.org\n", false, "", 0, true},
};

TEST(WebPlan, TheCommandLineOrTheSectionTurnsThePageOnAtTheLinksAddressByDefault) {
    for (const PlanCase& c : kPlans) {
        TempDir dir;
        const ConfigFile config(dir / "QW8100.ini");
        std::ofstream(dir / "QW8100.ini") << "[Web]\n" << c.section << "Token=s3cret\n";
        const CommandLineResult parsed = Parse(c.args);
        ASSERT_TRUE(parsed.ok()) << c.name << ": " << parsed.error;
        std::string problem;
        const WebPlan plan = PlanWeb(parsed.options, config, "192.168.1.20", "German", problem);
        EXPECT_EQ(plan.enabled, c.enabled) << c.name;
        EXPECT_EQ(!problem.empty(), c.problem) << c.name;
        if (!plan.enabled) continue;
        EXPECT_EQ(plan.settings.address, c.address) << c.name;
        EXPECT_EQ(plan.settings.port, c.port) << c.name;
        EXPECT_EQ(plan.settings.token, "s3cret") << c.name;
        EXPECT_EQ(plan.settings.language, "de") << c.name;
    }
}

TEST(WebPlan, RefusesABadWebOptionAndAWebPageForAnExport) {
    EXPECT_FALSE(Parse({"--web", "localhost:80"}).ok());
    EXPECT_FALSE(Parse({"--web", "0"}).ok());
    EXPECT_FALSE(Parse({"--web"}).ok());
    EXPECT_FALSE(Parse({"--web", "8080", "--export-csv", "a.csv", "--device", "AA", "--from",
                        "2020-01-01 00:00", "--to", "2020-01-02 00:00"})
                     .ok());
    EXPECT_TRUE(Parse({"--headless", "--local-ip", "127.0.0.1", "--web", "8080"}).ok());
}

TEST(WebPlan, TheHeadlessPageHearsOfEverySweepOverAConnectionAndOfNoOther) {
    std::FILE* out = std::tmpfile();
    HeadlessReporter reporter(out, out);
    int sweeps = 0;
    reporter.OnSweep([&] { ++sweeps; });
    SweepReport ok;
    ok.gateOpened = ok.connected = true;
    reporter.SweepFinished(ok);
    SweepReport partial = ok;
    partial.failedBlocks.push_back("ALARM");
    reporter.SweepFinished(partial);
    SweepReport busy;
    reporter.SweepFinished(busy);
    SweepReport unconnected;
    unconnected.gateOpened = true;
    reporter.SweepFinished(unconnected);
    EXPECT_EQ(sweeps, 2);
    std::fclose(out);
}

}  // namespace
}  // namespace calvessa
