// calvessa-preview-dashboard OUTPUT.png [--no-console] [--hidpi] [--qm FILE.qm]
// Paints the dashboard as a connected console would fill it (or, with --no-console, as
// it looks before any console is connected) and writes the picture; --hidpi draws it as
// a screen with twice the pixel density shows it; --qm loads a compiled translation.
#include <QGuiApplication>
#include <QStringList>
#include <QTranslator>
#include <cstdio>

#include "display/ui/dashboard_captions.h"
#include "display/ui/dashboard_painter.h"

namespace {

using namespace calvessa;

// A mild autumn afternoon, with a day's rain behind it.
DashboardFrame SampleReadings() {
    DashboardReadings r;
    LiveRecord& live = r.live;
    live.windDirection = 225;
    live.indoorHumidity = 45;
    live.outdoorHumidity = 78;
    live.indoorTemperature = 21.4f;
    live.absolutePressure = 1008.7f;
    live.relativePressure = 1013.2f;
    live.outdoorTemperature = 12.6f;
    live.dewPoint = 8.8f;
    live.windChill = 11.9f;
    live.windSpeed = 3.4f;
    live.gustSpeed = 5.8f;
    live.dailyRain = 12.3f;
    live.weeklyRain = 38.4f;
    live.monthlyRain = 87.2f;
    live.yearlyRain = 642.5f;
    live.light = 42500.0f;
    live.uvIndex = 3;
    live.heatIndex = 12;  // below the heat index's range: shown dashed
    ExtremesRecord& x = r.extremes;
    x.relativePressureMax.value = 1021.6f;
    x.relativePressureMin.value = 998.4f;
    x.absolutePressureMax.value = 1016.9f;
    x.absolutePressureMin.value = 993.1f;
    x.indoorTemperatureMax.value = 23.8f;
    x.indoorTemperatureMin.value = 18.2f;
    x.indoorHumidityMax.value = 58;
    x.indoorHumidityMin.value = 39;
    x.outdoorTemperatureMax.value = 17.9f;
    x.outdoorTemperatureMin.value = 4.3f;
    x.outdoorHumidityMax.value = 96;
    x.outdoorHumidityMin.value = 52;
    x.dewPointMax.value = 11.2f;
    x.dewPointMin.value = 1.4f;
    x.windChillMax.value = 16.0f;
    x.windSpeedMax.value = 9.8f;
    x.gustSpeedMax.value = 14.2f;
    x.dailyRainMax.value = 24.6f;
    x.weeklyRainMax.value = 61.0f;
    x.monthlyRainMax.value = 142.8f;
    x.yearlyRainMax.value = 642.5f;
    x.uvIndexMax.value = 7;
    x.lightMax.value = 96300.0f;
    x.heatIndexMax.value = 29;
    return MakeDashboardFrame(r);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--no-console] [--hidpi] [--qm FILE.qm]\n",
                     argv[0]);
        return 2;
    }
    QTranslator translator;
    if (const qsizetype at = args.indexOf(QStringLiteral("--qm")); at > 0 && at + 1 < args.size()) {
        if (!translator.load(args[at + 1])) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(args[at + 1]));
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }
    // With no console every block holds its reset values.
    const DashboardFrame frame = args.contains(QStringLiteral("--no-console"))
                                     ? MakeDashboardFrame(DashboardReadings{})
                                     : SampleReadings();
    const qreal ratio = args.contains(QStringLiteral("--hidpi")) ? 2 : 1;
    const QImage image =
        RenderDashboard(DashboardBackground(), LoadDashboardCaptions(), frame, ratio);
    return image.save(args[1], "PNG") ? 0 : 1;
}
