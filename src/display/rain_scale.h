// The scale of a rain chart, for the dashboard's charts and the page's alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace calvessa {

// Scale maximum of rain chart `chart` (0 daily .. 3 yearly): the next multiple of the
// chart's step strictly above `value`. Nothing for a rain unit other than mm or in.
std::optional<int> RainScaleMax(std::size_t chart, double value, std::uint8_t rainUnit);

}  // namespace calvessa
