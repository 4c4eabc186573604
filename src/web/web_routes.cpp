/*
 * Answers requests to the page's server, from the built-in files to the JSON API, the live events
 * and the CSV download. Handle sets the security headers, refuses anything but a GET or HEAD
 * without a body, serves files and texts without a token, and passes the rest on by path once the
 * token matches. Live data comes from the shared LiveFeed, consoles and history from a
 * RecordsQuery opened per request. The two streams outlive the method that starts them, so the
 * content provider holds their state in a shared_ptr, together with the place they occupy.
 */
#include "web/web_routes.h"

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "history/history_texts.h"
#include "web/bounded_http.h"
#include "web/csv_stream.h"
#include "web/history_series.h"
#include "web/page_assets.h"
#include "web/web_limits.h"

namespace calvessa::web {
namespace {

using nlohmann::json;

constexpr const char* kJson = "application/json";
// A history reader waits this long for its turn before the answer is 503.
constexpr std::chrono::seconds kReaderWait{30};

std::string Dump(const json& value) {
    // Bytes that are not valid UTF-8, as a stored name could hold, become U+FFFD; the library's
    // default handler would throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Error(httplib::Response& res, int status, std::string_view text) {
    res.status = status;
    res.set_content(Dump(json{{"error", text}}), kJson);
}

// The soft hyphens a caption may hold for the table's narrow columns are not written,
// as the export leaves them out.
std::string WithoutSoftHyphens(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // compare stops at the end of the text, so a lone C2 as the last byte does not match and
        // is kept. On a match this step and the loop's own skip both bytes: "Wind", C2 AD, "speed"
        // gives "Windspeed".
        if (text.compare(i, 2, "\xC2\xAD") == 0) {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string IdOf(int number) { return "IDS_" + std::to_string(number); }

}  // namespace

// With these rules a browser blocks inline scripts and styles, so the page must keep them in files
// of its own. The default is none: a new kind of resource, such as a font, needs its own directive
// here.
void AddSecurityHeaders(httplib::Response& res) {
    res.set_header(
        "Content-Security-Policy",
        "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
        "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("Cross-Origin-Resource-Policy", "same-origin");
}

// language_ is looked up from settings_, as the parameter is already moved from; settings_ must
// therefore stay declared before language_ in the class.
WebRoutes::WebRoutes(LiveFeed& feed, RoutesSettings settings)
    : feed_(feed),
      settings_(std::move(settings)),
      language_(PageLanguageFor(settings_.language)),
      chartReaders_(kMaxHistoryReaders),
      csvReaders_(kMaxHistoryReaders) {}

void WebRoutes::Stop() {
    chartReaders_.Stop();
    csvReaders_.Stop();
}

bool WebRoutes::Authorised(const httplib::Request& req) const {
    if (settings_.token.empty()) return true;
    const std::string given =
        RequestToken(req.get_header_value("Authorization"), req.get_header_value("Cookie"));
    return TokenMatches(given, settings_.token);
}

void WebRoutes::Handle(const httplib::Request& req, httplib::Response& res) {
    AddSecurityHeaders(res);
    res.status = 200;
    if (req.method != "GET" && req.method != "HEAD") {
        res.set_header("Allow", "GET, HEAD");
        // A POST may bring a body too, so the connection is not kept for a next request.
        CloseAfterResponse();
        return Error(res, 405, "only GET and HEAD are served");
    }
    // A body would be read as the next request: refuse it and end the connection.
    const std::string length = req.get_header_value("Content-Length");
    // A chunked body comes without a Content-Length, hence the second test. Only the exact text
    // "0" passes as an empty length; "00" is refused.
    if ((!length.empty() && length != "0") || req.has_header("Transfer-Encoding")) {
        CloseAfterResponse();
        return Error(res, 413, "a request has no body");
    }
    const std::string_view path = req.path;
    // Files come before the token check, since a browser must load the page before anyone can sign
    // in. "/api" without the closing slash also goes to the asset lookup.
    if (path.substr(0, 5) != "/api/") {
        const PageAsset* asset = FindPageAsset(path);
        if (!asset) return Error(res, 404, "not found");
        res.set_header("Cache-Control", "no-cache");
        res.set_content(std::string(asset->bytes), std::string(asset->contentType).c_str());
        return;
    }
    res.set_header("Cache-Control", "no-store");
    // The texts carry nothing of the station, and the sign-in form needs them.
    if (path == "/api/texts") return Texts(req, res);
    // The routes below need the token; one added above this check would answer without it.
    if (!Authorised(req)) {
        res.set_header("WWW-Authenticate", "Bearer");
        return Error(res, 401, "a valid access token is needed");
    }
    if (path == "/api/consoles") return Consoles(res);
    if (path == "/api/live") return Live(res);
    if (path == "/api/events") return Events(res);
    if (path == "/api/history") return History(req, res);
    if (path == "/api/csv") return Csv(req, res);
    Error(res, 404, "not found");
}

void WebRoutes::Texts(const httplib::Request& req, httplib::Response& res) {
    json texts = json::object();
    for (const PageText& text : language_.texts) texts[std::string(text.id)] = text.text;
    // Whether the request's token opens the API: the page asks for it before it shows the
    // sign-in form, so that signing in costs no refused request.
    res.set_content(Dump(json{{"language", language_.suffix},
                              {"texts", std::move(texts)},
                              {"authorised", Authorised(req)}}),
                    kJson);
}

void WebRoutes::Consoles(httplib::Response& res) {
    const LinkView link = settings_.link ? settings_.link() : LinkView{};
    RecordsQuery query;
    std::optional<std::vector<KnownDevice>> devices;
    if (query.OpenForReading(settings_.databasePath)) devices = query.Devices();
    // Empty when the opening or the query failed; a database without consoles gives an empty list
    // instead, which is no error.
    if (!devices) return Error(res, 500, "the records database cannot be read");
    json list = json::array();
    bool linkedListed = false;
    for (const KnownDevice& device : *devices) {
        const bool linked = device.deviceId == link.deviceId;
        linkedListed = linkedListed || linked;
        list.push_back({{"id", device.deviceId}, {"name", device.name}, {"linked", linked}});
    }
    // The linked console may be unknown to the database. With A and B stored and C linked, the
    // answer lists all three, C under the name the link gives.
    if (!link.deviceId.empty() && !linkedListed)
        list.push_back({{"id", link.deviceId}, {"name", link.name}, {"linked", true}});
    res.set_content(
        Dump(json{{"consoles", std::move(list)},
                  {"linked", link.deviceId.empty() ? json(nullptr) : json(link.deviceId)},
                  {"connected", link.connected}}),
        kJson);
}

void WebRoutes::Live(httplib::Response& res) {
    const LiveFeed::Frame frame = feed_.Current();
    res.set_content(frame.json ? *frame.json : std::string("{}"), kJson);
}

void WebRoutes::Events(httplib::Response& res) {
    // fetch_add returns the count before this stream: the 56th reads 55 and stays, the 57th reads
    // 56 and gives its place back. Counting before comparing keeps two simultaneous requests from
    // both taking the last place.
    if (streams_.fetch_add(1) >= kMaxEventStreams) {
        streams_.fetch_sub(1);
        return Error(res, 503, "too many live streams");
    }
    // Holds one place in streams_ and gives it back in the destructor, when the last copy of the
    // provider goes, however the stream ended. The reference points into WebRoutes, which must
    // therefore outlive the response.
    struct Stream {
        explicit Stream(std::atomic<std::size_t>& count) : count_(count) {}
        ~Stream() { count_.fetch_sub(1); }
        std::atomic<std::size_t>& count_;
        std::uint64_t seen = 0;
        bool started = false;
    };
    auto stream = std::make_shared<Stream>(streams_);
    res.set_header("X-Accel-Buffering", "no");
    res.set_chunked_content_provider(
        "text/event-stream", [this, stream](std::size_t, httplib::DataSink& sink) {
            std::string out;
            LiveFeed::Frame frame;
            if (!stream->started) {
                stream->started = true;
                out = "retry: 3000\n\n";
                // A new client gets the current frame without waiting; later calls wait for a
                // newer one.
                frame = feed_.Current();
            } else {
                // Blocks this connection's worker for up to 15 seconds. If the version is still
                // the one seen, a comment line goes out, which the browser's event reader ignores.
                frame = feed_.WaitNewer(
                    stream->seen,
                    std::chrono::duration_cast<std::chrono::milliseconds>(kEventHeartbeat));
            }
            if (!frame.json) {
                sink.done();  // the server stops
                return true;
            }
            if (frame.version == stream->seen) {
                out += ": still here\n\n";
            } else {
                stream->seen = frame.version;
                // The frame must be a single line of JSON: a line break in it would end the data
                // field.
                out += "event: live\ndata: ";
                out += *frame.json;
                out += "\n\n";
            }
            return sink.write(out.data(), out.size());
        });
}

void WebRoutes::History(const httplib::Request& req, httplib::Response& res) {
    std::string error;
    const auto range = ParseRange(req.get_param_value("from"), req.get_param_value("to"), error);
    if (!range) return Error(res, 400, error);
    const auto width = ParseWidth(req.get_param_value("width"));
    if (!width) return Error(res, 400, "width must be 1 to 8000");
    const std::string type = req.get_param_value("type");
    // Exactly one digit: "3" becomes 3, while "03" fails on its length. The bound in the message
    // is written out, so it must follow kGraphTypeCount, as the width's must follow
    // kMaxGraphWidth.
    if (type.size() != 1 || type[0] < '0' || type[0] >= '0' + kGraphTypeCount)
        return Error(res, 400, "type must be 0 to 6");
    const std::string deviceId = req.get_param_value("console");
    if (deviceId.empty()) return Error(res, 400, "console is missing");

    // The parameters are checked before this, so a malformed request never waits for or occupies a
    // reader.
    if (!chartReaders_.Take(kReaderWait)) return Error(res, 503, "busy");
    const ReaderTurn turn(chartReaders_);
    RecordsQuery query;
    if (!query.OpenForReading(settings_.databasePath))
        return Error(res, 500, "the records database cannot be read");
    GraphRequest request;
    request.type = static_cast<GraphType>(type[0] - '0');
    request.range = *range;
    request.deviceId = deviceId;
    request.units = HistoryUnitsOf(settings_.databasePath, deviceId);
    request.columns = *width;
    WebGraph graph;
    QueryWebGraph(query, request, graph);
    // Only a failed read is an error; any other result is left to GraphJson.
    if (graph.result == GraphQuery::Failed) return Error(res, 500, "the records cannot be read");
    res.set_content(GraphJson(graph, *range), kJson);
}

void WebRoutes::Csv(const httplib::Request& req, httplib::Response& res) {
    std::string error;
    const auto range = ParseRange(req.get_param_value("from"), req.get_param_value("to"), error);
    if (!range) return Error(res, 400, error);
    const std::string deviceId = req.get_param_value("console");
    if (deviceId.empty()) return Error(res, 400, "console is missing");
    if (!csvReaders_.Take(kReaderWait)) return Error(res, 503, "busy");

    // What the download needs after Csv has returned. Members are destroyed in reverse order, so
    // turn stays first: the query is gone before the next reader gets the place.
    struct Download {
        explicit Download(ReaderTurns& readers) : turn(readers) {}
        ReaderTurn turn;
        RecordsQuery query;
        TimeRange range;
        std::string deviceId;
        HistoryUnits units;
        std::vector<std::string> captions;
    };
    // Takes over the turn obtained above. On the error returns below this is the only pointer, so
    // the turn ends with the method; otherwise it lasts until the library drops the provider.
    auto download = std::make_shared<Download>(csvReaders_);
    if (!download->query.OpenForReading(settings_.databasePath))
        return Error(res, 500, "the records database cannot be read");
    // A console the database does not know gets the header line alone, as the export.
    const auto devices = download->query.Devices();
    if (!devices) return Error(res, 500, "the records database cannot be read");
    bool known = false;
    for (const KnownDevice& device : *devices) known = known || device.deviceId == deviceId;
    download->deviceId = known ? deviceId : std::string();
    download->range = *range;
    download->units = HistoryUnitsOf(settings_.databasePath, deviceId);
    for (int c = 0; c < kHistoryColumnCount; ++c)
        download->captions.push_back(WithoutSoftHyphens(
            PageTextOf(language_, IdOf(kHistoryColumns[static_cast<std::size_t>(c)].captionId))));

    res.set_header("Content-Disposition", "attachment; filename=\"history.csv\"");
    res.set_chunked_content_provider(
        "text/csv; charset=utf-16", [download](std::size_t, httplib::DataSink& sink) {
            // The whole file is written in this one call, piece by piece through the sink, so the
            // provider keeps no position between calls.
            const CsvEnd end = StreamHistoryCsv(
                download->query, download->range, download->deviceId, download->units,
                download->captions,
                [&sink](std::string_view bytes) { return sink.write(bytes.data(), bytes.size()); });
            // A read that failed halfway must not end like a whole file: no last chunk.
            if (end != CsvEnd::Done) return false;
            sink.done();
            return true;
        });
}

}  // namespace calvessa::web
