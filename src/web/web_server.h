// The page's server on the home network: the built-in page, the live frame pushed to
// every open page as server-sent events, and a JSON API of the consoles, the live frame,
// the history charts and the CSV downloads. It only reads: the station's blocks, the
// link's state and the records database, through a read-only connection per history
// request. Nothing it does reaches the console.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "link/station_data.h"
#include "web/live_feed.h"

namespace calvessa::web {

class BoundedHttpServer;
class WebRoutes;

struct WebServerSettings {
    std::string address;          // IPv4 address to listen on
    std::uint16_t port = 0;       // 0: one the system chooses (tests)
    std::string token;            // empty: no token is asked for
    std::string language = "en";  // suffix of the translation table of the page's texts
};

// What the server reads of the running program.
struct WebStation {
    const StationData* data = nullptr;
    std::function<LinkView()> link;
    std::filesystem::path databasePath;
};

class WebServer {
  public:
    WebServer(WebStation station, WebServerSettings settings);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Binds the address and starts serving; false, with the reason in `error`, when the
    // address cannot be bound.
    [[nodiscard]] bool Start(std::string& error);
    // Ends every stream and connection and joins the server; called by the destructor.
    void Stop();

    std::uint16_t Port() const { return port_; }
    // "http://ADDRESS:PORT/"
    std::string Url() const;
    // Tell it from the session's observer: the new frame goes out at once.
    void SweepArrived();
    std::size_t OpenConnections() const;

  private:
    WebStation station_;
    WebServerSettings settings_;
    std::unique_ptr<LiveFeed> feed_;
    std::unique_ptr<WebRoutes> routes_;
    std::unique_ptr<BoundedHttpServer> http_;
    std::uint16_t port_ = 0;
    std::thread listener_;
};

}  // namespace calvessa::web
