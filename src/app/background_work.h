// Workers started by dialogs (a change of link, a block write). They never touch a
// widget; the owner joins every one of them before the link they use goes away.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace calvessa {

class BackgroundWork {
  public:
    BackgroundWork() = default;
    ~BackgroundWork() { JoinAll(); }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs `job` on a new thread and returns at once. Workers that have finished are
    // joined here, so a long run does not collect dead threads.
    void Start(std::function<void()> job);
    // Waits for every worker started so far.
    void JoinAll();

  private:
    struct Worker {
        std::shared_ptr<std::atomic<bool>> done;
        std::jthread thread;
    };
    std::mutex mutex_;
    std::list<Worker> workers_;
};

}  // namespace calvessa
