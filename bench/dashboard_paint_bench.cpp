// What the dashboard costs the GUI thread: one refresh cycle's texts, and one paint with
// the fixed captions already laid out (as every repaint but the first draws it), against
// drawing the whole dashboard afresh.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include "display/ui/dashboard_captions.h"
#include "display/ui/dashboard_painter.h"

namespace {

using namespace calvessa;

// Sets six live readings and leaves every other field as DashboardReadings initialises it. Both
// paint benchmarks build their frame from these values, so their times compare the same texts.
DashboardReadings Sample() {
    DashboardReadings r;
    r.live.windDirection = 225;
    r.live.indoorTemperature = 21.4f;
    r.live.outdoorTemperature = 12.6f;
    r.live.relativePressure = 1013.2f;
    r.live.dailyRain = 12.3f;
    r.live.yearlyRain = 642.5f;
    return r;
}

void BM_MakeFrame(benchmark::State& state) {
    const DashboardReadings r = Sample();
    for (auto _ : state) {
        DashboardFrame frame = MakeDashboardFrame(r);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_MakeFrame);

void BM_PaintOverFixedLayer(benchmark::State& state) {
    const DashboardPainter painter;
    // Built once before the loop, so neither loading the background and captions nor laying the
    // captions out counts towards the measured repaint.
    const QImage layer = painter.FixedLayer(DashboardBackground(), LoadDashboardCaptions());
    const DashboardFrame frame = MakeDashboardFrame(Sample());
    // Takes the layer's size, so drawing the layer at 0, 0 reaches the whole image and overwrites
    // the previous iteration's frame.
    QImage target(layer.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(0, 0, layer);
        painter.PaintFrame(p, frame);
        // Ends painting inside the iteration, before the image is handed to DoNotOptimize.
        p.end();
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_PaintOverFixedLayer)->Unit(benchmark::kMillisecond);

void BM_RenderWholeDashboard(benchmark::State& state) {
    // Inputs are prepared outside the loop; each iteration times only RenderDashboard producing a
    // new image from them.
    const QImage background = DashboardBackground();
    const DashboardCaptions captions = LoadDashboardCaptions();
    const DashboardFrame frame = MakeDashboardFrame(Sample());
    for (auto _ : state) {
        QImage image = RenderDashboard(background, captions, frame);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_RenderWholeDashboard)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
