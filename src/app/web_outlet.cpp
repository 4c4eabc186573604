/*
 * Works out whether and where the web page is served, and runs its server over the live session.
 * PlanWeb fills a plan; Start does not look at its `enabled`, so the caller has to. Start gives
 * the server a callback into the session, and later sweeps and URL queries reach it through
 * server_, which the mutex guards.
 */
#include "app/web_outlet.h"

#include "app/language.h"
#include "link/station_session.h"
#include "web/web_endpoint.h"

namespace calvessa {

WebPlan PlanWeb(const CommandLineOptions& options, const ConfigFile& config,
                const std::string& localIp, const std::string& languageName, std::string& problem) {
    WebPlan plan;
    problem.clear();
    std::string address;
    if (options.web) {
        plan.enabled = true;
        address = options.web->address;
        plan.settings.port = options.web->port;
    } else if (const std::string port = config.Read("Web", "Port"); !port.empty()) {
        const auto parsed = web::ParseWebPort(port);
        if (!parsed) {
            problem = "[Web] Port=" + port + " is not a port from 1 to 65535; no web page";
            return plan;
        }
        plan.enabled = true;
        plan.settings.port = *parsed;
        address = config.Read("Web", "Address");
        if (!address.empty()) {
            const auto plain = web::Ipv4Address(address);
            if (!plain) {
                problem = "[Web] Address=" + address + " is not an IPv4 address; no web page";
                // The port has already switched the page on, so an unusable address must switch it
                // off again.
                plan.enabled = false;
                return plan;
            }
            address = *plain;
        }
    }
    plan.settings.address = address.empty() ? localIp : address;
    plan.settings.token = config.Read("Web", "Token");
    const LanguageEntry* language = FindLanguage(languageName);
    plan.settings.language = language ? std::string(language->translation) : "en";
    return plan;
}

bool WebOutlet::Start(const WebPlan& plan, const StationData& data, const StationSession& session,
                      std::string& error) {
    web::WebStation station;
    station.data = &data;
    station.databasePath = session.DatabasePath();
    // Holds `session` by reference and may run long after Start has returned, so the session must
    // live until Stop.
    station.link = [&session] {
        web::LinkView view;
        view.connected = session.Connected();
        view.deviceId = session.CurrentDeviceId();
        if (view.deviceId.empty()) view.deviceId = session.LinkedMac();
        const TextMap names = session.DeviceNames();
        if (const auto it = names.find(view.deviceId); it != names.end()) view.name = it->second;
        return view;
    };
    auto server = std::make_unique<web::WebServer>(std::move(station), plan.settings);
    if (!server->Start(error)) return false;
    // Stored only once it runs, so a failed start leaves server_ as it was.
    std::lock_guard lock(mutex_);
    server_ = std::move(server);
    return true;
}

void WebOutlet::Stop() {
    std::unique_ptr<web::WebServer> server;
    {
        // Taken out under the lock but stopped outside it, so SweepArrived and Url need not wait
        // for the shutdown. They find null, as does a second Stop.
        std::lock_guard lock(mutex_);
        server = std::move(server_);
    }
    if (server) server->Stop();
}

void WebOutlet::SweepArrived() {
    // Held through the call, so Stop cannot take the server away and destroy it midway.
    std::lock_guard lock(mutex_);
    if (server_) server_->SweepArrived();
}

std::string WebOutlet::Url() const {
    std::lock_guard lock(mutex_);
    return server_ ? server_->Url() : std::string();
}

}  // namespace calvessa
