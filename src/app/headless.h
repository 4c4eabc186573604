// The program without a window: the link and the history download on a home server.
// One line per change of the link's state goes to standard output, the link's messages
// to standard error; SIGINT or SIGTERM ends it cleanly.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/command_line.h"
#include "app/exit_codes.h"
#include "common/notifier.h"
#include "link/link_timing.h"
#include "link/local_addresses.h"
#include "link/session_observer.h"
#include "link/stop_event.h"
#include "publish/mqtt_outlet.h"

namespace calvessa {

inline constexpr int kHeadlessUsageError = kExitUsage;
inline constexpr int kHeadlessAddressLost = kExitAddressLost;
inline constexpr int kHeadlessPortUnavailable = kExitPortUnavailable;

// What to tell the user when a port of the link cannot be bound.
// What headless mode prints when the records database cannot be opened as one.
std::string RecordsDatabaseUnusableText(const std::string& path, const std::string& reason);

std::string PortUnavailableText(const std::string& localIp, std::uint16_t port,
                                PortProtocol protocol, int error);

// Empty when `ip` may be used; otherwise the text to show.
std::string CheckLocalIp(const std::string& ip, std::span<const LocalAddress> addresses);

// `text` as it may reach a terminal: every control character (C0, DEL, C1), every
// byte that is not part of a valid UTF-8 character and the backslash itself become
// \xNN (\\ for the backslash), so that a text from the network can neither start a
// line of its own nor send the terminal an escape sequence.
std::string EscapeControlCharacters(std::string_view text);

// Prints the link's state changes, one line each, and its messages. Texts from the
// console (its id, its address) are printed escaped. A refused connection is printed
// once per address until the link's state changes, a drop only when a console was
// connected, and a corrupt history listing once until the listing is sound again. With
// `followed`, the interface whose address the run follows, a lost address is no reason
// to restart the program: the run starts the link again itself.
class HeadlessReporter final : public SessionObserver, public Notifier {
  public:
    HeadlessReporter(std::FILE* out, std::FILE* err, std::string localIp = {},
                     std::string followed = {})
        : out_(out), err_(err), localIp_(std::move(localIp)), followed_(std::move(followed)) {}

    void ConsoleFound(const std::string& mac, const std::string& ip) override;
    void Linked(const std::string& mac) override;
    void Connected(const std::string& mac, const std::string& ip) override;
    void Refused(const std::string& ip) override;
    void SweepFinished(const SweepReport& report) override;
    void DownloadDone(bool ok, const DownloadReport& report) override;
    void DeviceListFull(std::size_t limit) override;
    void Dropped() override;
    void AddressLost() override;
    void PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) override;
    void RecordsDatabaseUnusable(const std::string& path, const std::string& reason) override;
    void Notify(NoticeKind kind, const std::string& text) override;

    // One line on standard output, escaped.
    void Line(const std::string& text);
    // Called after each sweep over a connection (the web page's frame goes out); set
    // before the session starts.
    void OnSweep(std::function<void()> hook) { onSweep_ = std::move(hook); }
    // A port could not be bound: this copy can never reach a console.
    bool PortMissing() const { return portMissing_; }
    // Set when the run must end: a port is missing or the address is gone.
    const StopEvent& Ended() const { return ended_; }

  private:
    void LineLocked(const std::string& text);
    // A change of the link's state: refusals are printed anew after it.
    void StateChangedLocked() { refused_.clear(); }

    std::mutex mutex_;
    std::FILE* out_;
    std::FILE* err_;
    std::function<void()> onSweep_;
    std::string localIp_;
    std::string followed_;
    std::atomic<bool> portMissing_{false};
    StopEvent ended_;
    bool connected_ = false;
    bool corruptListing_ = false;    // told until a listing is sound again
    std::set<std::string> refused_;  // addresses refused since the last change of state
};

struct HeadlessEnvironment {
    LinkTiming timing;
    LinkPorts ports;
    std::FILE* out = nullptr;        // state lines; null: standard output
    std::FILE* err = nullptr;        // messages; null: standard error
    std::filesystem::path lockPath;  // empty: the single-instance lock of this user
    MqttTiming mqttTiming;
};

// Runs until SIGINT or SIGTERM (exit code 0), or until the chosen address is lost (1).
// The address is --local-ip, else the configuration file's "Headless"/"LocalIp": an
// address, or an interface whose address is followed (the link starts again on its new
// one, and waits while it has none). A foreign --local-ip, or one naming no interface,
// gives 2 before anything starts; an unusable or missing LocalIp kExitConfiguration,
// with a message naming the key; a copy already running gives kExitAlreadyRunning, a
// lock that cannot be used kExitCannotStart, each with its message. Problems with the
// data folder are printed and the link goes on.
int RunHeadless(const CommandLineOptions& options, const HeadlessEnvironment& environment = {});

}  // namespace calvessa
