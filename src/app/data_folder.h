// The per-user data folder with the records database, the configuration file and the
// time-zone table, and the program folder that holds the copies shipped with the
// program. A shipped file is copied into the data folder only when it is missing
// there, so that the user's data is never overwritten.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config_file.h"
#include "app/start_problem.h"

namespace calvessa {

inline constexpr const char* kDatabaseFileName = "QW8100.db";
inline constexpr const char* kConfigFileName = "QW8100.ini";
inline constexpr const char* kTimeZoneFileName = "TimeZone.dat";

struct DataFolder {
    std::filesystem::path folder;
    std::filesystem::path databasePath;
    std::filesystem::path iniPath;
    std::filesystem::path timeZonePath;

    static DataFolder At(const std::filesystem::path& folder);
};

// $XDG_DATA_HOME/QW8100, or $HOME/.local/share/QW8100 when XDG_DATA_HOME is unset or
// not absolute; empty when neither gives a folder. The arguments are the two variables' values
// (null when unset), so that the rule can be tried without touching the environment.
std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home);
// The same, from the process environment.
std::filesystem::path DefaultDataFolder();

// The folder of the shipped files: the executable's own folder when it holds them (the
// build tree), else <prefix>/share/calvessa beside an installed <prefix>/bin.
std::filesystem::path ProgramFolderFor(const std::filesystem::path& executableFolder);
// From /proc/self/exe; empty when the executable's path cannot be read.
std::filesystem::path ProgramFolder();

struct PreparedDataFolder {
    DataFolder paths;       // all empty when there is no program folder
    std::string linkedMac;  // "Link"/"Link" of the configuration file
    // A data folder that cannot be made or written, a configuration file that cannot be
    // read: the program goes on, but the user must be told why nothing is kept.
    std::vector<StartProblem> problems;
};

// Creates `dataFolder` with its parents and copies each of the three shipped files
// that is missing there from `programFolder`; an empty database file counts as
// missing, since it holds no tables and a failed first copy leaves one. A file the
// program folder lacks is skipped: whoever opens it reports it. Then checks that the
// folder can be written and the configuration file read, and reads the linked console.
PreparedDataFolder PrepareDataFolder(const std::filesystem::path& programFolder,
                                     const std::filesystem::path& dataFolder);

// What start-up tells about the configuration file beyond what keeps it from being read:
// a file over its limit, or a garbled one, which it writes anew with what can be read of
// it after keeping a copy (the copy's path is the problem's `reason`).
std::optional<StartProblem> CheckConfigFile(const ConfigFile& config);

// How a copy is put in place: link(2) by default. Tests stand in a file system that
// has no hard links.
using LinkFunction = std::function<int(const char* from, const char* to)>;

// Copies `from` to `to` unless `to` exists (or, with `replaceEmpty`, unless it exists
// and is not empty). The copy is written beside `to` first and then linked into place,
// so that a half-written file never appears under the real name and a file that
// appeared meanwhile is never replaced; where the file system has no hard links, the
// copy is written to a new file under the real name instead. True when `to` was made.
[[nodiscard]] bool CopyIfMissing(const std::filesystem::path& from, const std::filesystem::path& to,
                                 bool replaceEmpty = false, const LinkFunction& link = {});

}  // namespace calvessa
