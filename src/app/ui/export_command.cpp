#include "app/ui/export_command.h"

#include <QApplication>
#include <QChartView>
#include <QDateTime>
#include <QWidget>
#include <cstdio>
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

QDateTime MomentOf(const std::string& timeText) {
    return QDateTime::fromString(QString::fromStdString(timeText),
                                 QStringLiteral("yyyy-MM-dd HH:mm"));
}

int RunGraphExport(const ExportPlan& plan, const ExportOptions& e) {
    QWidget host;
    host.resize(e.width, e.height);
    CTchart1 chart(&host);
    chart.view()->setGeometry(0, 0, e.width, e.height);
    host.show();
    QApplication::processEvents();

    const QDateTime start = MomentOf(e.from);
    const QDateTime end = MomentOf(e.to);
    RecordsQuery query;
    if (!query.Open(plan.database)) {
        std::fprintf(stderr, "calvessa: cannot read %s: %s\n", plan.database.c_str(),
                     query.LastError().c_str());
        return kExportFailed;
    }
    GraphData data;
    const auto type = static_cast<GraphType>(e.graphType);
    const GraphQueryResult result =
        plan.deviceKnown ? QueryGraph(query, type, plan.range, plan.deviceId, plan.units, data)
                         : GraphQueryResult{};
    if (result.status == GraphQuery::CountFailed || result.selectFailed) {
        std::fprintf(stderr, "calvessa: cannot read the records: %s\n", query.LastError().c_str());
        return kExportFailed;
    }
    if (result.status == GraphQuery::Plotted) {
        ShowGraph(chart, data, start, end);
    } else {
        // Nothing to draw: the picture shows the empty chart of the range, and says so.
        chart.SetBottomRange(start, end);
        chart.SetTitle(HistoryText(GraphTypeInfo(type).entryId));
        std::fprintf(stderr, "calvessa: no records of \"%s\" from %s to %s; the graph is empty\n",
                     EscapeControlCharacters(plan.deviceId).c_str(), e.from.c_str(), e.to.c_str());
    }
    QApplication::processEvents();
    // The layout has settled at the picture's size: the points fit its plot width.
    if (result.status == GraphQuery::Plotted) ShowGraphPoints(chart, data, start, end);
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
    std::vector<char*> argv;
    for (std::string& arg : toolkitArgs) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(toolkitArgs.size());
    QApplication qt(argc, argv.data());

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
    if (!e.csvPath.empty()) return RunCsvExport(*plan, HistoryCaptionsUtf8(), e.csvPath, stderr);
    return RunGraphExport(*plan, e);
}

}  // namespace calvessa
