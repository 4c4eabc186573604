/*
 * Counts free turns under a mutex: Take waits for one and lowers the count, Give raises it and
 * wakes one waiter, and Stop wakes them all.
 */
#include "web/reader_turns.h"

namespace calvessa::web {

bool ReaderTurns::Take(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, wait, [&] { return stopped_ || free_ > 0; });
    if (stopped_ || free_ == 0) return false;
    --free_;
    return true;
}

void ReaderTurns::Give() {
    {
        std::lock_guard lock(mutex_);
        ++free_;
    }
    changed_.notify_one();
}

void ReaderTurns::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}

}  // namespace calvessa::web
