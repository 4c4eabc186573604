#include "link/discovery.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

#include "link/discovery_answer.h"
#include "link/frame.h"
#include "link/ipv4_sockets.h"

namespace calvessa {

namespace {

using Clock = std::chrono::steady_clock;

// The pause after a wait that failed (no memory for poll, say), so that it cannot spin.
constexpr std::chrono::milliseconds kFailedWaitPause{100};

constexpr int kDatagramsPerWake = 64;

}  // namespace

bool Discovery::Open() {
    BoundSocket bound = BindSocket(SOCK_DGRAM, settings_.localIp, settings_.ports.discovery);
    if (bound.fd.Valid()) {
        socket_ = std::move(bound.fd);
        port_ = BoundPort(socket_.Get());
    } else {
        // Answers cannot arrive, but the rest of the link carries on.
        socket_.Reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        observer_.PortUnavailable(settings_.ports.discovery, PortProtocol::Udp, bound.error);
    }
    if (!socket_.Valid()) return false;
    const int on = 1;
    if (::setsockopt(socket_.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        observer_.SearchFailed(errno);
    return true;
}

void Discovery::Start() {
    thread_ = std::jthread([this] { Run(); });
}

std::vector<LocalAddress> Discovery::LocalAddresses() const {
    std::lock_guard lock(addressesMutex_);
    return localAddresses_;
}

void Discovery::Run() {
    auto nextSearch = Clock::now();
    for (;;) {
        if (Clock::now() >= nextSearch) {
            if (!Search()) return;
            nextSearch = Clock::now() + settings_.searchPeriod;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(nextSearch - Clock::now());
        // Without a socket this only sleeps until the next search.
        const Readiness ready = WaitReadable(socket_.Get(), &stop_, left);
        if (ready == Readiness::Stopped) return;
        if (ready == Readiness::Ready) Receive();
        if (ready == Readiness::Failed && !stop_.Sleep(kFailedWaitPause)) return;
    }
}

bool Discovery::Search() {
    std::optional<std::vector<LocalAddress>> listed = settings_.listAddresses();
    if (!listed) {
        // No descriptor or memory for the adapter list: the address may well still be
        // there. Check again, and search, at the next cycle.
        observer_.SearchFailed(errno);
        return true;
    }
    // Found by its text, not by its position: adapters may come, go or change their
    // order between two cycles.
    const int chosen = IndexOfAddress(*listed, settings_.localIp);
    const std::uint32_t target =
        chosen >= 0 ? (*listed)[static_cast<std::size_t>(chosen)].broadcast : 0;
    {
        std::lock_guard lock(addressesMutex_);
        localAddresses_ = std::move(*listed);
    }
    if (chosen < 0) {
        stop_.Set();
        notifier_.Notify(NoticeKind::Error, kAddressLostMessage);
        observer_.AddressLost();
        return false;
    }
    if (!socket_.Valid()) return true;
    static const FrameHeader request = BuildSearchRequest();
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(settings_.ports.console);
    to.sin_addr.s_addr = target;
    const ssize_t sent = ::sendto(socket_.Get(), request.data(), request.size(), MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&to), sizeof to);
    // A send that failed (a network not up yet, say) is tried again next cycle.
    if (sent != static_cast<ssize_t>(request.size()))
        observer_.SearchFailed(sent < 0 ? errno : EMSGSIZE);
    return true;
}

void Discovery::Receive() {
    // Whatever is queued, in one wake; bounded, so that a flood cannot hold the search.
    for (int datagram = 0; datagram < kDatagramsPerWake; ++datagram) {
        std::array<std::uint8_t, kDiscoveryReceiveSize> buffer{};
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t got = ::recvfrom(socket_.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &size);
        if (got < 0) return;
        const DiscoveryAnswer answer =
            ParseDiscoveryAnswer(Bytes(buffer).first(static_cast<std::size_t>(got)));
        if (AnswerMatchesSource(answer, AddressText(from))) Take(answer);
    }
}

void Discovery::Take(const DiscoveryAnswer& answer) {
    const LinkState::Answer taken = state_.TakeAnswer(answer.mac, answer.ip);
    // A flood is told once; from then on new consoles are not told one by one, or a
    // forger could fill the log at the rate of the network.
    if (taken.evicted && !flooded_) {
        flooded_ = true;
        observer_.DeviceListFull(kMaxDiscoveredConsoles);
    }
    if (taken.added && !flooded_) observer_.ConsoleFound(answer.mac, answer.ip);
    if (taken.adopted) {
        if (settings_.adopted) settings_.adopted(answer.mac);
        observer_.Linked(answer.mac);
    }
}

}  // namespace calvessa
