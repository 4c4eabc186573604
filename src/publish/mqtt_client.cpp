#include "publish/mqtt_client.h"

#include <mosquitto.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace calvessa {
namespace {

// The library's global state is set up once per process and kept to its end: clients
// come and go on several threads.
void InitLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

std::string ErrorText(int rc) {
    if (rc == MOSQ_ERR_ERRNO) return std::strerror(errno);
    return mosquitto_strerror(rc);
}

}  // namespace

std::string RefusalText(int code) {
    switch (code) {
        case 1:
            return "refused: the broker does not speak MQTT 3.1.1";
        case 2:
            return "refused: client id rejected";
        case 3:
            return "refused: broker unavailable";
        case 4:
            return "refused: bad user name or password";
        case 5:
            return "refused: not authorised";
        default:
            return "refused: code " + std::to_string(code);
    }
}

MqttConnection::MqttConnection() { InitLibrary(); }

MqttConnection::~MqttConnection() {
    if (handle_) mosquitto_destroy(handle_);
}

void MqttConnection::Fail(std::string problem) {
    gone_ = true;
    if (problem_.empty()) problem_ = std::move(problem);
}

bool MqttConnection::Start(const MqttSettings& settings, const std::optional<MqttWill>& will,
                           int keepAliveSeconds) {
    const std::optional<BrokerAddress> broker = ParseBrokerUrl(settings.url);
    if (!broker) {
        problem_ = BrokerUrlProblem(settings.url);
        return false;
    }
    // A random client id of the library's making: two copies of the program on one
    // broker never throw each other off.
    handle_ = mosquitto_new(nullptr, true, this);
    if (!handle_) {
        problem_ = std::strerror(errno);
        return false;
    }
    mosquitto_connect_callback_set(handle_, &MqttConnection::OnConnect);
    mosquitto_disconnect_callback_set(handle_, &MqttConnection::OnDisconnect);
    mosquitto_publish_callback_set(handle_, &MqttConnection::OnPublish);
    mosquitto_log_callback_set(handle_, &MqttConnection::OnLog);
    (void)mosquitto_int_option(handle_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    // No cap on messages awaiting the broker's acknowledgement: with one, the twenty
    // discovery configs would hold back the availability behind them while the state
    // overtook it, and the broker would see them out of order.
    (void)mosquitto_max_inflight_messages_set(handle_, 0);

    int rc = MOSQ_ERR_SUCCESS;
    if (!settings.user.empty())
        rc = mosquitto_username_pw_set(
            handle_, settings.user.c_str(),
            settings.password.empty() ? nullptr : settings.password.c_str());
    if (rc == MOSQ_ERR_SUCCESS && broker->tls) {
        // Verified against the CA file, else against the system's store; the broker's
        // name is checked against its certificate (the library's default).
        if (settings.caFile.empty()) {
            rc = mosquitto_int_option(handle_, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
            if (rc == MOSQ_ERR_SUCCESS)
                rc = mosquitto_tls_set(handle_, nullptr, "/etc/ssl/certs", nullptr, nullptr,
                                       nullptr);
        } else {
            rc = mosquitto_tls_set(handle_, settings.caFile.c_str(), nullptr, nullptr, nullptr,
                                   nullptr);
            if (rc != MOSQ_ERR_SUCCESS) {
                problem_ = "the CA file " + settings.caFile + " cannot be read";
                return false;
            }
        }
    }
    if (rc == MOSQ_ERR_SUCCESS && will)
        rc =
            mosquitto_will_set(handle_, will->topic.c_str(), static_cast<int>(will->payload.size()),
                               will->payload.data(), 1, true);
    if (rc == MOSQ_ERR_SUCCESS)
        rc = mosquitto_connect_async(handle_, broker->host.c_str(), broker->port, keepAliveSeconds);
    if (rc != MOSQ_ERR_SUCCESS) {
        problem_ = Describe(rc);
        gone_ = true;
        return false;
    }
    return true;
}

bool MqttConnection::Run(std::chrono::milliseconds wait) {
    if (!handle_ || gone_) return false;
    const int rc = mosquitto_loop(handle_, static_cast<int>(wait.count()), 1);
    if (gone_) return false;  // a callback saw the end
    if (rc == MOSQ_ERR_SUCCESS) return true;
    Fail(Describe(rc));
    return false;
}

std::string MqttConnection::Describe(int rc) const {
    if (rc == MOSQ_ERR_TLS)
        return "TLS: " + (tlsProblem_.empty() ? std::string("handshake failed") : tlsProblem_);
    if (rc == MOSQ_ERR_CONN_LOST || rc == MOSQ_ERR_NO_CONN)
        return accepted_ ? "connection lost" : "the broker closed the connection";
    return ErrorText(rc);
}

bool MqttConnection::Publish(std::string_view topic, std::string_view payload, int qos,
                             bool retain) {
    if (!handle_ || gone_ || !accepted_) return false;
    const std::string t(topic);
    int mid = 0;
    const int rc = mosquitto_publish(handle_, &mid, t.c_str(), static_cast<int>(payload.size()),
                                     payload.data(), qos, retain);
    if (rc != MOSQ_ERR_SUCCESS) return false;
    if (qos > 0) unacknowledged_.insert(mid);
    return true;
}

bool MqttConnection::Idle() const {
    return !handle_ || gone_ || (unacknowledged_.empty() && !mosquitto_want_write(handle_));
}

int MqttConnection::Socket() const { return handle_ && !gone_ ? mosquitto_socket(handle_) : -1; }

bool MqttConnection::WantsWrite() const {
    return handle_ && !gone_ && mosquitto_want_write(handle_);
}

void MqttConnection::Disconnect() {
    if (handle_ && !gone_) (void)mosquitto_disconnect(handle_);
}

void MqttConnection::OnConnect(mosquitto*, void* self, int code) {
    auto* c = static_cast<MqttConnection*>(self);
    if (code == 0) {
        c->accepted_ = true;
        return;
    }
    c->Fail(RefusalText(code));
}

void MqttConnection::OnDisconnect(mosquitto*, void* self, int code) {
    auto* c = static_cast<MqttConnection*>(self);
    c->Fail(code == 0 ? "disconnected"
                      : (c->accepted_ ? "connection lost" : "the broker closed the connection"));
}

void MqttConnection::OnPublish(mosquitto*, void* self, int mid) {
    // Told for QoS 0 as well, once written: only an acknowledged mid is taken off.
    static_cast<MqttConnection*>(self)->unacknowledged_.erase(mid);
}

void MqttConnection::OnLog(mosquitto*, void* self, int level, const char* text) {
    if (level != MOSQ_LOG_ERR || !text) return;
    // "OpenSSL Error[0]: error:0A000086:SSL routines::certificate verify failed": the
    // reason is what follows the last colon. Nothing else the library logs is kept.
    const std::string_view line(text);
    if (!line.starts_with("OpenSSL Error")) return;
    const auto colon = line.rfind(':');
    static_cast<MqttConnection*>(self)->tlsProblem_ =
        std::string(colon == std::string_view::npos ? line : line.substr(colon + 1));
}

std::string TestBrokerLogin(const MqttSettings& settings, std::chrono::milliseconds wait) {
    if (std::string problem = MqttSettingsProblem(settings); !problem.empty()) return problem;
    if (!settings.Enabled()) return "no broker URL";
    MqttConnection connection;
    if (!connection.Start(settings, std::nullopt, 30)) return connection.Problem();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    constexpr std::chrono::milliseconds kStep{50};
    while (!connection.Accepted()) {
        if (!connection.Run(kStep)) return connection.Problem();
        if (std::chrono::steady_clock::now() >= deadline) return "no answer from the broker";
    }
    connection.Disconnect();
    for (int i = 0; i < 10 && connection.Run(kStep);) ++i;
    return {};
}

}  // namespace calvessa
