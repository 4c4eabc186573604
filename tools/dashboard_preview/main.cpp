// calvessa-preview-dashboard OUTPUT.png [--no-console]
// Paints the dashboard as a connected console would fill it (or, with --no-console, as
// it looks before any console is connected) and writes the picture.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "display/ui/dashboard_captions.h"
#include "display/ui/dashboard_painter.h"

namespace {

using namespace calvessa;
using namespace calvessa::layout;

void SetRow(DashboardSnapshot& s, std::size_t row, const char* current, const char* max, const char* min = "") {
    s.values[row] = {QString::fromUtf8(current), QString::fromUtf8(max), QString::fromUtf8(min)};
}

DashboardSnapshot SampleReadings() {
    DashboardSnapshot s;
    SetRow(s, kRelativePressureRow, "1013.2 hpa", "1021.6 hpa", "998.4 hpa");
    SetRow(s, kAbsolutePressureRow, "1008.7 hpa", "1016.9 hpa", "993.1 hpa");
    SetRow(s, kIndoorTemperatureRow, "21.4 \u00B0C", "23.8 \u00B0C", "18.2 \u00B0C");
    SetRow(s, kIndoorHumidityRow, "45 %", "58 %", "39 %");
    SetRow(s, kOutdoorTemperatureRow, "12.6 \u00B0C", "17.9 \u00B0C", "4.3 \u00B0C");
    SetRow(s, kOutdoorHumidityRow, "78 %", "96 %", "52 %");
    SetRow(s, kDewPointRow, "8.8 \u00B0C", "11.2 \u00B0C", "1.4 \u00B0C");
    SetRow(s, kWindChillRow, "11.9 \u00B0C", "16.0 \u00B0C");
    SetRow(s, kAverageWindRow, "3.4 m/s", "9.8 m/s");
    SetRow(s, kGustRow, "5.8 m/s", "14.2 m/s");
    SetRow(s, kDailyRainRow, "12.3 mm", "24.6 mm");
    SetRow(s, kWeeklyRainRow, "38.4 mm", "61.0 mm");
    SetRow(s, kMonthlyRainRow, "87.2 mm", "142.8 mm");
    SetRow(s, kYearlyRainRow, "642.5 mm", "642.5 mm");
    SetRow(s, kUvIndexRow, "3", "7");
    SetRow(s, kSolarLightRow, "42.5 klux", "96.3 klux");
    SetRow(s, kHeatIndexRow, "--.- \u00B0C", "29.0 \u00B0C");
    s.windDirection = 225;
    s.indoorTemperature = 21.4f;
    s.outdoorTemperature = 12.6f;
    return s;
}

DashboardSnapshot NoConsole() {
    DashboardSnapshot s;
    SetRow(s, kRelativePressureRow, "--.- hpa", "--.- hpa", "--.- hpa");
    SetRow(s, kAbsolutePressureRow, "--.- hpa", "--.- hpa", "--.- hpa");
    SetRow(s, kIndoorTemperatureRow, "--.- \u00B0C", "--.- \u00B0C", "--.- \u00B0C");
    SetRow(s, kIndoorHumidityRow, "-- %", "-- %", "-- %");
    SetRow(s, kOutdoorTemperatureRow, "--.- \u00B0C", "--.- \u00B0C", "--.- \u00B0C");
    SetRow(s, kOutdoorHumidityRow, "-- %", "-- %", "-- %");
    SetRow(s, kDewPointRow, "--.- \u00B0C", "--.- \u00B0C", "--.- \u00B0C");
    SetRow(s, kWindChillRow, "--.- \u00B0C", "--.- \u00B0C");
    SetRow(s, kAverageWindRow, "--.- m/s", "--.- m/s");
    SetRow(s, kGustRow, "--.- m/s", "--.- m/s");
    for (std::size_t row = kDailyRainRow; row <= kYearlyRainRow; ++row) SetRow(s, row, "--.- mm", "--.- mm");
    SetRow(s, kUvIndexRow, "--", "--");
    SetRow(s, kSolarLightRow, "--.- lux", "--.- lux");
    SetRow(s, kHeatIndexRow, "--.- \u00B0C", "--.- \u00B0C");
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--no-console]\n", argv[0]);
        return 2;
    }
    const bool noConsole = argc > 2 && std::strcmp(argv[2], "--no-console") == 0;
    DashboardSnapshot s = noConsole ? NoConsole() : SampleReadings();
    s.captions = LoadDashboardCaptions();
    const QImage image = RenderDashboard(DashboardBackground(), s);
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
