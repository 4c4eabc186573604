// Discovery: the SEARCH broadcast, the answers of the consoles, and the device names.
#include <sys/socket.h>

#include <array>

#include "link/bound_socket.h"
#include "link/discovery_answer.h"
#include "link/frame.h"
#include "link/station_session.h"

namespace calvessa {

namespace {

constexpr std::chrono::milliseconds kStopCheck{100};

}  // namespace

bool StationSession::OpenDiscoverySocket() {
    udpSocket_.Reset(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!udpSocket_.Valid()) return false;
    const int on = 1;
    ::setsockopt(udpSocket_.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    ::setsockopt(udpSocket_.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const auto address = MakeSocketAddress(settings_.localIp, settings_.ports.discovery);
    if (!address || ::bind(udpSocket_.Get(), reinterpret_cast<const sockaddr*>(&*address),
                           sizeof *address) != 0)
        notifier_.Notify(NoticeKind::Error, kBindFailedMessage);  // and carry on
    else
        discoveryPort_ = BoundPort(udpSocket_.Get());
    return true;
}

void StationSession::SearchThread(std::stop_token stop) {
    const FrameHeader request = BuildSearchRequest();
    while (!stopRequested_ && !stop.stop_requested()) {
        std::vector<LocalAddress> list = settings_.listAddresses();
        const int chosen = IndexOfAddress(list, settings_.localIp);
        // The index chosen at start-up is kept even when adapters come and go; only one
        // outside the list falls back to where the address is now.
        const int index =
            settings_.adapterIndex >= 0 && settings_.adapterIndex < static_cast<int>(list.size())
                ? settings_.adapterIndex
                : chosen;
        const std::uint32_t target =
            chosen >= 0 ? list[static_cast<std::size_t>(index)].broadcast : 0;
        {
            std::lock_guard lock(fields_);
            localAddresses_ = std::move(list);
        }
        if (chosen < 0) {
            stopRequested_ = true;
            notifier_.Notify(NoticeKind::Error, kAddressLostMessage);
            observer_.AddressLost();
        } else if (!udpClosed_) {
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(settings_.ports.console);
            to.sin_addr.s_addr = target;
            const ssize_t sent =
                ::sendto(udpSocket_.Get(), request.data(), request.size(), MSG_NOSIGNAL,
                         reinterpret_cast<const sockaddr*>(&to), sizeof to);
            // After a failed send no request goes out and no answer comes in; the
            // discovery thread closes the socket.
            if (sent != static_cast<ssize_t>(request.size())) udpClosed_ = true;
        }
        if (!Sleep(stop, settings_.timing.searchPeriod)) break;
    }
}

void StationSession::DiscoveryThread(std::stop_token stop) {
    std::array<std::uint8_t, kDiscoveryReceiveSize> buffer{};
    while (!stop.stop_requested()) {
        if (udpClosed_ || !udpSocket_.Valid()) {
            // Nothing can arrive any more: wait for the end instead of spinning.
            udpSocket_.Reset();
            Sleep(stop, std::chrono::hours(24));
            continue;
        }
        if (!udpSocket_.Valid() || !WaitReadable(udpSocket_.Get(), kStopCheck)) continue;
        buffer.fill(0);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t got = ::recvfrom(udpSocket_.Get(), buffer.data(), buffer.size(), 0,
                                       reinterpret_cast<sockaddr*>(&from), &size);
        if (got < 0) continue;
        const DiscoveryAnswer answer =
            ParseDiscoveryAnswer(Bytes(buffer).first(static_cast<std::size_t>(got)));
        if (!AnswerMatchesSource(answer, AddressText(from))) continue;
        TakeAnswer(answer.mac, answer.ip);
    }
}

void StationSession::TakeAnswer(const std::string& mac, const std::string& ip) {
    bool adopted = false;
    bool added = false;
    {
        std::lock_guard lock(fields_);
        if (mac == linkedMac_) currentDeviceId_ = mac;
        if (adoptNextResponder_) {
            adoptNextResponder_ = false;
            currentDeviceId_ = mac;
            linkedMac_ = mac;
            adopted = true;
        }
        if (!macToIp_.contains(mac)) {
            macToIp_.emplace(mac, ip);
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
            ids[device.name] = device.deviceId;
        }
    }
    std::lock_guard lock(fields_);
    deviceNames_.swap(names);
    deviceIds_.swap(ids);
}

}  // namespace calvessa
