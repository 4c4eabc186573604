// The program's command line. Its own options come from one table, and so does the
// --help text; the toolkit's own options (for example "-platform offscreen") are
// handed on to it in window mode. Anything else, an unknown option or a stray word,
// is refused, so that a mistyped option never goes unnoticed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "web/web_endpoint.h"

namespace calvessa {

// The history exports run from the command line, without the link and the window.
struct ExportOptions {
    std::string csvPath;    // --export-csv
    std::string graphPath;  // --export-graph
    int graphType = -1;     // --type, 0 to 6 as the graph's type list
    std::string device;     // --device: a console's id or its name
    std::string from, to;   // "YYYY-MM-DD HH:MM"
    int width = 1000, height = 640;
    std::optional<std::array<std::uint8_t, 5>> units;  // temp, pressure, wind, rain, light
    std::optional<float> luxPerWm2;
    std::string language;  // empty: the saved language
    bool given = false;    // any export option was given
    bool Requested() const { return !csvPath.empty() || !graphPath.empty(); }
};

struct CommandLineOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string localIp;  // empty: ask the user
    std::string dataDir;  // empty: the default data folder
    std::string mqttUrl;  // --mqtt: the broker for this run, over the [MQTT] section's
    ExportOptions exportOptions;
    // --web [ADDR:]PORT: serve the station's web page.
    std::optional<web::WebEndpoint> web;
    // argv[0] first, then the toolkit's options with their values, in order.
    std::vector<std::string> passThrough;
};

struct CommandLineResult {
    CommandLineOptions options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

// `args` is argv as given to main, argv[0] included.
[[nodiscard]] CommandLineResult ParseCommandLine(std::span<const char* const> args);

// The text printed for --help.
[[nodiscard]] std::string CommandLineUsage(const std::string& programName);

// "calvessa <version>", as --version prints it and the about box shows it.
[[nodiscard]] std::string VersionText();

}  // namespace calvessa
