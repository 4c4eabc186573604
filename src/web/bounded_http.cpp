#include "web/bounded_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

#include "link/unique_fd.h"
#include "web/web_limits.h"

namespace calvessa::web {
namespace {

using Clock = std::chrono::steady_clock;

thread_local bool refusing = false;
thread_local bool closeAfterResponse = false;

constexpr std::string_view kBusyReply =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n"
    "Retry-After: 1\r\n\r\n";
constexpr std::string_view kHeadTooLargeReply =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n"
    "Connection: close\r\n\r\n";

// Waits for `events` on `fd` until `deadline`, or until the stop; true when they came.
bool WaitFor(int fd, short events, int stopFd, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        std::array<pollfd, 2> fds{{{fd, events, 0}, {stopFd, POLLIN, 0}}};
        const int n = ::poll(fds.data(), stopFd >= 0 ? 2 : 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (stopFd >= 0 && fds[1].revents != 0) return false;
        return fds[0].revents != 0;
    }
}

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    if (address.ss_family != AF_INET) return;
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(in.sin_port);
}

// One connection as the library's request parser reads it: buffered reads that count
// the bytes of the present request and end at its deadline, and writes that give up
// after kWriteTimeout without progress.
class ConnectionStream final : public httplib::Stream {
  public:
    ConnectionStream(int fd, int stopFd) : fd_(fd), stopFd_(stopFd) {}

    // Waits for the next request's first byte; false at the idle limit, a stop or EOF.
    bool WaitForRequest(std::chrono::milliseconds idle) {
        if (begin_ < end_) return true;
        return WaitFor(fd_, POLLIN, stopFd_, Clock::now() + idle);
    }
    void BeginRequest() {
        deadline_ = Clock::now() + kHeadTimeout;
        consumed_ = 0;
        headTooLarge_ = false;
        readFailed_ = false;
    }
    bool HeadTooLarge() const { return headTooLarge_; }
    // A read of this request met its deadline, or the stop: the connection is done.
    bool ReadFailed() const { return readFailed_; }
    // Sends what is left of a short reply without waiting: the client may be gone.
    void SendAndForget(std::string_view reply) {
        (void)::send(fd_, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    bool is_readable() const override {
        return begin_ < end_ || WaitFor(fd_, POLLIN, stopFd_, deadline_);
    }
    bool is_writable() const override {
        return WaitFor(fd_, POLLOUT, stopFd_, Clock::now() + kWriteTimeout);
    }

    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            if (!WaitFor(fd_, POLLIN, stopFd_, deadline_)) {
                readFailed_ = true;
                return -1;
            }
            const ssize_t n = ::recv(fd_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
            if (n <= 0) return n < 0 && (errno == EAGAIN || errno == EINTR) ? read(ptr, size) : n;
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
        std::size_t n = std::min(size, end_ - begin_);
        if (consumed_ + n > kMaxRequestHead) {
            headTooLarge_ = true;
            return -1;
        }
        std::memcpy(ptr, buffer_.data() + begin_, n);
        begin_ += n;
        consumed_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        // The library answers a head it could not read with a 400 of its own: the
        // connection's one answer is the 431 that follows, so nothing else goes out.
        if (headTooLarge_) return static_cast<ssize_t>(size);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::send(fd_, ptr + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
                WaitFor(fd_, POLLOUT, stopFd_, Clock::now() + kWriteTimeout))
                continue;
            return -1;
        }
        return static_cast<ssize_t>(done);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            AddressOf(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            AddressOf(address, ip, port);
    }
    socket_t socket() const override { return fd_; }

  private:
    int fd_;
    int stopFd_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    Clock::time_point deadline_ = Clock::now() + kHeadTimeout;
    std::size_t consumed_ = 0;
    bool headTooLarge_ = false;
    bool readFailed_ = false;
};

}  // namespace

void CloseAfterResponse() { closeAfterResponse = true; }

ConnectionPool::ConnectionPool(std::size_t workers) : limit_(workers) {
    threads_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

ConnectionPool::~ConnectionPool() { shutdown(); }

bool ConnectionPool::Refusing() { return refusing; }

void ConnectionPool::enqueue(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        if (!shutdown_ && active_ < limit_) {
            ++active_;
            jobs_.push_back(std::move(fn));
            ready_.notify_one();
            return;
        }
    }
    // The job closes the connection; run now, it only answers 503.
    refusing = true;
    fn();
    refusing = false;
}

void ConnectionPool::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (shutdown_ && threads_.empty()) return;
        shutdown_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
}

void ConnectionPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return shutdown_ || !jobs_.empty(); });
            // Queued connections are still served at a shutdown: each job owns a socket.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
        std::lock_guard lock(mutex_);
        --active_;
    }
}

BoundedHttpServer::BoundedHttpServer() {
    new_task_queue = [] { return new ConnectionPool(kMaxConnections); };
    set_keep_alive_max_count(kMaxRequestsPerConnection);
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kIdleTimeout).count());
    // No request has a body.
    set_payload_max_length(0);
}

BoundedHttpServer::~BoundedHttpServer() = default;

bool BoundedHttpServer::WidenAcceptQueue(int connections) {
    // Listening again on a listening socket only changes the length of its queue.
    return ::listen(svr_sock_, connections) == 0;
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    UniqueFd owned(sock);
    ConnectionStream stream(sock, stop_.Fd());
    if (ConnectionPool::Refusing() || stop_.IsSet()) {
        stream.SendAndForget(kBusyReply);
        ::shutdown(sock, SHUT_RDWR);
        return true;
    }
    ++open_;
    for (int served = 0; served < kMaxRequestsPerConnection; ++served) {
        if (!stream.WaitForRequest(served == 0 ? kHeadTimeout : kIdleTimeout)) break;
        stream.BeginRequest();
        bool closed = false;
        closeAfterResponse = false;
        const bool last = served + 1 == kMaxRequestsPerConnection || stop_.IsSet();
        const bool ok = process_request(stream, last, closed, nullptr);
        if (stream.HeadTooLarge()) {
            stream.SendAndForget(kHeadTooLargeReply);
            break;
        }
        if (!ok || closed || closeAfterResponse || stream.ReadFailed()) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    --open_;
    return true;
}

}  // namespace calvessa::web
