// The numbers behind the dashboard's live shapes: thermometer column tops, rain chart
// bars (their scales are the core's: display/rain_scale.h), the wind arrow's corners and
// where its degrees text goes. Plain functions of the readings, so the painter stays a
// list of drawing calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "display/rain_scale.h"
#include "display/ui/dashboard_layout.h"

namespace calvessa {

// Top y of a thermometer column, or nothing when the value is off the scale or the unit
// code is neither 0 (°C) nor 1 (°F). The column runs from there down to the scale bottom.
std::optional<int> ThermometerTop(float temperature, std::uint8_t temperatureUnit);

// The scale label for step i (0 at the top) of a thermometer, or nothing for an unknown unit.
std::optional<int> ThermometerLabel(int step, std::uint8_t temperatureUnit);

// Top y of the bar for `value` on a chart with base line `base` and scale maximum `scale`.
int RainBarTop(int base, int scale, double value);

struct Point {
    int x;
    int y;
    friend bool operator==(const Point&, const Point&) = default;
};

// The four corners of the wind arrow, in drawing order: hub centre, side, tip, side.
// Nothing when the direction is missing (0xFFFF).
std::optional<std::array<Point, 4>> WindArrow(std::uint16_t windDirection);

// Where the "%d°" text goes: below the hub while the arrow points up, above it while it
// points down; nothing for a direction above 359.
std::optional<layout::Box> DegreesBox(std::uint16_t windDirection);

}  // namespace calvessa
