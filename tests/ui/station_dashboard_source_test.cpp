#include "display/ui/station_dashboard_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "link/blocks.h"
#include "link/station_data.h"

namespace calvessa {
namespace {

using namespace layout;

void SetUnits(StationData& data, std::uint8_t temperature, std::uint8_t rain, std::uint8_t light) {
    std::vector<std::uint8_t> setup = data.Block(kSetupIndex);
    setup[2] = temperature;
    setup[5] = rain;
    setup[6] = light;
    ASSERT_TRUE(data.ApplyBlock(kSetupIndex, setup));
}

TEST(StationDashboardSourceTest, StoreWithoutConsoleGivesMissingFormsAndNoArrow) {
    StationData data;
    StationDashboardSource source(data, {}, {});
    DashboardSnapshot s;
    s.windDirection = 90;  // left over from a console that has gone
    s.values[kDailyRainRow][kCurrent] = QStringLiteral("12.3 mm");
    source.Rebuild(s);
    EXPECT_EQ(s.windDirection, kNoWord);
    EXPECT_EQ(s.values[kDailyRainRow][kCurrent], QStringLiteral("--.- mm"));
    EXPECT_EQ(s.values[kRelativePressureRow][kCurrent], QStringLiteral("--.- hpa"));
    EXPECT_EQ(s.values[kUvIndexRow][kCurrent], QStringLiteral("--"));
}

TEST(StationDashboardSourceTest, SweptBlocksReachTheTextsInTheConsolesUnits) {
    StationData data;
    LiveRecord live;
    live.windDirection = 90;
    live.indoorTemperature = 68.0f;
    live.dailyRain = 0.5f;
    live.light = 500.0f;  // already in W/m² when the console shows W/m²
    ASSERT_TRUE(data.ApplyBlock(kLiveIndex, live.Encode()));
    ExtremesRecord extremes;
    extremes.dailyRainMax.value = 1.25f;
    ASSERT_TRUE(data.ApplyBlock(kExtremesIndex, extremes.Encode()));
    CalibrationBlock calibration;
    calibration.luxPerWm2 = 126.7f;
    ASSERT_TRUE(data.ApplyBlock(kCalibrationIndex, calibration.Encode()));
    SetUnits(data, 1, 1, 2);

    StationDashboardSource source(data, {}, {});
    DashboardSnapshot s;
    source.Rebuild(s);
    EXPECT_EQ(s.windDirection, 90);
    EXPECT_EQ(s.temperatureUnit, 1);
    EXPECT_EQ(s.rainUnit, 1);
    EXPECT_FLOAT_EQ(s.indoorTemperature, 68.0f);
    EXPECT_EQ(s.values[kIndoorTemperatureRow][kCurrent], QString::fromUtf8("68.0 \u00B0F"));
    EXPECT_EQ(s.values[kDailyRainRow][kCurrent], QStringLiteral("0.50 in"));
    EXPECT_EQ(s.values[kDailyRainRow][kMax], QStringLiteral("1.25 in"));
    // The light's range in W/m² comes from the calibration block's factor.
    EXPECT_EQ(s.values[kSolarLightRow][kCurrent], QStringLiteral("500.00 w/m2"));
}

TEST(StationDashboardSourceTest, StartAndStopAreTheSessions) {
    StationData data;
    int starts = 0;
    bool stop = false;
    StationDashboardSource source(
        data, [&] { ++starts; }, [&] { return stop; });
    source.StartLink();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(source.StopRequested());
    stop = true;
    EXPECT_TRUE(source.StopRequested());
}

}  // namespace
}  // namespace calvessa
