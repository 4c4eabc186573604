// Where the graph's axes put their labels: values on round steps (1, 2, 2.5 or 5 times a
// power of ten), console times on round steps of the clock (minutes, hours, days,
// months, years). Console time is counted in milliseconds of a UTC carrier, so a label
// reads the console's own wall clock.
#pragma once

#include <cstdint>
#include <vector>

namespace calvessa {

// The smallest round step that cuts `span` into at most `parts` pieces; 0 for no span.
double RoundStep(double span, int parts);

// A value range widened to whole round steps: the axis's ends and its label interval.
struct ValueTicks {
    double min = 0;
    double max = 0;
    double step = 0;
};
ValueTicks RoundedRange(double lo, double hi, int parts);

// The moments of at most `most` labels (and at least two, where the range allows) on one
// round step of the clock over [start, end], in milliseconds from 1970-01-01 00:00.
std::vector<std::int64_t> TimeTicks(std::int64_t start, std::int64_t end, int most);

}  // namespace calvessa
