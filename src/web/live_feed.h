// The live frame for every client at once: made once per change, kept as its JSON text,
// and handed to each live stream as it waits. A change is a new sweep (told by the
// session's observer) or a change of the link or of the blocks, which the feed looks
// for once a second.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "link/station_data.h"

namespace calvessa::web {

// The link as the page shows it.
struct LinkView {
    bool connected = false;
    std::string deviceId;
    std::string name;
    friend bool operator==(const LinkView&, const LinkView&) = default;
};

class LiveFeed {
  public:
    LiveFeed(const StationData& data, std::function<LinkView()> link);
    ~LiveFeed();
    LiveFeed(const LiveFeed&) = delete;
    LiveFeed& operator=(const LiveFeed&) = delete;

    // A sweep has ended: the frame goes out now, with this moment as its time.
    void SweepArrived();
    // Wakes every waiting stream for good.
    void Stop();

    struct Frame {
        std::uint64_t version = 0;
        std::shared_ptr<const std::string> json;
    };
    Frame Current();
    // The first frame newer than `seen`; the current one again after `wait`, and an
    // empty one once stopped.
    Frame WaitNewer(std::uint64_t seen, std::chrono::milliseconds wait);

  private:
    void Run(std::stop_token stop);
    void Refresh();

    const StationData& data_;
    std::function<LinkView()> link_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool stopped_ = false;
    bool sweepPending_ = false;
    std::string lastSweep_;
    StationSnapshot snapshot_;
    LinkView view_;
    Frame frame_;
    std::jthread thread_;
};

// This computer's time as "YYYY-MM-DD hh:mm:ss".
std::string ClockText(std::chrono::system_clock::time_point at);

}  // namespace calvessa::web
