// The simulator over real loopback sockets: a PC stand-in on 127.0.0.1 accepts the
// console's connection and speaks to it with the PC's frame builders.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "console_simulator/console_simulator.h"
#include "console_simulator/socket_util.h"
#include "link/blocks.h"
#include "link/frame.h"
#include "tools/pc_stand_in.h"

namespace calvessa::sim {
namespace {

// The histories in these tests hold 2400 records at most, so with 2500 records per file each fits
// in a single file. The short reconnect delay lets a test that loses its connection see the
// console return well before a wait runs out.
SimulatorOptions Options(std::uint16_t pcPort, std::size_t consoles, std::size_t history) {
    SimulatorOptions o;
    o.ports.listen = pcPort;
    o.ports.console = 0;  // any free port
    o.reconnectDelay = std::chrono::milliseconds(50);
    ConsoleOptions first;
    first.historyRecords = history;
    first.recordsPerFile = 2500;
    o.consoles = SimulatorOptions::Numbered(consoles, first);
    return o;
}

TEST(SimulatorLink, ConsoleConnectsFromItsOwnAddressAndAnswersTheReadSweep) {
    // The listener comes first because the simulator has to be told which port to connect to.
    PcListener pc;
    ASSERT_TRUE(pc.fd.Valid());
    ConsoleSimulator sim(Options(pc.port, 1, 0));
    std::string error;
    ASSERT_TRUE(sim.Start(&error)) << error;
    auto [conn, from] = pc.Accept();
    ASSERT_TRUE(conn.Valid());
    EXPECT_EQ(from, "127.0.0.2");
    for (const BlockItem& item : kBlockItems) {
        SCOPED_TRACE(item.name);
        const auto reply = Exchange(conn.Get(), BuildReadRequest(item.name));
        ASSERT_TRUE(reply);
        // The reply must be exactly the header plus the block's size; the checksum is then tested
        // over those payload bytes.
        ASSERT_EQ(reply->size(), kFrameHeaderSize + item.size);
        EXPECT_TRUE(PayloadChecksumMatches(*reply, item.size));
    }
    // After the PC closes the connection the console comes back by itself.
    conn.Reset();
    auto [again, from2] = pc.Accept();
    EXPECT_TRUE(again.Valid());
    EXPECT_EQ(from2, "127.0.0.2");
}

TEST(SimulatorLink, EveryConsoleAnswersTheLoopbackBroadcastFromItsOwnAddress) {
    PcListener pc;
    ConsoleSimulator sim(Options(pc.port, 2, 0));
    ASSERT_TRUE(sim.Start());
    UniqueFd udp(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // Linux refuses to send to a broadcast address from a socket without SO_BROADCAST.
    const int one = 1;
    ::setsockopt(udp.Get(), SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
    const sockaddr_in self = MakeSocketAddress(Loopback("127.0.0.1"), 0);
    ASSERT_EQ(::bind(udp.Get(), reinterpret_cast<const sockaddr*>(&self), sizeof self), 0);
    const auto search = BuildSearchRequest();
    const sockaddr_in target = MakeSocketAddress(Loopback("127.255.255.255"), sim.DiscoveryPort());
    ASSERT_EQ(::sendto(udp.Get(), search.data(), search.size(), 0,
                       reinterpret_cast<const sockaddr*>(&target), sizeof target),
              static_cast<ssize_t>(search.size()));

    std::set<std::pair<std::string, std::string>> answers;
    // The answers are kept in a set, so a console that answers twice does not stand in for a
    // silent one. The loop ends with two different pairs, or fails when a wait passes without a
    // datagram.
    while (answers.size() < 2) {
        pollfd p{udp.Get(), POLLIN, 0};
        ASSERT_GT(::poll(&p, 1, kWaitMs), 0) << "answers so far: " << answers.size();
        std::array<std::uint8_t, 1024> buf{};
        sockaddr_in src{};
        socklen_t len = sizeof src;
        const ssize_t n = ::recvfrom(udp.Get(), buf.data(), buf.size(), 0,
                                     reinterpret_cast<sockaddr*>(&src), &len);
        // The last field read below starts at byte 64 and is 16 long, so anything under 80 bytes
        // would be read past its end.
        ASSERT_GE(n, 80);
        const std::string ip = DecodeText8(Bytes(buf).subspan(64, 16));
        // The address written in the answer has to agree with the one the datagram really came
        // from.
        EXPECT_EQ(ip, AddressText(src.sin_addr));
        answers.insert({DecodeText8(Bytes(buf).subspan(40, 24)), ip});
    }
    EXPECT_EQ(answers,
              (std::set<std::pair<std::string, std::string>>{{"02:00:00:00:00:01", "127.0.0.2"},
                                                             {"02:00:00:00:00:02", "127.0.0.3"}}));
}

TEST(SimulatorLink, BadChecksumFaultSpoilsExactlyTheChosenPage) {
    PcListener pc;
    SimulatorOptions o = Options(pc.port, 1, 2400);
    // Pages are counted from 1 in the order they are served, so 2 means the request for records
    // 1000 to 1999.
    o.consoles[0].faults.badChecksumPage = 2;
    ConsoleSimulator sim(o);
    ASSERT_TRUE(sim.Start());
    auto [conn, from] = pc.Accept();
    ASSERT_TRUE(conn.Valid());
    const auto files = sim.Console(0).State().HistoryFiles();
    ASSERT_EQ(files.size(), 1u);
    std::vector<bool> good;
    // The 2400 records make pages of 1000, 1000 and 400; the last request asks for just what
    // remains.
    for (std::uint32_t first : {0u, 1000u, 2000u}) {
        const std::uint16_t count = first == 2000 ? 400 : 1000;
        const auto reply = Exchange(conn.Get(), BuildHistoryDataRequest(files[0].id, count, first));
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->size(), kFrameHeaderSize + count * kSampleSize);
        good.push_back(PayloadChecksumMatches(*reply, count * kSampleSize));
        // The data bytes must be right on page 2 as well: the fault alters the checksum and leaves
        // the samples alone. That page is compared from byte 1000 * kSampleSize of the file.
        EXPECT_TRUE(std::equal(reply->begin() + kFrameHeaderSize, reply->end(),
                               files[0].bytes.begin() + first * kSampleSize));
    }
    EXPECT_EQ(good, (std::vector<bool>{true, false, true}));
}

TEST(SimulatorLink, ArmedDropFaultClosesTheConnectionHalfwayThroughTheNextPage) {
    PcListener pc;
    ConsoleSimulator sim(Options(pc.port, 1, 1000));
    ASSERT_TRUE(sim.Start());
    auto [conn, from] = pc.Accept();
    ASSERT_TRUE(conn.Valid());
    // One page is served before the fault is armed. The next one is still the page that drops, so
    // dropMidPage counts from the arming and not from the start of the connection.
    EXPECT_TRUE(Exchange(conn.Get(), BuildHistoryDataRequest(1, 1000, 0)));
    FaultOptions drop;
    drop.dropMidPage = 1;
    sim.Console(0).ArmFaults(drop);
    EXPECT_FALSE(Exchange(conn.Get(), BuildHistoryDataRequest(1, 1000, 0)));
    auto [again, from2] = pc.Accept();
    ASSERT_TRUE(again.Valid());
    // The same request succeeds on the new connection, which shows that the fault fires once and
    // does not carry over.
    const auto reply = Exchange(again.Get(), BuildHistoryDataRequest(1, 1000, 0));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(PayloadChecksumMatches(*reply, 1000 * kSampleSize));
}

TEST(SimulatorLink, AddressesOutsideLoopbackAreRefused) {
    // "localhost" is refused too, although it usually means loopback: the address has to be
    // written in numbers.
    for (const char* bad : {"192.168.1.20", "0.0.0.0", "10.0.0.5", "localhost", ""}) {
        SCOPED_TRACE(bad);
        SimulatorOptions o;
        o.consoles[0].address = bad;
        std::string error;
        EXPECT_FALSE(ConsoleSimulator(o).Start(&error));
        EXPECT_FALSE(error.empty());
        // A second set of options keeps the default console address, so the refusal can come only
        // from the PC address.
        SimulatorOptions p;
        p.pcAddress = bad;
        EXPECT_FALSE(ConsoleSimulator(p).Start());
    }
}

}  // namespace
}  // namespace calvessa::sim
