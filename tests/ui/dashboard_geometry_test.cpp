/*
 * Pins the pixel positions computed for the dashboard's thermometers, rain bars, wind arrow and
 * degrees box. The functions take plain values and return coordinates, labels or nothing, so no
 * window is needed. The tables pair an input with its expected result, with nullopt where nothing
 * is to be drawn. Pixel rows count downward, so a higher reading has a smaller number.
 */
#include "display/ui/dashboard_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/values.h"

namespace calvessa {
namespace {

struct ThermometerCase {
    float t;
    std::uint8_t unit;
    std::optional<int> top;
    // The unit is cast to int because a std::uint8_t would be printed as a character.
    friend std::ostream& operator<<(std::ostream& os, const ThermometerCase& c) {
        return os << c.t << " unit " << int(c.unit);
    }
};
class ThermometerTopTest : public testing::TestWithParam<ThermometerCase> {};

TEST_P(ThermometerTopTest, ColumnTopFollowsTheScaleAndItsEnds) {
    EXPECT_EQ(ThermometerTop(GetParam().t, GetParam().unit), GetParam().top);
}
// Both scales run from row 570 up to row 270. Unit 0 spans 100 degrees, 3 pixels each: 20 is 40
// below the top, 270 + 120 = 390. Unit 1 spans 180 degrees: 68 is 72 below the top, 72 * 300 / 180
// = 120, the same row. The ends belong to the scale, 0.1 beyond them does not, and unit 2 has no
// scale.
INSTANTIATE_TEST_SUITE_P(
    Scales, ThermometerTopTest,
    testing::Values(ThermometerCase{20.0f, 0, 390}, ThermometerCase{60.0f, 0, 270},
                    ThermometerCase{-40.0f, 0, 570}, ThermometerCase{60.1f, 0, std::nullopt},
                    ThermometerCase{-40.1f, 0, std::nullopt},
                    ThermometerCase{NoReading, 0, std::nullopt}, ThermometerCase{68.0f, 1, 390},
                    ThermometerCase{140.0f, 1, 270}, ThermometerCase{-40.0f, 1, 570},
                    ThermometerCase{140.1f, 1, std::nullopt},
                    ThermometerCase{NoReading, 1, std::nullopt},
                    ThermometerCase{20.0f, 2, std::nullopt}));

TEST(ThermometerLabelTest, LabelsRunFromTheTopOfEachScaleDownToMinusForty) {
    // Labels 0 to 20 make twenty steps, over 100 degrees with unit 0 and 180 with unit 1.
    EXPECT_EQ(ThermometerLabel(0, 0), 60);
    EXPECT_EQ(ThermometerLabel(20, 0), -40);
    EXPECT_EQ(ThermometerLabel(0, 1), 140);
    EXPECT_EQ(ThermometerLabel(20, 1), -40);
    EXPECT_EQ(ThermometerLabel(0, 2), std::nullopt);
}

TEST(RainBarTopTest, BarTopIsTruncatedTowardZero) {
    // A full bar is 40 pixels: 195 - 40 * 12.3 / 40 = 182.7, cut to 182; and 410 - 40 * 150 / 300
    // = 390.
    EXPECT_EQ(RainBarTop(195, 40, 12.3), 182);
    EXPECT_EQ(RainBarTop(195, 80, 40), 175);
    EXPECT_EQ(RainBarTop(195, 40, 0), 195);
    EXPECT_EQ(RainBarTop(410, 300, 150), 390);
}

struct ArrowCase {
    std::uint16_t d;
    std::optional<Point> tip;
    friend std::ostream& operator<<(std::ostream& os, const ArrowCase& c) {
        return os << c.d << " degrees";
    }
};
class WindArrowTest : public testing::TestWithParam<ArrowCase> {};

TEST_P(WindArrowTest, TipLiesSeventyPixelsTowardTheBearing) {
    const auto arrow = WindArrow(GetParam().d);
    // Must stop the test on a mismatch, because the tip is dereferenced below.
    ASSERT_EQ(arrow.has_value(), GetParam().tip.has_value());
    if (!arrow) return;
    EXPECT_EQ((*arrow)[0], (Point{795, 105}));
    EXPECT_EQ((*arrow)[2], *GetParam().tip);
}
// Coordinates are cut, not rounded, so a sum just under a whole pixel loses one: 180 gives row
// 174, not 175, and 360 gives column 794 where 0 gives 795.
INSTANTIATE_TEST_SUITE_P(
    Bearings, WindArrowTest,
    testing::Values(ArrowCase{0, Point{795, 35}}, ArrowCase{90, Point{865, 105}},
                    ArrowCase{180, Point{795, 174}}, ArrowCase{270, Point{725, 105}},
                    ArrowCase{360, Point{794, 35}}, ArrowCase{0xFFFF, std::nullopt}));

TEST(WindArrowTest, SideCornersSitTwentyPixelsOutTwentyDegreesOff) {
    const auto arrow = WindArrow(90);
    ASSERT_TRUE(arrow);
    // From the centre (795, 105): 20 * cos 20° = 18.8 gives column 813, and 20 * sin 20° = 6.8
    // gives rows 111 and 98 after cutting.
    EXPECT_EQ((*arrow)[1], (Point{813, 111}));
    EXPECT_EQ((*arrow)[3], (Point{813, 98}));
}

struct DegreesCase {
    std::uint16_t d;
    std::optional<int> boxTop;
    friend std::ostream& operator<<(std::ostream& os, const DegreesCase& c) {
        return os << c.d << " degrees";
    }
};
class DegreesBoxTest : public testing::TestWithParam<DegreesCase> {};

TEST_P(DegreesBoxTest, TextSitsOppositeTheArrowAndOnlyForRealBearings) {
    const auto box = DegreesBox(GetParam().d);
    ASSERT_EQ(box.has_value(), GetParam().boxTop.has_value());
    if (box) {
        EXPECT_EQ(box->top, *GetParam().boxTop);
    }
}
// From 90 to 270, both included, the box goes above the centre row 105, otherwise below it. Unlike
// WindArrow, DegreesBox refuses 360.
INSTANTIATE_TEST_SUITE_P(Bearings, DegreesBoxTest,
                         testing::Values(DegreesCase{0, 115}, DegreesCase{89, 115},
                                         DegreesCase{90, 75}, DegreesCase{270, 75},
                                         DegreesCase{271, 115}, DegreesCase{359, 115},
                                         DegreesCase{360, std::nullopt},
                                         DegreesCase{0xFFFF, std::nullopt}));

}  // namespace
}  // namespace calvessa
