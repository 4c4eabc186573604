// The accept, watchdog and poll threads of the station session.
#include <sys/socket.h>

#include <cerrno>

#include "link/block_exchange.h"
#include "link/bound_socket.h"
#include "link/station_session.h"

namespace calvessa {

namespace {

constexpr int kListenBacklog = 5;

// The pause after an accept that failed for want of descriptors or memory.
constexpr std::chrono::milliseconds kAcceptBackoff{100};

}  // namespace

bool StationSession::OpenListenSocket() {
    BoundSocket bound = BindSocket(SOCK_STREAM, settings_.localIp, settings_.ports.listen);
    int error = bound.error;
    if (error == 0 && ::listen(bound.fd.Get(), kListenBacklog) != 0) error = errno;
    if (error != 0) {
        // No console can connect to this copy: say so instead of waiting forever.
        observer_.PortUnavailable(settings_.ports.listen, PortProtocol::Tcp, error);
        return false;
    }
    listenSocket_ = std::move(bound.fd);
    listenPort_ = BoundPort(listenSocket_.Get());
    return true;
}

void StationSession::AcceptThread() {
    for (;;) {
        const Readiness ready = WaitReadable(listenSocket_.Get(), &stop_, std::nullopt);
        if (ready == Readiness::Stopped || ready == Readiness::Failed) break;
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        UniqueFd connection(::accept4(listenSocket_.Get(), reinterpret_cast<sockaddr*>(&peer),
                                      &size, SOCK_CLOEXEC));
        if (!connection.Valid()) {
            // Out of descriptors or memory the connection stays queued and the socket
            // stays readable: wait a little instead of spinning on it.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                if (!stop_.Sleep(kAcceptBackoff)) break;
            continue;
        }
        AcceptConnection(std::move(connection), AddressText(peer));
    }
}

void StationSession::AcceptConnection(UniqueFd connection, const std::string& peer) {
    std::string mac;
    {
        std::lock_guard lock(fields_);
        const auto known = ipToMac_.find(peer);
        if (known != ipToMac_.end() && known->second == linkedMac_) {
            mac = known->second;
            idleSeconds_ = 0;
            // The same console connecting again: its old connection goes first.
            RetireConsoleSocketLocked();
            consoleSocket_ = std::move(connection);
        }
    }
    if (connection.Valid()) {
        observer_.Refused(peer);
        return;  // closed here, nothing else changes
    }
    observer_.Connected(mac, peer);
}

void StationSession::WatchdogThread() {
    do {
        if (idleSeconds_ >= settings_.timing.watchdogLimitTicks) WatchdogDrop();
        ++idleSeconds_;
    } while (stop_.Sleep(settings_.timing.tick));
}

void StationSession::WatchdogDrop() {
    {
        std::lock_guard lock(fields_);
        macToIp_.clear();
        RetireConsoleSocketLocked();
        currentDeviceId_.clear();
        linkedMac_.clear();
        adoptNextResponder_ = true;
    }
    data_.ResetStationData();
    pollCounter_ = 12;
    idleSeconds_ = 0;
    observer_.Dropped();
}

void StationSession::PollThread() {
    pollCounter_ = 12;
    while (!stop_.IsSet()) {
        if (Connected()) {
            const int counter = pollCounter_;
            if (counter == 0 || (counter >= 16 && counter % 16 == 0)) RunSweep();
            if (pollCounter_ > 60) {
                RunDownload();
                pollCounter_ = 0;
            }
            ++pollCounter_;
        } else {
            data_.ResetStationData();
            // Close dropped connections while nothing is exchanged.
            GateHold hold(gate_, std::chrono::milliseconds(0));
            if (hold) CloseRetired();
        }
        if (!stop_.Sleep(settings_.timing.tick)) break;
    }
}

void StationSession::RunSweep() {
    // The sweep takes the gate itself, and gives up when it does not open in time.
    observer_.SweepFinished(ReadSweepReport(*this, data_));
}

void StationSession::RunDownload() {
    GateHold hold(gate_, settings_.timing.gateWait);
    if (!hold) return;
    const std::string deviceId = CurrentDeviceId();
    DownloadReport report;
    bool ok = downloadDatabase_.Open(settings_.databasePath) >= 0;
    if (!ok) {
        report.failure = DownloadFailure::Database;
        report.databaseError = downloadDatabase_.LastError();
    }
    ok = ok && DownloadHistory(Channel(), downloadDatabase_, deviceId, historyBuffer_, &report);
    observer_.DownloadDone(ok, report);
}

}  // namespace calvessa
