/*
 * Turns the program's arguments into a result that holds either filled options or one error text.
 * The parser walks the words once, looks each up first in the program's own table and then in the
 * toolkit's, and lets the matching row check and store its value or copies the word to the
 * pass-through list. Rules that join several options run after the walk, since options may come in
 * any order. The usage text is built from the same table of own options, so parsing and help stay
 * in step.
 */
#include "app/command_line.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "app/language.h"
#include "app/local_address_setting.h"
#include "calvessa_version.h"
#include "history/console_time.h"
#include "publish/mqtt_settings.h"
#include "web/web_endpoint.h"

namespace calvessa {
namespace {

// Reads the whole text as one number or gives nothing. from_chars skips no leading space and takes
// no plus sign, and it stops at the first foreign character, so the end test is what refuses
// "12px". A number too large for T comes back as an error code, also refused.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Whatever is wrong with the export options as a whole.
std::optional<std::string> CheckExport(const CommandLineOptions& o) {
    const ExportOptions& e = o.exportOptions;
    // The flag is set by each option that concerns an export, so a run with none of them leaves
    // here and the checks below see only export runs. Their order decides which message the user
    // gets when several things are wrong.
    if (!e.given) return std::nullopt;
    if (!e.Requested()) return "the export options need --export-csv or --export-graph";
    if (!e.csvPath.empty() && !e.graphPath.empty())
        return "--export-csv and --export-graph are two runs; give one of them";
    if (o.headless) return "an export runs without --headless";
    if (!o.mqttUrl.empty()) return "an export runs without --mqtt";
    if (e.device.empty()) return "an export needs --device";
    if (e.from.empty() || e.to.empty()) return "an export needs --from and --to";
    // Comparing text is enough here: the form runs from year to minute with fixed widths, so
    // "2025-01-31 23:59" sorts before "2025-02-01 00:00". Equal times pass.
    if (e.from > e.to) return "--from is later than --to";
    // A negative type stands for "not given", because the --type row accepts 0 to 6 alone.
    if (!e.graphPath.empty() && e.graphType < 0) return "--export-graph needs --type";
    if (!e.csvPath.empty() && e.graphType >= 0) return "--type belongs to --export-graph";
    return std::nullopt;
}

// One option of the program. A new option is one more row.
struct OwnOption {
    std::string_view name;
    std::string_view alias;      // a second spelling, or empty
    std::string_view valueName;  // empty: a switch, which takes no value
    std::string_view help;
    // Takes the value (empty for a switch); returns what is wrong with it, or nothing.
    std::optional<std::string> (*apply)(CommandLineOptions& options, const std::string& value);
};

// The lambdas capture nothing, so they convert to the plain function pointer of the row and the
// table can be constexpr. Rows that check a value do so before storing it, so a refused value
// leaves the options as they were. An option given twice keeps its last value. A new export option
// must also set the given flag, or the checks on the whole export may be skipped.
constexpr OwnOption kOwnOptions[] = {
    {"--local-ip", "", "ADDR",
     "use the local network address ADDR (IPv4), or the address of the network "
     "interface ADDR (eth0), without asking",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         if (!ParseLocalAddressSetting(v))
             return "--local-ip: \"" + v + "\" is neither an IPv4 address nor an interface";
         o.localIp = v;
         return std::nullopt;
     }},
    {"--data-dir", "", "DIR", "keep the database and the configuration in DIR",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         o.dataDir = v;
         return std::nullopt;
     }},
    {"--headless", "", "", "run the link and the history download without a window",
     [](CommandLineOptions& o, const std::string&) -> std::optional<std::string> {
         o.headless = true;
         return std::nullopt;
     }},
    {"--mqtt", "", "URL", "publish the readings to the MQTT broker URL (mqtt://host:1883)",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         // An empty problem text means the URL is accepted.
         if (std::string problem = BrokerUrlProblem(v); !problem.empty())
             return "--mqtt: " + problem;
         o.mqttUrl = v;
         return std::nullopt;
     }},
    {"--export-csv", "", "FILE", "write the history of --device from --from to --to to FILE",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         o.exportOptions.csvPath = v;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    {"--export-graph", "", "FILE", "draw the graph of --type of that history into FILE (JPEG)",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         o.exportOptions.graphPath = v;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    {"--type", "", "N",
     "graph type: 0 temperature, 1 humidity, 2 pressure, 3 wind, 4 rain, "
     "5 solar, 6 UVI",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         const auto n = Number<int>(v);
         if (!n || *n < 0 || *n > 6) return "--type: \"" + v + "\" is not a number from 0 to 6";
         o.exportOptions.graphType = *n;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    {"--device", "", "ID", "the console of an export, by its id or its name",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         o.exportOptions.device = v;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    {"--from", "", "TIME", "start of an export, \"YYYY-MM-DD HH:MM\"",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         if (!IsConsoleTimeText(v))
             return "--from: \"" + v + "\" is not a time \"YYYY-MM-DD HH:MM\"";
         o.exportOptions.from = v;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    {"--to", "", "TIME", "end of an export, \"YYYY-MM-DD HH:MM\"",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         if (!IsConsoleTimeText(v)) return "--to: \"" + v + "\" is not a time \"YYYY-MM-DD HH:MM\"";
         o.exportOptions.to = v;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    {"--size", "", "WxH", "size of the graph picture in pixels (default 1000x640)",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         const auto x = v.find('x');
         // For "800x600" the x is at 3, giving 800 and 600. Without an x both stay empty; the test
         // matters for the height too, since npos + 1 wraps to 0 and would read the whole text.
         // "800x600x2" fails because "600x2" is not a number.
         const auto w = x == std::string::npos ? std::nullopt : Number<int>(v.substr(0, x));
         const auto h = x == std::string::npos ? std::nullopt : Number<int>(v.substr(x + 1));
         if (!w || !h || *w < 200 || *h < 150 || *w > 8000 || *h > 8000)
             return "--size: \"" + v + "\" is not WIDTHxHEIGHT between 200x150 and 8000x8000";
         o.exportOptions.width = *w;
         o.exportOptions.height = *h;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    {"--units", "", "T,P,W,R,L",
     "units of an export, codes of the console's setup: "
     "temperature 0-1, pressure 0-2, wind 0-5, rain 0-1, light 0-2",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         // The largest code for each place, in the order temperature, pressure, wind, rain, light;
         // it must keep the order of the help text.
         constexpr std::array<int, 5> kLargest{1, 2, 5, 1, 2};
         std::array<std::uint8_t, 5> units{};
         std::size_t at = 0;
         for (std::size_t i = 0; i < units.size(); ++i) {
             const auto comma = v.find(',', at);
             const bool last = i + 1 == units.size();
             // The first four codes must be followed by a comma and the fifth must not, so both
             // "1,0,2,0" and "1,0,2,0,1,0" are refused here. The text "1,0,2,0,1" passes.
             if (last != (comma == std::string::npos))
                 return "--units: \"" + v + "\" is not five codes";
             // In "1,0,2,0,1" the second round has at = 2 and the comma at 3, so one character is
             // read. An empty code, as in "1,,2,0,1", is no number and is refused.
             const auto n = Number<int>(v.substr(at, last ? std::string::npos : comma - at));
             if (!n || *n < 0 || *n > kLargest[i])
                 return "--units: \"" + v + "\" has a code out of its range";
             units[i] = static_cast<std::uint8_t>(*n);
             // After the last code the comma is npos and this wraps to 0, which does no harm
             // because the loop ends.
             at = comma + 1;
         }
         o.exportOptions.units = units;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    {"--lux-per-wm2", "", "F", "light factor of an export in lux per W/m2",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         const auto f = Number<float>(v);
         // Both comparisons are negated so that "nan" is refused: it compares false with
         // everything. The upper bound also keeps out "inf", which from_chars accepts.
         if (!f || !(*f > 0.0f) || !(*f < 1e9f))
             return "--lux-per-wm2: \"" + v + "\" is not a positive number";
         o.exportOptions.luxPerWm2 = *f;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    {"--language", "", "NAME", "language of an export's captions (English, German, ...)",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         if (!FindLanguage(v)) return "--language: \"" + v + "\" is not a language of the program";
         o.exportOptions.language = v;
         o.exportOptions.given = true;
         return std::nullopt;
     }},
    // The web page.
    {"--web", "", "[ADDR:]PORT",
     "serve the station's web page on PORT (at ADDR, by default the link's local address)",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         const auto endpoint = web::ParseWebEndpoint(v);
         if (!endpoint)
             return "--web: \"" + v + "\" is not PORT or ADDR:PORT (IPv4, port 1 to 65535)";
         o.web = *endpoint;
         return std::nullopt;
     }},
    {"--help", "-h", "", "show this text",
     [](CommandLineOptions& o, const std::string&) -> std::optional<std::string> {
         o.help = true;
         return std::nullopt;
     }},
    {"--version", "", "", "show the version",
     [](CommandLineOptions& o, const std::string&) -> std::optional<std::string> {
         o.version = true;
         return std::nullopt;
     }},
};

// The user-interface toolkit's own options, handed on to it in window mode.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
    bool inlineValue;  // also given as "-name=value"
};

// Names are matched exactly, with their single dash. A wrong takesValue would shift the parse by
// one word: the value would be refused as an unexpected argument, or the next option swallowed.
constexpr ToolkitOption kToolkitOptions[] = {
    {"-platform", true, false},
    {"-platformpluginpath", true, false},
    {"-platformtheme", true, false},
    {"-plugin", true, false},
    {"-qwindowgeometry", true, false},
    {"-qwindowicon", true, false},
    {"-qwindowtitle", true, false},
    {"-session", true, false},
    {"-display", true, false},
    {"-geometry", true, false},
    {"-name", true, false},
    {"-style", true, true},
    {"-stylesheet", true, true},
    {"-reverse", false, false},
    {"-widgetcount", false, false},
    {"-nograb", false, false},
    {"-dograb", false, false},
    {"-sync", false, false},
};

// "--name=value" split into its name and value.
struct Spelling {
    // Both views point into the argument, which must outlive them. An absent value differs from an
    // empty one: "--type=" has a value that is empty.
    std::string_view name;
    std::optional<std::string_view> inlineValue;
};

Spelling Split(std::string_view arg) {
    const auto eq = arg.find('=');
    // The split is at the first equals sign, so a value may hold more of them. A word without a
    // leading dash stays whole, and is later reported whole.
    if (eq == std::string_view::npos || arg.size() < 2 || arg[0] != '-') return {arg, std::nullopt};
    return {arg.substr(0, eq), arg.substr(eq + 1)};
}

const OwnOption* FindOwn(std::string_view name) {
    for (const OwnOption& o : kOwnOptions)
        if (name == o.name || (!o.alias.empty() && name == o.alias)) return &o;
    return nullptr;
}

const ToolkitOption* FindToolkit(std::string_view name) {
    for (const ToolkitOption& o : kToolkitOptions)
        if (name == o.name) return &o;
    return nullptr;
}

}  // namespace

CommandLineResult ParseCommandLine(std::span<const char* const> args) {
    CommandLineResult result;
    CommandLineOptions& o = result.options;
    o.passThrough.emplace_back(args.empty() || !args[0] ? "calvessa" : args[0]);
    auto argAt = [&args](std::size_t i) -> std::string_view { return args[i] ? args[i] : ""; };
    // The first toolkit option, to refuse it when the program runs without a window.
    std::string firstToolkitOption;

    // The walk ends at the first error, so the user sees one message. The index also moves inside
    // the body when an option takes the next word as its value.
    for (std::size_t i = 1; i < args.size() && result.ok(); ++i) {
        const std::string_view arg = argAt(i);
        const Spelling spelling = Split(arg);

        if (const OwnOption* own = FindOwn(spelling.name)) {
            std::string value;
            if (own->valueName.empty()) {
                // A switch refuses even an empty inline value, so "--headless=" is an error too.
                if (spelling.inlineValue) {
                    result.error = std::string(own->name) + " takes no value";
                    break;
                }
            } else if (spelling.inlineValue) {
                value = std::string(*spelling.inlineValue);
            } else if (i + 1 < args.size()) {
                // The next word is taken whatever it looks like: in "--data-dir --headless" the
                // second word becomes the folder.
                value = std::string(argAt(++i));
            }
            // One test covers three cases: no word left, an empty next word, and an empty value
            // after the equals sign. The handlers of options with a value can therefore count on
            // text.
            if (!own->valueName.empty() && value.empty()) {
                result.error = std::string(own->name) + " needs a value";
                break;
            }
            if (auto wrong = own->apply(o, value)) result.error = std::move(*wrong);
            continue;
        }

        const ToolkitOption* toolkit = FindToolkit(arg);
        // The whole word matched no row, so the part before the equals sign is tried.
        // "-style=fusion" is found that way, while "-platform=offscreen" is dropped again and ends
        // as an unknown option, because its row allows no inline form.
        if (!toolkit && spelling.inlineValue) {
            toolkit = FindToolkit(spelling.name);
            if (toolkit && !toolkit->inlineValue) toolkit = nullptr;
        }
        if (toolkit) {
            if (firstToolkitOption.empty()) firstToolkitOption = std::string(spelling.name);
            o.passThrough.emplace_back(arg);
            // An inline value went along inside the word just copied. Otherwise the value follows
            // as a word of its own, so "-style fusion" adds two entries.
            if (toolkit->takesValue && !spelling.inlineValue) {
                if (i + 1 >= args.size() || argAt(i + 1).empty()) {
                    result.error = std::string(toolkit->name) + " needs a value";
                    break;
                }
                o.passThrough.emplace_back(argAt(++i));
            }
            continue;
        }

        if (!arg.empty() && arg[0] == '-')
            result.error = "unknown option \"" + std::string(arg) + "\"";
        else
            result.error = "unexpected argument \"" + std::string(arg) + "\"";
    }

    // This waits until the walk is over because --headless may come after the toolkit option it
    // clashes with.
    if (result.ok() && o.headless && !firstToolkitOption.empty())
        result.error = firstToolkitOption + " is an option of the window; --headless has none";
    if (result.ok()) {
        if (auto wrong = CheckExport(o)) result.error = std::move(*wrong);
    }
    // The web page serves a running link; an export starts none.
    if (result.ok() && o.web && o.exportOptions.given)
        result.error = "--web belongs to a run with the link, not to an export";
    return result;
}

std::string CommandLineUsage(const std::string& programName) {
    std::string text = "Usage: " + programName + " [options]\n";
    for (const OwnOption& o : kOwnOptions) {
        std::string left = "  " + std::string(o.name);
        if (!o.valueName.empty()) left += " " + std::string(o.valueName);
        if (!o.alias.empty()) left += ", " + std::string(o.alias);
        // The help texts start at column 24. A longer left part is not cut, so a row that reaches
        // 24 characters would run straight into its help.
        if (left.size() < 24) left.resize(24, ' ');
        text += left + std::string(o.help) + "\n";
    }
    text +=
        "In window mode the user interface toolkit's own options (for example\n"
        "-platform offscreen, -style NAME) are passed on to it.\n";
    return text;
}

std::string VersionText() { return "calvessa " + std::string(kProgramVersion); }

}  // namespace calvessa
