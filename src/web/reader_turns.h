// The turns of the history requests that read the database at the same time. A request
// waits a while for a free turn; the server's stop ends every wait at once, so that no
// worker of the pool is left waiting while the server is joined.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace calvessa::web {

class ReaderTurns {
  public:
    explicit ReaderTurns(std::size_t turns) : free_(turns) {}
    ReaderTurns(const ReaderTurns&) = delete;
    ReaderTurns& operator=(const ReaderTurns&) = delete;

    // Takes a turn, waiting at most `wait` for one; false when none came free in that
    // time or the turns are stopped.
    [[nodiscard]] bool Take(std::chrono::milliseconds wait);
    void Give();
    // Ends every wait, running or to come, for good.
    void Stop();

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t free_;
    bool stopped_ = false;
};

// A turn taken, given back when this is gone (with the answer and its stream).
class ReaderTurn {
  public:
    explicit ReaderTurn(ReaderTurns& turns) : turns_(&turns) {}
    ~ReaderTurn() { turns_->Give(); }
    ReaderTurn(const ReaderTurn&) = delete;
    ReaderTurn& operator=(const ReaderTurn&) = delete;

  private:
    ReaderTurns* turns_;
};

}  // namespace calvessa::web
