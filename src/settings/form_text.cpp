/*
 * Parses, prints, range-checks and cuts text for the settings forms. The parsers trim blanks first
 * and then demand that the whole rest is a number. Both cutting functions step through the text
 * with CharacterLength and differ only in what they count.
 */
#include "settings/form_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace calvessa {
namespace {

// Strips spaces and tabs only, so a line break at either end makes the parsers refuse the text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length in bytes of the UTF-8 character that starts with `lead`; 1 for a byte that
// cannot start one.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    // A sequence cut off by the end of the text counts as a single byte. The result is at least 1,
    // so the loops that add it to their position keep moving forward.
    if (lead >= 0xF8 || at + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    text = Trim(text);
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    std::size_t digits = 0;
    std::size_t points = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (IsDigit(text[i]))
            ++digits;
        else if (text[i] == '.')
            ++points;
        else
            return std::nullopt;
    }
    // At least one digit also means the text is not empty, which the reads of text[0] and
    // body.front() below rely on.
    if (digits == 0 || points > 1) return std::nullopt;
    // from_chars takes neither a '+' nor a leading point; give it what it reads.
    std::string number;
    // The sign is put back before the added zero: "-.5" becomes "-0.5" and "+.5" becomes "0.5".
    if (text[0] == '-') number = "-";
    std::string_view body = text.substr(at);
    if (body.front() == '.') number += '0';
    number += body;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc{} || ptr != number.data() + number.size()) return std::nullopt;
    return value;
}

std::optional<long long> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts a minus itself, so without this test "+-5" would be read as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FormatFixed(double value, int decimals) {
    std::array<char, 64> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                 std::chars_format::fixed, decimals);
    // A value too long for the buffer, such as 1e300, gives an empty text.
    if (r.ec != std::errc{}) return {};
    return std::string(buf.data(), r.ptr);
}

std::string FormatWhole(long long value) {
    std::array<char, 24> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), r.ptr);
}

bool WithinFloat32(double value, double lower, double upper) {
    // Beyond the float range the value is past every bound; the cast would not be defined.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
    // Both sides are rounded alike. As a float, 1.1 is slightly above the double 1.1, so an entry
    // equal to that upper bound would fail against the unrounded one.
    const auto v = static_cast<float>(value);
    return v >= static_cast<float>(lower) && v <= static_cast<float>(upper);
}

std::string CutToCharacters(std::string_view utf8, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < utf8.size(); ++n) at += CharacterLength(utf8, at);
    return std::string(utf8.substr(0, at));
}

std::string CutToUtf16Units(std::string_view utf8, std::size_t units) {
    std::size_t at = 0;
    std::size_t used = 0;
    while (at < utf8.size()) {
        const std::size_t len = CharacterLength(utf8, at);
        // A four-byte character takes two UTF-16 units; with one unit left the loop stops before
        // it.
        const std::size_t need = len == 4 ? 2 : 1;
        if (used + need > units) break;
        used += need;
        at += len;
    }
    return std::string(utf8.substr(0, at));
}

}  // namespace calvessa
