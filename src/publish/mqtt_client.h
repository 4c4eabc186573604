// One connection to an MQTT broker over libmosquitto, owned by one thread: the outlet's
// (mqtt_outlet.h) or the MQTT dialog's Test. An attempt starts without waiting for the
// network (the TCP connect, the TLS handshake and the broker's answer all run in Run),
// so a broker that never answers costs its owner nothing but the time it chooses to
// give Run. Texts it reports never hold the password.
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "publish/mqtt_settings.h"

struct mosquitto;

namespace calvessa {

// The message the broker publishes for us when the connection dies without a goodbye.
struct MqttWill {
    std::string topic;
    std::string payload;
};

class MqttConnection {
  public:
    MqttConnection();
    ~MqttConnection();
    MqttConnection(const MqttConnection&) = delete;
    MqttConnection& operator=(const MqttConnection&) = delete;

    // Starts an attempt with a clean session. False, with Problem() set, when it cannot
    // even start (no such host, refused at once, a CA file that cannot be read).
    [[nodiscard]] bool Start(const MqttSettings& settings, const std::optional<MqttWill>& will,
                             int keepAliveSeconds);
    // Moves the connection on for up to `wait`: sends, receives, pings. False once it is
    // gone (lost, refused, TLS failed), with Problem() set.
    [[nodiscard]] bool Run(std::chrono::milliseconds wait);
    // True once the broker accepted the login.
    bool Accepted() const { return accepted_; }
    // Why the last Start or Run failed, for the user: "refused: not authorised",
    // "TLS: certificate verify failed", "Connection refused".
    const std::string& Problem() const { return problem_; }

    // Queues a message; false when there is no connection to queue it on.
    [[nodiscard]] bool Publish(std::string_view topic, std::string_view payload, int qos,
                               bool retain);
    // True when no message is queued and none of QoS 1 or 2 waits for the broker's
    // acknowledgement.
    bool Idle() const;
    // The socket to wait on (-1 while there is none), and whether to wait for it to take
    // more bytes as well.
    int Socket() const;
    bool WantsWrite() const;
    // Says goodbye, so the broker drops the will; Run then writes what is queued.
    void Disconnect();

  private:
    static void OnConnect(mosquitto*, void* self, int code);
    static void OnDisconnect(mosquitto*, void* self, int code);
    static void OnPublish(mosquitto*, void* self, int mid);
    static void OnLog(mosquitto*, void* self, int level, const char* text);
    void Fail(std::string problem);
    std::string Describe(int rc) const;

    mosquitto* handle_ = nullptr;
    bool accepted_ = false;
    bool gone_ = false;
    std::set<int> unacknowledged_;  // the mids of messages of QoS 1 and 2
    std::string problem_;
    std::string tlsProblem_;  // what the TLS layer last logged as an error
};

// The waits between attempts to reach the broker: the first, then twice the last, up to
// the longest; Reset after a session stood.
class RetryDelay {
  public:
    RetryDelay(std::chrono::milliseconds first, std::chrono::milliseconds longest)
        : first_(first), longest_(longest), next_(first) {}
    // The wait before the next attempt; each call doubles the one after.
    std::chrono::milliseconds Next() {
        const std::chrono::milliseconds now = next_;
        next_ = std::min(next_ * 2, longest_);
        return now;
    }
    void Reset() { next_ = first_; }

  private:
    std::chrono::milliseconds first_, longest_, next_;
};

// The text for a refusal of the broker (a CONNACK code of MQTT 3.1.1).
std::string RefusalText(int code);

// What the MQTT dialog's Test does: connects with the settings, waits for the broker's
// answer at most `wait`, says goodbye. Empty when the broker took the connection and
// the login; otherwise what went wrong.
[[nodiscard]] std::string TestBrokerLogin(const MqttSettings& settings,
                                          std::chrono::milliseconds wait);

}  // namespace calvessa
