// The graph from Update to drawn, on the offscreen platform: the query of five
// temperature series over a year and over ten years, the axis and the decimated points
// put on the chart, and a paint; against a plain loop on the same select doing the same
// decimation and handing the chart the same number of points, then the same paint.
// `ratio` is the program's rate over the plain loop's; the iteration time is the
// program's own wait.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>

#include "history/ui/chart_adapter.h"
#include "history/ui/graph_plot.h"
#include "history_work.h"

namespace calvessa::bench {
namespace {

void Paint(CTchart1& chart) {
    QImage image(chart.view()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    chart.view()->render(&painter);
}

void BM_UpdateToChart(benchmark::State& state) {
    const std::int64_t rows = state.range(0) * kYearMinutes;
    const auto folder = MinuteDataFolder(
        std::filesystem::path(CALVESSA_BENCH_DATA) / (state.range(0) == 1 ? "year" : "ten_years"),
        rows);
    const auto path = folder / "QW8100.db";
    const TimeRange range = FirstMinutes(rows);
    QWidget host;
    host.resize(1000, 560);
    CTchart1 chart(&host);
    chart.view()->setGeometry(0, 0, 1000, 560);
    host.show();
    QApplication::processEvents();
    const int columns = chart.PlotWidth();
    double programSeconds = 0, plainSeconds = 0;
    PlainSeries plain;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        (void)PlainGraph(path, range, columns, &plain);
        for (int s = 0; s < kGraphSeriesCount; ++s) {
            QList<QPointF> list;
            list.reserve(static_cast<qsizetype>(plain[static_cast<std::size_t>(s)].size()));
            for (const auto& [minute, y] : plain[static_cast<std::size_t>(s)])
                list.append(QPointF(static_cast<double>(minute) * 60000.0, y));
            chart.SetSeriesPoints(s, list);
        }
        Paint(chart);
        const auto t1 = Clock::now();
        // Untimed: the chart returns to empty, as before the plain hand-over.
        for (int s = 0; s < kGraphSeriesCount; ++s) chart.ClearSeries(s);
        QApplication::processEvents();
        const auto t2 = Clock::now();
        RecordsQuery query;
        GraphSeries series;
        if (!query.OpenForReading(path) ||
            QueryGraphSeries(query, {GraphType::Temperature, range, kDevice, {}, columns},
                             series) != GraphQuery::Plotted)
            return state.SkipWithError("query");
        ShowGraph(chart, series);
        Paint(chart);
        const auto t3 = Clock::now();
        plainSeconds += Seconds(t1 - t0);
        programSeconds += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t3 - t2));
        for (int s = 0; s < kGraphSeriesCount; ++s) chart.ClearSeries(s);
        QApplication::processEvents();
    }
    state.counters["ratio"] = plainSeconds / programSeconds;
    state.counters["plain_ms"] = plainSeconds * 1000 / static_cast<double>(state.iterations());
}

BENCHMARK(BM_UpdateToChart)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace calvessa::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
