#include "app/command_line.h"

#include <arpa/inet.h>

#include <optional>
#include <string_view>

namespace calvessa {
namespace {

bool IsIpv4Address(const std::string& text) {
    in_addr addr{};
    return inet_pton(AF_INET, text.c_str(), &addr) == 1;
}

// Splits "--name=value"; returns the value when `arg` is `name` with an "=" part.
std::optional<std::string_view> InlineValue(std::string_view arg, std::string_view name) {
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    return std::nullopt;
}

}  // namespace

CommandLineResult ParseCommandLine(std::span<const char* const> args) {
    CommandLineResult result;
    CommandLineOptions& o = result.options;
    o.passThrough.emplace_back(args.empty() || !args[0] ? "calvessa" : args[0]);

    auto fail = [&result](std::string text) {
        if (result.error.empty()) result.error = std::move(text);
    };

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i] ? args[i] : "";
        if (arg == "--") {  // everything after belongs to the toolkit
            for (++i; i < args.size(); ++i) o.passThrough.emplace_back(args[i] ? args[i] : "");
            break;
        }
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--local-ip" || arg == "--data-dir" || InlineValue(arg, "--local-ip") ||
                   InlineValue(arg, "--data-dir")) {
            const bool isIp = arg.substr(0, 10) == "--local-ip";
            const std::string_view name = isIp ? "--local-ip" : "--data-dir";
            std::string value;
            if (auto inl = InlineValue(arg, name)) {
                value = std::string(*inl);
            } else if (i + 1 < args.size() && args[i + 1]) {
                value = args[++i];
            } else {
                fail(std::string(name) + " needs a value");
                continue;
            }
            if (value.empty()) {
                fail(std::string(name) + " needs a value");
            } else if (isIp) {
                if (!IsIpv4Address(value))
                    fail("--local-ip: \"" + value + "\" is not an IPv4 address");
                o.localIp = value;
            } else {
                o.dataDir = value;
            }
        } else {
            o.passThrough.emplace_back(arg);
        }
    }
    return result;
}

std::string CommandLineUsage(const std::string& programName) {
    return "Usage: " + programName +
           " [options]\n"
           "  --local-ip ADDR  use the local network address ADDR (IPv4) without asking\n"
           "  --data-dir DIR   keep the database and the configuration in DIR\n"
           "  --headless       run the link and the history download without a window\n"
           "  --help           show this text\n"
           "  --version        show the version\n"
           "Other options are passed on to the user interface toolkit.\n";
}

}  // namespace calvessa
