// The dashboard is checked by pixels at computed places: a plain white background, no
// captions, and only the value texts a case needs, so no font shapes the result.
#include "display/ui/dashboard_painter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <ostream>

#include "display/ui/dashboard_layout.h"

namespace calvessa {
namespace {

using namespace layout;

QImage White() {
    // The format has no transparency, and with a white ground every other colour in the result
    // comes from the painter.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The alpha byte is forced to 0xFF so that a pixel can be compared with the opaque colour
// constants.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }
bool IsFill(const QImage& image, int x, int y) { return At(image, x, y) == kDashboardFill; }

// Shapes are the light-blue fill or the dark-grey pen; texts are black.
bool IsShape(const QImage& image, int x, int y) {
    // The pen counts as well as the fill because a point near the edge of a narrow shape may fall
    // on its outline.
    const QRgb c = At(image, x, y);
    return c == kDashboardFill || c == kDashboardPen;
}
// Counts nearly black pixels, with the box's right and bottom edges left out. The softened edges
// of letters may not count, which is why the tests only ask whether the result is zero and never
// compare it with an exact number.
int CountInk(const QImage& image, const Box& box) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (qGray(image.pixel(x, y)) < 40) ++n;
    return n;
}

// One thermometer with a single reading; the other one keeps its reset value and must stay empty.
struct ColumnCase {
    bool indoor;
    std::uint8_t unit;
    float t;
    int top;
    friend std::ostream& operator<<(std::ostream& os, const ColumnCase& c) {
        return os << (c.indoor ? "indoor " : "outdoor ") << c.t << " unit " << int(c.unit);
    }
};
class ThermometerColumnTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(ThermometerColumnTest, ColumnStartsAtItsComputedTopAndReachesTheBase) {
    const ColumnCase& c = GetParam();
    DashboardFrame s;
    // The unit has to match the reading: 68.0 is 390 on the °F scale, the same height as 20.0 in
    // °C.
    s.temperatureUnit = c.unit;
    (c.indoor ? s.indoorTemperature : s.outdoorTemperature) = c.t;
    const QImage image = RenderDashboard(White(), {}, s);
    const int x = c.indoor ? 754 : 854;  // between the tube lines
    // The pixel above the top, the top itself and the last pixel above the base fix the column's
    // extent. For 60.0 °C the first check falls at 269, just above the scale.
    EXPECT_FALSE(IsFill(image, x, c.top - 1));
    EXPECT_TRUE(IsFill(image, x, c.top));
    EXPECT_TRUE(IsFill(image, x, kScaleBottom - 1));
    const int other = c.indoor ? 854 : 754;
    // ASSERT ends the test at the first wrong pixel, where EXPECT would report one failure for
    // each line of the column.
    for (int y = kScaleTop; y < kScaleBottom; ++y) ASSERT_FALSE(IsFill(image, other, y)) << y;
}
INSTANTIATE_TEST_SUITE_P(Columns, ThermometerColumnTest,
                         testing::Values(ColumnCase{true, 0, 20.0f, 390},
                                         ColumnCase{false, 0, 20.0f, 390},
                                         ColumnCase{true, 0, 60.0f, 270},
                                         ColumnCase{false, 1, 68.0f, 390}));

// The row is an index into the table of value texts; the totals and the charts are indexed from
// the daily row instead.
struct BarCase {
    std::size_t row;
    double total;
    std::uint8_t unit;
    int top;
    friend std::ostream& operator<<(std::ostream& os, const BarCase& c) {
        return os << "row " << c.row << ' ' << c.total;
    }
};
class RainBarTest : public testing::TestWithParam<BarCase> {};

TEST_P(RainBarTest, BarOfTheCurrentTotalStartsAtItsComputedTop) {
    const BarCase& c = GetParam();
    DashboardFrame s;
    s.rainUnit = c.unit;
    // Subtracting the daily row gives the chart's index, which holds as long as the rain rows
    // follow one another in the order of the charts.
    s.rainTotals[c.row - kDailyRainRow] = c.total;
    const QImage image = RenderDashboard(White(), {}, s);
    const int base = kRainCharts[c.row - kDailyRainRow].base;
    EXPECT_FALSE(IsFill(image, 640, c.top - 1));
    EXPECT_TRUE(IsFill(image, 640, c.top));
    EXPECT_TRUE(IsFill(image, 640, base - 1));
    // The bar is centred on x 640 and must cover at least 14 pixels to each side.
    EXPECT_TRUE(IsFill(image, 626, c.top));
    EXPECT_TRUE(IsFill(image, 654, c.top));
}
// The painter picks the scale from the total: 40.0 mm needs the 80 scale, 195 - 40 x 40 / 80 =
// 175; 0.5 in uses 2, 195 - 10 = 185; 150 mm a year uses 300 on base 410, 410 - 20 = 390.
INSTANTIATE_TEST_SUITE_P(Charts, RainBarTest,
                         testing::Values(BarCase{kDailyRainRow, 12.3, 0, 182},
                                         BarCase{kDailyRainRow, 40.0, 0, 175},
                                         BarCase{kDailyRainRow, 0.5, 1, 185},
                                         BarCase{kYearlyRainRow, 150.0, 0, 390}));

TEST(DashboardPainterTest, ResetValuesDrawNoColumnsNoBarsAndNoArrow) {
    const DashboardFrame reset;  // NoReading, 0xFFFF, empty texts, no rain
    const QImage image = RenderDashboard(White(), {}, reset);
    for (int y = kScaleTop; y < kScaleBottom; ++y) {
        // Three places across each tube, left, middle and right, so a column that is narrower or
        // slightly shifted is still found.
        for (int x : {751, 754, 757, 851, 854, 857})
            ASSERT_FALSE(IsFill(image, x, y)) << x << "," << y;
    }
    for (const RainChart& chart : kRainCharts)
        for (int y = chart.base - kRainChartHeight; y < chart.base; ++y)
            ASSERT_FALSE(IsFill(image, 640, y)) << y;
    // Around the hub, out to the arrow's reach, nothing is drawn: no arrow, no degrees.
    for (int y = 30; y <= 180; ++y) {
        for (int x = 720; x <= 870; ++x) {
            const double r = std::hypot(x - kCompassX, y - kCompassY);
            // Keeps a ring around the hub. The hub itself, within 8 pixels, is always drawn, and
            // the arrow reaches 70, so 72 leaves a small margin; the corners of the square lie
            // beyond it.
            if (r < 8 || r > 72) continue;
            // Compares with pure white rather than with the fill colour, so a trace of an outline
            // or of the degrees text fails too.
            ASSERT_EQ(At(image, x, y), 0xFFFFFFFFu) << x << "," << y;
        }
    }
    EXPECT_TRUE(IsShape(image, kCompassX, kCompassY));  // the hub is always there
}

TEST(DashboardPainterTest, ArrowForNinetyDegreesCoversTheLineTowardTheEast) {
    DashboardFrame s;
    s.windDirection = 90;
    const QImage image = RenderDashboard(White(), {}, s);
    // Starts 6 pixels from the hub's centre and ends one before the tip at 865, which leaves out
    // the hub and the rounding at the point.
    for (int x = 801; x <= 864; ++x) EXPECT_TRUE(IsShape(image, x, 105)) << x;
    EXPECT_FALSE(IsShape(image, kCompassX, 60));              // nothing toward the north
    EXPECT_FALSE(IsShape(image, kCompassX - 40, kCompassY));  // nor the west
}

// Tells for one bearing whether ink is expected in the box below the hub and in the one above it.
struct DegreesCase {
    std::uint16_t d;
    bool below;
    bool above;
    friend std::ostream& operator<<(std::ostream& os, const DegreesCase& c) {
        return os << c.d << " degrees";
    }
};
class DegreesTextTest : public testing::TestWithParam<DegreesCase> {};

TEST_P(DegreesTextTest, DegreesTextSitsOppositeTheArrow) {
    DashboardFrame s;
    s.windDirection = GetParam().d;
    const QImage image = RenderDashboard(White(), {}, s);
    // For bearing 0 the arrow itself crosses the upper box, which must still count as empty. This
    // works because the shapes' colours are lighter than the limit in CountInk; a darker pen would
    // be taken for text.
    EXPECT_EQ(CountInk(image, {780, 115, 821, 135}) > 0, GetParam().below);
    EXPECT_EQ(CountInk(image, {780, 75, 821, 95}) > 0, GetParam().above);
}
// 360 is not a bearing for the text, so both boxes stay empty although the geometry still yields
// an arrow for it.
INSTANTIATE_TEST_SUITE_P(Bearings, DegreesTextTest,
                         testing::Values(DegreesCase{0, true, false}, DegreesCase{180, false, true},
                                         DegreesCase{360, false, false},
                                         DegreesCase{0xFFFF, false, false}));

// Code 2 is neither °C nor °F, neither mm nor inches. The painter then leaves the labels out
// instead of falling back to one of the known scales.
TEST(DashboardPainterTest, UnknownUnitsDrawNoScaleLabels) {
    DashboardFrame s;
    s.temperatureUnit = 2;
    s.rainUnit = 2;
    const QImage image = RenderDashboard(White(), {}, s);
    EXPECT_EQ(CountInk(image, {723, 263, 740, 580}), 0);
    EXPECT_EQ(CountInk(image, {580, 148, 612, 203}), 0);
    // The same two strips must hold ink with known units; without this control, strips that missed
    // the labels would let the first half pass for the wrong reason.
    s.temperatureUnit = 0;
    s.rainUnit = 0;
    const QImage known = RenderDashboard(White(), {}, s);
    EXPECT_GT(CountInk(known, {723, 263, 740, 580}), 0);
    EXPECT_GT(CountInk(known, {580, 148, 612, 203}), 0);
}

TEST(DashboardPainterTest, EmbeddedBackgroundIsTheFullPicture) {
    const QImage background = DashboardBackground();
    EXPECT_EQ(background.size(), QSize(kWidth, kHeight));
    EXPECT_NE(background.pixel(5, 5),
              background.pixel(kCompassX, kCompassY));  // not a blank stand-in
}

// The artwork and the layout table must agree: every value text lands on a light, empty
// box (drawing it again after a layout change keeps this true), and the compass face around the hub
// is clear for the arrow and the degrees.
TEST(DashboardPainterTest, ArtworkGivesEveryValueTextALightEmptyBox) {
    const QImage background = DashboardBackground();
    // The outermost pixel on each side is skipped so that a box's frame does not count. The rest
    // must be light, at least 235 of 255, and nearly even, with at most 16 between the darkest and
    // the lightest pixel: 240 to 250 passes, 230 to 240 is too dark.
    auto lightAndEven = [&](const Box& box) {
        int lo = 255;
        int hi = 0;
        for (int y = box.top + 1; y < box.bottom - 1; ++y)
            for (int x = box.left + 1; x < box.right - 1; ++x) {
                const int g = qGray(background.pixel(x, y));
                lo = std::min(lo, g);
                hi = std::max(hi, g);
            }
        return lo >= 235 && hi - lo <= 16;
    };
    for (std::size_t row = 0; row < kDashboardRowCount; ++row)
        for (std::size_t col = 0; col < kDashboardColumnCount; ++col) {
            // Rows without a box in this column have no text to place and are passed over.
            if (const auto& box = kRowBoxes[row].values[col]) {
                // The text fills the top of its box, one line of the value font high.
                const Box text{box->left, box->top, box->right, box->top + kValueFont};
                EXPECT_TRUE(lightAndEven(text)) << "row " << row << " column " << col;
            }
        }
    // The degrees are drawn either below or above the hub depending on the bearing, so both places
    // have to be clear.
    EXPECT_TRUE(lightAndEven(kDegreesBelowHub));
    EXPECT_TRUE(lightAndEven({780, 75, 820, 95}));
}

}  // namespace
}  // namespace calvessa
