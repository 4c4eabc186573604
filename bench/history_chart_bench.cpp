// A year of five temperature series reaching the chart, on the offscreen platform: from
// the query's finished numbers to the drawn chart (decimated points, one call per
// series, then a paint), against handing the chart every point undecimated. `ratio` is
// the program's rate over that plain hand-over's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QDateTime>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <chrono>
#include <cmath>

#include "history/graph_series.h"
#include "history/ui/chart_adapter.h"
#include "history/ui/graph_plot.h"

namespace calvessa {
namespace {

using Clock = std::chrono::steady_clock;

GraphData YearOfTemperatures(const QDateTime& start) {
    GraphData data;
    data.type = GraphType::Temperature;
    data.leftAxis.hasRange = true;
    data.leftAxis.min = -20;
    data.leftAxis.max = 40;
    const double x0 = static_cast<double>(start.toMSecsSinceEpoch());
    for (int i = 0; i < 525600; ++i) {
        data.x.push_back(x0 + i * 60000.0);
        for (int s = 0; s < kGraphSeriesCount; ++s)
            data.y[static_cast<std::size_t>(s)].push_back(
                static_cast<float>(10 + 10 * std::sin(i / 1440.0 * 6.283) + s + (i % 97) * 0.05));
    }
    data.active.fill(true);
    return data;
}

void Paint(CTchart1& chart) {
    QImage image(chart.view()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    chart.view()->render(&painter);
}

void BM_YearToChart(benchmark::State& state) {
    const QDateTime start(QDate(2025, 1, 1), QTime(0, 0));
    const QDateTime end = start.addDays(365);
    const GraphData data = YearOfTemperatures(start);
    QWidget host;
    host.resize(1000, 560);
    CTchart1 chart(&host);
    chart.view()->setGeometry(0, 0, 1000, 560);
    host.show();
    QApplication::processEvents();
    double programSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        // Plain: every point of every series handed over as it is.
        auto t0 = Clock::now();
        for (int s = 0; s < kGraphSeriesCount; ++s) {
            QList<QPointF> all;
            all.reserve(static_cast<qsizetype>(data.x.size()));
            for (std::size_t i = 0; i < data.x.size(); ++i)
                all.append(QPointF(data.x[i], data.y[static_cast<std::size_t>(s)][i]));
            chart.SetSeriesPoints(s, all);
        }
        Paint(chart);
        auto t1 = Clock::now();
        // Untimed: the chart returns to empty, as before the plain hand-over.
        for (int s = 0; s < kGraphSeriesCount; ++s) chart.ClearSeries(s);
        QApplication::processEvents();
        auto t1b = Clock::now();
        ShowGraph(chart, data, start, end);
        Paint(chart);
        auto t2 = Clock::now();
        plainSeconds += std::chrono::duration<double>(t1 - t0).count();
        programSeconds += std::chrono::duration<double>(t2 - t1b).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1b).count());
        for (int s = 0; s < kGraphSeriesCount; ++s) chart.ClearSeries(s);
        QApplication::processEvents();
    }
    state.counters["ratio"] = plainSeconds / programSeconds;
    state.counters["plain_ms"] = plainSeconds * 1000 / static_cast<double>(state.iterations());
}

BENCHMARK(BM_YearToChart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace calvessa

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
