// From the console's records to pixels: a refresh cycle's frame feeds the painter.
#include "display/ui/dashboard_painter.h"

#include <gtest/gtest.h>

#include <QImage>

#include "display/ui/dashboard_layout.h"

namespace calvessa {
namespace {

using namespace layout;

// The artwork is replaced by plain white, so a pixel in the fill colour can only have been put
// there by the painter.
QImage White() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
bool IsFill(const QImage& image, int x, int y) {
    // Forcing the alpha byte to 0xFF leaves only red, green and blue to decide the comparison.
    return (image.pixel(x, y) | 0xFF000000u) == kDashboardFill;
}

TEST(DashboardFrameTest, ResetRecordsFillEveryBoxWithItsMissingFormAndNoShapes) {
    const DashboardFrame s = MakeDashboardFrame(DashboardReadings{});
    for (std::size_t row = 0; row < kDashboardRowCount; ++row) {
        for (std::size_t col = 0; col < kDashboardColumnCount; ++col) {
            const std::string& text = s.texts[row][col];
            // A row without a box in this column must keep an empty text; a box that exists must
            // show its dashes even when there is no reading.
            if (kRowBoxes[row].values[col])
                EXPECT_TRUE(text.starts_with("--")) << row << "," << col << ": " << text;
            else
                EXPECT_TRUE(text.empty()) << row << "," << col;
        }
    }
    EXPECT_EQ(s.texts[kIndoorHumidityRow][kCurrent], "-- %");
    EXPECT_EQ(s.windDirection, kNoWord);
    // A drawn column always reaches down to the scale's base, so this lowest pixel alone tells
    // whether there is a column.
    EXPECT_FALSE(IsFill(RenderDashboard(White(), {}, s), 754, kScaleBottom - 1));
}

TEST(DashboardFrameTest, ReadingsReachTheirBoxesAndShapes) {
    DashboardReadings r;
    LiveRecord& live = r.live;
    live.indoorTemperature = 20.0f;
    live.dailyRain = 12.3f;
    live.windDirection = 90;
    live.outdoorHumidity = 0;  // shown as a value, unlike 0 indoors
    live.indoorHumidity = 0;
    r.extremes.windChillMax.value = 3.5f;
    const DashboardFrame s = MakeDashboardFrame(r);

    EXPECT_EQ(s.texts[kDailyRainRow][kCurrent], "12.3 mm");
    EXPECT_EQ(s.texts[kIndoorTemperatureRow][kCurrent], "20.0 \u00B0C");
    EXPECT_EQ(s.texts[kWindChillRow][kMax], "3.5 \u00B0C");  // its maximum, not its minimum
    EXPECT_EQ(s.texts[kOutdoorHumidityRow][kCurrent], "0 %");
    EXPECT_EQ(s.texts[kIndoorHumidityRow][kCurrent], "-- %");

    const QImage image = RenderDashboard(White(), {}, s);
    // In °C the scale runs 3 pixels a degree down from 60 at y 270, so 20.0 starts at 270 + 40 x 3
    // = 390 and the pixel above stays clear.
    EXPECT_TRUE(IsFill(image, 754, 390));
    EXPECT_FALSE(IsFill(image, 754, 389));
    // The daily scale is 40 mm over 40 pixels above base 195: 195 - 12.3 = 182.7, cut to 182.
    EXPECT_TRUE(IsFill(image, 640, 182));
    EXPECT_FALSE(IsFill(image, 640, 181));
    // At 90 degrees the arrow runs from the hub at (795, 105) to (865, 105), so this point lies
    // inside it, near the tip.
    EXPECT_TRUE(IsFill(image, 850, 105));
}

TEST(DashboardFrameTest, UnitCodesOfTheSetupBlockReachThePainter) {
    DashboardReadings r;
    r.live.indoorTemperature = 68.0f;
    r.live.dailyRain = 0.5f;
    // Code 1 selects °F and inches. The readings above are already in those units, so only the
    // scales and the unit texts change.
    r.units.temperatureUnit = 1;
    r.units.rainUnit = 1;
    const DashboardFrame s = MakeDashboardFrame(r);
    EXPECT_EQ(s.texts[kDailyRainRow][kCurrent], "0.50 in");
    const QImage image = RenderDashboard(White(), {}, s);
    EXPECT_TRUE(IsFill(image, 754, 390));  // (140 - 68) x 1.67 + 270
    EXPECT_TRUE(IsFill(image, 640, 185));  // scale 2 in: 195 - 20 x 0.5
    EXPECT_FALSE(IsFill(image, 640, 184));
}

}  // namespace
}  // namespace calvessa
