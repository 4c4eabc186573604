#include "display/rain_scale.h"

#include <gtest/gtest.h>

#include <ostream>

namespace calvessa {
namespace {

struct ScaleCase {
    std::size_t chart;
    double v;
    std::uint8_t unit;
    std::optional<int> scale;
    friend std::ostream& operator<<(std::ostream& os, const ScaleCase& c) {
        return os << "chart " << c.chart << " value " << c.v << " unit " << int(c.unit);
    }
};
class RainScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(RainScaleTest, ScaleIsTheNextStepStrictlyAboveTheValue) {
    EXPECT_EQ(RainScaleMax(GetParam().chart, GetParam().v, GetParam().unit), GetParam().scale);
}
INSTANTIATE_TEST_SUITE_P(Charts, RainScaleTest,
                         testing::Values(
                             // Nothing yet: one step per chart, in mm and in inches.
                             ScaleCase{0, 0, 0, 40}, ScaleCase{1, 0, 0, 100},
                             ScaleCase{2, 0, 0, 200}, ScaleCase{3, 0, 0, 300},
                             ScaleCase{0, 0, 1, 2}, ScaleCase{1, 0, 1, 4}, ScaleCase{2, 0, 1, 6},
                             ScaleCase{3, 0, 1, 8}, ScaleCase{0, 12.3, 0, 40},
                             ScaleCase{0, 39.9, 0, 40}, ScaleCase{0, 40, 0, 80},
                             ScaleCase{3, 642.5, 0, 900}, ScaleCase{0, 1.99, 1, 2},
                             ScaleCase{0, 2.0, 1, 4}, ScaleCase{2, 6.0, 1, 12},
                             ScaleCase{3, 8.0, 1, 16},
                             // A negative reading never yields a zero scale to divide by.
                             ScaleCase{0, -100, 0, 40}, ScaleCase{0, 12.3, 2, std::nullopt},
                             ScaleCase{4, 1, 0, std::nullopt}));

}  // namespace
}  // namespace calvessa
