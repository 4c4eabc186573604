/*
 * Exercises RunHeadless and the reporter that turns link events into lines of text. Runs are made
 * to end at the address check, at the lock and at a taken port, and are told apart by their exit
 * codes; one more run goes idle and is ended by SIGTERM. HeadlessEnvironment carries the streams,
 * ports and lock path, so those later runs can stay apart from the user's own lock. The reporter
 * is also called directly, writing to a memory stream, because its lines depend on earlier calls:
 * which addresses were refused and whether a console is connected.
 */
#include "app/headless.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/single_instance.h"
#include "link/ipv4_sockets.h"
#include "support/temp_dir.h"

namespace calvessa {
namespace {

// One row of the address check. errorPart is just a piece of the expected message, so the wording
// around it can change without touching the table.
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
    // Needs its own branch, because searching for an empty string succeeds in whatever message
    // comes back.
    if (*GetParam().errorPart == '\0') {
        EXPECT_EQ(error, "");
    } else {
        EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    }
}

// The function at the end makes the case name part of the test name, so the names must be unique
// and free of spaces and punctuation.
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
    // Leaving the address out ends with the same code, so there is no silent default.
    options.localIp.clear();
    EXPECT_EQ(RunHeadless(options), kHeadlessUsageError);
}

// What a reporter printed, standard output and error in one stream.
class Printed {
  public:
    // open_memstream keeps the addresses of text_ and size_ and updates both on a flush or close.
    // The buffer belongs to the caller.
    Printed() : file_(open_memstream(&text_, &size_)) {}
    // The stream is closed before the buffer is freed, since closing can still write to the buffer
    // or move it.
    ~Printed() {
        if (file_) std::fclose(file_);
        std::free(text_);
    }
    std::FILE* file() { return file_; }
    // The flush brings text_ and size_ up to date, so the output can be read while a reporter
    // still uses the stream. Passing the size keeps NUL bytes in the result.
    std::string Text() {
        std::fflush(file_);
        return std::string(text_, size_);
    }

  private:
    // Has to stay declared before file_, as does size_: members are initialised in this order, and
    // the initialisers would otherwise wipe what open_memstream stored.
    char* text_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

// The report holds views of the block names, not copies, so the strings must outlive it. The tests
// pass literals.
SweepReport Sweep(bool gateOpened, bool connected, std::vector<std::string_view> failed) {
    SweepReport report;
    report.gateOpened = gateOpened;
    report.connected = connected;
    report.failedBlocks = std::move(failed);
    return report;
}

TEST(Headless, TakesTheSingleInstanceLockAndSaysWhyItCannot) {
    // The process id keeps test runs that go on at the same time from sharing one lock file.
    const std::filesystem::path held = std::filesystem::path(::testing::TempDir()) /
                                       ("calvessa-headless-" + std::to_string(::getpid()));
    // Holder and contender live in the same process, so the lock has to conflict between two
    // separate openings of the file, not merely between two processes.
    SingleInstanceLock other;
    ASSERT_EQ(other.Acquire(held).outcome, LockOutcome::Acquired);
    struct Case {
        const char* what;
        std::filesystem::path lockPath;
        int code;
        std::string message;
    };
    // A lock that cannot be opened needs its own code and message; otherwise the user would be
    // told that another copy runs.
    const Case cases[] = {
        {"another copy runs", held, kExitAlreadyRunning,
         "calvessa: CalvessaNet is already running.\n"},
        {"the lock file cannot be opened", "/nonexistent-folder/qw8100-wifi.lock", kExitCannotStart,
         "calvessa: The lock file /nonexistent-folder/qw8100-wifi.lock cannot be used: No such "
         "file or directory.\n"},
    };
    for (const Case& c : cases) {
        Printed printed;
        CommandLineOptions options;
        options.headless = true;
        options.localIp = "127.0.0.1";
        HeadlessEnvironment environment;
        // With both streams in one buffer, the equality check below also shows that nothing else
        // was printed before the run ended.
        environment.out = printed.file();
        environment.err = printed.file();
        environment.lockPath = c.lockPath;
        EXPECT_EQ(RunHeadless(options, environment), c.code) << c.what;
        EXPECT_EQ(printed.Text(), c.message) << c.what;
    }
    other.Release();
    std::filesystem::remove(held);
}

TEST(Headless, EachStateChangeIsOneLine) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    ASSERT_NE(out, nullptr);
    {
        // The inner block ends the reporter's life before the stream it writes to is closed.
        // Closing then fixes the final values of text and size.
        HeadlessReporter r(out, out);
        r.ConsoleFound("MAC", "127.0.0.2");
        r.Linked("MAC");
        r.Connected("MAC", "127.0.0.2");
        r.Refused("127.0.0.3");
        r.SweepFinished(Sweep(true, true, {}));
        // The second number is the one printed: {2, 1234, ...} gives "1234 records stored".
        r.DownloadDone(true, {2, 1234, false, false, DownloadFailure::None, ""});
        r.DownloadDone(false, {0, 0, false, false, DownloadFailure::None, ""});
        // The failure kind decides what follows the count: None adds nothing, as in the call
        // before, Store quotes the given text, and Exchange has a fixed phrase and needs no text.
        r.DownloadDone(false, {0, 0, false, false, DownloadFailure::Store,
                               "attempt to write a readonly database"});
        r.DownloadDone(false, {1, 5, false, false, DownloadFailure::Exchange, ""});
        DownloadReport skipped;
        skipped.recordsStored = 7;
        // Skipped records do not turn a finished download into a failure. They get a second line
        // after the count.
        skipped.impossibleTimes = 3;
        r.DownloadDone(true, skipped);
        DownloadReport corrupt;
        corrupt.corruptListing = true;
        r.DownloadDone(true, corrupt);
        // The same report a second time adds no line, so a console that stays in this state does
        // not fill the output.
        r.DownloadDone(true, corrupt);
        r.DeviceListFull(256);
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
              "download failed: 0 records stored (records database: attempt to write a "
              "readonly database)\n"
              "download failed: 5 records stored (the console's reply was missing or wrong)\n"
              "download: 7 records stored\n"
              "3 records with an impossible time were skipped\n"
              "download: the console lists more history records than its memory can hold; "
              "nothing is fetched while it does\n"
              "discovery: more than 256 consoles answer; those not heard from for the longest "
              "time are forgotten\n"
              "dropped: no data from the console\n"
              "calvessa: IP change or wifi off,Please restart the program.\n");
    std::free(text);
}

TEST(Headless, SweepIsOkOnlyWhenEveryBlockArrived) {
    struct Case {
        SweepReport report;
        const char* line;
    };
    // The causes have an order. A gate that did not open is reported as a busy link even though
    // connected is false as well, and block names appear when both flags are true.
    const Case cases[] = {
        {Sweep(true, true, {}), "sweep: ok\n"},
        {Sweep(true, true, {"ALARM"}), "sweep: failed: ALARM\n"},
        {Sweep(true, true, {"DATETIME", "NOWRECORD", "ABOUT"}),
         "sweep: failed: DATETIME, NOWRECORD, ABOUT\n"},
        {Sweep(true, false, {}), "sweep: failed: no connection\n"},
        {Sweep(false, false, {}), "sweep: failed: the link was busy\n"},
    };
    for (const Case& c : cases) {
        Printed printed;
        HeadlessReporter r(printed.file(), printed.file());
        r.SweepFinished(c.report);
        EXPECT_EQ(printed.Text(), c.line);
    }
}

TEST(Headless, ARefusedConsoleIsPrintedOnceUntilTheLinkChanges) {
    Printed printed;
    HeadlessReporter r(printed.file(), printed.file());
    // Ten calls with two addresses give two lines, so the memory is kept per address and survives
    // alternating callers; remembering just the last address would print ten.
    for (int attempt = 0; attempt < 5; ++attempt) {
        r.Refused("127.0.0.3");
        r.Refused("127.0.0.4");
    }
    r.Linked("MAC");
    r.Refused("127.0.0.3");
    r.Refused("127.0.0.3");
    EXPECT_EQ(printed.Text(),
              "refused: connection from 127.0.0.3\n"
              "refused: connection from 127.0.0.4\n"
              "linked: MAC\n"
              "refused: connection from 127.0.0.3\n");
}

TEST(Headless, DroppedOnlyWhenAConsoleWasConnected) {
    Printed printed;
    HeadlessReporter r(printed.file(), printed.file());
    r.Dropped();  // the watchdog, with nothing connected
    r.Linked("MAC");
    // Being linked is not enough: without a preceding Connected there is nothing to drop.
    r.Dropped();
    r.Connected("MAC", "127.0.0.2");
    r.Dropped();
    // The first call has already cleared the connected state, so a repeated drop stays silent.
    r.Dropped();
    EXPECT_EQ(printed.Text(),
              "linked: MAC\n"
              "connected: MAC from 127.0.0.2\n"
              "dropped: no data from the console\n");
}

TEST(Headless, ConsoleTextsCannotForgeLinesOrDriveTheTerminal) {
    Printed printed;
    HeadlessReporter r(printed.file(), printed.file());
    // Printed raw, the line break would start a second line that looks like a real "connected:"
    // event. Escaped, it stays inside the one line as the four characters \x0a.
    r.ConsoleFound("AA\nconnected: FAKE from 1.2.3.4", "127.0.0.2");
    r.Linked("\x1b]0;owned\x07\x1b[2J");
    // The line break at the end of the expected text is the reporter's own; the one inside the
    // notice is escaped like the carriage return.
    r.Notify(NoticeKind::Warning, "id \r\n\x9b");
    EXPECT_EQ(printed.Text(),
              "console found: AA\\x0aconnected: FAKE from 1.2.3.4 at 127.0.0.2\n"
              "linked: \\x1b]0;owned\\x07\\x1b[2J\n"
              "calvessa: id \\x0d\\x0a\\x9b\n");
}

// Valid UTF-8 alone is not enough to be kept. U+009B is well formed as c2 9b but is a control, so
// both bytes are escaped, while U+00A0, the first character after that control range, passes
// unchanged. Backslashes are doubled, so a text that already contains \x0a differs from an escaped
// line break.
TEST(EscapeControlCharacters, EscapesControlsAndBrokenUtf8AndKeepsText) {
    struct Case {
        const char* what;
        // A std::string and not a pointer, because the NUL row needs an explicit length.
        std::string text;
        const char* expected;
    };
    // Some literals are split because a hex escape takes in the hex digits that follow: "\x9b2J"
    // in one piece would be read as the single escape 9b2.
    const Case cases[] = {
        {"plain", "00:0E:C6:01:02:03", "00:0E:C6:01:02:03"},
        {"letters beyond ASCII", "Gärten 气象站 🌧", "Gärten 气象站 🌧"},
        {"line breaks and tab", "a\nb\rc\td", "a\\x0ab\\x0dc\\x09d"},
        {"escape sequence", "\x1b[31mred", "\\x1b[31mred"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"NUL", std::string("a\0b", 3), "a\\x00b"},
        {"C1 control as UTF-8",
         "a\xc2\x9b"
         "2J",
         "a\\xc2\\x9b2J"},
        {"lone 8-bit CSI",
         "a\x9b"
         "2J",
         "a\\x9b2J"},
        {"cut UTF-8 character", "a\xe6\xb0", "a\\xe6\\xb0"},
        {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"backslash stays unambiguous", "a\\x0ab", "a\\\\x0ab"},
        {"no-break space is text",
         "a\xc2\xa0"
         "b",
         "a\xc2\xa0"
         "b"},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeControlCharacters(c.text), c.expected) << c.what;
}

}  // namespace
}  // namespace calvessa

namespace calvessa {
namespace {

TEST(Headless, ASecondCopyWhosePortIsTakenSaysSoAndEndsInsteadOfWaiting) {
    // Port 0 lets the system pick a free one, and BoundPort reads its number back. The socket
    // stays open to the end of the test, so the port cannot become free during the run.
    UniqueFd holder = BindSocket(SOCK_DGRAM, "127.0.0.1", 0).fd;
    ASSERT_TRUE(holder.Valid());
    testing::TempDir dir;
    CommandLineOptions options;
    options.headless = true;
    options.localIp = "127.0.0.1";
    options.dataDir = dir.path().string();
    HeadlessEnvironment environment;
    environment.ports = {0, BoundPort(holder.Get()), 9};
    environment.lockPath = dir / "qw8100-wifi.lock";
    environment.lockPath = dir / "qw8100-wifi.lock";  // not the lock of the user running the tests
    // Returning at all is part of the test: a run that waited for the port would hang here.
    EXPECT_EQ(RunHeadless(options, environment), kHeadlessPortUnavailable);
}

TEST(Headless, AStopSignalEndsTheIdleRunWithinATenthOfASecond) {
    testing::TempDir dir;
    CommandLineOptions options;
    options.headless = true;
    options.localIp = "127.0.0.1";
    options.dataDir = dir.path().string();
    HeadlessEnvironment environment;
    environment.ports = {0, 0, 9};
    environment.lockPath = dir / "qw8100-wifi.lock";
    // Blocked here first, so that the signal can only ever reach the runner's wait.
    sigset_t term, saved;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    // A new thread inherits the signal mask of its creator, so the block has to come before the
    // runner starts. Unblocked, SIGTERM would by default end the whole test process.
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &term, &saved), 0);
    std::atomic<int> code{-1};
    std::thread runner([&] { code = RunHeadless(options, environment); });
    // Idle: the data folder is made and the link has had time to start.
    while (!std::filesystem::exists(dir / "QW8100.ini"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    // Aimed at the runner thread, not at the process. A blocked signal stays pending, so it is not
    // lost if the runner is not waiting at that moment.
    ASSERT_EQ(pthread_kill(runner.native_handle(), SIGTERM), 0);
    runner.join();
    // The time includes the join, so the limit covers the complete shutdown and not just the
    // reaction to the signal.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(code, 0);
    // Later tests in this process get the former mask back.
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

}  // namespace
}  // namespace calvessa
