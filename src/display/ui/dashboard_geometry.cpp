/*
 * Maps readings to pixel positions for the dashboard's thermometers, rain bars, wind arrow and
 * degrees text. The functions are independent and keep no state; they work from the constants in
 * layout, with y growing downward, and an empty optional means there is no position to give.
 */
#include "display/ui/dashboard_geometry.h"

#include <cmath>

namespace calvessa {

std::optional<int> ThermometerTop(float t, std::uint8_t temperatureUnit) {
    float top = 0;
    switch (temperatureUnit) {
        case 1:
            // The negated range makes NaN fail too, along with NoReading. 50 °F lands 150.3 below
            // kScaleTop, and the equal 10 °C lands 150 below it.
            if (!(t >= -40 && t <= 140)) return std::nullopt;
            top = static_cast<float>((140 - t) * 1.67 + layout::kScaleTop);
            break;
        case 0:
            if (!(t >= -40 && t <= 60)) return std::nullopt;
            top = (60 - t) * 3 + layout::kScaleTop;
            break;
        default:
            return std::nullopt;
    }
    return static_cast<int>(top);  // truncation toward zero
}

std::optional<int> ThermometerLabel(int step, std::uint8_t temperatureUnit) {
    switch (temperatureUnit) {
        case 1:
            // Steps of 9 °F and 5 °C are the same interval, so step 20 is -40 in both units.
            return 140 - 9 * step;
        case 0:
            return 60 - 5 * step;
        default:
            return std::nullopt;
    }
}

int RainBarTop(int base, int scale, double value) {
    if (scale <= 0) return base + 1;
    const double v = std::fmin(std::fmax(value, 0.0), scale);
    // A value of 40 on a scale of 80 rises half of kRainChartHeight above base.
    return static_cast<int>(base - static_cast<double>(layout::kRainChartHeight) / scale * v);
}

std::optional<std::array<Point, 4>> WindArrow(std::uint16_t d) {
    if (d == 0xFFFF) return std::nullopt;
    // 3.14 rather than pi: the arrow has always been drawn this way, a hair off true.
    auto corner = [d](int offset, int radius) {
        // Offset 90 turns compass degrees into screen angles: d = 0 gives about -90°, straight up
        // from the hub.
        const double a = (static_cast<double>(d) - offset) * 3.14 / 180;
        return Point{static_cast<int>(layout::kCompassX + radius * std::cos(a)),
                     static_cast<int>(layout::kCompassY + radius * std::sin(a))};
    };
    return std::array<Point, 4>{Point{layout::kCompassX, layout::kCompassY},
                                corner(70, layout::kArrowSide), corner(90, layout::kArrowTip),
                                corner(110, layout::kArrowSide)};
}

std::optional<layout::Box> DegreesBox(std::uint16_t d) {
    if (d > 359) return std::nullopt;
    // From 90 to 270 the arrow points level or downward, so the text goes above the hub.
    if (d >= 90 && d <= 270) return layout::kDegreesAboveHub;
    return layout::kDegreesBelowHub;
}

}  // namespace calvessa
