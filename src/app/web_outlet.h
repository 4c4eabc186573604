// The web page as the program runs it, in both modes: which address, port and token the
// command line and the [Web] section of the configuration file ask for, and the server
// over the running session, told of every sweep. Off unless asked for.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/config_file.h"
#include "link/session_observer.h"
#include "link/station_data.h"
#include "web/web_server.h"

namespace calvessa {

class StationSession;

struct WebPlan {
    bool enabled = false;
    web::WebServerSettings settings;
};

// --web [ADDR:]PORT, else the [Web] section's Port and Address; the address defaults to
// `localIp`, the one the link uses, so the page is never on every interface unless
// 0.0.0.0 is asked for. The token comes from the file alone (a command line is visible
// to every user of the machine). `problem` is set for a section that cannot be used.
[[nodiscard]] WebPlan PlanWeb(const CommandLineOptions& options, const ConfigFile& config,
                              const std::string& localIp, const std::string& languageName,
                              std::string& problem);

class WebOutlet {
  public:
    WebOutlet() = default;
    ~WebOutlet() { Stop(); }
    WebOutlet(const WebOutlet&) = delete;
    WebOutlet& operator=(const WebOutlet&) = delete;

    // Serves the page over the running session; false with the reason in `error`.
    [[nodiscard]] bool Start(const WebPlan& plan, const StationData& data,
                             const StationSession& session, std::string& error);
    // Before the session goes: the server reads it until then.
    void Stop();
    void SweepArrived();
    std::string Url() const;

  private:
    mutable std::mutex mutex_;
    std::unique_ptr<web::WebServer> server_;
};

// Hands every report of the session on to `inner` and tells the outlet of each sweep.
class WebSweepTee final : public SessionObserver {
  public:
    WebSweepTee(SessionObserver& inner, WebOutlet& outlet) : inner_(inner), outlet_(outlet) {}
    void ConsoleFound(const std::string& mac, const std::string& ip) override {
        inner_.ConsoleFound(mac, ip);
    }
    void Linked(const std::string& mac) override { inner_.Linked(mac); }
    void Connected(const std::string& mac, const std::string& ip) override {
        inner_.Connected(mac, ip);
    }
    void Refused(const std::string& ip) override { inner_.Refused(ip); }
    void SweepDone(bool ok) override { inner_.SweepDone(ok); }
    void SweepFinished(const SweepReport& report) override {
        inner_.SweepFinished(report);
        if (report.connected) outlet_.SweepArrived();
    }
    void DownloadDone(bool ok, const DownloadReport& report) override {
        inner_.DownloadDone(ok, report);
    }
    void Dropped() override { inner_.Dropped(); }
    void AddressLost() override { inner_.AddressLost(); }
    void PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) override {
        inner_.PortUnavailable(port, protocol, error);
    }
    void SearchFailed(int error) override { inner_.SearchFailed(error); }

  private:
    SessionObserver& inner_;
    WebOutlet& outlet_;
};

}  // namespace calvessa
