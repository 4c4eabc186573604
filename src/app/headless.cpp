#include "app/headless.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>

#include <charconv>
#include <ctime>
#include <system_error>

#include "app/config_file.h"
#include "app/data_folder.h"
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

}  // namespace

void HeadlessReporter::Line(const std::string& text) {
    std::lock_guard lock(mutex_);
    std::fprintf(out_, "%s\n", text.c_str());
    std::fflush(out_);
}

void HeadlessReporter::ConsoleFound(const std::string& mac, const std::string& ip) {
    Line("console found: " + mac + " at " + ip);
}
void HeadlessReporter::Linked(const std::string& mac) { Line("linked: " + mac); }
void HeadlessReporter::Connected(const std::string& mac, const std::string& ip) {
    Line("connected: " + mac + " from " + ip);
}
void HeadlessReporter::Refused(const std::string& ip) { Line("refused: connection from " + ip); }
void HeadlessReporter::SweepDone(bool ok) { Line(ok ? "sweep: ok" : "sweep: failed"); }
void HeadlessReporter::DownloadDone(bool ok, const DownloadReport& report) {
    Line(std::string(ok ? "download: " : "download failed: ") + Count(report.recordsStored) +
         " records stored");
}
void HeadlessReporter::Dropped() { Line("dropped: no data from the console"); }
void HeadlessReporter::AddressLost() {
    Line("stopped: the local address is gone");
    ended_.Set();
}

void HeadlessReporter::PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) {
    portMissing_ = true;
    Notify(NoticeKind::Error, PortUnavailableText(localIp_, port, protocol, error));
    ended_.Set();
}

void HeadlessReporter::Notify(NoticeKind, const std::string& text) {
    std::lock_guard lock(mutex_);
    std::fprintf(err_, "calvessa: %s\n", text.c_str());
    std::fflush(err_);
}

int RunHeadless(const CommandLineOptions& options, const HeadlessEnvironment& environment) {
    const std::string problem = CheckLocalIp(options.localIp, RefreshLocalAddresses());
    if (!problem.empty()) {
        std::fprintf(stderr, "calvessa: %s\n", problem.c_str());
        return kHeadlessUsageError;
    }
    const std::filesystem::path dataFolder =
        options.dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(options.dataDir);
    const PreparedDataFolder prepared = PrepareDataFolder(ProgramFolder(), dataFolder);
    if (prepared.paths.folder.empty()) {
        std::fprintf(stderr, "calvessa: no data folder (set --data-dir or HOME)\n");
        return kHeadlessUsageError;
    }

    // A shell starts background jobs with SIGINT ignored, and an ignored signal is
    // dropped even while blocked: take both back before waiting for them. The link's
    // threads inherit the mask, so the signals reach only the wait below.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    HeadlessReporter reporter(stdout, stderr, options.localIp);
    StationData data;
    SessionSettings settings;
    settings.localIp = options.localIp;
    settings.saveLink = LinkSaver(ConfigFile(prepared.paths.iniPath), reporter);
    settings.databasePath = prepared.paths.databasePath;
    settings.timeZonePath = prepared.paths.timeZonePath;
    settings.linkedMac = prepared.linkedMac;
    settings.timing = environment.timing;
    settings.ports = environment.ports;
    settings.notifier = &reporter;
    settings.observer = &reporter;

    int code = 0;
    {
        StationSession session(data, settings);
        reporter.Line("data folder: " + prepared.paths.folder.string());
        reporter.Line(prepared.linkedMac.empty() ? "link: none configured"
                                                 : "link: " + prepared.linkedMac);
        session.LinkStartThread();
        // Sleeps until a stop signal arrives or the link says the run is over; nothing
        // wakes this thread in between.
        UniqueFd signals(::signalfd(-1, &stopSignals, SFD_CLOEXEC));
        for (;;) {
            const Readiness ready =
                WaitReadable(signals.Get(), &reporter.Ended(),
                             signals.Valid() ? std::nullopt : std::optional(kSignalCheck));
            if (ready == Readiness::Stopped) break;
            if (ready == Readiness::Ready) {
                signalfd_siginfo info{};
                if (::read(signals.Get(), &info, sizeof info) == sizeof info) break;
            }
            // Without a signal descriptor the signals are looked for between waits.
            const timespec now{0, 0};
            if (!signals.Valid() && sigtimedwait(&stopSignals, nullptr, &now) > 0) break;
        }
        if (reporter.PortMissing())
            code = kHeadlessPortUnavailable;
        else if (session.StopRequested())
            code = kHeadlessAddressLost;
        session.RequestStop();
    }
    reporter.Line("stopped");
    pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
    return code;
}

}  // namespace calvessa
