#include "link/acceptor.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

#include "link/ipv4_sockets.h"

namespace calvessa {

namespace {

constexpr int kListenBacklog = 5;

// The pause after an accept that failed for want of descriptors or memory.
constexpr std::chrono::milliseconds kAcceptBackoff{100};

}  // namespace

bool Acceptor::Open(const std::string& ip, std::uint16_t port) {
    BoundSocket bound = BindSocket(SOCK_STREAM, ip, port);
    int error = bound.error;
    if (error == 0 && ::listen(bound.fd.Get(), kListenBacklog) != 0) error = errno;
    if (error != 0) {
        // No console can connect to this copy: say so instead of waiting forever.
        observer_.PortUnavailable(port, PortProtocol::Tcp, error);
        return false;
    }
    listenSocket_ = std::move(bound.fd);
    port_ = BoundPort(listenSocket_.Get());
    return true;
}

void Acceptor::Start() {
    thread_ = std::jthread([this] { Run(); });
}

void Acceptor::Run() {
    for (;;) {
        const Readiness ready = WaitReadable(listenSocket_.Get(), &stop_, std::nullopt);
        if (ready == Readiness::Stopped || ready == Readiness::Failed) return;
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        UniqueFd connection(::accept4(listenSocket_.Get(), reinterpret_cast<sockaddr*>(&peer),
                                      &size, SOCK_CLOEXEC));
        if (!connection.Valid()) {
            // Out of descriptors or memory the connection stays queued and the socket
            // stays readable: wait a little instead of spinning on it.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                if (!stop_.Sleep(kAcceptBackoff)) return;
            continue;
        }
        Take(std::move(connection), AddressText(peer));
    }
}

void Acceptor::Take(UniqueFd connection, const std::string& peer) {
    const std::optional<std::string> deviceId = state_.Accept(connection, peer);
    if (!deviceId) {
        observer_.Refused(peer);
        return;  // closed here, once reported; nothing else changes
    }
    idleTicks_ = 0;
    observer_.Connected(*deviceId, peer);
}

}  // namespace calvessa
