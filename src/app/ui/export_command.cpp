/*
 * Runs one export from the command line, either a CSV file or a JPEG of a graph, and returns the
 * exit code. RunExportCommand creates the Qt application that the output needs, installs a
 * language, turns the options into a plan and hands it on. The order matters: widgets need a
 * QApplication, and captions and titles need the translation installed before they are read.
 */
#include "app/ui/export_command.h"

#include <QApplication>
#include <QChartView>
#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/config_file.h"
#include "app/data_folder.h"
#include "app/headless.h"
#include "app/history_export.h"
#include "app/ui/translation.h"
#include "history/graph_series.h"
#include "history/ui/chart_adapter.h"
#include "history/ui/graph_plot.h"
#include "history/ui/history_ui_texts.h"

namespace calvessa {
namespace {

int RunGraphExport(const ExportPlan& plan, const ExportOptions& e) {
    QWidget host;
    host.resize(e.width, e.height);
    CTchart1 chart(&host);
    chart.view()->setGeometry(0, 0, e.width, e.height);
    // No event loop runs during an export, so the widget is shown and pending events are handled
    // by hand to let the layout happen before PlotWidth is read.
    host.show();
    QApplication::processEvents();
    // The layout has settled at the picture's size: the points fit its plot width.
    const auto type = static_cast<GraphType>(e.graphType);
    GraphRequest request{type, plan.range, plan.deviceId, plan.units, chart.PlotWidth()};
    std::string error;
    std::optional<GraphSeries> series;
    // An unknown console is not an error: series stays empty, and the export goes on to draw an
    // empty chart and return 0.
    if (plan.deviceKnown) {
        series = ReadGraphSeries(plan.database, request, error);
        if (!series) {
            std::fprintf(stderr, "calvessa: cannot read the records of %s: %s\n",
                         plan.database.c_str(), error.c_str());
            return kExportFailed;
        }
    }
    if (series && series->rows > 0) {
        ShowGraph(chart, *series);
    } else {
        // Nothing to draw: the picture shows the empty chart of the range, and says so.
        chart.SetBottomRange(ChartMoment(ConsoleMinutesOf(plan.range.start).value_or(0)),
                             ChartMoment(ConsoleMinutesOf(plan.range.end).value_or(0)));
        chart.SetTitle(HistoryText(GraphTypeInfo(type).entryId));
        std::fprintf(stderr, "calvessa: no records of \"%s\" from %s to %s; the graph is empty\n",
                     EscapeControlCharacters(plan.deviceId).c_str(), e.from.c_str(), e.to.c_str());
    }
    QApplication::processEvents();
    // The title and the axis labels may have moved the plot's edges: the points follow.
    if (series && series->rows > 0 && chart.PlotWidth() != request.columns) {
        // With 700 columns at the first read and a plot now 680 wide, the records are read again
        // for 680. If that read fails or finds nothing, the points already drawn stay and the
        // picture is still saved.
        request.columns = chart.PlotWidth();
        if (auto again = ReadGraphSeries(plan.database, request, error); again && again->rows > 0)
            ShowGraphPoints(chart, *again);
    }
    QString reason;
    if (!chart.SaveJpeg(QString::fromStdString(e.graphPath), &reason)) {
        std::fprintf(stderr, "calvessa: cannot write %s: %s\n", e.graphPath.c_str(),
                     reason.toStdString().c_str());
        return kExportFailed;
    }
    return 0;
}

}  // namespace

int RunExportCommand(const CommandLineOptions& options, const char* programName) {
    const ExportOptions& e = options.exportOptions;
    // Drawn offscreen: a home server has no screen, and a desktop shows nothing.
    std::vector<std::string> toolkitArgs{programName ? programName : "calvessa", "-platform",
                                         "offscreen"};
    // These pointers lead into the strings of toolkitArgs, so that vector must not change from
    // here on. Qt keeps using argc and argv as long as the application object lives; being
    // declared earlier, they are destroyed after it.
    std::vector<char*> argv;
    for (std::string& arg : toolkitArgs) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(toolkitArgs.size());
    // The CSV needs the translations alone; the picture needs the widgets' machinery.
    std::optional<QCoreApplication> csvQt;
    std::optional<QApplication> graphQt;
    if (!e.csvPath.empty())
        csvQt.emplace(argc, argv.data());
    else
        graphQt.emplace(argc, argv.data());

    // A language given in the options wins, then the one saved in the configuration file; English
    // steps in when both are empty or the table cannot be installed.
    std::string language = e.language;
    if (language.empty())
        language = ConfigFile(DataFolder::At(ExportDataFolder(options)).iniPath).Language();
    ShellTranslation translation;
    if (language.empty() || !translation.Install(language)) (void)translation.Install("English");

    std::string error;
    const auto plan = PlanExport(options, error);
    if (!plan) {
        std::fprintf(stderr, "calvessa: %s\n", error.c_str());
        return kExportFailed;
    }
    // When a CSV path is given it alone decides the output, matching the choice of application
    // object above; a graph path beside it is not used here.
    if (!e.csvPath.empty()) return RunCsvExport(*plan, HistoryCaptionsUtf8(), e.csvPath, stderr);
    return RunGraphExport(*plan, e);
}

}  // namespace calvessa
