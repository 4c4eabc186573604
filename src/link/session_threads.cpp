// The accept, watchdog and poll threads of the station session.
#include <sys/socket.h>

#include <cerrno>

#include "link/block_exchange.h"
#include "link/bound_socket.h"
#include "link/station_session.h"

namespace calvessa {

namespace {

// How often a thread blocked on a socket looks at its stop request.
constexpr std::chrono::milliseconds kStopCheck{100};

constexpr int kListenBacklog = 5;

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

void StationSession::AcceptThread(std::stop_token stop) {
    while (!stop.stop_requested()) {
        if (!WaitReadable(listenSocket_.Get(), kStopCheck)) continue;
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        UniqueFd connection(::accept4(listenSocket_.Get(), reinterpret_cast<sockaddr*>(&peer),
                                      &size, SOCK_CLOEXEC));
        if (!connection.Valid()) continue;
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

void StationSession::WatchdogThread(std::stop_token stop) {
    do {
        if (idleSeconds_ >= settings_.timing.watchdogLimitTicks) WatchdogDrop();
        ++idleSeconds_;
    } while (Sleep(stop, settings_.timing.tick));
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

void StationSession::PollThread(std::stop_token stop) {
    pollCounter_ = 12;
    while (!stopRequested_ && !stop.stop_requested()) {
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
        if (!Sleep(stop, settings_.timing.tick)) break;
    }
}

void StationSession::RunSweep() {
    {
        GateHold hold(gate_, std::chrono::milliseconds(0));
        if (hold) CloseRetired();
    }
    // The sweep takes the gate itself, and gives up when it does not open in time.
    const SweepReport report = ReadSweepReport(*this, data_);
    if (report.ok()) KeepDeviceBlocks();
    observer_.SweepFinished(report);
}

void StationSession::KeepDeviceBlocks() {
    const StationSnapshot station = data_.Snapshot();
    // Only written when they changed; a failure costs nothing but stale units for an
    // export, and the next sweep tries again.
    (void)deviceBlocks_.Keep(settings_.databasePath, CurrentDeviceId(), station.Block(kSetupIndex),
                             station.Block(kCalibrationIndex));
}

void StationSession::RunDownload() {
    DownloadReport report;
    bool ok = false;
    {
        GateHold hold(gate_, settings_.timing.gateWait);
        if (!hold) return;
        CloseRetired();
        const std::string deviceId = CurrentDeviceId();
        ok = downloadDatabase_.Open(settings_.databasePath) && downloadDatabase_.HoldCheckpoints();
        if (!ok) {
            notifier_.Notify(NoticeKind::Error, downloadDatabase_.LastError());
            report.failure = DownloadFailure::ReadProgress;
            report.databaseError = downloadDatabase_.LastError();
        }
        ok = ok && DownloadHistory(Channel(), downloadDatabase_, deviceId, historyBuffer_, &report);
    }
    // The log goes back into the file once the console is free for the next exchange.
    // What a reader keeps it from copying now, the next download's checkpoint copies.
    if (downloadDatabase_.IsOpen()) (void)downloadDatabase_.Checkpoint();
    if (report.failure == DownloadFailure::Store)  // the text the user knows, full-width colon
        notifier_.Notify(NoticeKind::Error, " INSERT\xEF\xBC\x9A" + report.databaseError + "    ");
    observer_.DownloadDone(ok, report);
}

}  // namespace calvessa
