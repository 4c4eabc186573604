// Paints the live dashboard over its background picture. A pure function of a snapshot,
// so it can be checked on a QImage without a window or a running link.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "common/values.h"
#include "display/ui/dashboard_layout.h"

class QPainter;

namespace calvessa {

// What one paint reads: the caption texts (by string id), the 41 value texts, and the few
// live numbers that become shapes. Copied out under the view's lock.
struct DashboardSnapshot {
    QHash<int, QString> captions;
    std::array<std::array<QString, layout::kValueColumnCount>, layout::kValueRowCount> values;
    std::uint16_t windDirection = kNoWord;
    float indoorTemperature = NoReading;
    float outdoorTemperature = NoReading;
    std::uint8_t temperatureUnit = 0;
    std::uint8_t rainUnit = 0;
};

inline constexpr QRgb kDashboardFill = 0xFFB5CDFF;  // light blue: red 181, green 205, blue 255
inline constexpr QRgb kDashboardPen = 0xFF464646;   // dark grey: 70, 70, 70

// The background picture embedded in the program (900 x 600).
QImage DashboardBackground();

// Draws every text and shape of the dashboard; `painter` already holds the background.
void PaintDashboard(QPainter& painter, const DashboardSnapshot& snapshot);

// The whole dashboard as one picture: a copy of `background` with the snapshot painted on.
// With a device pixel ratio above 1 the texts and shapes are drawn at the screen's own
// resolution over the scaled background, so they stay sharp.
QImage RenderDashboard(const QImage& background, const DashboardSnapshot& snapshot,
                       qreal devicePixelRatio = 1);

}  // namespace calvessa
