#include "app/headless.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <optional>
#include <system_error>

#include "app/config_file.h"
#include "app/data_folder.h"
#include "app/headless_mqtt.h"
#include "app/local_address_setting.h"
#include "app/session_observers.h"
#include "app/single_instance.h"
#include "app/start_problem.h"
#include "app/web_outlet.h"
#include "link/discovery.h"
#include "link/station_data.h"
#include "link/station_session.h"

namespace calvessa {

std::string CheckLocalIp(const std::string& ip, std::span<const LocalAddress> addresses) {
    if (ip.empty()) return "--headless needs --local-ip ADDR, one of this machine's addresses";
    if (IndexOfAddress(addresses, ip) < 0) {
        std::string known;
        for (const LocalAddress& a : addresses) known += (known.empty() ? "" : ", ") + a.text;
        return "--local-ip " + ip + " is not an address of this machine (it has: " +
               (known.empty() ? std::string("none") : known) + ")";
    }
    return {};
}

std::string PortUnavailableText(const std::string& localIp, std::uint16_t port,
                                PortProtocol protocol, int error) {
    char digits[8];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, port);
    return std::string(protocol == PortProtocol::Tcp ? "TCP" : "UDP") + " port " +
           std::string(digits, end) + " on " + localIp + " cannot be used (" +
           std::error_code(error, std::system_category()).message() +
           "): another copy of the program may be running; close it, then start again";
}

namespace {

// How often the wait looks for a stop signal when it has no descriptor for them.
constexpr std::chrono::milliseconds kSignalCheck{200};

std::string Count(std::size_t n) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    return std::string(digits, end);
}

// The length of the valid UTF-8 character at the start of `text` (shortest form, no
// surrogates, at most U+10FFFF), and its code point; 0 when there is none.
std::size_t Utf8Character(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = Utf8Character(text, code);
        if (length == 0) {
            AppendEscaped(out, static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        if (code == U'\\') {
            out += "\\\\";
        } else if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            for (std::size_t i = 0; i < length; ++i)
                AppendEscaped(out, static_cast<unsigned char>(text[i]));
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

void HeadlessReporter::Line(const std::string& text) {
    std::lock_guard lock(mutex_);
    LineLocked(text);
}

void HeadlessReporter::LineLocked(const std::string& text) {
    std::fprintf(out_, "%s\n", EscapeControlCharacters(text).c_str());
    std::fflush(out_);
}

void HeadlessReporter::ConsoleFound(const std::string& mac, const std::string& ip) {
    std::lock_guard lock(mutex_);
    StateChangedLocked();
    LineLocked("console found: " + mac + " at " + ip);
}

void HeadlessReporter::Linked(const std::string& mac) {
    std::lock_guard lock(mutex_);
    StateChangedLocked();
    connected_ = false;  // a new link starts without its connection
    LineLocked("linked: " + mac);
}

void HeadlessReporter::Connected(const std::string& mac, const std::string& ip) {
    std::lock_guard lock(mutex_);
    StateChangedLocked();
    connected_ = true;
    LineLocked("connected: " + mac + " from " + ip);
}

void HeadlessReporter::Refused(const std::string& ip) {
    std::lock_guard lock(mutex_);
    // A console that is not the linked one tries again every few seconds.
    if (!refused_.insert(ip).second) return;
    LineLocked("refused: connection from " + ip);
}

void HeadlessReporter::SweepFinished(const SweepReport& report) {
    std::string line = "sweep: ";
    if (report.ok()) {
        line += "ok";
    } else if (!report.gateOpened) {
        line += "failed: the link was busy";
    } else if (!report.connected) {
        line += "failed: no connection";
    } else {
        line += "failed:";
        for (std::size_t i = 0; i < report.failedBlocks.size(); ++i)
            line += (i == 0 ? " " : ", ") + std::string(report.failedBlocks[i]);
    }
    Line(line);
    if (report.connected && onSweep_) onSweep_();
}

void HeadlessReporter::DownloadDone(bool ok, const DownloadReport& report) {
    std::string line = std::string(ok ? "download: " : "download failed: ") +
                       Count(report.recordsStored) + " records stored";
    if (report.failure == DownloadFailure::ReadProgress || report.failure == DownloadFailure::Store)
        line += " (records database: " + report.databaseError + ")";
    else if (report.failure == DownloadFailure::Exchange)
        line += " (the console's reply was missing or wrong)";
    std::lock_guard lock(mutex_);
    if (report.corruptListing && !corruptListing_) {
        LineLocked(
            "download: the console lists more history records than its memory can hold; nothing "
            "is fetched while it does");
    }
    corruptListing_ = report.corruptListing;
    if (report.corruptListing) return;
    LineLocked(line);
    if (report.impossibleTimes > 0)
        LineLocked(Count(report.impossibleTimes) + " records with an impossible time were skipped");
}

void HeadlessReporter::DeviceListFull(std::size_t limit) {
    Line("discovery: more than " + Count(limit) +
         " consoles answer; those not heard from for the longest time are forgotten");
}

void HeadlessReporter::Dropped() {
    std::lock_guard lock(mutex_);
    StateChangedLocked();
    // The watchdog also fires while nothing is connected; that changes nothing.
    if (!connected_) return;
    connected_ = false;
    LineLocked("dropped: no data from the console");
}

void HeadlessReporter::AddressLost() {
    Line(followed_.empty() ? "stopped: the local address is gone"
                           : "the local address of " + followed_ +
                                 " is gone: the link starts again on its next one");
    ended_.Set();
}

void HeadlessReporter::PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) {
    portMissing_ = true;
    Notify(NoticeKind::Error, PortUnavailableText(localIp_, port, protocol, error));
    ended_.Set();
}

void HeadlessReporter::RecordsDatabaseUnusable(const std::string& path, const std::string& reason) {
    Notify(NoticeKind::Error, RecordsDatabaseUnusableText(path, reason));
}

void HeadlessReporter::Notify(NoticeKind, const std::string& text) {
    // Following an interface, the run itself starts again; the line above says so.
    if (!followed_.empty() && text == kAddressLostMessage) return;
    std::lock_guard lock(mutex_);
    std::fprintf(err_, "calvessa: %s\n", EscapeControlCharacters(text).c_str());
    std::fflush(err_);
}

std::string RecordsDatabaseUnusableText(const std::string& path, const std::string& reason) {
    return "The records database " + path + " cannot be used: " + reason +
           ". No history is stored until it can. Restore the file from a backup, or move it "
           "out of the folder so that the program starts a new one at its next start.";
}

namespace {

// How a wait for a stop signal ended.
enum class WaitEnd { Signal, Ended, TimedOut };

// SIGINT and SIGTERM, taken from their default actions and read from a descriptor.
class StopSignals {
  public:
    // False when the signals cannot be taken; errno tells why.
    [[nodiscard]] bool Take() {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGTERM);
        // A shell starts background jobs with SIGINT ignored, and an ignored signal is
        // dropped even while blocked: take both back before waiting for them. The link's
        // threads inherit the mask, so the signals reach only the waits here.
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        if (::sigaction(SIGINT, &byDefault, nullptr) != 0 ||
            ::sigaction(SIGTERM, &byDefault, nullptr) != 0 ||
            ::pthread_sigmask(SIG_BLOCK, &set_, nullptr) != 0)
            return false;
        fd_ = UniqueFd(::signalfd(-1, &set_, SFD_CLOEXEC));
        return true;
    }

    // Sleeps until a signal comes, `ended` is set or `limit` has passed; nothing else
    // wakes the thread in between.
    WaitEnd Wait(const StopEvent& ended, std::optional<std::chrono::milliseconds> limit) const {
        const auto deadline =
            std::chrono::steady_clock::now() + limit.value_or(std::chrono::milliseconds::zero());
        for (;;) {
            // Without a signal descriptor the signals are looked for between waits.
            std::optional<std::chrono::milliseconds> wait;
            if (!fd_.Valid()) wait = kSignalCheck;
            if (limit) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now());
                if (left <= std::chrono::milliseconds::zero()) return WaitEnd::TimedOut;
                wait = wait ? std::min(*wait, left) : left;
            }
            const Readiness ready = WaitReadable(fd_.Get(), &ended, wait);
            if (ready == Readiness::Stopped) return WaitEnd::Ended;
            if (ready == Readiness::Ready) {
                signalfd_siginfo info{};
                if (::read(fd_.Get(), &info, sizeof info) == sizeof info) return WaitEnd::Signal;
            }
            const bool polling = !fd_.Valid() || ready == Readiness::Failed;
            const timespec now{0, 0};
            if (polling && sigtimedwait(&set_, nullptr, &now) > 0) return WaitEnd::Signal;
            if (ready == Readiness::Failed && !ended.Sleep(kSignalCheck)) return WaitEnd::Ended;
        }
    }

    // A stop signal that comes while the link winds down, or after it ended by itself,
    // must not turn the exit into a kill: take what is pending and keep ignoring the
    // signals until the caller exits. Unblocking them here would let a late SIGTERM end
    // the process by its default action with the exit code lost.
    void IgnoreFromNowOn() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        [[maybe_unused]] const int ignoredInt = ::sigaction(SIGINT, &ignore, nullptr);
        [[maybe_unused]] const int ignoredTerm = ::sigaction(SIGTERM, &ignore, nullptr);
        [[maybe_unused]] const int unblocked = ::pthread_sigmask(SIG_UNBLOCK, &set_, nullptr);
    }

  private:
    sigset_t set_{};
    UniqueFd fd_;
};

// The local address to use and where it was set, for the messages.
struct AddressChoice {
    LocalAddressSetting setting;
    std::string origin;  // "--local-ip", or the key and the file
    int errorCode = kExitUsage;
};

}  // namespace

int RunHeadless(const CommandLineOptions& options, const HeadlessEnvironment& environment) {
    std::FILE* const err = environment.err ? environment.err : stderr;
    std::FILE* const out = environment.out ? environment.out : stdout;
    const auto fail = [err](const std::string& text, int code) {
        std::fprintf(err, "calvessa: %s\n", EscapeControlCharacters(text).c_str());
        std::fflush(err);
        return code;
    };
    const auto line = [out](const std::string& text) {
        std::fprintf(out, "%s\n", EscapeControlCharacters(text).c_str());
        std::fflush(out);
    };

    // An address on the command line is checked before anything starts.
    std::optional<AddressChoice> choice;
    if (!options.localIp.empty()) {
        const auto setting = ParseLocalAddressSetting(options.localIp);
        if (!setting) {
            return fail("--local-ip: \"" + options.localIp +
                            "\" is neither an IPv4 address nor a network interface's name",
                        kHeadlessUsageError);
        }
        choice = AddressChoice{*setting, "--local-ip", kHeadlessUsageError};
        if (setting->kind == LocalAddressSetting::Kind::Address) {
            const std::string problem = CheckLocalIp(options.localIp, RefreshLocalAddresses());
            if (!problem.empty()) return fail(problem, kHeadlessUsageError);
        } else if (!LookUpInterface(setting->text).exists) {
            return fail(
                "--local-ip: this machine has no network interface \"" + setting->text + "\"",
                kHeadlessUsageError);
        }
    }

    // One copy per user, with a window or without: two would share the ports and the
    // database.
    const std::filesystem::path lockPath =
        environment.lockPath.empty() ? SingleInstanceLock::DefaultPath() : environment.lockPath;
    SingleInstanceLock lock;
    const LockAttempt attempt = lock.Acquire(lockPath);
    if (attempt.outcome == LockOutcome::AlreadyRunning) {
        return fail(EnglishText({StartProblemKind::AlreadyRunning, lockPath.string(), {}}),
                    kExitAlreadyRunning);
    }
    if (attempt.outcome == LockOutcome::Failed) {
        return fail(
            EnglishText({StartProblemKind::LockUnusable, lockPath.string(), attempt.reason}),
            kExitCannotStart);
    }

    const std::filesystem::path dataFolder =
        options.dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(options.dataDir);
    if (dataFolder.empty()) return fail("no data folder (set --data-dir or HOME)", kExitUsage);
    PreparedDataFolder prepared = PrepareDataFolder(ProgramFolder(), dataFolder);
    if (prepared.paths.folder.empty()) {
        // No program folder to copy from: the data folder is used as it is.
        prepared.paths = DataFolder::At(dataFolder);
        prepared.linkedMac = ConfigFile(prepared.paths.iniPath).Link();
    }
    // The link goes on without its files; the reasons come first.
    for (const StartProblem& found : prepared.problems) fail(EnglishText(found), 0);

    // Without --local-ip, as a service starts it, the configuration file says.
    const ConfigFile config(prepared.paths.iniPath);
    if (!choice) {
        const std::string key = "LocalIp in [Headless] of " + prepared.paths.iniPath.string();
        const std::string value = config.LocalIp();
        if (value.empty()) {
            return fail("no local address: give --local-ip, or set " + key +
                            " to an address of this machine or a network interface (eth0)",
                        kExitConfiguration);
        }
        const auto setting = ParseLocalAddressSetting(value);
        if (!setting) {
            return fail(key + ": \"" + value +
                            "\" is neither an IPv4 address nor a network interface's name",
                        kExitConfiguration);
        }
        if (setting->kind == LocalAddressSetting::Kind::Address) {
            const std::string problem = CheckLocalIp(value, RefreshLocalAddresses());
            if (!problem.empty()) return fail(key + ": " + problem, kExitConfiguration);
        }
        choice = AddressChoice{*setting, key, kExitConfiguration};
    }
    const bool followInterface = choice->setting.kind == LocalAddressSetting::Kind::Interface;
    if (followInterface && !LookUpInterface(choice->setting.text).exists) {
        return fail(choice->origin + ": this machine has no network interface \"" +
                        choice->setting.text + "\"",
                    choice->errorCode);
    }

    StopSignals signals;
    if (!signals.Take()) {
        // Without them SIGTERM would end the program in the middle of a download.
        return fail("cannot take SIGINT and SIGTERM: " + std::generic_category().message(errno),
                    kExitCannotStart);
    }

    line("data folder: " + prepared.paths.folder.string());
    // The outlet outlives the sessions of a followed interface; its lines and messages
    // go out beside theirs.
    HeadlessReporter outletNotices(out, err, choice->setting.text);
    StationData data;
    std::unique_ptr<MqttOutlet> mqtt = HeadlessMqttOutlet(
        options, prepared.paths, prepared.linkedMac, data, outletNotices, environment.mqttTiming);
    int code = 0;
    const StopEvent never;
    for (bool first = true;; first = false) {
        std::string localIp = choice->setting.text;
        if (followInterface) {
            // DHCP may not have given the interface its address yet, or is giving it a
            // new one: the link starts again on whatever address it gets.
            InterfaceState state = LookUpInterface(choice->setting.text);
            if (state.ipv4.empty()) line("waiting for an IPv4 address on " + choice->setting.text);
            bool stopped = false;
            while (state.ipv4.empty() && !stopped) {
                stopped = signals.Wait(never, environment.timing.tick) == WaitEnd::Signal;
                state = LookUpInterface(choice->setting.text);
            }
            if (stopped) break;
            localIp = state.ipv4;
            line("local address: " + localIp + " on " + choice->setting.text);
        }
        const std::string linkedMac = first ? prepared.linkedMac : config.Link();
        line(linkedMac.empty() ? "link: none configured" : "link: " + linkedMac);

        HeadlessReporter reporter(out, err, localIp,
                                  followInterface ? choice->setting.text : std::string());
        SessionObservers observers{&reporter, mqtt.get()};
        SessionSettings settings;
        settings.localIp = localIp;
        settings.saveLink = LinkSaver(config, reporter);
        settings.databasePath = prepared.paths.databasePath;
        settings.timeZonePath = prepared.paths.timeZonePath;
        settings.linkedMac = linkedMac;
        settings.timing = environment.timing;
        settings.ports = environment.ports;
        settings.notifier = &reporter;
        settings.observer = &observers;

        // The web page, when asked for, on the session's address: it is stopped before the
        // session ends.
        std::string webProblem;
        const WebPlan webPlan = PlanWeb(options, config, localIp, config.Language(), webProblem);
        if (!webProblem.empty()) fail(webProblem, 0);
        WebOutlet web;
        if (webPlan.enabled) reporter.OnSweep([&web] { web.SweepArrived(); });

        bool addressLost = false;
        {
            StationSession session(data, settings);
            session.LinkStartThread();
            if (webPlan.enabled) {
                std::string error;
                if (web.Start(webPlan, data, session, error))
                    reporter.Line("web page: " + web.Url());
                else
                    reporter.Notify(NoticeKind::Error, "no web page: " + error);
            }
            const WaitEnd end = signals.Wait(reporter.Ended(), std::nullopt);
            if (reporter.PortMissing())
                code = kHeadlessPortUnavailable;
            else if (end != WaitEnd::Signal && session.StopRequested())
                addressLost = true;
            web.Stop();
            session.RequestStop();
        }
        if (!addressLost) break;
        if (!followInterface) {
            code = kHeadlessAddressLost;
            break;
        }
    }
    mqtt.reset();  // says "offline" and goodbye, so the broker's last will stays unused
    line("stopped");
    signals.IgnoreFromNowOn();
    return code;
}

}  // namespace calvessa
