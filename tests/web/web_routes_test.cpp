// The page's server request by request, without sockets: which paths it serves, what it
// refuses, the token, the limits, and that the JSON and the CSV carry what the dashboard
// and the export make of the same data.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "display/rain_scale.h"
#include "history/csv_export.h"
#include "history/history_rows.h"
#include "link/blocks.h"
#include "link/setup_blocks.h"
#include "records/sqlite.h"
#include "support/temp_dir.h"
#include "web/live_json.h"
#include "web/page_texts.h"
#include "web/web_limits.h"
#include "web/web_routes.h"

namespace calvessa::web {
namespace {

using calvessa::testing::TempDir;
using nlohmann::json;

// A console name that is also HTML markup. The SQL in SetUp spells the same text as a literal, so
// the two must change together: the consoles test compares the answer with this constant.
constexpr const char* kInjectedName = "<img src=x onerror=alert(1)>";

// Every test gets its own directory, database copy, station data and feed, and hands requests
// straight to WebRoutes::Handle. The tests create their routes as locals, which are therefore
// destroyed before the feed they were built on.
class WebRoutesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The rows below go into a copy, so the database beside the program stays as it is. A
        // fatal failure in SetUp keeps the test body from running on half-made data.
        ASSERT_TRUE(std::filesystem::copy_file(
            std::filesystem::path(CALVESSA_PROGRAM_DIR) / "QW8100.db", database));
        sql::Connection c;
        ASSERT_TRUE(c.Open(database, sql::OpenMode::ExistingFile));
        // All inserts stand between one BEGIN and one COMMIT, so SQLite commits once and not for
        // each of the 1200 records.
        std::string sql =
            "BEGIN; INSERT INTO Devices (IP, DEVNAME) VALUES ('AA:BB', '<img src=x "
            "onerror=alert(1)>'),"
            " ('CC:DD', 'Shed');";
        // Two consoles with rows in the same minutes: only the asked one's may appear.
        for (int m = 0; m < 600; ++m) {
            // Builds the minute as zero-padded text: m = 75 gives "2020-01-01 01:15", and the last
            // one, m = 599, gives 09:59.
            const std::string time = "2020-01-01 " + std::string(m / 60 < 10 ? "0" : "") +
                                     std::to_string(m / 60) + ":" + (m % 60 < 10 ? "0" : "") +
                                     std::to_string(m % 60);
            // Temperatures are stored in tenths of a degree. AA:BB stays at 20.0 to 24.9 indoors
            // and 0.0 to 8.9 outdoors, while CC:DD has 99.9 throughout, so a single row of the
            // wrong console stands out in a chart.
            sql +=
                "INSERT INTO Records (IP, TIME, IN_TEMP, OUT_TEMP, ABS_BARO) VALUES ('AA:BB', '" +
                time + "', " + std::to_string(200 + m % 50) + ", " + std::to_string(m % 90) +
                ", 10132), ('CC:DD', '" + time + "', 999, 999, 9999);";
        }
        sql += "COMMIT;";
        ASSERT_TRUE(c.Execute(sql.c_str()));
        // Only these four readings are set. The live test relies on the indoor temperature being
        // left out, as it expects null for it.
        LiveRecord live;
        live.outdoorTemperature = 12.5f;
        live.relativePressure = 1013.2f;
        live.windDirection = 270;
        live.dailyRain = 12.3f;
        const auto bytes = live.Encode();
        // The readings go in as an encoded block, so the tests also pass through the encoding and
        // decoding of the live record.
        ASSERT_TRUE(data.ApplyBlock(kLiveIndex, bytes));
        feed = std::make_unique<LiveFeed>(data, [] {
            return LinkView{true, "AA:BB", kInjectedName};
        });
    }

    // With the default empty token, requests without credentials are answered. The language is
    // fixed to "en", and the CSV test takes its captions from the same language.
    std::unique_ptr<WebRoutes> Routes(std::string token = {}) {
        return std::make_unique<WebRoutes>(
            *feed, RoutesSettings{database, std::move(token), "en", [] {
                                      return LinkView{true, "AA:BB", kInjectedName};
                                  }});
    }

    static httplib::Response Get(WebRoutes& routes, std::string path, httplib::Params params = {},
                                 httplib::Headers headers = {}) {
        // The request is built by hand and goes through no HTTP parser, so Handle sees the path
        // exactly as the test wrote it, with "%2e%2e" still encoded. A streamed answer comes back
        // unwritten: its provider runs only when Streamed calls it.
        httplib::Request req;
        req.method = "GET";
        req.path = std::move(path);
        req.params = std::move(params);
        req.headers = std::move(headers);
        httplib::Response res;
        routes.Handle(req, res);
        return res;
    }

    // What a streamed answer writes, all of it.
    static std::string Streamed(httplib::Response& res, int calls = 1) {
        std::string out;
        httplib::DataSink sink;
        bool done = false;
        sink.write = [&](const char* d, std::size_t n) {
            out.append(d, n);
            return true;
        };
        sink.done = [&] { done = true; };
        // The client always seems to be there, so the provider never stops because of a lost
        // connection.
        sink.is_writable = [] { return true; };
        // Calls the provider as httplib does for an answer of unknown length: the offset is what
        // has been written so far and the length is 0. One call is the default, which gives the
        // first frame of an event stream that would otherwise go on. It also means that a CSV has
        // to be complete after one call to match in the tests below.
        for (int i = 0; i < calls && !done; ++i)
            if (!res.content_provider_(out.size(), 0, sink)) break;
        return out;
    }

    // The order of these members matters. `dir` comes before `database`, whose initialiser uses
    // it, and `data` comes before `feed`, so that the feed is destroyed first and never outlives
    // the data it was given.
    TempDir dir;
    std::filesystem::path database = dir / "QW8100.db";
    StationData data;
    std::unique_ptr<LiveFeed> feed;
};

TEST_F(WebRoutesTest, ServesOnlyItsOwnFilesAndNoPathReachesTheFileSystem) {
    const auto routes = Routes();
    using namespace std::string_view_literals;
    // String views keep the zero byte in "/page.js\0.png": the literal with sv has all 13
    // characters. As a plain C string it would end at the zero byte, become "/page.js" and be
    // served with 200.
    const std::pair<std::string_view, int> kPaths[] = {
        {"/", 200},
        {"/index.html", 200},
        {"/page.js", 200},
        {"/page.css", 200},
        {"/uplot.js", 200},
        {"/uplot.css", 200},
        {"/../index.html", 404},
        {"/%2e%2e/index.html", 404},
        {"/..%2Fpage.js", 404},
        {"/index.html/", 404},
        {"//index.html", 404},
        {"/INDEX.HTML", 404},
        {"/etc/passwd", 404},
        {"/../../../../etc/passwd", 404},
        {"/page.js\0.png"sv, 404},
        {"/api/", 404},
        {"/api/live/../consoles", 404},
        {"", 404},
    };
    for (const auto& [path, status] : kPaths) {
        const httplib::Response res = Get(*routes, std::string(path));
        EXPECT_EQ(res.status, status) << path;
        // The headers are checked for every path, so the 404 answers have to carry them too.
        EXPECT_EQ(res.get_header_value("X-Content-Type-Options"), "nosniff") << path;
        const std::string csp = res.get_header_value("Content-Security-Policy");
        EXPECT_NE(csp.find("script-src 'self'"), std::string::npos) << path;
        EXPECT_EQ(csp.find("unsafe-inline"), std::string::npos) << path;
    }
    // The page loads its script from a file: no inline script for the policy to allow.
    const std::string page = Get(*routes, "/").body;
    EXPECT_NE(page.find("<script src=\"/page.js\""), std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    // Under this policy a browser does not run inline handlers such as onclick, so one in the page
    // would simply do nothing.
    EXPECT_EQ(page.find("onclick"), std::string::npos);
}

TEST_F(WebRoutesTest, RefusesEveryMethodButGetAndHeadAndAnyRequestWithABody) {
    const auto routes = Routes();
    for (const char* method : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS", "CONNECT"}) {
        httplib::Request req;
        req.method = method;
        req.path = "/api/live";
        httplib::Response res;
        routes->Handle(req, res);
        EXPECT_EQ(res.status, 405) << method;
    }
    // Only the header announces a body here and none is present: the refusal has to come from the
    // header alone. The chunked request below has no length to judge by and is refused for its
    // transfer encoding.
    httplib::Response withBody = Get(*routes, "/api/live", {}, {{"Content-Length", "5"}});
    EXPECT_EQ(withBody.status, 413);
    httplib::Response chunked = Get(*routes, "/", {}, {{"Transfer-Encoding", "chunked"}});
    EXPECT_EQ(chunked.status, 413);
}

TEST_F(WebRoutesTest, WithATokenEveryApiAnswerNeedsItAndAWrongOneGets401) {
    const auto routes = Routes("s3cret");
    struct Case {
        const char* path;
        httplib::Headers headers;
        int status;
    };
    // The wrong tokens differ from the right one by a missing or an added last character, or
    // altogether. The right one is accepted from the header and from a cookie that is not the
    // first in its list.
    const Case kCases[] = {
        {"/api/live", {}, 401},
        {"/api/live", {{"Authorization", "Bearer s3cre"}}, 401},
        {"/api/live", {{"Authorization", "Bearer s3cret!"}}, 401},
        {"/api/consoles", {{"Cookie", "calvessa_token=wrong"}}, 401},
        {"/api/events", {}, 401},
        {"/api/csv", {}, 401},
        {"/api/live", {{"Authorization", "Bearer s3cret"}}, 200},
        {"/api/consoles", {{"Cookie", "a=b; calvessa_token=s3cret"}}, 200},
        // The sign-in form needs the page and its texts.
        {"/", {}, 200},
        {"/api/texts", {}, 200},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(Get(*routes, c.path, {}, c.headers).status, c.status) << c.path;
    // The page learns from its texts whether to show the sign-in form.
    EXPECT_FALSE(json::parse(Get(*routes, "/api/texts").body)["authorised"]);
    // The texts are answered with or without the token; only `authorised` tells the two apart.
    EXPECT_TRUE(json::parse(
        Get(*routes, "/api/texts", {}, {{"Cookie", "calvessa_token=s3cret"}}).body)["authorised"]);
}

TEST_F(WebRoutesTest, RefusesRangesOverTwentyYearsWidthsOverEightThousandAndBadTypes) {
    const auto routes = Routes();
    // A request that succeeds as it stands. Each case below changes one parameter of it, so a 400
    // can only come from that one.
    const httplib::Params good{{"console", "AA:BB"},
                               {"from", "2020-01-01T00:00"},
                               {"to", "2020-01-01T09:59"},
                               {"width", "1000"},
                               {"type", "0"}};
    EXPECT_EQ(Get(*routes, "/api/history", good).status, 200);
    // The last three changes make a range of 30 years, an end on the day before the start, and a
    // request that names no console.
    const std::pair<const char*, const char*> kChanges[] = {
        {"width", "8001"},
        {"width", "0"},
        {"type", "7"},
        {"type", "-1"},
        {"from", "1990-01-01T00:00"},
        {"to", "2019-12-31T00:00"},
        {"console", ""},
    };
    for (const auto& [key, value] : kChanges) {
        httplib::Params params = good;
        // httplib's Params is a multimap, so emplace alone would leave the good value beside the
        // bad one and the server might read either.
        params.erase(key);
        params.emplace(key, value);
        const httplib::Response res = Get(*routes, "/api/history", params);
        EXPECT_EQ(res.status, 400) << key << "=" << value;
        EXPECT_TRUE(json::parse(res.body).contains("error")) << key;
    }
    // The download has to keep the limit on the range itself, since it is another route than the
    // chart's.
    httplib::Params longCsv{
        {"console", "AA:BB"}, {"from", "1990-01-01T00:00"}, {"to", "2020-01-01T00:00"}};
    EXPECT_EQ(Get(*routes, "/api/csv", longCsv).status, 400);
}

TEST_F(WebRoutesTest, TheLiveFrameCarriesTheDashboardsTextsAndTheConsoleNameAsPlainText) {
    const auto routes = Routes();
    const json live = json::parse(Get(*routes, "/api/live").body);
    // The expected texts come from the same function and the same station data as the dashboard's.
    // Nothing changes the data between the request and this snapshot, so the two must agree cell
    // by cell.
    const DashboardFrame frame = FrameFromStation(data.Snapshot());
    // Fatal, because the loop indexes a const array, and nlohmann's const operator[] does not
    // check for an index past the end.
    ASSERT_EQ(live["rows"].size(), kDashboardRowCount);
    for (std::size_t r = 0; r < kDashboardRowCount; ++r) {
        EXPECT_EQ(live["rows"][r]["current"], frame.texts[r][kCurrent]) << r;
        // Some rows of the dashboard have no maximum, and those are not compared.
        if (kDashboardRows[r].cells[kMax]) {
            EXPECT_EQ(live["rows"][r]["max"], frame.texts[r][kMax]) << r;
        }
    }
    // Fixed values as well, since the comparison above would also pass if the dashboard's function
    // and the JSON were wrong in the same way.
    EXPECT_EQ(live["rows"][kOutdoorTemperatureRow]["current"], "12.5 °C");
    EXPECT_EQ(live["wind"]["degrees"], 270);
    // The total was set as the float 12.3f. Merely widened to double it would be about 12.30000019
    // and fail here, so the JSON has to carry the rounded number.
    EXPECT_EQ(live["rain"]["totals"][0], 12.3);
    EXPECT_EQ(live["console"]["name"], kInjectedName);
    // The SI half: the same reading, and null (never 0) where the dashboard shows dashes.
    EXPECT_EQ(live["si"]["outdoor_temperature"], 12.5);
    EXPECT_TRUE(live["si"]["indoor_temperature"].is_null());
    EXPECT_TRUE(live["connected"]);

    const json consoles = json::parse(Get(*routes, "/api/consoles").body);
    // The name arrives with its angle brackets unchanged. Text already escaped for HTML, such as
    // "&lt;img", would fail the comparison.
    EXPECT_EQ(consoles["consoles"][0]["name"], kInjectedName);
    EXPECT_EQ(consoles["linked"], "AA:BB");
}

TEST_F(WebRoutesTest, TheLiveFrameCarriesTheRainScalesOfTheDashboardAndNoneForAnUnknownRainUnit) {
    const struct {
        std::uint8_t rainUnit;
        json scales;
    } kCases[] = {
        {0, json::array({40, 100, 200, 300})},
        {1, json::array({14, 4, 6, 8})},  // the daily 12.3 as inches
        // The dashboard draws no chart for a unit it has no scale for.
        {2, json::array({nullptr, nullptr, nullptr, nullptr})},
    };
    for (const auto& c : kCases) {
        SetupBlock setup;
        setup.rainUnit = c.rainUnit;
        // Each case replaces the setup of the one before, while the live record from SetUp stays.
        // The daily total therefore remains the number 12.3 and only its unit changes.
        ASSERT_TRUE(data.ApplyBlock(kSetupIndex, setup.Encode()));
        const json live = json::parse(LiveJson(LiveView{data.Snapshot(), true, "AA:BB", "x", ""}));
        ASSERT_TRUE(live["rain"].contains("scales"));
        // An unknown unit still gives four entries, all null, so a position in the array means the
        // same chart in every case. The cast to int makes the failure message print the unit as a
        // number, not as a character.
        EXPECT_EQ(live["rain"]["scales"], c.scales) << int(c.rainUnit);
        const DashboardFrame frame = FrameFromStation(data.Snapshot());
        for (std::size_t k = 0; k < kRainChartCount; ++k) {
            // The table above fixes the numbers; this ties them to the function the dashboard
            // uses, so the page and the dashboard cannot drift apart unnoticed.
            const std::optional<int> scale = RainScaleMax(k, frame.rainTotals[k], frame.rainUnit);
            EXPECT_EQ(live["rain"]["scales"][k], scale ? json(*scale) : json(nullptr));
        }
    }
}

TEST_F(WebRoutesTest, TheLiveStreamStartsWithTheCurrentFrameAndStopsTakingStreamsAtItsLimit) {
    const auto routes = Routes();
    // A stream counts as open for as long as its response exists, even if nothing was ever written
    // to it. The vector keeps them all alive to fill the limit.
    std::vector<httplib::Response> open;
    for (std::size_t i = 0; i < kMaxEventStreams; ++i) {
        open.push_back(Get(*routes, "/api/events"));
        ASSERT_EQ(open.back().status, 200) << i;
    }
    EXPECT_EQ(Get(*routes, "/api/events").status, 503);
    const std::string first = Streamed(open.front());
    // In an event stream the blank line ends a block: the first sets the browser's reconnect delay
    // to 3000 ms, the second is the current frame, sent without waiting for new data.
    EXPECT_EQ(first.rfind("retry: 3000\n\nevent: live\ndata: {", 0), 0u) << first.substr(0, 60);
    // Without the closing blank line a browser would hold the event back and show nothing until
    // more data came.
    EXPECT_EQ(first.substr(first.size() - 2), "\n\n");
    open.clear();
    // Destroying the responses has to give back every place, both that of the stream that was read
    // from and those of the others.
    EXPECT_EQ(routes->OpenStreams(), 0u);
    EXPECT_NE(Get(*routes, "/api/events").status, 503);
}

TEST_F(WebRoutesTest, TheCsvStreamHasTheBytesOfTheExportFileOfTheSameRows) {
    const auto routes = Routes();
    // Ten hours of 60 minutes give the 600 rows expected below. That count holds only if the end
    // minute is included and the other console's 600 rows are left out.
    const TimeRange range{"2020-01-01 00:00", "2020-01-01 09:59"};
    RecordsQuery query;
    ASSERT_TRUE(query.Open(database));
    std::vector<HistoryListRow> rows;
    ASSERT_TRUE(LoadHistoryRows(query, range, "AA:BB", HistoryUnits{}, rows));
    ASSERT_EQ(rows.size(), 600u);
    std::vector<std::string> captions;
    // The export gets its captions from the page's own English texts, so a difference in the
    // header line cannot come from another wording.
    const PageLanguage& english = PageLanguageFor("en");
    for (const HistoryColumnSpec& column : kHistoryColumns)
        captions.emplace_back(PageTextOf(english, "IDS_" + std::to_string(column.captionId)));
    ASSERT_TRUE(WriteHistoryCsv(dir / "export.csv", captions, rows).ok);
    std::ifstream file(dir / "export.csv", std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(file), {}};

    httplib::Response res =
        Get(*routes, "/api/csv",
            {{"console", "AA:BB"}, {"from", "2020-01-01T00:00"}, {"to", "2020-01-01T09:59"}});
    EXPECT_EQ(Streamed(res), expected);

    // A console the database does not know: the header line alone, as the export.
    httplib::Response unknown =
        Get(*routes, "/api/csv",
            {{"console", "EE:FF"}, {"from", "2020-01-01T00:00"}, {"to", "2020-01-01T09:59"}});
    const std::string header = Streamed(unknown);
    // An unknown console is no error. The answer has to be the beginning of the export, whose
    // first line is the captions.
    EXPECT_EQ(header, expected.substr(0, header.size()));
    // The line ends in CR LF as UTF-16 with the low byte first. The length 4 has to be given,
    // because a C string would stop at the first zero byte.
    EXPECT_EQ(header.substr(header.size() - 4), std::string("\r\0\n\0", 4));
    // The whole export would also pass as its own beginning, so this bound is what shows that no
    // rows follow the header.
    EXPECT_LT(header.size(), 1000u);
}

TEST_F(WebRoutesTest, ADownloadWaitingForAReadersTurnIsAnswered503AtOnceWhenTheServerStops) {
    const auto routes = Routes();
    const httplib::Params params{
        {"console", "AA:BB"}, {"from", "2020-01-01T00:00"}, {"to", "2020-01-01T09:59"}};
    // Downloads not yet written hold their turns: every one of them.
    std::vector<httplib::Response> held;
    for (std::size_t i = 0; i < kMaxHistoryReaders; ++i) {
        held.push_back(Get(*routes, "/api/csv", params));
        ASSERT_EQ(held.back().status, 200) << i;
    }
    // Whether this request is already waiting when Stop() comes or starts only after it, the
    // answer has to be 503, so the test needs no delay between the two.
    auto waiting = std::async(std::launch::async, [&] { return Get(*routes, "/api/csv", params); });
    // The held downloads still occupy every turn, so only Stop() can end the wait.
    routes->Stop();
    // Far less than the wait for a turn, which would hold the server's join as long.
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(waiting.get().status, 503);
    EXPECT_EQ(Get(*routes, "/api/csv", params).status, 503);
    // The turns held are still given back whole.
    const std::string whole = Streamed(held.front());
    // Fatal, because for a shorter text size() - 4 would wrap round to a huge position and substr
    // would throw.
    ASSERT_GE(whole.size(), 4u);
    // A complete line end shows that a download begun before Stop() is not cut off in the middle
    // of a line.
    EXPECT_EQ(whole.substr(whole.size() - 4), std::string("\r\0\n\0", 4));
}

TEST_F(WebRoutesTest, AChartIsDecimatedToItsWidthOnOneSortedTimeAxisOfTheConsolesClock) {
    const auto routes = Routes();
    // The 600 rows fall on 20 columns, about 30 to each. The bound below comes to 4 * 20 * 2 = 160
    // times, which the rows could not meet without being thinned out.
    const int width = 20;
    const json chart = json::parse(Get(*routes, "/api/history",
                                       {{"console", "AA:BB"},
                                        {"from", "2020-01-01T00:00"},
                                        {"to", "2020-01-01T09:59"},
                                        {"width", std::to_string(width)},
                                        {"type", "0"}})
                                       .body);
    ASSERT_TRUE(chart["plotted"]);
    EXPECT_EQ(chart["title"], 29);
    const auto& x = chart["x"];
    ASSERT_FALSE(x.empty());
    // At most first, last, lowest and highest per column and series.
    EXPECT_LE(x.size(), static_cast<std::size_t>(4 * width * 2));
    // The text of the console's clock is counted as if it were UTC: 18262 days of 86400 seconds
    // since 1970. A conversion through the local zone would shift the value on most machines.
    EXPECT_EQ(x.front(), 1577836800);  // 2020-01-01 00:00 as it stands, in no zone
    // Strictly rising, so a minute at which both series keep a point stands on the axis only once.
    for (std::size_t i = 1; i < x.size(); ++i) EXPECT_LT(x[i - 1], x[i]);
    // All series share the one axis and so have its length, with null where a series kept no point
    // at that time.
    for (const auto& series : chart["y"]) EXPECT_EQ(series.size(), x.size());
    ASSERT_EQ(chart["series"].size(), chart["y"].size());
    EXPECT_EQ(chart["series"][0]["colour"], "#00ffff");
    // Only the asked console's values: the other one's 99.9 °C never appears.
    for (const auto& v : chart["y"][0])
        if (!v.is_null()) {
            // The asked console's highest stored value is 24.9, so 30 leaves room for it and still
            // catches a single 99.9.
            EXPECT_LT(v.get<double>(), 30.0);
        }
}

}  // namespace
}  // namespace calvessa::web
