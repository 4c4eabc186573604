// The history exports of the command line: what to read (the database of the data
// folder, the console, the range, the units) and the CSV run, through the same core code
// as the dialogs' exports. The link is never started and the single-instance lock is not
// taken, so an export runs beside a running copy of the program.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "history/history_rows.h"
#include "records/records_query.h"

namespace calvessa {

inline constexpr int kExportFailed = 1;

struct ExportPlan {
    std::filesystem::path database;
    std::string deviceId;      // the id the rows are stored under
    bool deviceKnown = false;  // false: no console of that id or name
    TimeRange range;
    HistoryUnits units;
};

// The plan for `options`; nothing, with `error` set, when the database cannot be read.
// The units are the console's last known ones when the program kept them, otherwise
// the base units; --units and --lux-per-wm2 override them.
std::optional<ExportPlan> PlanExport(const CommandLineOptions& options, std::string& error);

// The data folder of `options`: --data-dir or the default one.
std::filesystem::path ExportDataFolder(const CommandLineOptions& options);

// Loads the plan's rows and writes them with `captions` to `target`. Tells standard
// error when the file holds the header line alone. 0, or kExportFailed after a message.
int RunCsvExport(const ExportPlan& plan, const std::vector<std::string>& captions,
                 const std::filesystem::path& target, std::FILE* err);

}  // namespace calvessa
