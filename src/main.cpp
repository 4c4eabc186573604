// Parses the command line, then runs the link without a window or starts the window.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "app/command_line.h"
#include "app/headless.h"
#include "app/ui/application.h"
#include "app/ui/export_command.h"
#include "app/ui/link_factory.h"

int main(int argc, char** argv) {
    const calvessa::CommandLineResult parsed = calvessa::ParseCommandLine(
        {const_cast<const char* const*>(argv), static_cast<std::size_t>(argc)});
    // argc can be 0 and argv[0] null, so a fixed name stands in for the messages and the usage
    // text.
    const std::string program = argc > 0 && argv[0] ? argv[0] : "calvessa";
    if (!parsed.ok()) {
        std::fprintf(stderr, "calvessa: %s\nTry \"%s --help\" for the options.\n",
                     parsed.error.c_str(), program.c_str());
        // Bad options end with 2 and write to stderr only, so a script can tell them from --help
        // and --version, which write to stdout and end with 0.
        return 2;
    }
    const calvessa::CommandLineOptions& options = parsed.options;
    if (options.help) {
        std::fputs(calvessa::CommandLineUsage(program).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(calvessa::VersionText().c_str());
        return 0;
    }

    // Both commands return before QApplication is built, which needs a display on most platforms.
    // Headless is tested first, so it wins when an export is requested as well.
    if (options.headless) return calvessa::RunHeadless(options);
    if (options.exportOptions.Requested())
        return calvessa::RunExportCommand(options, program.c_str());

    // The toolkit sees only the options the program does not use itself.
    std::vector<std::string> toolkitArgs = options.passThrough;
    // QApplication keeps using argc and argv for as long as it lives. These pointers lead into the
    // strings of toolkitArgs, so that vector must not change from here on. Both vectors and
    // toolkitArgc are declared before qt and therefore outlive it.
    std::vector<char*> toolkitArgv;
    for (std::string& arg : toolkitArgs) toolkitArgv.push_back(arg.data());
    // Ends the array with a null as argv does; toolkitArgc is taken from toolkitArgs and does not
    // count it.
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArgs.size());
    QApplication qt(toolkitArgc, toolkitArgv.data());

    QStringList arguments;
    // Unlike the toolkit, the application gets every argument after the program's name, the
    // program's own options included.
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    calvessa::CCalvessaApp app(options, arguments, calvessa::DefaultLinkFactory(options.mqttUrl));
    return app.Run();
}
