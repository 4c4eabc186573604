// `calvessa --export-csv …` and `calvessa --export-graph …`: the dialogs' exports for a
// range given on the command line, the graph drawn offscreen, with the captions of the
// chosen (or saved) language. No link, no window, no single-instance lock.
#pragma once

#include "app/command_line.h"

namespace calvessa {

// The exit code: 0, kExportFailed when the export could not be written.
int RunExportCommand(const CommandLineOptions& options, const char* programName);

}  // namespace calvessa
