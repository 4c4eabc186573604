/*
 * Composes one English sentence for each kind of start problem from its path and the system's
 * reason. The already-running text uses neither, so both may be empty there.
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
    }
    // Reached only by a value outside the enumerators, as each listed kind returns above.
    return {};
}

}  // namespace calvessa
