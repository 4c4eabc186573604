/*
 * Turns a compiled zoneinfo file into a fixed-size binary record in three steps that the caller
 * chains. ReadFooter skips the binary tables and returns the rule text at the end, ParseZoneRule
 * reads that text from left to right with a Cursor, and MakeRecord writes the result at fixed
 * offsets, low byte first. The first two give nullopt for input they do not accept; MakeRecord
 * checks nothing and relies on the ranges the parser enforced. Offsets count seconds west of UTC
 * throughout, so zones east of it are negative.
 */
#include "timezone_generator/zone_rules.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

namespace calvessa::tz {
namespace {

// Holds a view, so the text must outlive it. A Take that fails leaves the position alone, but a
// failed Name, Time or Rule may have consumed part of the text; the caller has to give up then.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return at_ >= text_.size(); }
    // The NUL at the end makes Take and the letter loop stop without bounds checks of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }

    // A name of letters, or any text in angle brackets (returned without them).
    std::optional<std::string> Name() {
        if (Take('<')) {
            const std::size_t end = text_.find('>', at_);
            if (end == std::string_view::npos) return std::nullopt;
            std::string name(text_.substr(at_, end - at_));
            at_ = end + 1;
            // Brackets allow digits and signs: "<+03>-3" gives the name "+03". The minimum of
            // three characters holds for both forms.
            return name.size() >= 3 ? std::optional(name) : std::nullopt;
        }
        const std::size_t start = at_;
        while (std::isalpha(static_cast<unsigned char>(Peek()))) ++at_;
        if (at_ - start < 3) return std::nullopt;
        return std::string(text_.substr(start, at_ - start));
    }

    std::optional<long> Number() {
        long value = 0;
        const auto [ptr, ec] =
            std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
        if (ec != std::errc{}) return std::nullopt;
        // Moves to the first character that is not part of the number, where the caller expects a
        // separator or the end.
        at_ = static_cast<std::size_t>(ptr - text_.data());
        return value;
    }

    // [+|-]hh[:mm[:ss]] in seconds.
    std::optional<long> Time() {
        // The sign is applied to the finished sum so that it covers minutes and seconds too:
        // "-3:30" is -(10800 + 1800) = -12600.
        long sign = 1;
        if (Take('-'))
            sign = -1;
        else
            Take('+');
        const auto hours = Number();
        if (!hours) return std::nullopt;
        long seconds = *hours * 3600;
        if (Take(':')) {
            const auto minutes = Number();
            if (!minutes) return std::nullopt;
            seconds += *minutes * 60;
            if (Take(':')) {
                const auto secs = Number();
                if (!secs) return std::nullopt;
                seconds += *secs;
            }
        }
        return sign * seconds;
    }

    // Mm.w.d[/time]
    std::optional<TransitionRule> Rule() {
        // Only the month form is read; rules given by day of the year are refused.
        if (!Take('M')) return std::nullopt;
        TransitionRule r;
        const auto m = Number();
        if (!m || !Take('.')) return std::nullopt;
        const auto w = Number();
        if (!w || !Take('.')) return std::nullopt;
        const auto d = Number();
        if (!d) return std::nullopt;
        // Checked as long, before the casts narrow the values. Week 5 stands for the last such
        // weekday of the month, and weekday 0 is Sunday: "M10.5.0/3" is the last Sunday in October
        // at 10800 s.
        if (*m < 1 || *m > 12 || *w < 1 || *w > 5 || *d < 0 || *d > 6) return std::nullopt;
        r.month = static_cast<int>(*m);
        r.week = static_cast<int>(*w);
        r.weekday = static_cast<int>(*d);
        if (Take('/')) {
            const auto t = Time();
            if (!t) return std::nullopt;
            r.seconds = *t;
        }
        return r;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The caller must know that four bytes exist at `at`. The cast to unsigned char stops a negative
// char from spreading its sign over the upper bits.
std::uint32_t BigEndian32(const std::vector<char>& b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

void Store16(std::array<std::uint8_t, kRecordSize>& out, std::size_t at, long v) {
    const auto u = static_cast<std::uint16_t>(v);
    out[at] = static_cast<std::uint8_t>(u);
    out[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

void Store32(std::array<std::uint8_t, kRecordSize>& out, std::size_t at, long v) {
    // Negative values become two's complement: -60 is stored as C4 FF FF FF.
    const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// The names are ASCII abbreviations; at most 31 units and the NUL.
void StoreName(std::array<std::uint8_t, kRecordSize>& out, std::size_t at, std::string_view name) {
    // Each character fills one 16-bit unit. The terminating NUL is not written but left over from
    // the zeroed array, so out must start out as zeros.
    for (std::size_t i = 0; i < name.size() && i < 31; ++i) Store16(out, at + 2 * i, name[i]);
}

// The date form has a whole-day weekday and a time within the day, so a rule time
// outside 0..24 h moves to the neighbouring weekday (the week stays as it is).
void StoreDate(std::array<std::uint8_t, kRecordSize>& out, std::size_t at,
               const TransitionRule& r) {
    long days = r.seconds / 86400;
    long seconds = r.seconds % 86400;
    // C++ division rounds toward zero, so a negative rest borrows a day. Sunday at -3600 s becomes
    // 82800 s and one day less: Saturday, 23:00.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    const long weekday = ((r.weekday + days) % 7 + 7) % 7;
    Store16(out, at + 0, 0);  // every year
    Store16(out, at + 2, r.month);
    Store16(out, at + 4, weekday);
    Store16(out, at + 6, r.week);
    Store16(out, at + 8, seconds / 3600);
    Store16(out, at + 10, seconds / 60 % 60);
    Store16(out, at + 12, seconds % 60);
    Store16(out, at + 14, 0);
}

}  // namespace

// Reads name and offset, then optionally a daylight name, its offset and two rules.
// "CET-1CEST,M3.5.0,M10.5.0/3" gives offsets of -3600 and -7200.
std::optional<ZoneRule> ParseZoneRule(std::string_view text) {
    Cursor c(text);
    ZoneRule rule;
    auto standard = c.Name();
    if (!standard) return std::nullopt;
    rule.standardName = *standard;
    const auto offset = c.Time();
    if (!offset) return std::nullopt;
    rule.standardOffset = *offset;
    // A zone without daylight saving ends here, as "JST-9" does.
    if (c.AtEnd()) return rule;
    auto dst = c.Name();
    if (!dst) return std::nullopt;
    rule.daylightName = *dst;
    // One hour ahead unless the text says otherwise; ahead means less, since offsets count
    // westward.
    rule.daylightOffset = rule.standardOffset - 3600;
    // Anything but a comma here must be an explicit offset: "IST-1GMT0" sets 0 instead of the
    // default -7200.
    if (c.Peek() != ',' && !c.AtEnd()) {
        const auto d = c.Time();
        if (!d) return std::nullopt;
        rule.daylightOffset = *d;
    }
    if (!c.Take(',')) return std::nullopt;  // the default rules of old systems: not used
    rule.daylightStart = c.Rule();
    if (!rule.daylightStart || !c.Take(',')) return std::nullopt;
    rule.daylightEnd = c.Rule();
    if (!rule.daylightEnd || !c.AtEnd()) return std::nullopt;
    return rule;
}

// The file holds a header and data block with 4-byte times, a second pair with 8-byte times, and
// then the rule text between two newlines. An empty text is returned as such, and ParseZoneRule
// refuses it.
std::optional<std::string> ReadFooter(const std::filesystem::path& zoneFile) {
    std::ifstream in(zoneFile, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<char> b((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    constexpr std::size_t kHeader = 44;
    auto isHeader = [&](std::size_t at) {
        // The size test comes first and covers the whole header, so dataSize may read its counts
        // once this has returned true.
        return b.size() >= at + kHeader && b[at] == 'T' && b[at + 1] == 'Z' && b[at + 2] == 'i' &&
               b[at + 3] == 'f';
    };
    // Files before version 2 have no second block and no footer.
    if (!isHeader(0) || b[4] < '2') return std::nullopt;
    // Counts: ut/local, standard/wall, leap, transitions, types, abbreviation chars.
    auto dataSize = [&](std::size_t at, std::size_t timeSize) {
        const std::uint64_t isut = BigEndian32(b, at + 20), isstd = BigEndian32(b, at + 24),
                            leap = BigEndian32(b, at + 28), times = BigEndian32(b, at + 32),
                            types = BigEndian32(b, at + 36), chars = BigEndian32(b, at + 40);
        // Each transition has a time and a one-byte type index, each type takes 6 bytes, and each
        // leap second a time and a 4-byte correction. One type and 4 characters make 10 bytes,
        // which puts the second header at 54. The 64-bit sums cannot overflow with 32-bit counts.
        return times * timeSize + times + types * 6 + chars + leap * (timeSize + 4) + isstd + isut;
    };
    const std::uint64_t second = kHeader + dataSize(0, 4);
    if (!isHeader(second)) return std::nullopt;
    const std::uint64_t footer = second + kHeader + dataSize(second, 8);
    if (footer >= b.size() || b[footer] != '\n') return std::nullopt;
    std::string text;
    for (std::size_t i = footer + 1; i < b.size() && b[i] != '\n'; ++i) text += b[i];
    return text;
}

std::array<std::uint8_t, kRecordSize> MakeRecord(const ZoneRule& rule) {
    std::array<std::uint8_t, kRecordSize> out{};
    // The record counts minutes; -3600 s becomes -60.
    Store32(out, 0, rule.standardOffset / 60);
    StoreName(out, 4, rule.standardName);
    // A zone without daylight saving repeats its standard name, and its dates and daylight
    // difference stay zero.
    StoreName(out, 88, rule.ObservesDaylightSaving() ? rule.daylightName : rule.standardName);
    if (rule.ObservesDaylightSaving()) {
        StoreDate(out, 68, *rule.daylightEnd);     // back to standard time
        StoreDate(out, 152, *rule.daylightStart);  // into daylight saving time
        // Stored relative to standard time: -7200 against -3600 gives -60.
        Store32(out, 168, (rule.daylightOffset - rule.standardOffset) / 60);
    }
    return out;
}

}  // namespace calvessa::tz
