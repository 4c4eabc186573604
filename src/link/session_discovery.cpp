// Discovery: the SEARCH broadcast, the answers of the consoles, and the device names.
#include <sys/socket.h>

#include <array>
#include <cerrno>

#include "link/bound_socket.h"
#include "link/discovery_answer.h"
#include "link/frame.h"
#include "link/station_session.h"

namespace calvessa {

namespace {

// Longest single wait of the receive loop before it looks at its stop token again.
constexpr std::chrono::milliseconds kStopCheck{100};

}  // namespace

// Fails only when no UDP socket can be made at all. After a failed bind the unbound socket can
// still send SEARCH, and the port problem is reported with the error of the bind, not of the
// fallback.
bool StationSession::OpenDiscoverySocket() {
    BoundSocket bound = BindSocket(SOCK_DGRAM, settings_.localIp, settings_.ports.discovery);
    if (bound.fd.Valid()) {
        udpSocket_ = std::move(bound.fd);
        discoveryPort_ = BoundPort(udpSocket_.Get());
    } else {
        // Answers cannot arrive, but the rest of the link carries on.
        udpSocket_.Reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        observer_.PortUnavailable(settings_.ports.discovery, PortProtocol::Udp, bound.error);
    }
    if (!udpSocket_.Valid()) return false;
    const int on = 1;
    // The kernel refuses a send to a broadcast address on a socket without this option. A failure
    // is reported, but the socket is kept.
    if (::setsockopt(udpSocket_.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        observer_.SearchFailed(errno);
    return true;
}

void StationSession::SearchThread(std::stop_token stop) {
    const FrameHeader request = BuildSearchRequest();
    while (!stopRequested_ && !stop.stop_requested()) {
        std::vector<LocalAddress> list = settings_.listAddresses();
        // Found by its text, not by its position: adapters may come, go or change
        // their order between two cycles.
        const int chosen = IndexOfAddress(list, settings_.localIp);
        // Read before the list is moved away below. The 0 is never sent to, because a negative
        // index takes the stopping branch.
        const std::uint32_t target =
            chosen >= 0 ? list[static_cast<std::size_t>(chosen)].broadcast : 0;
        {
            std::lock_guard lock(fields_);
            localAddresses_ = std::move(list);
        }
        if (chosen < 0) {
            // This flag also ends the loop of PollThread, so losing the address stops more than
            // the search.
            stopRequested_ = true;
            notifier_.Notify(NoticeKind::Error, kAddressLostMessage);
            observer_.AddressLost();
        } else if (udpSocket_.Valid()) {
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(settings_.ports.console);
            // Stored without htonl, so the broadcast address must already be in network byte
            // order.
            to.sin_addr.s_addr = target;
            const ssize_t sent =
                ::sendto(udpSocket_.Get(), request.data(), request.size(), MSG_NOSIGNAL,
                         reinterpret_cast<const sockaddr*>(&to), sizeof to);
            // A send that failed (a network not up yet, say) is tried again next cycle.
            if (sent != static_cast<ssize_t>(request.size()))
                observer_.SearchFailed(sent < 0 ? errno : EMSGSIZE);
        }
        if (!Sleep(stop, settings_.timing.searchPeriod)) break;
    }
}

void StationSession::DiscoveryThread(std::stop_token stop) {
    std::array<std::uint8_t, kDiscoveryReceiveSize> buffer{};
    if (!udpSocket_.Valid()) {
        // Nothing can arrive: wait for the end instead of spinning.
        while (Sleep(stop, std::chrono::hours(24))) {
        }
        return;
    }
    while (!stop.stop_requested()) {
        // A timeout returns to the loop condition, which is what lets a quiet network still end
        // the thread.
        if (!WaitReadable(udpSocket_.Get(), kStopCheck)) continue;
        buffer.fill(0);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t got = ::recvfrom(udpSocket_.Get(), buffer.data(), buffer.size(), 0,
                                       reinterpret_cast<sockaddr*>(&from), &size);
        if (got < 0) continue;
        const DiscoveryAnswer answer =
            ParseDiscoveryAnswer(Bytes(buffer).first(static_cast<std::size_t>(got)));
        // The address kept from an answer is later compared with the peer of an incoming
        // connection, so an answer that does not fit its sender is dropped before it reaches the
        // maps.
        if (!AnswerMatchesSource(answer, AddressText(from))) continue;
        TakeAnswer(answer.mac, answer.ip);
    }
}

// Both maps and the link change under one lock. The two flags carry the outcome past its end,
// since the observer must not be called with the lock held.
void StationSession::TakeAnswer(const std::string& mac, const std::string& ip) {
    bool adopted = false;
    bool added = false;
    {
        std::lock_guard lock(fields_);
        if (mac == linkedMac_) currentDeviceId_ = mac;
        // WatchdogDrop sets this flag and clears linkedMac_, so the first console to answer after
        // a drop takes the link. Clearing it under the same lock keeps a second answer from taking
        // the link too.
        if (adoptNextResponder_) {
            adoptNextResponder_ = false;
            currentDeviceId_ = mac;
            linkedMac_ = mac;
            adopted = true;
        }
        if (!macToIp_.contains(mac)) {
            macToIp_.emplace(mac, ip);
            // A drop empties macToIp_ but not ipToMac_, so the address may still be listed for an
            // earlier console; assigning replaces that entry where emplace would keep it.
            ipToMac_.insert_or_assign(ip, mac);
            added = true;
        }
    }
    if (added) observer_.ConsoleFound(mac, ip);
    if (adopted) {
        WriteLinkKey(mac);
        observer_.Linked(mac);
    }
}

// Fills local maps first and swaps them in at the end, so a database that fails to open or read
// leaves the present names in use.
void StationSession::LoadDeviceNames() {
    std::map<std::string, std::string> names, ids;
    {
        std::lock_guard lock(namesDatabaseLock_);
        if (!namesDatabase_.Open(settings_.databasePath)) {
            notifier_.Notify(NoticeKind::Error, namesDatabase_.LastError());
            return;
        }
        const std::optional<std::vector<KnownDevice>> devices = namesDatabase_.Devices();
        if (!devices) {
            notifier_.Notify(NoticeKind::Error, namesDatabase_.LastError());
            return;
        }
        for (const KnownDevice& device : *devices) {
            names[device.deviceId] = device.name;
            // When two devices share a name, the later one in the list owns it here, while both
            // keep their entry in names.
            ids[device.name] = device.deviceId;
        }
    }
    // Taken only after the database lock is released, so slow file access never holds up threads
    // that need the fields.
    std::lock_guard lock(fields_);
    deviceNames_.swap(names);
    deviceIds_.swap(ids);
}

}  // namespace calvessa
