// The program's own command-line options. Everything the program does not know is
// handed on untouched, in order, so that the UI toolkit can take its own options
// (for example "-platform offscreen").
#pragma once

#include <span>
#include <string>
#include <vector>

namespace calvessa {

struct CommandLineOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string localIp;  // empty: ask the user
    std::string dataDir;  // empty: the default data folder
    // argv[0] first, then every argument the program does not use, in order.
    std::vector<std::string> passThrough;
};

struct CommandLineResult {
    CommandLineOptions options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

// `args` is argv as given to main, argv[0] included.
CommandLineResult ParseCommandLine(std::span<const char* const> args);

// The text printed for --help.
std::string CommandLineUsage(const std::string& programName);

}  // namespace calvessa
