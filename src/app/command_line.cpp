#include "app/command_line.h"

#include <arpa/inet.h>

#include <optional>
#include <string_view>

#include "calvessa_version.h"

namespace calvessa {
namespace {

bool IsIpv4Address(const std::string& text) {
    in_addr addr{};
    return inet_pton(AF_INET, text.c_str(), &addr) == 1;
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

constexpr OwnOption kOwnOptions[] = {
    {"--local-ip", "", "ADDR", "use the local network address ADDR (IPv4) without asking",
     [](CommandLineOptions& o, const std::string& v) -> std::optional<std::string> {
         if (!IsIpv4Address(v)) return "--local-ip: \"" + v + "\" is not an IPv4 address";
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
    std::string_view name;
    std::optional<std::string_view> inlineValue;
};

Spelling Split(std::string_view arg) {
    const auto eq = arg.find('=');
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

    for (std::size_t i = 1; i < args.size() && result.ok(); ++i) {
        const std::string_view arg = argAt(i);
        const Spelling spelling = Split(arg);

        if (const OwnOption* own = FindOwn(spelling.name)) {
            std::string value;
            if (own->valueName.empty()) {
                if (spelling.inlineValue) {
                    result.error = std::string(own->name) + " takes no value";
                    break;
                }
            } else if (spelling.inlineValue) {
                value = std::string(*spelling.inlineValue);
            } else if (i + 1 < args.size()) {
                value = std::string(argAt(++i));
            }
            if (!own->valueName.empty() && value.empty()) {
                result.error = std::string(own->name) + " needs a value";
                break;
            }
            if (auto wrong = own->apply(o, value)) result.error = std::move(*wrong);
            continue;
        }

        const ToolkitOption* toolkit = FindToolkit(arg);
        if (!toolkit && spelling.inlineValue) {
            toolkit = FindToolkit(spelling.name);
            if (toolkit && !toolkit->inlineValue) toolkit = nullptr;
        }
        if (toolkit) {
            if (firstToolkitOption.empty()) firstToolkitOption = std::string(spelling.name);
            o.passThrough.emplace_back(arg);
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

    if (result.ok() && o.headless && !firstToolkitOption.empty())
        result.error = firstToolkitOption + " is an option of the window; --headless has none";
    return result;
}

std::string CommandLineUsage(const std::string& programName) {
    std::string text = "Usage: " + programName + " [options]\n";
    for (const OwnOption& o : kOwnOptions) {
        std::string left = "  " + std::string(o.name);
        if (!o.valueName.empty()) left += " " + std::string(o.valueName);
        if (!o.alias.empty()) left += ", " + std::string(o.alias);
        if (left.size() < 19) left.resize(19, ' ');
        text += left + std::string(o.help) + "\n";
    }
    text +=
        "In window mode the user interface toolkit's own options (for example\n"
        "-platform offscreen, -style NAME) are passed on to it.\n";
    return text;
}

std::string VersionText() { return "calvessa " + std::string(kProgramVersion); }

}  // namespace calvessa
