/*
 * Reads the command line as pairs of option and value, with help as the one option that stands
 * alone and ends parsing. Numbers are converted and range-checked before they are stored, and the
 * first bad one ends parsing with a message. Settings of a console gather in one ConsoleOptions
 * that serves as a pattern; it is multiplied after the last pair, so options may come in any
 * order. A repeated option overrides its earlier value, while different faults add up.
 */
#include "console_simulator/simulator_arguments.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace calvessa::sim {
namespace {

// The whole text must be the number: empty text, a leading space or plus sign, and a value too
// large for T all give nullopt, as does "-1" for an unsigned T.
template <class T>
std::optional<T> Number(std::string_view text) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars is content with a leading number, so "60s" yields 60; comparing the end refuses
    // it.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<std::chrono::milliseconds> Seconds(std::string_view text) {
    const auto v = Number<double>(text);
    // Written as a negation so that "nan", which from_chars accepts, is refused too: a NaN
    // compares false with everything. "inf" fails the upper bound of one day.
    if (!v || !(*v > 0.0) || *v > 86400.0) return std::nullopt;
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::llround(*v * 1000.0)));
}

bool ParseFault(std::string_view text, FaultOptions& f) {
    const auto colon = text.find(':');
    // Without a colon find gives npos, and substr then takes the whole text as the name.
    const std::string_view name = text.substr(0, colon);
    const std::string_view value = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    if (name == "split") {
        f.splitReplies = true;
        // A bare "split" keeps the pause already in f, 200 ms by default; "split:50" sets 50 ms.
        if (value.empty()) return true;
        const auto ms = Number<std::uint32_t>(value);
        if (!ms) return false;
        f.splitPause = std::chrono::milliseconds(*ms);
        return true;
    }
    // The remaining faults need a number; a missing one is empty text, which Number refuses.
    const auto n = Number<std::uint32_t>(value);
    if (!n) return false;
    // Counts start at 1, so a zero falls through to the final else. Only silence takes 0: no
    // request is answered at all.
    if (name == "split-once" && *n > 0)
        f.splitRequest = *n;
    else if (name == "bad-checksum" && *n > 0)
        f.badChecksumPage = *n;
    else if (name == "drop" && *n > 0)
        f.dropMidPage = *n;
    else if (name == "silence")
        f.silenceAfter = *n;
    else
        return false;
    return true;
}

}  // namespace

// args starts with the first option, not the program name. After nullopt look at help first,
// because error is left untouched in that case.
std::optional<SimulatorOptions> ParseSimulatorArguments(std::span<const std::string_view> args,
                                                        std::string& error, bool& help) {
    SimulatorOptions o;
    ConsoleOptions first;
    // A day of records, so that the history browser has something to show at once.
    first.historyRecords = kDefaultHistoryRecords;
    std::size_t count = 1;
    help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help" || a == "-h") {
            help = true;
            return std::nullopt;
        }
        // Past this point each option takes a value, so this check keeps the ++i below in range.
        if (i + 1 >= args.size()) {
            error = "missing value after " + std::string(a);
            return std::nullopt;
        }
        const std::string_view v = args[++i];
        // Plain text options leave this true; the others set it from their check, and one test
        // after the chain words the message.
        bool ok = true;
        if (a == "--address")
            first.address = v;
        else if (a == "--pc")
            o.pcAddress = v;
        else if (a == "--listen")
            o.discoveryAddress = v;
        else if (a == "--mac")
            ok = !v.empty() && v.size() <= 23 && (first.mac = v, true);
        else if (a == "--consoles") {
            const auto n = Number<std::size_t>(v);
            ok = n && *n >= 1 && *n <= 250;
            if (ok) count = *n;
        } else if (a == "--history") {
            const auto n = Number<std::size_t>(v);
            ok = n && *n <= 8'000'000;
            if (ok) first.historyRecords = *n;
        } else if (a == "--records-per-file") {
            const auto n = Number<std::size_t>(v);
            ok = n && *n >= 1 && *n <= 4'000'000;
            if (ok) first.recordsPerFile = *n;
        } else if (a == "--first-file-id") {
            const auto n = Number<std::uint16_t>(v);
            ok = n && *n >= 1;
            if (ok) first.firstFileId = *n;
        } else if (a == "--interval") {
            const auto d = Seconds(v);
            ok = d.has_value();
            if (ok) first.recordInterval = *d;
        } else if (a == "--reconnect") {
            const auto d = Seconds(v);
            ok = d.has_value();
            if (ok) o.reconnectDelay = *d;
        } else if (a == "--discovery-port" || a == "--pc-port") {
            // The 16-bit type already refuses anything above 65535.
            const auto p = Number<std::uint16_t>(v);
            ok = p && *p > 0;
            if (ok) (a == "--pc-port" ? o.ports.listen : o.ports.console) = *p;
        } else if (a == "--fault") {
            ok = ParseFault(v, first.faults);
        } else {
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + std::string(a) + ": " + std::string(v);
            return std::nullopt;
        }
    }
    o.consoles = SimulatorOptions::Numbered(count, first);
    return o;
}

}  // namespace calvessa::sim
