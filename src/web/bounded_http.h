// The HTTP library's server with the limits of the page's server: a fixed pool of
// workers, one per connection and at most kMaxConnections of them; a request head of at
// most kMaxRequestHead bytes that must arrive within kHeadTimeout; an idle limit between
// the requests of a kept connection; and a stop that ends every wait at once. The
// library parses and answers the requests; the connections and their timing are ours.
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "link/stop_event.h"

namespace calvessa::web {

// The workers. A connection beyond the limit is not queued: it is answered 503 on the
// accepting thread and closed, so a flood costs no descriptors and no waiting.
class ConnectionPool final : public httplib::TaskQueue {
  public:
    explicit ConnectionPool(std::size_t workers);
    ~ConnectionPool() override;
    void enqueue(std::function<void()> fn) override;
    void shutdown() override;

    // Whether the calling thread is refusing a connection over the limit.
    static bool Refusing();

  private:
    void Work();

    const std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::size_t active_ = 0;  // queued and running
    bool shutdown_ = false;
    std::vector<std::thread> threads_;
};

// Called by a request's handler: the connection ends after this answer.
void CloseAfterResponse();

class BoundedHttpServer : public httplib::Server {
  public:
    BoundedHttpServer();
    ~BoundedHttpServer() override;

    // Ends every connection's wait at once; then Server::stop() ends the listener.
    void StopConnections() { stop_.Set(); }
    // Lets the system queue this many connections that wait for their accept (the
    // library asks for five), so a burst is answered rather than left to retry. Call
    // after binding.
    [[nodiscard]] bool WidenAcceptQueue(int connections);
    // Connections being served now.
    std::size_t OpenConnections() const { return open_.load(); }

  private:
    bool process_and_close_socket(socket_t sock) override;

    StopEvent stop_;
    std::atomic<std::size_t> open_{0};
};

}  // namespace calvessa::web
