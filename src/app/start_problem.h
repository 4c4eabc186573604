// What can keep the program from starting as it should, found before the window or the
// headless link starts: the report names the file or folder and the system's reason.
// The code that talks to the user composes the text: the window in the user's
// language, headless mode in English.
#pragma once

#include <string>
#include <vector>

namespace calvessa {

enum class StartProblemKind {
    LockUnusable,           // the single-instance lock file cannot be opened or locked
    AlreadyRunning,         // another copy holds the lock
    DataFolderNotCreated,   // the data folder is missing and cannot be made
    DataFolderNotWritable,  // the data folder exists but no file can be made in it
    ConfigUnreadable,       // the configuration file is a folder or cannot be read
    ConfigTooLarge,         // the configuration file is over its limit and is not read
    ConfigGarbled,  // the configuration file was damaged and is mended; `reason` is its copy
};

struct StartProblem {
    StartProblemKind kind;
    std::string path;
    std::string reason;  // the system's reason; empty for AlreadyRunning
    friend bool operator==(const StartProblem&, const StartProblem&) = default;
};

// The English text of a problem, as headless mode prints it.
std::string EnglishText(const StartProblem& problem);

}  // namespace calvessa
