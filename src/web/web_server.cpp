/*
 * Runs the page's server: a feed, the routes that read it, and an HTTP server that hands requests
 * to the routes. Start builds them in that order, binds on the caller's thread and serves on its
 * own. Stop undoes this in reverse and may be called again, as it checks what exists.
 */
#include "web/web_server.h"

#include <charconv>

#include "web/bounded_http.h"
#include "web/web_routes.h"

namespace calvessa::web {

WebServer::WebServer(WebStation station, WebServerSettings settings)
    : station_(std::move(station)), settings_(std::move(settings)) {}

WebServer::~WebServer() { Stop(); }

bool WebServer::Start(std::string& error) {
    feed_ = std::make_unique<LiveFeed>(*station_.data, station_.link);
    routes_ = std::make_unique<WebRoutes>(
        *feed_,
        RoutesSettings{station_.databasePath, settings_.token, settings_.language, station_.link});
    http_ = std::make_unique<BoundedHttpServer>();
    // Handled keeps the library's own routing out, so the routes decide the answer.
    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        routes_->Handle(req, res);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Refusing a request it cannot parse still carries the headers. The handler runs for
    // every status from 400 on, also for the answers Handle gave them already.
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.has_header("Content-Security-Policy")) AddSecurityHeaders(res);
    });
    if (settings_.port == 0) {
        const int port = http_->bind_to_any_port(settings_.address);
        if (port <= 0) {
            error = "cannot listen on " + settings_.address;
            return false;
        }
        port_ = static_cast<std::uint16_t>(port);
    } else {
        if (!http_->bind_to_port(settings_.address, settings_.port)) {
            error = "cannot listen on " + settings_.address + " port " +
                    std::to_string(settings_.port) +
                    ": the address is not this computer's or the port is in use";
            return false;
        }
        port_ = settings_.port;
    }
    // A burst of connections is answered (the surplus with 503) rather than retried.
    (void)http_->WidenAcceptQueue(256);
    // The binding is done above, where a failure can still be returned to the caller.
    listener_ = std::thread([this] { (void)http_->listen_after_bind(); });
    return true;
}

void WebServer::Stop() {
    // The feed and the routes stop first: workers may be waiting in them, up to 15 seconds for a
    // frame or 30 for a reader's turn, and would hold up the join.
    if (feed_) feed_->Stop();
    if (routes_) routes_->Stop();
    if (http_) {
        http_->StopConnections();
        http_->stop();
    }
    if (listener_.joinable()) listener_.join();
    // Providers still held by the server refer to the routes and the feed, so it goes first.
    http_.reset();
    routes_.reset();
    feed_.reset();
}

std::string WebServer::Url() const {
    return "http://" + settings_.address + ":" + std::to_string(port_) + "/";
}

void WebServer::SweepArrived() {
    if (feed_) feed_->SweepArrived();
}

std::size_t WebServer::OpenConnections() const { return http_ ? http_->OpenConnections() : 0; }

}  // namespace calvessa::web
