/*
 * Publishes consoles' readings, availability and discovery configs to an MQTT broker from a thread
 * of its own. The public calls only turn what happened into events in a queue and wake the thread;
 * it takes the whole queue at once, folds it into one record per console and then sends whatever
 * is marked due. mutex_ guards the queue, stop_ and current_; the console records, settings and
 * retry times are used by the thread alone once it runs. A due mark is cleared only after its
 * message was queued on the connection, so what could not be sent is tried again in a later pass
 * or session.
 */
#include "publish/mqtt_outlet.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "link/readings_blocks.h"

namespace calvessa {
namespace {

using Clock = std::chrono::steady_clock;

// "8 s", "0.5 s": whole seconds as they are, shorter delays (tests) with a decimal.
std::string Seconds(std::chrono::milliseconds delay) {
    char digits[32];
    const double s = static_cast<double>(delay.count()) / 1000.0;
    // The shortest text of a double takes at most 24 characters, so the buffer suffices and ec
    // needs no check.
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, s);
    return std::string(digits, end) + " s";
}

bool Has(const std::vector<std::string_view>& blocks, std::string_view name) {
    return std::find(blocks.begin(), blocks.end(), name) != blocks.end();
}

}  // namespace

// The thread starts in the body, when the members it uses are built. willDevice_ begins as
// linkedMac, so the first session can already carry that console's will and its "online" forces no
// restart. retryAt_ is now, so the first attempt does not wait.
MqttOutlet::MqttOutlet(StationData& data, MqttSettings settings, MqttOutletHooks hooks)
    : data_(data),
      hooks_(std::move(hooks)),
      settings_(std::move(settings)),
      willDevice_(hooks_.linkedMac),
      delay_(hooks_.timing.firstRetry, hooks_.timing.longestRetry),
      retryAt_(Clock::now()),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    thread_ = std::jthread([this] { Run(); });
}

MqttOutlet::~MqttOutlet() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    Wake();
    // With a session up this includes the sign-off in Run, whose waiting loops end once
    // goodbyeWait has passed.
    thread_.join();
}

void MqttOutlet::Push(Event event) {
    std::lock_guard lock(mutex_);
    PushLocked(std::move(event));
}

// The caller holds mutex_. Only sweeps are limited: when kQueuedSweeps of them wait, the oldest
// makes room, since a newer one replaces its readings anyway. Online and settings events are kept,
// because losing one would leave a wrong availability or old settings.
void MqttOutlet::PushLocked(Event event) {
    const bool wasEmpty = events_.empty();
    if (std::holds_alternative<SweepEvent>(event)) {
        const auto isSweep = [](const Event& e) { return std::holds_alternative<SweepEvent>(e); };
        if (static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), isSweep)) >=
            kQueuedSweeps)
            events_.erase(std::find_if(events_.begin(), events_.end(), isSweep));
    }
    events_.push_back(std::move(event));
    // The thread takes every waiting event when it wakes: one wake-up is enough.
    if (wasEmpty) Wake();
}

void MqttOutlet::Wake() {
    // Adds 1 to the descriptor's counter. The result can be ignored: a write that fails because
    // the counter is full leaves the descriptor readable, which is all the thread needs.
    const std::uint64_t one = 1;
    if (wake_.Valid()) [[maybe_unused]]
        const ssize_t n = ::write(wake_.Get(), &one, sizeof one);
}

void MqttOutlet::Configure(MqttSettings settings) { Push(ConfigureEvent{std::move(settings)}); }

void MqttOutlet::Linked(const std::string&) {
    // A new link starts without its connection: whoever was connected is not now.
    std::lock_guard lock(mutex_);
    // The exchange empties current_, so a second call in a row queues nothing.
    if (!current_.empty()) PushLocked(OnlineEvent{std::exchange(current_, {}), false});
}

void MqttOutlet::Connected(const std::string& mac, const std::string&) {
    // current_ and the queue change under one lock, so the events stand in the order of the
    // connections. When console B replaces A, the queue gets A offline, then B online.
    std::lock_guard lock(mutex_);
    if (!current_.empty() && current_ != mac) PushLocked(OnlineEvent{current_, false});
    current_ = mac;
    PushLocked(OnlineEvent{mac, true});
}

void MqttOutlet::Dropped() { Linked({}); }

void MqttOutlet::AddressLost() { Linked({}); }

void MqttOutlet::SweepFinished(const SweepReport& report) {
    // Only readings that came from the console now; a failed read leaves old bytes.
    if (!report.gateOpened || !report.connected || Has(report.failedBlocks, "NOWRECORD")) return;
    // Copied before mutex_ is taken, so that the copying holds up neither the thread nor the other
    // calls.
    StationSnapshot station = data_.Snapshot();
    std::lock_guard lock(mutex_);
    if (!current_.empty()) PushLocked(SweepEvent{current_, std::move(station)});
}

std::size_t MqttOutlet::Backlog() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

// Folds the events into consoles_ in their order and sends nothing. The result tells Run whether
// the session must start anew and with which settings; of several settings events the last one
// counts.
MqttOutlet::Applied MqttOutlet::Apply(std::deque<Event>& events) {
    Applied applied;
    for (Event& event : events) {
        if (auto* sweep = std::get_if<SweepEvent>(&event)) {
            // A console's sweeps come after its "online" and never after its "offline".
            const auto found = consoles_.find(sweep->deviceId);
            if (found == consoles_.end() || !found->second.online) continue;
            Console& c = found->second;
            c.identity.deviceId = sweep->deviceId;
            if (hooks_.deviceName) c.identity.name = hooks_.deviceName(sweep->deviceId);
            // When the block does not decode, the model and versions already known stay.
            if (const auto about = StationInfo::Decode(sweep->station.Block(kAboutIndex))) {
                c.identity.model = about->model;
                c.identity.softwareVersion = about->softwareVersion;
                c.identity.hardwareVersion = about->hardwareVersion;
            }
            c.swept = true;
            // Overwrites a state not yet sent: two sweeps taken together make one message with the
            // newer readings.
            c.state = ToSiReadings(sweep->station);
            c.stateDue = true;
        } else if (auto* online = std::get_if<OnlineEvent>(&event)) {
            Console& c = consoles_[online->deviceId];
            c.identity.deviceId = online->deviceId;
            c.online = online->online;
            c.availabilityDue = true;
            // Forgets the readings, so that a console coming back is not shown with old values.
            // Its state and any new discovery config then wait for its next sweep.
            if (!online->online) {
                c.swept = false;
                c.state.reset();
                c.stateDue = false;
            }
            if (online->online && online->deviceId != willDevice_) {
                // The last will names one console: the session starts anew with it.
                willDevice_ = online->deviceId;
                applied.restart = true;
            }
        } else if (auto* configure = std::get_if<ConfigureEvent>(&event)) {
            applied.settings = std::move(configure->settings);
        }
    }
    events.clear();
    // Compared with the settings in use: a change that was undone before the thread woke does not
    // end the session.
    if (applied.settings && *applied.settings == settings_) applied.settings.reset();
    if (applied.settings) applied.restart = true;
    return applied;
}

// Empty while no console is known; the session then starts without a will.
std::optional<std::string> MqttOutlet::WillTopic() const {
    if (willDevice_.empty()) return std::nullopt;
    return AvailabilityTopic(settings_, willDevice_);
}

// Repeats are recognised by `state`, not by the line: "retrying in 8 s" followed by "retrying in
// 16 s" for the same problem is reported once.
void MqttOutlet::Report(const std::string& state, const std::string& line, MqttReportKind kind) {
    if (state == reportedState_) return;
    reportedState_ = state;
    if (hooks_.report) hooks_.report(kind, line);
}

// Sorts the problem by how its text begins, so these prefixes must match the texts of
// MqttConnection. A refusal's line names no delay, yet the next attempt is scheduled like the
// others. The wait doubles with each failure up to the longest: a first of 2 s and a longest of 10
// s give 2, 4, 8, 10, 10.
void MqttOutlet::Failed(const std::string& problem, bool wasUp) {
    const std::chrono::milliseconds wait = delay_.Next();
    const std::string retry = ", retrying in " + Seconds(wait);
    if (wasUp)
        Report("lost", "mqtt: lost" + retry);
    else if (problem.starts_with("refused"))
        Report(problem, "mqtt: " + problem, MqttReportKind::Attention);
    else if (problem.starts_with("TLS") || problem.starts_with("the CA file"))
        Report(problem, "mqtt: " + problem + retry,
               problem.starts_with("TLS") ? MqttReportKind::Attention : MqttReportKind::Progress);
    else
        Report(problem, "mqtt: cannot reach the broker (" + problem + ")" + retry);
    retryAt_ = Clock::now() + wait;
}

// Runs in each pass of a session and sends only what is due. For each console the configs go
// first, then availability, then state, so that the sensors are known before their values come. A
// message that cannot be queued ends the pass with its mark still set.
void MqttOutlet::Publish(MqttConnection& connection) {
    for (auto& [deviceId, c] : consoles_) {
        // A console is described after its first sweep, and again when its name, model or a
        // version changes.
        if (settings_.discovery && c.online && c.swept && c.discoveredAs != c.identity) {
            for (const SiReadingInfo& reading : kSiReadings) {
                if (!connection.Publish(
                        DiscoveryTopic(settings_, deviceId, reading),
                        DiscoveryJson(settings_, c.identity, reading, hooks_.timing.expireAfter), 1,
                        true))
                    return;
            }
            // Set only after the configs of all readings were queued; a series broken off is sent
            // again from its start.
            c.discoveredAs = c.identity;
        }
        if (c.availabilityDue) {
            if (!connection.Publish(AvailabilityTopic(settings_, deviceId),
                                    c.online ? kOnline : kOffline, 1, true))
                return;
            c.availabilityDue = false;
        }
        // QoS 0 is enough here: a lost state is replaced by that of the next sweep.
        if (c.stateDue && c.state && c.online) {
            if (!connection.Publish(StateTopic(settings_, deviceId), StateJson(*c.state), 0, true))
                return;
            c.stateDue = false;
        }
    }
}

void MqttOutlet::SignOff(MqttConnection& connection) {
    // Only availabilities: the next session, wherever it goes, tells everything anew.
    for (const auto& [deviceId, c] : consoles_) {
        // A console whose "offline" was already queued needs no second one. The others need it in
        // so many words, because the broker discards the will after a proper goodbye.
        if (!c.online && !c.availabilityDue) continue;
        if (!connection.Publish(AvailabilityTopic(settings_, deviceId), kOffline, 1, true)) break;
    }
    Goodbye(connection);
}

// Both loops share one deadline. The first lets queued messages go out and be acknowledged, which
// must come before Disconnect; the second runs until the disconnect callback marks the connection
// as gone and Run returns false.
void MqttOutlet::Goodbye(MqttConnection& connection) {
    const auto deadline = Clock::now() + hooks_.timing.goodbyeWait;
    while (!connection.Idle() && Clock::now() < deadline && connection.Run(hooks_.timing.step)) {
    }
    connection.Disconnect();
    while (Clock::now() < deadline && connection.Run(hooks_.timing.step)) {
    }
}

void MqttOutlet::Wait(MqttConnection* connection) {
    // Sleeps until a handover, the connection's socket or the next attempt needs it;
    // with a connection at most a step, for the keep-alive and the broker's answer.
    int timeout = -1;
    if (connection) {
        // Stays -1, meaning no limit, when the outlet is switched off or its settings cannot work:
        // only an event can change that.
        timeout = static_cast<int>(hooks_.timing.step.count());
    } else if (retryAt_ == Clock::time_point::max()) {
        timeout = -1;
    } else if (settings_.Enabled()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(retryAt_ - Clock::now());
        // The cast cuts off fractions, so 1 ms is added: with 0.4 ms left the timeout is 1, not a
        // 0 that would spin until the time came. A time already past gives 0. A wait cut to 60 s
        // is harmless, as Run checks retryAt_ again.
        timeout = static_cast<int>(std::clamp<std::int64_t>(left.count() + 1, 0, 60'000));
    }
    // poll() ignores the entry whose descriptor is -1, so the second one counts only with a
    // socket.
    pollfd fds[2] = {{wake_.Get(), POLLIN, 0}, {-1, 0, 0}};
    // POLLOUT is asked for only while bytes wait to be written; an idle socket is nearly always
    // writable and would end each wait at once.
    if (connection && connection->Socket() >= 0)
        fds[1] = {connection->Socket(),
                  static_cast<short>(POLLIN | (connection->WantsWrite() ? POLLOUT : 0)), 0};
    // Without a wake-up descriptor the handovers are looked for at short intervals.
    if (!wake_.Valid()) timeout = timeout < 0 ? 20 : std::min(timeout, 20);
    {
        // Events queued up to here need no wake-up; one queued later makes the descriptor readable
        // and ends the poll.
        std::lock_guard lock(mutex_);
        if (stop_ || !events_.empty()) timeout = 0;
    }
    if (::poll(fds, 2, timeout) > 0 && (fds[0].revents & POLLIN)) {
        // One read sets the counter back to 0 however many wake-ups came. Without it each later
        // poll would return at once.
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t n = ::read(wake_.Get(), &count, sizeof count);
    }
}

// Each pass waits, takes the events, restarts the session if they ask for it, then moves the
// connection on and publishes. `up` is true from the pass that sees the login accepted until the
// connection is given up.
void MqttOutlet::Run() {
    std::unique_ptr<MqttConnection> connection;
    bool up = false;
    Clock::time_point attemptStart;
    std::deque<Event> taken;
    for (;;) {
        Wait(connection.get());
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            // `taken` is empty here, since Apply clears it, so the swap leaves an empty queue and
            // the lock is held only briefly.
            taken.swap(events_);
            stopping = stop_;
        }
        // Comes before the check for a stop, so that the sign-off knows the last handovers.
        Applied applied = Apply(taken);
        if (stopping) break;
        if (applied.restart) {
            if (connection && up) {
                if (applied.settings) {
                    // The broker or the topics change: what the old broker holds under the
                    // old topics must not stay "online" for ever.
                    SignOff(*connection);
                } else {
                    Publish(*connection);  // the old console's "offline" first
                    Goodbye(*connection);
                }
            }
            // An attempt the broker has not accepted yet is dropped without a goodbye.
            connection.reset();
            up = false;
            delay_.Reset();
            retryAt_ = Clock::now();
            if (applied.settings) {
                // Must follow the sign-off above, which builds its topics from the old settings.
                settings_ = std::move(*applied.settings);
                reportedState_.clear();  // the new settings' first state is told anew
            }
        }
        if (!settings_.Enabled()) continue;
        if (const std::string problem = MqttSettingsProblem(settings_); !problem.empty()) {
            Report(problem, "mqtt: " + problem + "; nothing is published",
                   MqttReportKind::Attention);
            retryAt_ = Clock::time_point::max();  // until new settings come
            continue;
        }
        if (!connection) {
            // Wait also returns for events and after its 60 s limit, so the time may not have come
            // yet.
            if (Clock::now() < retryAt_) continue;
            connection = std::make_unique<MqttConnection>();
            attemptStart = Clock::now();
            // The will is fixed when the connection starts, which is why another console needs a
            // new session. Success only means the attempt is under way; Accepted tells when the
            // broker took the login.
            if (!connection->Start(settings_,
                                   WillTopic() ? std::optional<MqttWill>(
                                                     MqttWill{*WillTopic(), std::string(kOffline)})
                                               : std::nullopt,
                                   hooks_.timing.keepAliveSeconds)) {
                Failed(connection->Problem(), false);
                connection.reset();
                continue;
            }
        }
        // No waiting here, as Wait has already slept on the socket. This also carries the
        // handshake and the keep-alive, so it must run in every pass with a connection.
        if (!connection->Run(std::chrono::milliseconds(0))) {
            Failed(connection->Problem(), up);
            connection.reset();
            up = false;
            continue;
        }
        if (!up && connection->Accepted()) {
            // A new session with a clean start: the broker may have lost everything, so
            // every console is described anew.
            up = true;
            delay_.Reset();
            Report("connected", "mqtt: connected");
            for (auto& [deviceId, c] : consoles_) {
                c.discoveredAs.reset();
                c.availabilityDue = true;
                // An offline console has no state, so it gets its availability only.
                c.stateDue = c.state.has_value();
            }
        }
        // One limit for connecting, the TLS handshake and the login together, counted from before
        // Start.
        if (!up && Clock::now() - attemptStart > hooks_.timing.answerWait) {
            Failed("no answer from the broker", false);
            connection.reset();
            continue;
        }
        // What the socket does not take at once keeps WantsWrite true, and the next Wait watches
        // for room to write it.
        if (up) Publish(*connection);
    }
    if (connection && up) SignOff(*connection);
}

}  // namespace calvessa
