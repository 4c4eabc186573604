/*
 * Turns export options into a plan and carries the plan out as a CSV file. PlanExport settles the
 * database, console, range and units; RunCsvExport then opens the database again with a query of
 * its own, so nothing but the plan passes between them. A console the database doesn't know is no
 * error: the run still writes a file, with the header line alone.
 */
#include "app/history_export.h"

#include "app/data_folder.h"
#include "app/headless.h"
#include "history/csv_export.h"
#include "history/kept_units.h"

namespace calvessa {

std::filesystem::path ExportDataFolder(const CommandLineOptions& options) {
    return options.dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(options.dataDir);
}

std::optional<ExportPlan> PlanExport(const CommandLineOptions& options, std::string& error) {
    const ExportOptions& e = options.exportOptions;
    ExportPlan plan;
    plan.database = DataFolder::At(ExportDataFolder(options)).databasePath;
    plan.range = {e.from, e.to};
    RecordsQuery query;
    std::optional<std::vector<KnownDevice>> devices;
    if (query.OpenForReading(plan.database)) devices = query.Devices();
    // Empty both when the database didn't open and when its devices could not be read; a list that
    // was read but holds no devices goes on as an unknown console.
    if (!devices) {
        error =
            "cannot read the records database " + plan.database.string() + ": " + query.LastError();
        return std::nullopt;
    }
    // The id itself, or the name the user gave the console.
    for (const KnownDevice& device : *devices) {
        // An id match ends the search and replaces an earlier name match. Asked for "B", with
        // console A named "B" listed before console B, the loop first takes A and then settles on
        // B.
        if (device.deviceId == e.device) {
            plan.deviceId = device.deviceId;
            plan.deviceKnown = true;
            break;
        }
        // Among consoles sharing a name the first listed wins. The loop goes on, since a later one
        // may have the text as its id.
        if (device.name == e.device && !plan.deviceKnown) {
            plan.deviceId = device.deviceId;
            plan.deviceKnown = true;
        }
    }
    if (!plan.deviceKnown) plan.deviceId = e.device;

    plan.units = HistoryUnitsOf(plan.database, plan.deviceId);
    // Overrides come after the kept units are loaded, or they would be overwritten. The five units
    // are replaced together, in the order temperature, pressure, wind, rain, light; the lux factor
    // is replaced on its own.
    if (e.units) {
        UnitSettings& u = plan.units.units;
        u.temperatureUnit = (*e.units)[0];
        u.pressureUnit = (*e.units)[1];
        u.windUnit = (*e.units)[2];
        u.rainUnit = (*e.units)[3];
        u.lightUnit = (*e.units)[4];
    }
    if (e.luxPerWm2) plan.units.luxPerWm2 = *e.luxPerWm2;
    return plan;
}

int RunCsvExport(const ExportPlan& plan, const std::vector<std::string>& captions,
                 const std::filesystem::path& target, std::FILE* err) {
    RecordsQuery query;
    // An unknown console needs no rows, so the database is left unopened for it.
    if (plan.deviceKnown && !query.OpenForReading(plan.database)) {
        std::fprintf(err, "calvessa: cannot read the records of %s: %s\n",
                     EscapeControlCharacters(plan.deviceId).c_str(), query.LastError().c_str());
        return kExportFailed;
    }
    // Straight from the select into the file: a decade costs no more memory than a day.
    const ExportResult written =
        plan.deviceKnown
            ? ExportHistoryCsv(query, plan.range, plan.deviceId, plan.units, target, captions)
            : WriteHistoryCsv(target, captions, {});
    if (!written.ok)
        std::fprintf(err, "calvessa: cannot write %s: %s\n", target.c_str(),
                     written.reason.c_str());
    // Independent of success: a failed write in place prints both messages, as the target may then
    // hold a partial export.
    if (written.inPlace)
        std::fprintf(err,
                     "calvessa: the folder of %s takes no new file, so the file was written over "
                     "in place%s\n",
                     target.c_str(), written.ok ? "" : "; it holds part of the export only");
    if (!written.ok) return kExportFailed;
    if (!plan.deviceKnown)
        std::fprintf(
            err, "calvessa: no console \"%s\" in the database; %s holds the header line alone\n",
            EscapeControlCharacters(plan.deviceId).c_str(), target.c_str());
    else if (written.rows == 0)
        std::fprintf(err,
                     "calvessa: no records of %s from %s to %s; %s holds the header line alone\n",
                     EscapeControlCharacters(plan.deviceId).c_str(), plan.range.start.c_str(),
                     plan.range.end.c_str(), target.c_str());
    return 0;
}

}  // namespace calvessa
