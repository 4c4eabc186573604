/*
 * Turns a StartProblem into one English sentence, worded by its kind. Path and reason go in
 * exactly as they stand, so a caller that prints to a terminal escapes the result itself, as
 * ReportStartProblems does.
 */
#include "app/start_problem.h"

namespace calvessa {

std::string EnglishText(const StartProblem& problem) {
    const std::string& path = problem.path;
    const std::string& reason = problem.reason;
    switch (problem.kind) {
        case StartProblemKind::LockUnusable:
            return "The lock file " + path + " cannot be used: " + reason + ".";
        case StartProblemKind::AlreadyRunning:
            return "CalvessaNet is already running.";
        case StartProblemKind::DataFolderNotCreated:
            return "The data folder " + path + " cannot be created: " + reason + ".";
        case StartProblemKind::DataFolderNotWritable:
            return "The data folder " + path + " cannot be written: " + reason + ".";
        case StartProblemKind::ConfigUnreadable:
            return "The configuration file " + path + " cannot be read: " + reason + ".";
        case StartProblemKind::ConfigTooLarge:
            return "The configuration file " + path +
                   " is larger than 1 MiB and is not read; the saved language and console are "
                   "not used.";
        case StartProblemKind::ConfigGarbled:
            return "The configuration file " + path + " was damaged; a copy of it was kept as " +
                   reason + ", and the file was written anew with what could be read of it.";
    }
    // Reached only when kind holds no listed enumerator. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a new kind that lacks a text.
    return {};
}

}  // namespace calvessa
