/*
 * Runs one console's network side on two threads. LinkLoop connects to the PC, and Serve then
 * reads a request, has Answer build the reply from the console state and passes it to SendReply,
 * which applies any armed faults. DiscoveryLoop answers SEARCH datagrams independently of that
 * connection. The threads share atomic counters with Stats, and a mutex guards the armed faults.
 * Start must bind both UDP sockets before the threads run, and Stop ends both threads.
 */
#include "console_simulator/simulated_console.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

#include "console_simulator/console_protocol.h"

namespace calvessa::sim {
namespace {

constexpr std::chrono::milliseconds kRestOfFrameWait{2000};
constexpr std::chrono::milliseconds kConnectWait{2000};
constexpr std::size_t kDiscoveryAnswerSize = 80;

bool SetNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool BindTo(int fd, const in_addr& a, std::uint16_t port) {
    const sockaddr_in sa = MakeSocketAddress(a, port);
    return ::bind(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == 0;
}

// Builds the whole datagram: a frame header, then the MAC text in 24 bytes and the IP text in 16.
// The length field covers header and body, the checksum the body alone, so the body has to be
// filled first.
std::array<std::uint8_t, kDiscoveryAnswerSize> DiscoveryAnswer(const std::string& mac,
                                                               const std::string& ip) {
    std::array<std::uint8_t, kDiscoveryAnswerSize> out{};
    const MutableBytes body = MutableBytes(out).subspan(kFrameHeaderSize);
    EncodeText8(body.subspan(0, 24), mac);
    EncodeText8(body.subspan(24, 16), ip);
    CommandFrame h;
    h.tag = std::string(kReplyTag);
    h.verb = std::string(kVerbSearch);
    h.length = static_cast<std::uint32_t>(kDiscoveryAnswerSize);
    h.checksum = FrameChecksum(body);
    const FrameHeader header = h.Encode();
    std::copy(header.begin(), header.end(), out.begin());
    return out;
}

}  // namespace

SimulatedConsole::SimulatedConsole(const ConsoleOptions& options, const LinkEndpoints& link)
    : options_(options),
      link_(link),
      state_(std::make_unique<ConsoleState>(options, LocalNowMs())),
      armed_{options.faults, 0, 0} {
    // An address that does not parse leaves own_ at zero, and Start then fails before using it.
    if (const auto a = ParseLoopback(options.address)) own_ = *a;
}

SimulatedConsole::~SimulatedConsole() { Stop(); }

// Each failure returns before a thread exists, so a false result leaves nothing running.
bool SimulatedConsole::Start(std::uint16_t& discoveryPort, std::string& error) {
    if (!ParseLoopback(options_.address)) {
        error = "console address is not a loopback address: " + options_.address;
        return false;
    }
    discoveryListen_.Reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    discoveryAnswer_.Reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!discoveryListen_.Valid() || !discoveryAnswer_.Valid()) {
        error = "cannot create a UDP socket";
        return false;
    }
    // Every console of the machine listens on the broadcast address and port; the
    // kernel hands each of them a copy of the SEARCH datagram.
    const int one = 1;
    ::setsockopt(discoveryListen_.Get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Address reuse has to be set before this bind, or a second console on the same port would be
    // refused.
    if (!BindTo(discoveryListen_.Get(), link_.discovery, discoveryPort)) {
        error = "cannot bind the discovery socket to " + AddressText(link_.discovery) + ":" +
                std::to_string(discoveryPort);
        return false;
    }
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    ::getsockname(discoveryListen_.Get(), reinterpret_cast<sockaddr*>(&bound), &len);
    // Reads back the port the kernel chose when 0 was passed. A caller that hands the same
    // variable to the next console makes both listen on one port.
    discoveryPort = ntohs(bound.sin_port);
    // Answers leave from the console's own address, so their source is the IP they name.
    if (!BindTo(discoveryAnswer_.Get(), own_, 0)) {
        error = "cannot bind to the console address " + options_.address;
        return false;
    }
    linkThread_ = std::jthread([this](std::stop_token s) { LinkLoop(s); });
    discoveryThread_ = std::jthread([this](std::stop_token s) { DiscoveryLoop(s); });
    return true;
}

// Both threads are asked to stop before either is joined, so they wind down at the same time. A
// second call, or one without a successful Start, does nothing.
void SimulatedConsole::Stop() {
    linkThread_.request_stop();
    discoveryThread_.request_stop();
    if (linkThread_.joinable()) linkThread_.join();
    if (discoveryThread_.joinable()) discoveryThread_.join();
}

// The counters are loaded one by one, so the values may come from slightly different moments.
ConsoleStats SimulatedConsole::Stats() const {
    return {connections_.load(), answered_.load(), pages_.load(), discoveryAnswers_.load(),
            connected_.load()};
}

// Remembers the current totals instead of resetting them, which keeps Stats cumulative. With 10
// replies sent before arming and silenceAfter set to 3, replies 11 to 13 still go out.
void SimulatedConsole::ArmFaults(const FaultOptions& faults) {
    std::scoped_lock lock(faultMutex_);
    armed_ = {faults, answered_.load(), pages_.load()};
}

// Returns a copy, so the mutex is not held while a reply is sent.
SimulatedConsole::ArmedFaults SimulatedConsole::Faults() const {
    std::scoped_lock lock(faultMutex_);
    return armed_;
}

// Returns an invalid descriptor on failure, on a stop request or after two seconds.
UniqueFd SimulatedConsole::Connect(std::stop_token stop) {
    UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Port 0 lets the kernel pick the local port, while the source address remains the console's
    // own.
    if (!fd.Valid() || !BindTo(fd.Get(), own_, 0) || !SetNonBlocking(fd.Get())) return {};
    const sockaddr_in pc = MakeSocketAddress(link_.pc, link_.pcPort);
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&pc), sizeof pc) != 0) {
        if (errno != EINPROGRESS) return {};
        const auto deadline = std::chrono::steady_clock::now() + kConnectWait;
        for (;;) {
            if (stop.stop_requested() || std::chrono::steady_clock::now() >= deadline) return {};
            pollfd p{fd.Get(), POLLOUT, 0};
            // Waiting in 100 ms slices lets a stop request or the deadline be noticed soon.
            if (::poll(&p, 1, 100) > 0) break;
        }
        int err = 0;
        socklen_t len = sizeof err;
        // A refused connection also wakes poll, so only SO_ERROR tells whether the connect
        // succeeded.
        if (::getsockopt(fd.Get(), SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) return {};
    }
    // Replies go out in one write each; no waiting for more data to fill a segment.
    const int one = 1;
    ::setsockopt(fd.Get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

void SimulatedConsole::LinkLoop(std::stop_token stop) {
    while (!stop.stop_requested()) {
        UniqueFd fd = Connect(stop);
        if (fd.Valid()) {
            connections_.fetch_add(1);
            connected_ = true;
            Serve(fd.Get(), stop);
            connected_ = false;
        }
        // The delay follows failed attempts as well as ended connections, so an absent PC does not
        // make this loop spin.
        SleepFor(link_.reconnectDelay, stop);
    }
}

// Handles one request at a time. Bad or incomplete input is discarded and the connection kept; a
// failed read or a keepOpen of false returns to LinkLoop, which connects again.
void SimulatedConsole::Serve(int fd, std::stop_token stop) {
    std::array<std::uint8_t, kFrameHeaderSize> head{};
    std::vector<std::uint8_t> payload;
    while (!stop.stop_requested()) {
        IoResult r = ReceiveExact(fd, head, stop, std::nullopt, kRestOfFrameWait);
        if (r == IoResult::kTimeout) {  // a broken header: forget it
            DiscardPending(fd);
            continue;
        }
        if (r != IoResult::kDone) return;
        const auto header = CommandFrame::Decode(head);
        const auto size = header ? RequestPayloadSize(*header) : std::nullopt;
        // Tests whether a size is present, not its value: a size of 0 is a valid request without
        // payload.
        if (!size) {
            DiscardPending(fd);
            continue;
        }
        payload.assign(*size, 0);
        if (!payload.empty()) {
            r = ReceiveExact(fd, payload, stop, kRestOfFrameWait, kRestOfFrameWait);
            if (r == IoResult::kTimeout) {
                DiscardPending(fd);
                continue;
            }
            if (r != IoResult::kDone) return;
        }
        const ArmedFaults armed = Faults();
        // The request has been read in full but is neither applied to the state nor counted, so
        // the silence lasts until ArmFaults is called again. A limit of 0 silences the first
        // request too.
        if (armed.faults.silenceAfter &&
            answered_.load() - armed.answeredBefore >= *armed.faults.silenceAfter)
            continue;
        // Brings the state up to the present first, so that the reply reflects the time of the
        // request.
        state_->AdvanceTo(LocalNowMs());
        auto reply = Answer(*state_, *header, payload);
        if (!reply) {
            // Not a request of the PC: whatever else came with it is not trusted either.
            DiscardPending(fd);
            continue;
        }
        // Counted before sending, so SendReply sees this reply's own number, starting from 1. A
        // reply whose sending fails is counted too.
        answered_.fetch_add(1);
        bool keepOpen = true;
        SendReply(fd, reply->bytes, reply->historyPage, stop, keepOpen);
        if (!keepOpen) return;
    }
}

// The bytes are not const because a fault may alter them in place. A false keepOpen tells Serve to
// give up the connection.
void SimulatedConsole::SendReply(int fd, std::vector<std::uint8_t>& bytes, bool historyPage,
                                 std::stop_token stop, bool& keepOpen) {
    const ArmedFaults armed = Faults();
    const FaultOptions& faults = armed.faults;
    if (historyPage) {
        // fetch_add returns the old total, hence the 1. With 7 pages before arming, the next is 7
        // + 1 - 7 = page 1.
        const std::uint32_t page = pages_.fetch_add(1) + 1 - armed.pagesBefore;
        // Changes the finished frame without recalculating anything in its header.
        if (faults.badChecksumPage && page == *faults.badChecksumPage) bytes[36] ^= 0xFF;
        if (faults.dropMidPage && page == *faults.dropMidPage) {
            // The result of this send does not matter, since the connection is given up either
            // way.
            SendAll(fd, Bytes(bytes).first(bytes.size() / 2), stop);
            keepOpen = false;
            return;
        }
    }
    // Serve counted this reply already.
    const std::uint32_t request = answered_.load() - armed.answeredBefore;
    const bool split =
        faults.splitReplies || (faults.splitRequest && request == *faults.splitRequest);
    // A single byte cannot be halved. Five bytes go out as two and then three.
    if (split && bytes.size() > 1) {
        const std::size_t half = bytes.size() / 2;
        if (SendAll(fd, Bytes(bytes).first(half), stop) != IoResult::kDone) {
            keepOpen = false;
            return;
        }
        // With TCP_NODELAY set, the first half can leave at once, and the pause gives the PC time
        // to read it separately.
        SleepFor(faults.splitPause, stop);
        keepOpen = SendAll(fd, Bytes(bytes).subspan(half), stop) == IoResult::kDone;
        return;
    }
    keepOpen = SendAll(fd, bytes, stop) == IoResult::kDone;
}

void SimulatedConsole::DiscoveryLoop(std::stop_token stop) {
    std::array<std::uint8_t, 1024> buf{};
    // Built once, as it depends only on options that stay the same for the console's lifetime.
    const auto answer = DiscoveryAnswer(options_.mac, options_.address);
    while (!stop.stop_requested()) {
        pollfd p{discoveryListen_.Get(), POLLIN, 0};
        // A timeout or an error leads back to the stop check, so a quiet network delays a stop by
        // about 100 ms at most.
        if (::poll(&p, 1, 100) <= 0) continue;
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(discoveryListen_.Get(), buf.data(), buf.size(), MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&from), &len);
        // The comparison is signed so that a failed receive, -1, counts as too short instead of
        // wrapping to a huge size.
        if (n < static_cast<ssize_t>(kFrameHeaderSize) || from.sin_family != AF_INET) continue;
        const auto h = CommandFrame::Decode(Bytes(buf).first(static_cast<std::size_t>(n)));
        if (!h || h->tag != kRequestTag || h->verb != kVerbSearch) continue;
        // Only a PC on this machine's loopback is ever answered.
        if (!IsLoopback(from.sin_addr)) continue;
        // Goes to the address and port the request came from, and counts only when the whole
        // datagram was accepted for sending.
        if (::sendto(discoveryAnswer_.Get(), answer.data(), answer.size(), 0,
                     reinterpret_cast<const sockaddr*>(&from),
                     sizeof from) == static_cast<ssize_t>(answer.size()))
            discoveryAnswers_.fetch_add(1);
    }
}

}  // namespace calvessa::sim
