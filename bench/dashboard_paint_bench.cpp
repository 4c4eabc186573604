// What one refresh costs the GUI thread: rebuilding the texts from the records, and
// painting the whole dashboard off screen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "display/ui/dashboard_captions.h"
#include "display/ui/dashboard_painter.h"
#include "display/ui/dashboard_snapshot.h"

namespace {

using namespace calvessa;

DashboardSnapshot Sample() {
    LiveRecord live;
    live.windDirection = 225;
    live.indoorTemperature = 21.4f;
    live.outdoorTemperature = 12.6f;
    live.relativePressure = 1013.2f;
    live.dailyRain = 12.3f;
    live.yearlyRain = 642.5f;
    DashboardSnapshot s;
    FillDashboardSnapshot(s, live, ExtremesRecord{}, UnitSettings{}, NoReading);
    s.captions = LoadDashboardCaptions();
    return s;
}

void BM_RebuildTexts(benchmark::State& state) {
    LiveRecord live;
    live.indoorTemperature = 21.4f;
    live.dailyRain = 12.3f;
    DashboardSnapshot s;
    for (auto _ : state) {
        FillDashboardSnapshot(s, live, ExtremesRecord{}, UnitSettings{}, NoReading);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_RebuildTexts);

void BM_PaintDashboard(benchmark::State& state) {
    const QImage background = DashboardBackground();
    const DashboardSnapshot s = Sample();
    for (auto _ : state) {
        QImage image = RenderDashboard(background, s);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_PaintDashboard)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
