// From the console's records to pixels: the refresh's rebuild feeds the painter.
#include "display/ui/dashboard_snapshot.h"

#include <gtest/gtest.h>

#include <QImage>

namespace calvessa {
namespace {

using namespace layout;

QImage White() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // White lies far from the fill colour, so the checks below cannot mistake the background for a
    // shape.
    image.fill(Qt::white);
    return image;
}
bool IsFill(const QImage& image, int x, int y) {
    // With the alpha byte set on the left side, the result depends on the three colour channels
    // alone.
    return (image.pixel(x, y) | 0xFF000000u) == kDashboardFill;
}

TEST(DashboardSnapshotTest, ResetRecordsFillEveryBoxWithItsMissingFormAndNoShapes) {
    DashboardSnapshot s;
    // Freshly constructed records stand for a console that has not been read. The function fills
    // the snapshot it is given, which starts out empty here.
    FillDashboardSnapshot(s, LiveRecord{}, ExtremesRecord{}, UnitSettings{}, NoReading);
    for (std::size_t row = 0; row < kValueRowCount; ++row) {
        for (std::size_t col = 0; col < kValueColumnCount; ++col) {
            const QString& text = s.values[row][col];
            // The table of boxes decides which texts exist: a place with a box gets dashes, a
            // place without one stays empty.
            if (kValueBoxes[row][col])
                EXPECT_TRUE(text.startsWith(QStringLiteral("--")))
                    << row << "," << col << ": " << text.toStdString();
            else
                EXPECT_TRUE(text.isEmpty()) << row << "," << col;
        }
    }
    // The dashes replace only the number; the unit stays in the text.
    EXPECT_EQ(s.values[kIndoorHumidityRow][kCurrent], QStringLiteral("-- %"));
    EXPECT_EQ(s.windDirection, kNoWord);
    // Columns are drawn down to the base of the scale, so an empty pixel there means that no
    // indoor column was drawn.
    EXPECT_FALSE(IsFill(RenderDashboard(White(), s), 754, kScaleBottom - 1));
}

TEST(DashboardSnapshotTest, ReadingsReachTheirBoxesAndShapes) {
    LiveRecord live;
    live.indoorTemperature = 20.0f;
    live.dailyRain = 12.3f;
    live.windDirection = 90;
    live.outdoorHumidity = 0;  // shown as a value, unlike 0 indoors
    live.indoorHumidity = 0;
    ExtremesRecord extremes;
    // Only the maximum is set, so a mix-up with the minimum would leave dashes in the checked box.
    extremes.windChillMax.value = 3.5f;
    DashboardSnapshot s;
    FillDashboardSnapshot(s, live, extremes, UnitSettings{}, NoReading);

    EXPECT_EQ(s.values[kDailyRainRow][kCurrent], QStringLiteral("12.3 mm"));
    EXPECT_EQ(s.values[kIndoorTemperatureRow][kCurrent], QString::fromUtf8("20.0 \u00B0C"));
    EXPECT_EQ(s.values[kWindChillRow][kMax],
              QString::fromUtf8("3.5 \u00B0C"));  // its maximum, not its minimum
    // The same 0 is a reading outdoors and a missing one indoors, so the two humidities cannot
    // share one rule for what counts as missing.
    EXPECT_EQ(s.values[kOutdoorHumidityRow][kCurrent], QStringLiteral("0 %"));
    EXPECT_EQ(s.values[kIndoorHumidityRow][kCurrent], QStringLiteral("-- %"));

    const QImage image = RenderDashboard(White(), s);
    // 20.0 °C lies 40 degrees below the top of the scale at 3 pixels each: 270 + 120 = 390.
    EXPECT_TRUE(IsFill(image, 754, 390));
    EXPECT_FALSE(IsFill(image, 754, 389));
    // 12.3 mm on the 40 mm scale is 12.3 pixels high, and 195 - 12.3 is cut to 182.
    EXPECT_TRUE(IsFill(image, 640, 182));
    EXPECT_FALSE(IsFill(image, 640, 181));
    // The point is 55 pixels east of the hub, inside an arrow that is 70 long.
    EXPECT_TRUE(IsFill(image, 850, 105));
}

TEST(DashboardSnapshotTest, UnitCodesOfTheSetupBlockReachThePainter) {
    LiveRecord live;
    live.indoorTemperature = 68.0f;
    live.dailyRain = 0.5f;
    // The units come in apart from the readings, and nothing is converted: 68.0 and 0.5 are
    // already in °F and inches and are only shown and scaled as such.
    UnitSettings units;
    units.temperatureUnit = 1;
    units.rainUnit = 1;
    DashboardSnapshot s;
    FillDashboardSnapshot(s, live, ExtremesRecord{}, units, NoReading);
    // Inches are written with two decimals, where millimetres have one.
    EXPECT_EQ(s.values[kDailyRainRow][kCurrent], QStringLiteral("0.50 in"));
    const QImage image = RenderDashboard(White(), s);
    EXPECT_TRUE(IsFill(image, 754, 390));  // (140 - 68) x 1.67 + 270
    EXPECT_TRUE(IsFill(image, 640, 185));  // scale 2 in: 195 - 20 x 0.5
    EXPECT_FALSE(IsFill(image, 640, 184));
}

}  // namespace
}  // namespace calvessa
