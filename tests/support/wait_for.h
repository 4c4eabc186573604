// Waits for a condition by polling it, with a deadline far beyond what the condition
// needs, so that a slow machine never fails a test and a broken one still ends.
#pragma once

#include <chrono>
#include <thread>

namespace calvessa::testing {

template <class Predicate>
bool WaitFor(Predicate done, std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace calvessa::testing
