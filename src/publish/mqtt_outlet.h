// The MQTT outlet: watches the link and publishes each connected console's readings,
// its availability and its Home Assistant discovery configs to a broker. It only ever
// publishes; it subscribes to nothing and never changes the console.
//
// The link's threads only hand over: a sweep copies the station data into a bounded
// queue and wakes the outlet's own thread, which does all the rest (conversion, JSON,
// network). A broker that is away costs the link nothing; while it is away only the
// latest readings of each console are kept, and the queue drops the oldest sweep when
// it is full. Attempts to reach the broker back off from one second to one minute.
//
// What the user is told goes through `report`, one line per change of state:
// "mqtt: connected", "mqtt: refused: not authorised", "mqtt: lost, retrying in 8 s".
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "link/session_observer.h"
#include "link/station_data.h"
#include "link/unique_fd.h"
#include "publish/mqtt_client.h"
#include "publish/mqtt_messages.h"
#include "publish/mqtt_settings.h"
#include "publish/si_readings.h"

namespace calvessa {

struct MqttTiming {
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds longestRetry{60000};
    std::chrono::milliseconds answerWait{10000};  // from an attempt's start to the login
    std::chrono::milliseconds step{500};          // longest wait of the network loop
    std::chrono::milliseconds goodbyeWait{1000};  // at a stop, for the last messages
    int keepAliveSeconds = 30;
    // A reading without a new state for this long shows as unavailable: a console that
    // stops sweeping without a drop (a stuck program) does not freeze its values.
    std::chrono::seconds expireAfter{180};
};

// What a line of the outlet asks of the user.
enum class MqttReportKind {
    Progress,   // connected, lost, unreachable: the outlet puts it right by itself
    Attention,  // a refused login, a certificate, unusable settings: only the user can
};

struct MqttOutletHooks {
    // The console's name in the program, empty when it has none. On the outlet's thread.
    std::function<std::string(const std::string& deviceId)> deviceName;
    // One line per change of state. On the outlet's thread.
    std::function<void(MqttReportKind kind, const std::string& line)> report;
    // The console the last will speaks for until one connects: the linked one.
    std::string linkedMac;
    MqttTiming timing;
};

class MqttOutlet final : public SessionObserver {
  public:
    // Starts the outlet's thread; it connects once the settings name a broker.
    MqttOutlet(StationData& data, MqttSettings settings, MqttOutletHooks hooks);
    // Publishes "offline" for a connected console, says goodbye (so no last will
    // fires) and joins; returns within goodbyeWait and a step.
    ~MqttOutlet() override;
    MqttOutlet(const MqttOutlet&) = delete;
    MqttOutlet& operator=(const MqttOutlet&) = delete;

    // New settings from the dialog: the outlet tells the broker, under the old topics,
    // that its consoles are offline, leaves it and starts anew.
    void Configure(MqttSettings settings);

    // Called on the link's threads; each only hands over.
    void Linked(const std::string& mac) override;
    void Connected(const std::string& mac, const std::string& ip) override;
    void SweepFinished(const SweepReport& report) override;
    void Dropped() override;
    // The link stopped (its address is gone): whoever was connected is not now.
    void AddressLost() override;

    // Handovers not yet taken by the outlet's thread.
    std::size_t Backlog() const;

    // Sweeps queued at most; the oldest goes when another comes.
    static constexpr std::size_t kQueuedSweeps = 4;

  private:
    struct SweepEvent {
        std::string deviceId;
        StationSnapshot station;
    };
    struct OnlineEvent {
        std::string deviceId;
        bool online;
    };
    struct ConfigureEvent {
        MqttSettings settings;
    };
    using Event = std::variant<SweepEvent, OnlineEvent, ConfigureEvent>;

    // What the outlet's thread knows of one console.
    struct Console {
        ConsoleIdentity identity;
        bool online = false;
        bool swept = false;  // a sweep arrived since it came online
        bool availabilityDue = false;
        std::optional<SiReadings> state;              // the latest readings
        bool stateDue = false;                        // not yet published in this session
        std::optional<ConsoleIdentity> discoveredAs;  // in this broker session
    };

    friend class MqttOutletInspector;  // the tests' hand on the queue

    void Push(Event event);
    // Push with mutex_ held: a console's handovers are queued in the order its
    // connection changed, so none of its sweeps can come after its "offline".
    void PushLocked(Event event);
    void Wake();
    void Run();
    void Wait(MqttConnection* connection);
    // What the events change for the broker session.
    struct Applied {
        // The session must start anew: new settings, or a last will for another console.
        bool restart = false;
        // Settings other than the session's, taken only once the old broker had its goodbye.
        std::optional<MqttSettings> settings;
    };
    // Takes the events into the consoles.
    Applied Apply(std::deque<Event>& events);
    void Publish(MqttConnection& connection);
    // Tells this broker, under the session's settings, that every console it heard of is
    // offline, and says goodbye (which cancels the last will).
    void SignOff(MqttConnection& connection);
    void Goodbye(MqttConnection& connection);
    void Failed(const std::string& problem, bool wasUp);
    void Report(const std::string& state, const std::string& line,
                MqttReportKind kind = MqttReportKind::Progress);
    std::optional<std::string> WillTopic() const;

    StationData& data_;
    MqttOutletHooks hooks_;

    mutable std::mutex mutex_;
    std::deque<Event> events_;
    bool stop_ = false;
    std::string current_;  // the connected console, as the link's calls tell it

    // The outlet's thread alone.
    MqttSettings settings_;
    std::map<std::string, Console> consoles_;
    std::string willDevice_;
    RetryDelay delay_;
    std::chrono::steady_clock::time_point retryAt_;
    std::string reportedState_;
    UniqueFd wake_;  // an eventfd: a handover wakes the outlet's thread at once

    std::jthread thread_;  // last: joined before the rest goes
};

}  // namespace calvessa
