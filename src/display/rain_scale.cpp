#include "display/rain_scale.h"

#include <array>
#include <cmath>

namespace calvessa {

std::optional<int> RainScaleMax(std::size_t chart, double value, std::uint8_t rainUnit) {
    // Each chart's step in mm and in inches; the scale is trunc(v / step + 1) * step.
    static constexpr std::array<std::array<double, 2>, 4> kSteps{
        {{40, 2}, {100, 4}, {200, 6}, {300, 8}}};
    if (chart >= kSteps.size() || rainUnit > 1) return std::nullopt;
    // A negative or absurd reading must not give a zero scale (a division by zero) or
    // overflow the label; the console's totals stay far inside this.
    const double v = std::fmin(std::fmax(value, 0.0), 1e6);
    const double step = kSteps[chart][rainUnit];
    return static_cast<int>(std::trunc(v / step + 1) * step);
}

}  // namespace calvessa
