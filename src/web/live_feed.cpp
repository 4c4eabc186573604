/*
 * Keeps one current JSON frame and wakes the streams that wait for a newer one. The constructor
 * makes the first frame before its thread starts; from then on Run alone calls Refresh, when a
 * sweep is flagged or a second has passed, and Refresh publishes only if something changed. One
 * mutex guards the flags, the kept snapshot and view, and the frame, and one condition variable
 * serves both the feed's thread and the streams.
 */
#include "web/live_feed.h"

#include <charconv>
#include <ctime>

#include "web/live_json.h"

namespace calvessa::web {
namespace {

void AppendTwo(std::string& out, int value, char after) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
    if (after) out += after;
}

constexpr std::chrono::seconds kLookEvery{1};

}  // namespace

std::string ClockText(std::chrono::system_clock::time_point at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm fields{};
    localtime_r(&t, &fields);
    std::string out;
    char year[8];
    const auto [end, ec] = std::to_chars(year, year + sizeof year, fields.tm_year + 1900);
    out.append(year, end);
    out += '-';
    AppendTwo(out, fields.tm_mon + 1, '-');
    AppendTwo(out, fields.tm_mday, ' ');
    AppendTwo(out, fields.tm_hour, ':');
    AppendTwo(out, fields.tm_min, ':');
    AppendTwo(out, fields.tm_sec, 0);
    return out;
}

LiveFeed::LiveFeed(const StationData& data, std::function<LinkView()> link)
    : data_(data), link_(std::move(link)) {
    // Brings the version from 0 to 1, so a stream that passes 0 to WaitNewer gets this frame at
    // once.
    Refresh();
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

LiveFeed::~LiveFeed() { Stop(); }

void LiveFeed::SweepArrived() {
    {
        std::lock_guard lock(mutex_);
        sweepPending_ = true;
    }
    changed_.notify_all();
}

void LiveFeed::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
    thread_.request_stop();
    // A thread cannot join itself, so a call from the feed's own thread skips the join.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

LiveFeed::Frame LiveFeed::Current() {
    std::lock_guard lock(mutex_);
    return frame_;
}

LiveFeed::Frame LiveFeed::WaitNewer(std::uint64_t seen, std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, wait, [&] { return stopped_ || frame_.version != seen; });
    if (stopped_) return {};
    return frame_;
}

void LiveFeed::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, kLookEvery, [&] { return stopped_ || sweepPending_; });
            if (stopped_) return;
        }
        Refresh();
    }
}

void LiveFeed::Refresh() {
    // Read outside the lock: the session's fields have locks of their own.
    const StationSnapshot snapshot = data_.Snapshot();
    const LinkView view = link_ ? link_() : LinkView{};
    std::unique_lock lock(mutex_);
    // Sweeps that arrived since the last look share one frame and one time.
    const bool sweep = sweepPending_;
    sweepPending_ = false;
    if (sweep) lastSweep_ = ClockText(std::chrono::system_clock::now());
    // A sweep goes out even when the readings are equal, because its time is new.
    if (frame_.json && !sweep && snapshot == snapshot_ && view == view_) return;
    snapshot_ = snapshot;
    view_ = view;
    LiveView live{snapshot, view.connected, view.deviceId, view.name, lastSweep_};
    // The text is built unlocked so that streams can take the old frame meanwhile; no second
    // Refresh can run in between.
    lock.unlock();
    auto json = std::make_shared<const std::string>(LiveJson(live));
    lock.lock();
    frame_.json = std::move(json);
    ++frame_.version;
    lock.unlock();
    changed_.notify_all();
}

}  // namespace calvessa::web
