// What the page's server accepts of a request's parameters, its token and --web.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <string>
#include <thread>

#include "support/loopback_peer.h"
#include "web/bounded_http.h"
#include "web/web_endpoint.h"
#include "web/web_limits.h"

namespace calvessa::web {
namespace {

// One row per case, with a name that is printed when the case fails. `ok` says only whether
// ParseRange returns a range; the test checks its form separately.
struct RangeCase {
    const char* name;
    const char* from;
    const char* to;
    bool ok;
};
// Start and end may be equal, which makes a range of one minute. The upper edge is held from both
// sides: 2000-01-01 00:00 to 2019-12-31 23:59 passes, and an end at 2020-01-02 00:00 is refused.
const RangeCase kRanges[] = {
    {"a day with the T of a form", "2026-01-01T00:00", "2026-01-02T00:00", true},
    {"a day with a blank", "2026-01-01 00:00", "2026-01-02 00:00", true},
    {"one minute", "2026-01-01T00:00", "2026-01-01T00:00", true},
    {"exactly twenty years", "2000-01-01T00:00", "2019-12-31T23:59", true},
    {"twenty years and a day", "2000-01-01T00:00", "2020-01-02T00:00", false},
    {"a thousand years", "1026-01-01T00:00", "2026-01-01T00:00", false},
    {"an end before the start", "2026-01-02T00:00", "2026-01-01T00:00", false},
    {"a month 13", "2026-13-01T00:00", "2026-13-02T00:00", false},
    {"seconds", "2026-01-01T00:00:00", "2026-01-02T00:00:00", false},
    {"a quote that could reach a statement", "2026-01-01T00:0'", "2026-01-02T00:00", false},
    {"nothing", "", "", false},
};

TEST(WebRange, AcceptsOnlyWholeMinutesInOrderOfAtMostTwentyYears) {
    for (const RangeCase& c : kRanges) {
        std::string error;
        const auto range = ParseRange(c.from, c.to, error);
        EXPECT_EQ(range.has_value(), c.ok) << c.name;
        if (range) {
            // Both spellings of the input come out in one form, "2026-01-01 00:00": 16 characters
            // with a blank at index 10, even when the form sent a T there.
            EXPECT_EQ(range->start[10], ' ') << c.name;
            EXPECT_EQ(range->start.size(), 16u) << c.name;
        } else {
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }
}

TEST(WebWidth, RefusesWidthsAboveEightThousandAndAnythingButDigits) {
    // The second value is 0 for a refused text, because value_or(0) below turns an empty result
    // into 0. The last text has more digits than an int can hold and must be refused, not wrapped
    // or cut to a width.
    const std::pair<const char*, int> kCases[] = {
        {"1", 1},  {"1000", 1000}, {"8000", 8000}, {"8001", 0}, {"0", 0},
        {"-5", 0}, {"+5", 0},      {"12px", 0},    {"", 0},     {"99999999999", 0},
    };
    for (const auto& [text, width] : kCases) {
        const auto parsed = ParseWidth(text);
        EXPECT_EQ(parsed.value_or(0), width) << text;
    }
}

TEST(WebToken, MatchesOnlyTheWholeTokenAndNeverAnEmptyOne) {
    struct Case {
        const char* given;
        const char* expected;
        bool match;
    };
    // The near misses are a prefix of the token, the token with one character more, another case,
    // and a longer text that ends with the token. An empty expected token matches nothing, not
    // even an empty given one.
    const Case kCases[] = {
        {"s3cret", "s3cret", true},
        {"s3cre", "s3cret", false},
        {"s3crett", "s3cret", false},
        {"S3cret", "s3cret", false},
        {"", "s3cret", false},
        {"", "", false},
        {"x", "", false},
        {"s3cres3cret", "s3cret", false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(TokenMatches(c.given, c.expected), c.match) << c.given << " vs " << c.expected;
}

TEST(WebToken, IsTakenFromTheBearerHeaderOrThePagesCookie) {
    EXPECT_EQ(RequestToken("Bearer abc", ""), "abc");
    // The cookie value is percent-decoded after the cookies are split: %3B becomes a semicolon
    // inside the value and does not end it.
    EXPECT_EQ(RequestToken("", "theme=dark; calvessa_token=a%20b%3Bc"), "a b;c");
    EXPECT_EQ(RequestToken("", "calvessa_token=plain"), "plain");
    EXPECT_EQ(RequestToken("Basic abc", "other=1"), "");
    // The cookie's name has to match whole. A search for the text "calvessa_token=" alone would
    // find it inside this longer name.
    EXPECT_EQ(RequestToken("", "xcalvessa_token=abc"), "");
}

TEST(WebEndpoint, TakesAPortOrAnAddressAndAPortAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
        const char* address;
        std::uint16_t port;
    };
    // A port alone leaves the address empty. Ports run from 1 to 65535, so 0 and 65536 are the
    // first refused values on either side. Host names and bracketed IPv6 addresses are refused
    // too.
    const Case kCases[] = {
        {"8080", true, "", 8080},
        {"127.0.0.1:80", true, "127.0.0.1", 80},
        {"0.0.0.0:8080", true, "0.0.0.0", 8080},
        {"65535", true, "", 65535},
        {"0", false, "", 0},
        {"65536", false, "", 0},
        {"localhost:80", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {":80", false, "", 0},
        {"80a", false, "", 0},
        {"[::1]:80", false, "", 0},
        {"256.0.0.1:80", false, "", 0},
        // Read as --local-ip reads it, and kept in the form the server binds.
        {"127.000.000.001:80", true, "127.0.0.1", 80},
    };
    for (const Case& c : kCases) {
        const auto endpoint = ParseWebEndpoint(c.text);
        ASSERT_EQ(endpoint.has_value(), c.ok) << c.text;
        // A refused text has no address or port to compare.
        if (!endpoint) continue;
        EXPECT_EQ(endpoint->address, c.address) << c.text;
        EXPECT_EQ(endpoint->port, c.port) << c.text;
    }
}

// Everything the server writes on one connection until it closes it.
std::string Exchange(std::uint16_t port, const std::string& request) {
    const UniqueFd fd = testing::ConnectFrom("127.0.0.1", "127.0.0.1", port);
    if (!fd.Valid()) return "no connection";
    (void)::send(fd.Get(), request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    for (;;) {
        pollfd p{fd.Get(), POLLIN, 0};
        // Waits at most 20 seconds for each piece, so a server that neither answers nor closes
        // cannot hang the test. The mark "(no end)" then shows up in the failure message.
        if (::poll(&p, 1, 20000) <= 0) return reply + "(no end)";
        char buffer[4096];
        const ssize_t n = ::recv(fd.Get(), buffer, sizeof buffer, 0);
        // Zero is the server's orderly close and a negative value an error such as a reset. Both
        // end the reply, and what came before still counts.
        if (n <= 0) return reply;
        reply.append(buffer, static_cast<std::size_t>(n));
    }
}

// Counts the answers in a reply by the text "HTTP/1.", wherever it stands. A body that held that
// text would count as well.
std::size_t StatusLines(const std::string& reply) {
    std::size_t count = 0;
    for (std::size_t at = reply.find("HTTP/1."); at != std::string::npos;
         at = reply.find("HTTP/1.", at + 1))
        ++count;
    return count;
}

TEST(WebHeadLimit, AHeadOverTheLimitIsAnsweredOnlyWith431) {
    BoundedHttpServer server;
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    // This check may end the test early because no thread runs yet. After the next line a fatal
    // ASSERT would skip join(), and destroying a joinable std::thread terminates the whole test
    // program.
    ASSERT_GT(port, 0);
    std::thread listener([&] { (void)server.listen_after_bind(); });
    const std::string big(kMaxRequestHead + 1024, 'a');
    // The surplus sits once in a header and once in the request line, since the limit has to hold
    // for both parts of the head.
    const struct {
        const char* name;
        std::string request;
    } kCases[] = {
        {"a header", "GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + big + "\r\n\r\n"},
        {"a request line", "GET /" + big + " HTTP/1.1\r\nHost: x\r\n\r\n"},
    };
    for (const auto& c : kCases) {
        const std::string reply = Exchange(static_cast<std::uint16_t>(port), c.request);
        // Exactly one status line: what is left of the oversized head must not be taken for a
        // further request and answered too.
        EXPECT_EQ(StatusLines(reply), 1u) << c.name << ": " << reply;
        EXPECT_EQ(reply.rfind("HTTP/1.1 431 ", 0), 0u) << c.name << ": " << reply;
    }
    // A head within the limit is served as ever.
    const std::string fine = Exchange(static_cast<std::uint16_t>(port),
                                      "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    // The request asks for Connection: close, so Exchange sees the end of the reply soon after the
    // answer and need not wait for an idle connection to time out.
    EXPECT_EQ(fine.rfind("HTTP/1.1 200 ", 0), 0u) << fine;
    server.StopConnections();
    server.stop();
    // The listener thread uses the local `server` by reference, so it has to end before the
    // function returns. It ends only after stop().
    listener.join();
}

}  // namespace
}  // namespace calvessa::web
