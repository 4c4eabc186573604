/*
 * Runs a real station session on loopback, with each test playing the consoles from other
 * 127.0.0.x addresses. The fixture lays out a scratch database and ini file and shortens the
 * timing. A typical test adjusts the settings, calls Start, announces a console by datagram and
 * then connects to the listening port from the announced address. What the session does comes back
 * through the Reports observer, the notifier, the ini file and the SessionInspector. The session
 * works on its own threads, so results are mostly awaited with WaitFor instead of being read
 * straight after the action.
 */
#include "link/station_session.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <random>

#include <sys/eventfd.h>
#include <sys/resource.h>
#include <time.h>

#include "app/config_file.h"
#include "link/block_exchange.h"
#include "link/fake_console.h"
#include "link/frame.h"
#include "link/session_seam.h"
#include "records/records_fixture.h"
#include "support/history_samples.h"
#include "support/loopback_peer.h"
#include "support/recording_notifier.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace calvessa {
namespace {

using namespace std::chrono_literals;
using testing::WaitFor;

constexpr const char* kPc = "127.0.0.1";
constexpr const char* kMacA = "02:00:00:00:00:0A";
constexpr const char* kMacB = "02:00:00:00:00:0B";

// The reports of the session that the tests below look at.
class Reports final : public SessionObserver {
  public:
    // Compared as a whole, so a test checks port, protocol and errno in one EXPECT_EQ over the
    // list.
    struct Port {
        std::uint16_t port;
        PortProtocol protocol;
        int error;
        friend bool operator==(const Port&, const Port&) = default;
    };
    // May run on a thread of the session while the test thread polls ports(), hence the lock
    // around the list.
    void PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) override {
        std::lock_guard lock(mutex_);
        ports_.push_back({port, protocol, error});
    }
    // The remaining reports are only counted. Atomic counters need no lock, and the tests compare
    // numbers, not ids or addresses.
    void SearchFailed(int) override { ++searchFailures; }
    void ConsoleFound(const std::string&, const std::string&) override { ++found; }
    void DeviceListFull(std::size_t) override { ++floods; }
    void Connected(const std::string&, const std::string&) override { ++connections; }
    // Returns a copy, so the caller can compare it after the lock is gone while further reports
    // come in.
    std::vector<Port> ports() const {
        std::lock_guard lock(mutex_);
        return ports_;
    }
    std::atomic<int> searchFailures{0};
    std::atomic<int> found{0};
    std::atomic<int> floods{0};
    std::atomic<int> connections{0};

  private:
    mutable std::mutex mutex_;
    std::vector<Port> ports_;
};

// Receives datagrams on one address, as a console listening for SEARCH would.
struct SearchListener {
    // Port 0 lets the system choose. A second listener can then be given the first one's port() on
    // another address. A failed bind shows only as an invalid fd, which the test has to check.
    explicit SearchListener(const std::string& ip, std::uint16_t port = 0)
        : fd(BindSocket(SOCK_DGRAM, ip, port).fd) {}
    std::uint16_t port() const { return BoundPort(fd.Get()); }
    // The number of datagrams that arrived within `wait`, without blocking longer.
    int Count(std::chrono::milliseconds wait) {
        // Each round polls for at most 10 ms, so the deadline is overrun by about one round at
        // worst, and recv runs only once poll has reported something. A datagram longer than the
        // buffer is cut but still counts once; an empty one does not count.
        int n = 0;
        std::uint8_t buffer[64];
        const auto end = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd.Get(), POLLIN, 0};
            if (::poll(&p, 1, 10) > 0 && ::recv(fd.Get(), buffer, sizeof buffer, 0) > 0) ++n;
        }
        return n;
    }
    UniqueFd fd;
};

// The descriptors this process holds now.
int OpenDescriptors() {
    // Listing /proc/self/fd itself opens a descriptor, which is why one is taken off. For the same
    // reason this cannot be called with the descriptor table full: the iterator's constructor
    // would throw.
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n - 1;  // the directory's own
}

// Lowers the soft limit of descriptors for one scope.
class DescriptorLimit {
  public:
    // Only the soft limit moves. The hard limit stays as saved, so the destructor may raise the
    // soft one again without privileges. The limit bounds the numbers of new descriptors; those
    // already open stay open.
    explicit DescriptorLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = soft;
        ok_ = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    // Runs on a failed ASSERT as well, so later tests in the same process get their descriptors
    // back.
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    bool ok() const { return ok_; }

  private:
    rlimit saved_{};
    bool ok_ = false;
};

// Waits without sleeping in big steps: a flood must not be slowed by the test itself.
template <class Predicate>
bool WaitBriefly(Predicate done, std::chrono::milliseconds deadline) {
    // The predicate is asked before the clock, so a condition that already holds returns without
    // any sleep. Once the deadline has passed, the first false answer ends the wait.
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50us);
    }
    return true;
}

// CPU time of all threads of the process together: a session thread that spins shows up here even
// while the test thread sleeps.
std::chrono::nanoseconds ProcessCpuTime() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

class StationSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests write to the database, so each works on its own copy of the shipped one.
        ASSERT_TRUE(std::filesystem::copy_file(testing::kShippedDatabase, dir / "QW8100.db"));
        // The Link key starts empty, so anything LinkKey() returns later was written through
        // saveLink.
        testing::WriteFile(dir / "QW8100.ini", "[Link]\nLink=\n");
        settings.localIp = kPc;
        // Writes to the file that LinkKey() reads. The lambda has to return void, because
        // ASSERT_TRUE leaves the enclosing function with a plain return.
        settings.saveLink = [this](const std::string& id) {
            ASSERT_TRUE(ConfigFile(dir / "QW8100.ini").WriteLink(id));
        };
        settings.databasePath = dir / "QW8100.db";
        settings.timing.tick = 10ms;
        settings.timing.searchPeriod = 50ms;
        // At 10 ms a tick, 100,000 ticks are 1000 seconds, far beyond the longest wait in these
        // tests (60 s).
        settings.timing.watchdogLimitTicks = 100'000;  // no drop unless a test asks for one
        settings.timing.receiveWait = 10ms;
        settings.timing.gateWait = 2s;
        // Zero for the session's own two ports makes the system pick free ones, which the tests
        // then read back through the inspector.
        settings.ports = {0, 0, 9};  // SEARCH goes to the discard port: nobody answers
        settings.notifier = &notes;
        settings.observer = &reports;
    }

    // Returns once both sockets are bound, since Announce and ConnectFrom need the real port
    // numbers. A test in which a bind is meant to fail must start the session by hand, or this
    // wait runs out. The check is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    StationSession& Start() {
        session.emplace(data, settings);
        session->LinkStartThread();
        EXPECT_TRUE(WaitFor([&] { return Inspect().ListenPort() && Inspect().DiscoveryPort(); }));
        return *session;
    }

    // `from` is the source address of the datagram, `statedIp` the address written inside it. An
    // honest console has both equal; a test makes them differ to forge an answer.
    void Announce(const std::string& from, const std::string& mac, const std::string& statedIp) {
        ASSERT_TRUE(testing::SendDatagram(from, kPc, Inspect().DiscoveryPort(),
                                          testing::AnswerDatagram(mac, statedIp)));
    }
    // Announces and waits until the answer has been taken. A datagram may be lost when a
    // test has just filled the socket's buffer: a console answers every search anyway.
    void AnnounceAndWait(const std::string& from, const std::string& mac) {
        // Waits for the id in the device map and sends again every 200 ms until it is there. This
        // also serves as a barrier: datagrams sent earlier to the same socket were queued ahead of
        // this one. An id that is already in the map returns at once and proves nothing new.
        auto resent = std::chrono::steady_clock::now();
        Announce(from, mac, from);
        ASSERT_TRUE(WaitFor([&] {
            if (Inspect().MacToIp().contains(mac)) return true;
            if (std::chrono::steady_clock::now() - resent > 200ms) {
                resent = std::chrono::steady_clock::now();
                Announce(from, mac, from);
            }
            return false;
        }));
    }

    // Dereferences the optional, so it must not be called before Start or after session.reset().
    SessionInspector Inspect() const { return SessionInspector(*session); }

    std::string LinkKey() const { return ConfigFile(dir / "QW8100.ini").Link(); }

    // Members are destroyed in reverse order. The session goes first and joins its threads while
    // the data, the observers and the directory they use still exist; keep it declared last.
    testing::TempDir dir;
    testing::RecordingNotifier notes;
    Reports reports;
    StationData data;
    SessionSettings settings;
    std::optional<StationSession> session;
};

TEST_F(StationSessionTest, AnswersAreTakenOnlyFromTheAddressTheyNameAndNeverUpdated) {
    Start();
    Announce("127.0.0.3", kMacB, "127.0.0.2");  // vouches for another host: ignored
    AnnounceAndWait("127.0.0.2", kMacA);
    Announce("127.0.0.4", kMacA, "127.0.0.4");  // a known MAC at a new address
    AnnounceAndWait("127.0.0.5", "sentinel");
    EXPECT_EQ(Inspect().MacToIp(), (std::map<std::string, std::string>{{kMacA, "127.0.0.2"},
                                                                       {"sentinel", "127.0.0.5"}}));
    EXPECT_EQ(Inspect().IpToMac(), (std::map<std::string, std::string>{{"127.0.0.2", kMacA},
                                                                       {"127.0.0.5", "sentinel"}}));
}

TEST_F(StationSessionTest, AfterAWatchdogDropTheFirstResponderIsAdoptedAndSaved) {
    settings.linkedMac = "configured";
    // 100 ticks of 10 ms: with no console called "configured" on the network, the link is dropped
    // after about a second.
    settings.timing.watchdogLimitTicks = 100;
    Start();
    ASSERT_TRUE(WaitFor([&] { return Inspect().AdoptNextResponder(); }));
    EXPECT_EQ(session->LinkedMac(), "");
    Announce("127.0.0.2", kMacA, "127.0.0.2");
    Announce("127.0.0.3", kMacB, "127.0.0.3");
    // Waiting for both entries matters: only when the second answer has been handled too does the
    // check below show that it did not take the link over from the first.
    ASSERT_TRUE(WaitFor([&] { return Inspect().MacToIp().size() == 2; }));
    EXPECT_EQ(LinkKey(), kMacA);
    EXPECT_EQ(session->CurrentDeviceId(), kMacA);
}

TEST_F(StationSessionTest, OnlyTheLinkedConsolesConnectionIsKept) {
    settings.linkedMac = kMacA;
    Start();
    AnnounceAndWait("127.0.0.2", kMacA);
    AnnounceAndWait("127.0.0.3", kMacB);
    const std::uint16_t port = Inspect().ListenPort();

    // This address was never announced, so the session knows no id for it and must close the
    // connection.
    UniqueFd stranger = testing::ConnectFrom("127.0.0.4", kPc, port);
    ASSERT_TRUE(stranger.Valid());
    EXPECT_TRUE(testing::ClosedByPeer(stranger.Get()));

    UniqueFd linked = testing::ConnectFrom("127.0.0.2", kPc, port);
    ASSERT_TRUE(WaitFor([&] { return session->Connected(); }));
    // A known console but not the linked one. It connects only after the linked one is in place,
    // so it would also reveal a session that lets a newcomer replace the current connection.
    UniqueFd other = testing::ConnectFrom("127.0.0.3", kPc, port);
    EXPECT_TRUE(testing::ClosedByPeer(other.Get()));
    EXPECT_TRUE(session->Connected());
    // Looks at the linked socket without waiting: refusing the other console must not have closed
    // it.
    EXPECT_FALSE(testing::ClosedByPeer(linked.Get(), 0ms));
}

// One datagram from the linked console's own address naming another id made the
// accept thread refuse the linked console until the watchdog dropped the link.
TEST_F(StationSessionTest, AForgedAnswerFromTheLinkedConsolesAddressDoesNotLockItOut) {
    settings.linkedMac = kMacA;
    Start();
    AnnounceAndWait("127.0.0.2", kMacA);
    // Waits until the second id is listed for the same address, so the connection below is judged
    // with both ids known there.
    AnnounceAndWait("127.0.0.2", "forged");
    UniqueFd linked = testing::ConnectFrom("127.0.0.2", kPc, Inspect().ListenPort());
    ASSERT_TRUE(WaitFor([&] { return session->Connected(); }));
    EXPECT_FALSE(testing::ClosedByPeer(linked.Get(), 0ms));
}

// Thousands of forged ids: the device list stays bounded with the linked console in it,
// and the flood is told once instead of once per id.
TEST_F(StationSessionTest, AFloodOfForgedIdsIsToldOnceAndTheListKeepsTheLinkedConsole) {
    settings.linkedMac = kMacA;
    Start();
    AnnounceAndWait("127.0.0.2", kMacA);
    constexpr int kForged = 2000;
    for (int i = 0; i < kForged; ++i) {
        const std::string from = "127.0.1." + std::to_string(1 + i % 250);
        Announce(from, "forged-" + std::to_string(i), from);
    }
    AnnounceAndWait("127.0.0.5", "sentinel");
    EXPECT_EQ(reports.floods, 1);
    // Upper bounds, not exact counts, because the system may drop part of such a burst of
    // datagrams.
    EXPECT_LE(reports.found, static_cast<int>(kMaxDiscoveredConsoles));
    EXPECT_LE(session->Devices().size(), kMaxDiscoveredConsoles);
    EXPECT_TRUE(Inspect().MacToIp().contains(kMacA));
    UniqueFd linked = testing::ConnectFrom("127.0.0.2", kPc, Inspect().ListenPort());
    EXPECT_TRUE(WaitFor([&] { return session->Connected(); }));
}

// Reads each 40-byte request from the console's end and notes the poll counter seen at
// that moment; answers nothing.
struct RequestLog {
    std::mutex mutex;
    std::vector<std::pair<std::string, int>> seen;

    // Runs on a thread of the test until it is told to stop or the connection ends. The 20 ms poll
    // bounds how long a stop request goes unnoticed.
    void Run(std::stop_token stop, int fd, const StationSession& s) {
        std::uint8_t header[kFrameHeaderSize];
        std::size_t got = 0;
        while (!stop.stop_requested()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(fd, header + got, sizeof header - got, 0);
            if (n <= 0) return;
            // TCP may deliver a header in pieces, so bytes gather until all are there. Each recv
            // asks only for what is still lacking and thus never eats into the next request.
            got += static_cast<std::size_t>(n);
            if (got < sizeof header) continue;
            got = 0;
            std::lock_guard lock(mutex);
            seen.emplace_back(DecodeText8(Bytes(header).subspan(kItemOffset, kItemWidth)),
                              SessionInspector(s).PollCounter());
        }
    }
    std::vector<std::pair<std::string, int>> Starts() {
        std::lock_guard lock(mutex);
        std::vector<std::pair<std::string, int>> out;
        // Keeps the requests that the test takes as the start of a sweep (DATETIME) or of a
        // download (the history file item) and drops the others in between.
        for (const auto& s : seen)
            if (s.first == "DATETIME" || s.first == kHistoryFileItem) out.push_back(s);
        return out;
    }
};

TEST_F(StationSessionTest, SweepsOnTheFifthConnectedTickAndDownloadsOnTheFiftieth) {
    settings.linkedMac = kMacA;
    Start();
    AnnounceAndWait("127.0.0.2", kMacA);
    UniqueFd console = testing::ConnectFrom("127.0.0.2", kPc, Inspect().ListenPort());
    RequestLog log;
    // Declared after the log and the socket, so it is stopped and joined before either of them
    // goes away.
    std::jthread reader([&](std::stop_token st) { log.Run(st, console.Get(), *session); });
    ASSERT_TRUE(WaitFor([&] { return log.Starts().size() >= 6; }, 60s));
    const auto starts = log.Starts();
    // The numbers are the poll counter at the moment each request arrived, not the tick that set
    // it off. They climb 16, 32, 48 to the download at 61, then stand at 16 again: the counter
    // starts over after a download.
    const std::vector<std::pair<std::string, int>> expected{
        {"DATETIME", 16}, {"DATETIME", 32}, {"DATETIME", 48}, {std::string(kHistoryFileItem), 61},
        {"DATETIME", 16}, {"DATETIME", 32}};
    // Only the first six are compared, since the reader goes on logging while the test looks.
    EXPECT_EQ(std::vector(starts.begin(), starts.begin() + 6), expected);
}

TEST_F(StationSessionTest, DestructionEndsAnExchangeBlockedOnASilentConsole) {
    settings.linkedMac = kMacA;
    // With waits of an hour, the destructor can finish in time only by breaking the wait, not by
    // outlasting it.
    settings.timing.receiveWait = std::chrono::hours(1);
    settings.timing.gateWait = std::chrono::hours(1);
    Start();
    AnnounceAndWait("127.0.0.2", kMacA);
    UniqueFd console = testing::ConnectFrom("127.0.0.2", kPc, Inspect().ListenPort());
    // The first READ arrives and is never answered: the sweep now waits for an hour.
    std::uint8_t request[kFrameHeaderSize];
    // Reading one request proves that the exchange is under way before the session is destroyed.
    ASSERT_TRUE(testing::ReadRaw(console.Get(), request));
    std::atomic<bool> destroyed{false};
    // The reset gets its own thread so that the test thread can put a limit on it and record a
    // failure; called here directly, a hanging destructor would never return.
    std::jthread stopper([&] {
        session.reset();
        destroyed = true;
    });
    EXPECT_TRUE(WaitFor([&] { return destroyed.load(); }));
}

TEST_F(StationSessionTest, AStopRequestEndsEveryWaitWithinATenthOfASecond) {
    settings.linkedMac = kMacA;
    // Every periodic wait becomes an hour, so a single one that ignored the stop request would
    // break the 100 ms limit. It also keeps the first tick away, so the request read below is the
    // write's.
    for (auto* wait : {&settings.timing.tick, &settings.timing.searchPeriod,
                       &settings.timing.receiveWait, &settings.timing.gateWait})
        *wait = std::chrono::hours(1);
    Start();
    AnnounceAndWait("127.0.0.2", kMacA);
    UniqueFd console = testing::ConnectFrom("127.0.0.2", kPc, Inspect().ListenPort());
    ASSERT_TRUE(WaitFor([&] { return session->Connected(); }));
    // A write that the console never answers: it waits for an hour.
    std::atomic<bool> writeEnded{false};
    std::jthread writer([&] {
        const std::array<std::uint8_t, kFactorySize> factory{};
        EXPECT_FALSE(WriteFactory(*session, factory));
        writeEnded = true;
    });
    std::uint8_t request[kFrameHeaderSize];
    ASSERT_TRUE(testing::ReadRaw(console.Get(), request));

    const auto start = std::chrono::steady_clock::now();
    session->RequestStop();
    // The writer still uses the session, so it must have come back before the reset below destroys
    // it.
    ASSERT_TRUE(WaitFor([&] { return writeEnded.load(); }, 5s));
    session.reset();  // joins every thread of the link
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
}

TEST_F(StationSessionTest,
       ConnectDeviceLinksTheIdGivenNotAConsoleNamedSoAndAnEmptyIdUnlinksKeepingTheKey) {
    {
        RecordsDatabase db;
        // The database is filled and closed again before the session opens it. Console B gets A's
        // id as its name, so a lookup by name would link B where A was asked for.
        ASSERT_TRUE(db.Open(settings.databasePath));
        ASSERT_TRUE(db.StoreDownloadChunk(kMacA, {}, {1, 0}));
        ASSERT_TRUE(db.StoreDownloadChunk(kMacB, {}, {1, 0}));
        // A name is free text: console B may carry console A's id as its name.
        ASSERT_TRUE(db.RenameDevice(kMacB, kMacA));
    }
    Start();
    ASSERT_TRUE(session->ConnectDevice(kMacA));
    EXPECT_EQ(session->LinkedMac(), kMacA);
    EXPECT_EQ(session->CurrentDeviceId(), kMacA);
    EXPECT_EQ(LinkKey(), kMacA);

    ASSERT_TRUE(session->ConnectDevice(kMacB));
    EXPECT_EQ(session->LinkedMac(), kMacB);
    EXPECT_EQ(LinkKey(), kMacB);

    // A filled live block, so that the reset on unlinking has something visible to clear.
    const std::vector<std::uint8_t> live(kLiveSize, 0x5A);
    data.ApplyBlock(kLiveIndex, live);
    ASSERT_TRUE(session->ConnectDevice(""));
    EXPECT_EQ(session->LinkedMac(), "");
    EXPECT_FALSE(session->Connected());
    EXPECT_EQ(LinkKey(), kMacB);
    // Builds the expected result the same way: same block, then a reset. The inequality at the end
    // is needed because the two snapshots would also agree if the reset did nothing.
    StationData reset;
    reset.ApplyBlock(kLiveIndex, live);
    reset.ResetStationData();
    EXPECT_EQ(data.Snapshot(), reset.Snapshot());
    EXPECT_NE(data.Block(kLiveIndex), live);
}

TEST_F(StationSessionTest, ConnectDeviceGivesUpWhenTheGateStaysClosed) {
    settings.timing.gateWait = 50ms;
    settings.linkedMac = kMacA;
    Start();
    // The test holds the gate itself, so ConnectDevice waits its 50 ms and gives up, leaving the
    // old link as it was.
    ASSERT_TRUE(session->Gate().Acquire(1s));
    EXPECT_FALSE(session->ConnectDevice(kMacB));
    EXPECT_EQ(session->LinkedMac(), kMacA);
    session->Gate().Release();
}

TEST_F(StationSessionTest, ALostLocalAddressStopsTheLinkWithItsMessage) {
    settings.listAddresses = [] { return std::vector<LocalAddress>{{"127.0.0.9", 0}}; };
    Start();
    ASSERT_TRUE(WaitFor([&] { return session->StopRequested(); }));
    // Awaited separately, so the test does not depend on whether the stop or the message comes
    // first.
    ASSERT_TRUE(WaitFor([&] { return !notes.texts().empty(); }));
    EXPECT_EQ(notes.texts(), std::vector<std::string>{kAddressLostMessage});
}

TEST_F(StationSessionTest, AFailedDiscoveryBindIsReportedWithItsPortAndTheLinkGoesOn) {
    UniqueFd holder = BindSocket(SOCK_DGRAM, kPc, 0).fd;
    settings.ports.discovery = BoundPort(holder.Get());
    // Started by hand: Start() would wait for a discovery port that cannot be bound here.
    session.emplace(data, settings);
    session->LinkStartThread();
    ASSERT_TRUE(WaitFor([&] { return !reports.ports().empty(); }));
    EXPECT_EQ(
        reports.ports(),
        (std::vector<Reports::Port>{{settings.ports.discovery, PortProtocol::Udp, EADDRINUSE}}));
    EXPECT_TRUE(WaitFor([&] { return Inspect().ListenPort() != 0; }));
}

TEST_F(StationSessionTest, ASecondCopyCannotShareEitherPortAndSaysWhichOne) {
    Start();
    Reports secondReports;
    SessionSettings second = settings;
    second.ports.listen = Inspect().ListenPort();
    second.ports.discovery = Inspect().DiscoveryPort();
    // Its own observer and data keep the second session's reports apart, so the last check can
    // show that the first one saw no trouble.
    second.observer = &secondReports;
    StationData secondData;
    StationSession copy(secondData, second);
    copy.LinkStartThread();
    ASSERT_TRUE(WaitFor([&] { return secondReports.ports().size() == 2; }));
    // Both must fail with EADDRINUSE. Linux lets two UDP sockets share a port when both set
    // SO_REUSEADDR, so the UDP entry would vanish if that option came into use. The list is
    // ordered: listening port first.
    EXPECT_EQ(secondReports.ports(), (std::vector<Reports::Port>{
                                         {second.ports.listen, PortProtocol::Tcp, EADDRINUSE},
                                         {second.ports.discovery, PortProtocol::Udp, EADDRINUSE}}));
    EXPECT_TRUE(reports.ports().empty());
}

TEST_F(StationSessionTest, AFailedSearchSendIsTriedAgainAndAnswersStillArrive) {
    settings.ports.console = 0;  // a datagram to port 0 is refused by the system
    Start();
    // Three failures show that the search goes on after the first; the announcement then shows
    // that receiving is not affected.
    ASSERT_TRUE(WaitFor([&] { return reports.searchFailures >= 3; }));
    AnnounceAndWait("127.0.0.2", kMacA);
}

TEST_F(StationSessionTest, SearchGoesToTheBroadcastOfTheLinkAddressWhateverTheAdapterOrder) {
    // Both listeners share one port number, so that only the address tells them apart.
    SearchListener otherNetwork("127.0.0.8");
    SearchListener linkNetwork("127.0.0.5", otherNetwork.port());
    ASSERT_TRUE(linkNetwork.fd.Valid());
    settings.ports.console = otherNetwork.port();
    // Ordinary loopback addresses stand in for the two networks' broadcast addresses, so each
    // listener receives what is sent to "its" network.
    const std::uint32_t linkBroadcast = *ParseIpv4("127.0.0.5");
    const std::uint32_t otherBroadcast = *ParseIpv4("127.0.0.8");
    // Shared ownership, captured by value: the session is a member of the fixture and may still
    // call the lambda after this function's locals are gone.
    auto refreshes = std::make_shared<std::atomic<int>>(0);
    // The adapters swap places at every refresh.
    settings.listAddresses = [=] {
        std::vector<LocalAddress> list{{"127.0.0.7", otherBroadcast}, {kPc, linkBroadcast}};
        // Odd calls swap: the link address comes first on call 1, second on call 2, and so on.
        if (++*refreshes % 2) std::swap(list[0], list[1]);
        return list;
    };
    Start();
    // One search every 50 ms gives about ten in 500 ms. Asking for four leaves room for a slow
    // machine and still covers both adapter orders.
    EXPECT_GE(linkNetwork.Count(500ms), 4);
    EXPECT_GE(*refreshes, 4);
    EXPECT_EQ(otherNetwork.Count(0ms), 0);
}

TEST_F(StationSessionTest, AReconnectFloodUnderALowDescriptorLimitNeitherLeaksNorEndsTheLink) {
    settings.linkedMac = kMacA;
    settings.timing.tick = 1s;  // retired connections must not wait for a tick
    Start();
    AnnounceAndWait("127.0.0.2", kMacA);
    const int baseline = OpenDescriptors();
    // 24 above the baseline is far less than 1000 connections would need, so even a leak of one
    // descriptor per connection ends the run early.
    DescriptorLimit limit(static_cast<rlim_t>(baseline + 24));
    ASSERT_TRUE(limit.ok());

    int peak = 0;
    UniqueFd console;
    for (int i = 1; i <= 1000; ++i) {
        UniqueFd next = testing::ConnectFrom("127.0.0.2", kPc, Inspect().ListenPort());
        ASSERT_TRUE(next.Valid()) << "connection " << i;
        console = std::move(next);  // the console gives up its previous connection
        // Each connection must be reported before the next is made, so the count ties every round
        // to exactly one accepted connection.
        ASSERT_TRUE(WaitBriefly([&] { return reports.connections == i; }, 5s)) << i;
        if (i % 10 == 0) peak = std::max(peak, OpenDescriptors() - baseline);
    }
    RecordProperty("peak_descriptors_above_baseline", peak);
    EXPECT_LE(peak, 4);  // the console's end and ours, and at most one retired
    EXPECT_TRUE(session->Connected());

    // Every descriptor taken: accept fails, and the address check cannot list the
    // adapters. Neither may spin, nor be taken for a lost address.
    std::vector<UniqueFd> fillers;
    for (;;) {
        UniqueFd f(::eventfd(0, EFD_CLOEXEC));
        if (!f.Valid()) break;
        fillers.push_back(std::move(f));
    }
    ASSERT_EQ(errno, EMFILE);
    // Frees exactly one slot, which the connecting socket below takes. The kernel completes the
    // handshake in the listen backlog, so the connect succeeds although accept has no descriptor
    // left.
    fillers.pop_back();
    UniqueFd waiting = testing::ConnectFrom("127.0.0.2", kPc, Inspect().ListenPort());
    ASSERT_TRUE(waiting.Valid());
    const auto cpuBefore = ProcessCpuTime();
    std::this_thread::sleep_for(500ms);  // ten search cycles
    const auto cpuUsed = ProcessCpuTime() - cpuBefore;
    // A single spinning thread would burn close to the full 500 ms of the sleep.
    EXPECT_LT(cpuUsed, 150ms);
    EXPECT_FALSE(session->StopRequested());
    fillers.clear();
    // The 1000 from the loop plus the one that waited in the backlog, taken as soon as descriptors
    // are free again.
    EXPECT_TRUE(WaitFor([&] { return reports.connections == 1001; }));
    EXPECT_FALSE(session->StopRequested());
}

TEST_F(StationSessionTest, RandomDatagramsNeverCrashDiscoveryNorChangeTheLink) {
    settings.linkedMac = kMacA;
    Start();
    // A fixed seed makes every run send the same bytes, so a failure can be repeated. The lengths
    // run from 0 to 1199.
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        std::vector<std::uint8_t> d(random() % 1200);
        for (auto& b : d) b = static_cast<std::uint8_t>(random());
        testing::SendDatagram("127.0.0.6", kPc, Inspect().DiscoveryPort(), d);
    }
    AnnounceAndWait("127.0.0.2", kMacA);
    // Only the announced console is listed: none of the noise was taken for an answer. The Link
    // key stays empty because a link that comes from the settings is not saved again.
    EXPECT_EQ(Inspect().MacToIp().size(), 1u);
    EXPECT_EQ(session->LinkedMac(), kMacA);
    EXPECT_EQ(LinkKey(), "");
}

TEST_F(StationSessionTest, RandomBytesFromTheConsoleNeverReachTheDatabase) {
    settings.linkedMac = kMacA;
    Start();
    AnnounceAndWait("127.0.0.2", kMacA);
    UniqueFd console = testing::ConnectFrom("127.0.0.2", kPc, Inspect().ListenPort());
    ASSERT_TRUE(WaitFor([&] { return session->Connected(); }));
    // Noise for every request; each listing is a valid one that names a file, so that
    // the pages are asked for and answered with noise too.
    std::mt19937 random(11);
    int listings = 0, pages = 0;
    // Goes on until noise has met both kinds of request often enough: at least two listings and
    // three pages.
    while (listings < 2 || pages < 3) {
        std::vector<std::uint8_t> request(kFrameHeaderSize);
        ASSERT_TRUE(testing::ReadRaw(console.Get(), request));
        // The length in the header tells whether a body follows the first 40 bytes. It has to be
        // read as well, or the next request would be read from the middle of this one.
        if (LoadU32(request, kLengthOffset) == kHistoryDataRequestSize) {
            request.resize(kHistoryDataRequestSize);
            ASSERT_TRUE(testing::ReadRaw(console.Get(), MutableBytes(request).subspan(40)));
            ++pages;
        }
        std::vector<std::uint8_t> reply(random() % 3000);
        for (auto& b : reply) b = static_cast<std::uint8_t>(random());
        if (DecodeText8(Bytes(request).subspan(kItemOffset, kItemWidth)) == kHistoryFileItem) {
            ++listings;
            std::vector<std::uint8_t> listing(kHistoryFilePayloadSize, 0);
            StoreU16(listing, 0, 3);
            StoreU32(listing, 16, 5);
            reply = testing::MakeReply(kHistoryFileItem, listing);
        }
        testing::SendRaw(console.Get(), reply);
    }
    // Ends the session first, so nothing can be written after the look into the database. That the
    // file still opens is part of the check.
    session.reset();
    RecordsDatabase db;
    ASSERT_TRUE(db.Open(settings.databasePath));
    EXPECT_TRUE(testing::StoredRows(settings.databasePath, kMacA).empty());
}

}  // namespace
}  // namespace calvessa
