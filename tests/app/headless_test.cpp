#include "app/headless.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace calvessa {
namespace {

struct IpCase {
    const char* name;
    const char* ip;
    const char* errorPart;  // empty: accepted
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const IpCase& c, std::ostream* os) { *os << c.name; }

class HeadlessLocalIp : public ::testing::TestWithParam<IpCase> {};

TEST_P(HeadlessLocalIp, AcceptsOnlyAnAddressOfThisMachine) {
    const std::vector<LocalAddress> list{{"192.168.1.20", 0}, {"127.0.0.1", 0}};
    const std::string error = CheckLocalIp(GetParam().ip, list);
    if (*GetParam().errorPart == '\0') {
        EXPECT_EQ(error, "");
    } else {
        EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessLocalIp,
    ::testing::Values(IpCase{"Listed", "127.0.0.1", ""}, IpCase{"Missing", "", "needs --local-ip"},
                      IpCase{"Foreign", "127.0.0.77",
                             "127.0.0.77 is not an address of this machine"},
                      IpCase{"NamesTheChoices", "10.0.0.5", "192.168.1.20, 127.0.0.1"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Headless, AForeignAddressEndsWithTheUsageCodeBeforeAnythingStarts) {
    CommandLineOptions options;
    options.headless = true;
    options.localIp = "127.0.0.77";  // loopback, but not an address the machine lists
    EXPECT_EQ(RunHeadless(options), kHeadlessUsageError);
    options.localIp.clear();
    EXPECT_EQ(RunHeadless(options), kHeadlessUsageError);
}

TEST(Headless, EachStateChangeIsOneLine) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    ASSERT_NE(out, nullptr);
    {
        HeadlessReporter r(out, out);
        r.ConsoleFound("MAC", "127.0.0.2");
        r.Linked("MAC");
        r.Connected("MAC", "127.0.0.2");
        r.Refused("127.0.0.3");
        r.SweepDone(true);
        r.DownloadDone(true, {2, 1234});
        r.DownloadDone(false, {0, 0});
        r.Dropped();
        r.Notify(NoticeKind::Error, "IP change or wifi off,Please restart the program.");
    }
    std::fclose(out);
    EXPECT_EQ(std::string(text, size),
              "console found: MAC at 127.0.0.2\n"
              "linked: MAC\n"
              "connected: MAC from 127.0.0.2\n"
              "refused: connection from 127.0.0.3\n"
              "sweep: ok\n"
              "download: 1234 records stored\n"
              "download failed: 0 records stored\n"
              "dropped: no data from the console\n"
              "calvessa: IP change or wifi off,Please restart the program.\n");
    std::free(text);
}

}  // namespace
}  // namespace calvessa
