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

}  // namespace calvessa
