/*
 * A flag under a mutex acts as a one-holder lock with no owning thread.
 */
#include "link/exchange_gate.h"

namespace calvessa {

bool ExchangeGate::Acquire(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!opened_.wait_for(lock, wait, [this] { return open_; })) return false;
    open_ = false;
    return true;
}

void ExchangeGate::Release() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    // Notified after unlocking, so the woken thread can take the mutex at once.
    opened_.notify_one();
}

bool ExchangeGate::IsOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

}  // namespace calvessa
