/*
 * Runs each job on its own thread, kept in a mutex-guarded list; a flag set after the job tells
 * Start which threads it can join without a long wait.
 */
#include "app/background_work.h"

#include <atomic>

namespace calvessa {

void BackgroundWork::Start(std::function<void()> job) {
    // Declared before the lock, so it is destroyed after it and the joins happen with the mutex
    // free.
    std::list<Worker> finished;
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
        auto next = std::next(it);
        if (it->done->load()) finished.splice(finished.end(), workers_, it);
        it = next;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back(Worker{done, std::jthread([job = std::move(job), done] {
                                  job();
                                  done->store(true);
                              })});
    // `finished` joins its threads here; each has already returned from its job.
}

void BackgroundWork::JoinAll() {
    std::list<Worker> all;
    {
        // Only the swap is locked; a job that calls Start while being joined can still get the
        // mutex.
        std::lock_guard lock(mutex_);
        all.swap(workers_);
    }
    all.clear();
}

}  // namespace calvessa
