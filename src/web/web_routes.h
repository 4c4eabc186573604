// Every answer of the page's server, request by request: the built-in files, the JSON
// API and the streams, with the security headers on all of them. Apart from the
// sockets, so the tests ask it directly.
#pragma once

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "web/live_feed.h"
#include "web/page_texts.h"
#include "web/reader_turns.h"

namespace calvessa::web {

struct RoutesSettings {
    std::filesystem::path databasePath;
    std::string token;  // empty: none asked for
    std::string language = "en";
    std::function<LinkView()> link;
};

class WebRoutes {
  public:
    WebRoutes(LiveFeed& feed, RoutesSettings settings);

    // Fills `res` for `req`. Streams (the live events, the CSV) are left to the
    // response's content provider, which runs as the library writes the response.
    void Handle(const httplib::Request& req, httplib::Response& res);

    std::size_t OpenStreams() const { return streams_.load(); }
    // The server stops: a request waiting for a history reader's turn is answered 503 at
    // once, and so is every later one.
    void Stop();

  private:
    bool Authorised(const httplib::Request& req) const;
    void Consoles(httplib::Response& res);
    void Live(httplib::Response& res);
    void Events(httplib::Response& res);
    void Texts(const httplib::Request& req, httplib::Response& res);
    void History(const httplib::Request& req, httplib::Response& res);
    void Csv(const httplib::Request& req, httplib::Response& res);

    LiveFeed& feed_;
    RoutesSettings settings_;
    const PageLanguage& language_;
    std::atomic<std::size_t> streams_{0};
    // A chart never waits for a download, nor a download for a chart.
    ReaderTurns chartReaders_;
    ReaderTurns csvReaders_;
};

// The headers every answer carries.
void AddSecurityHeaders(httplib::Response& res);

}  // namespace calvessa::web
