/*
 * Turns the text parts of a web request into checked values. The parsers for the range and the
 * width return nothing unless the whole text fits, and only ParseRange also says why. RequestToken
 * picks a token out of the header texts, and TokenMatches compares a token with the expected one.
 */
#include "web/web_limits.h"

#include <charconv>

#include "history/console_time.h"

namespace calvessa::web {
namespace {

// "YYYY-MM-DD hh:mm" from the query's form; nothing unless every character is in place.
std::optional<std::string> TimeText(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    std::string out(text);
    if (out[10] == 'T') out[10] = ' ';
    // Checks the form alone: "2024-99-99 99:99" passes here, and ConsoleMinutesOf has to decide
    // whether the date exists.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const bool digit = c >= '0' && c <= '9';
        const bool ok = i == 4 || i == 7 ? c == '-'
                        : i == 10        ? c == ' '
                        : i == 13        ? c == ':'
                                         : digit;
        if (!ok) return std::nullopt;
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<TimeRange> ParseRange(std::string_view from, std::string_view to,
                                    std::string& error) {
    const auto start = TimeText(from);
    const auto end = TimeText(to);
    if (!start || !end) {
        error = "from and to must be YYYY-MM-DDThh:mm";
        return std::nullopt;
    }
    const auto startMinutes = ConsoleMinutesOf(*start);
    const auto endMinutes = ConsoleMinutesOf(*end);
    if (!startMinutes || !endMinutes) {
        error = "from and to must be real dates and times";
        return std::nullopt;
    }
    if (*endMinutes < *startMinutes) {
        error = "to lies before from";
        return std::nullopt;
    }
    // Both ends are counts of minutes, hence the factor of 60 before the limit in seconds. Equal
    // ends pass and ask for that single minute.
    if ((*endMinutes - *startMinutes) * 60 > kMaxRangeSeconds) {
        error = "the range is longer than 20 years";
        return std::nullopt;
    }
    // The selects include the whole end minute, as the dialogs' ranges do.
    return TimeRange{*start, *end};
}

std::optional<int> ParseWidth(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int width = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), width);
    // The conversion stops at the first character that is no digit, so "800px" would read as 800
    // without the test of the end.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (text.front() < '0' || text.front() > '9') return std::nullopt;
    if (width < 1 || width > kMaxGraphWidth) return std::nullopt;
    return width;
}

bool TokenMatches(std::string_view given, std::string_view expected) {
    // Without an expected token nothing matches; this also keeps the modulo below from dividing by
    // zero.
    if (expected.empty()) return false;
    // Every byte of `given` is compared with a byte of `expected` (repeated as needed),
    // and the length difference joins the result, so the loop's time and its branches
    // never depend on where the first wrong byte is.
    volatile unsigned char difference = given.size() == expected.size() ? 0 : 1;
    // Repeating alone would let "abcabc" match "abc" byte for byte; the length flag set above is
    // what makes that pair differ.
    for (std::size_t i = 0; i < given.size(); ++i)
        difference =
            difference | static_cast<unsigned char>(given[i] ^ expected[i % expected.size()]);
    return difference == 0 && !given.empty();
}

std::string PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must lie inside the text. "%41" becomes "A", while "%4" at the end or
        // "%zz" stays as written, and so does a plus sign.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string RequestToken(std::string_view authorization, std::string_view cookies) {
    constexpr std::string_view kBearer = "Bearer ";
    // A bearer header wins over any cookie and is taken as it stands, without percent-decoding.
    // The prefix is matched with its exact case; any other authorization falls through to the
    // cookies.
    if (authorization.substr(0, kBearer.size()) == kBearer)
        return std::string(authorization.substr(kBearer.size()));
    constexpr std::string_view kName = "calvessa_token=";
    // Walks the cookies from left to right, so the first one of this name decides. "a=1;
    // calvessa_token=x%2Fy" gives "x/y".
    while (!cookies.empty()) {
        const std::size_t semicolon = cookies.find(';');
        std::string_view cookie = cookies.substr(0, semicolon);
        while (!cookie.empty() && cookie.front() == ' ') cookie.remove_prefix(1);
        if (cookie.substr(0, kName.size()) == kName)
            return PercentDecoded(cookie.substr(kName.size()));
        if (semicolon == std::string_view::npos) break;
        cookies.remove_prefix(semicolon + 1);
    }
    return {};
}

}  // namespace calvessa::web
