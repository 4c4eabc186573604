// Debian's mosquitto broker, started by a test on a free loopback port with a
// configuration file the test writes, and a subscriber that records what it publishes.
// Nothing here plays the broker's part: the program talks to the real one.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <mosquitto.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"
#include "support/wait_for.h"

extern char** environ;

namespace calvessa::testing {

// Runs `argv` and waits for it; its exit code, -1 when it could not run.
inline int RunTool(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A TCP port on 127.0.0.1 that nothing listens on now.
inline std::uint16_t FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    std::uint16_t port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// Whether something listens on the port, found without connecting to it (the broker
// would count a connection): a bind that may share the port with anything but a
// listener fails only while one is there.
inline bool Listening(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    const bool taken =
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno == EADDRINUSE;
    ::close(fd);
    return taken;
}

// A CA, a broker certificate for 127.0.0.1 signed by it, and one for another address,
// made with openssl in `folder`.
struct TestCertificates {
    std::filesystem::path ca, cert, key, otherHostCert, otherHostKey;

    [[nodiscard]] bool Make(const std::filesystem::path& folder) {
        ca = folder / "ca.crt", cert = folder / "broker.crt", key = folder / "broker.key";
        otherHostCert = folder / "other.crt", otherHostKey = folder / "other.key";
        const std::string o = CALVESSA_OPENSSL;
        const auto caKey = (folder / "ca.key").string();
        if (RunTool({o, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", caKey, "-out",
                     ca.string(), "-days", "2", "-subj", "/CN=Calvessa test CA"}) != 0)
            return false;
        return Leaf(folder, "broker", "IP:127.0.0.1", cert, key) &&
               Leaf(folder, "other", "IP:127.0.0.9", otherHostCert, otherHostKey);
    }

  private:
    bool Leaf(const std::filesystem::path& folder, const std::string& name,
              const std::string& altName, const std::filesystem::path& out,
              const std::filesystem::path& outKey) {
        const std::string o = CALVESSA_OPENSSL;
        const auto csr = (folder / (name + ".csr")).string();
        const auto ext = folder / (name + ".ext");
        WriteFile(ext, "subjectAltName=" + altName + "\n");
        return RunTool({o, "req", "-newkey", "rsa:2048", "-nodes", "-keyout", outKey.string(),
                        "-out", csr, "-subj", "/CN=" + name}) == 0 &&
               RunTool({o, "x509", "-req", "-in", csr, "-CA", ca.string(), "-CAkey",
                        (folder / "ca.key").string(), "-CAcreateserial", "-out", out.string(),
                        "-days", "2", "-extfile", ext.string()}) == 0;
    }
};

class MosquittoBroker {
  public:
    struct Options {
        bool anonymous = true;
        std::filesystem::path passwordFile;
        // A second listener with TLS, when a certificate is given.
        std::filesystem::path tlsCert, tlsKey, tlsCa;
    };

    MosquittoBroker() : MosquittoBroker(Options{}) {}
    explicit MosquittoBroker(Options options)
        : options_(std::move(options)), port_(FreeLoopbackPort()) {
        if (!options_.tlsCert.empty()) tlsPort_ = FreeLoopbackPort();
    }
    ~MosquittoBroker() { Stop(); }
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    // Starts the broker, again on the same ports after a Stop, and waits until it takes
    // connections.
    [[nodiscard]] bool Start() {
        WriteConfig();
        std::vector<std::string> argv{CALVESSA_MOSQUITTO, "-c", (dir_ / "mosquitto.conf").string()};
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        // Its own log goes to its folder; what it says before reading the file, nowhere.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return false;
        return WaitFor([&] { return Listening(port_) && (!tlsPort_ || Listening(tlsPort_)); });
    }
    void Stop() { End(SIGTERM); }
    // A broker that dies without a word (its retained messages die with it).
    void Kill() { End(SIGKILL); }
    // Holds the broker: it takes TCP connections (the kernel does) but answers nothing.
    void Pause() {
        if (pid_ > 0) ::kill(pid_, SIGSTOP);
    }
    void Resume() {
        if (pid_ > 0) ::kill(pid_, SIGCONT);
    }

    std::uint16_t Port() const { return port_; }
    std::uint16_t TlsPort() const { return tlsPort_; }
    std::string Url() const { return "mqtt://127.0.0.1:" + std::to_string(port_); }
    std::string TlsUrl() const { return "mqtts://127.0.0.1:" + std::to_string(tlsPort_); }
    // Each connection the broker has seen, as its log tells them.
    int Connections() const {
        const std::string log = ReadFile(dir_ / "mosquitto.log");
        int n = 0;
        for (std::size_t at = 0; (at = log.find("New connection from", at)) != std::string::npos;
             ++at)
            ++n;
        return n;
    }

  private:
    void End(int signal) {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGCONT);
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    void WriteConfig() {
        std::string c;
        // As root the broker would change to a user of its own; it stays who we are.
        if (::getuid() == 0) {
            if (const passwd* me = ::getpwuid(::getuid()))
                c += "user " + std::string(me->pw_name) + "\n";
        }
        c += "persistence false\n";
        c += "log_dest file " + (dir_ / "mosquitto.log").string() + "\n";
        c += "log_type all\n";
        c += "per_listener_settings false\n";
        c += std::string("allow_anonymous ") + (options_.anonymous ? "true" : "false") + "\n";
        if (!options_.passwordFile.empty())
            c += "password_file " + options_.passwordFile.string() + "\n";
        c += "listener " + std::to_string(port_) + " 127.0.0.1\n";
        if (tlsPort_) {
            c += "listener " + std::to_string(tlsPort_) + " 127.0.0.1\n";
            c += "cafile " + options_.tlsCa.string() + "\n";
            c += "certfile " + options_.tlsCert.string() + "\n";
            c += "keyfile " + options_.tlsKey.string() + "\n";
        }
        WriteFile(dir_ / "mosquitto.conf", c);
    }

    Options options_;
    TempDir dir_;
    std::uint16_t port_;
    std::uint16_t tlsPort_ = 0;
    pid_t pid_ = -1;
};

// A mosquitto_passwd file holding one user.
[[nodiscard]] inline bool MakePasswordFile(const std::filesystem::path& file,
                                           const std::string& user, const std::string& password) {
    return RunTool({CALVESSA_MOSQUITTO_PASSWD, "-b", "-c", file.string(), user, password}) == 0;
}

struct ReceivedMessage {
    std::string topic;
    std::string payload;
    bool retained = false;
};

// Subscribes to every topic with the same client library the program uses, and keeps
// what arrives in order.
class MqttSubscriber {
  public:
    explicit MqttSubscriber(std::uint16_t port, std::string user = {}, std::string password = {}) {
        mosquitto_lib_init();
        handle_ = mosquitto_new(nullptr, true, this);
        if (!user.empty()) mosquitto_username_pw_set(handle_, user.c_str(), password.c_str());
        mosquitto_connect_callback_set(handle_, [](mosquitto* m, void* self, int rc) {
            if (rc == 0) mosquitto_subscribe(m, nullptr, "#", 1);
            static_cast<MqttSubscriber*>(self)->connected_ = rc == 0;
        });
        mosquitto_subscribe_callback_set(handle_, [](mosquitto*, void* self, int, int, const int*) {
            static_cast<MqttSubscriber*>(self)->subscribed_ = true;
        });
        mosquitto_message_callback_set(
            handle_, [](mosquitto*, void* self, const mosquitto_message* m) {
                auto* s = static_cast<MqttSubscriber*>(self);
                std::lock_guard lock(s->mutex_);
                s->messages_.push_back({m->topic,
                                        std::string(static_cast<const char*>(m->payload),
                                                    static_cast<std::size_t>(m->payloadlen)),
                                        m->retain});
            });
        mosquitto_connect(handle_, "127.0.0.1", port, 30);
        mosquitto_loop_start(handle_);
    }
    ~MqttSubscriber() {
        mosquitto_disconnect(handle_);
        mosquitto_loop_stop(handle_, false);
        mosquitto_destroy(handle_);
    }
    MqttSubscriber(const MqttSubscriber&) = delete;
    MqttSubscriber& operator=(const MqttSubscriber&) = delete;

    // Waits until the subscription stands; the retained messages follow it.
    [[nodiscard]] bool Ready() {
        return WaitFor([&] { return subscribed_.load(); });
    }

    std::vector<ReceivedMessage> Messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    // Every message on `topic`, in order.
    std::vector<ReceivedMessage> On(const std::string& topic) const {
        std::vector<ReceivedMessage> found;
        for (const ReceivedMessage& m : Messages())
            if (m.topic == topic) found.push_back(m);
        return found;
    }
    std::optional<ReceivedMessage> Last(const std::string& topic) const {
        const auto all = On(topic);
        if (all.empty()) return std::nullopt;
        return all.back();
    }
    // Waits for the latest payload on `topic` to be `payload`.
    [[nodiscard]] bool WaitForPayload(
        const std::string& topic, const std::string& payload,
        std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
        return WaitFor(
            [&] {
                const auto last = Last(topic);
                return last && last->payload == payload;
            },
            deadline);
    }
    [[nodiscard]] bool WaitForCount(const std::string& topic, std::size_t count,
                                    std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
        return WaitFor([&] { return On(topic).size() >= count; }, deadline);
    }

  private:
    mosquitto* handle_ = nullptr;
    std::atomic<bool> connected_{false}, subscribed_{false};
    mutable std::mutex mutex_;
    std::vector<ReceivedMessage> messages_;
};

}  // namespace calvessa::testing
