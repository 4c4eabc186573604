/*
 * Checks how the blocks in a StationData store become the texts and numbers of a DashboardFrame.
 * The tests put encoded records into the store with ApplyBlock, choose the display units through
 * bytes of the setup block, and then read CurrentFrame, so neither a console nor a window is
 * needed. The last test covers the other side of the source: starting the link and asking for a
 * stop go to the two callbacks given at construction.
 */
#include "display/ui/station_dashboard_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "link/blocks.h"
#include "link/station_data.h"

namespace calvessa {
namespace {

// Changes three unit bytes and applies the whole block again, so the other bytes keep their
// values. It also works before a setup block has been applied, as the store already returns one of
// full length.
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
    const DashboardFrame s = source.CurrentFrame();
    EXPECT_EQ(s.windDirection, kNoWord);
    EXPECT_EQ(s.texts[kDailyRainRow][kCurrent], "--.- mm");
    EXPECT_EQ(s.texts[kRelativePressureRow][kCurrent], "--.- hpa");
    EXPECT_EQ(s.texts[kUvIndexRow][kCurrent], "--");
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
    // The values 1, 1 and 2 select °F, inches and W/m². The records are already in those units, so
    // 68.0 and 0.5 are shown without conversion.
    SetUnits(data, 1, 1, 2);

    StationDashboardSource source(data, {}, {});
    const DashboardFrame s = source.CurrentFrame();
    EXPECT_EQ(s.windDirection, 90);
    EXPECT_EQ(s.temperatureUnit, 1);
    EXPECT_EQ(s.rainUnit, 1);
    EXPECT_FLOAT_EQ(s.indoorTemperature, 68.0f);
    EXPECT_EQ(s.texts[kIndoorTemperatureRow][kCurrent], "68.0 \u00B0F");
    EXPECT_EQ(s.texts[kDailyRainRow][kCurrent], "0.50 in");
    EXPECT_EQ(s.texts[kDailyRainRow][kMax], "1.25 in");
    EXPECT_DOUBLE_EQ(s.rainTotals[0], 0.5);
    // The light's range in W/m² comes from the calibration block's factor.
    EXPECT_EQ(s.texts[kSolarLightRow][kCurrent], "500.00 w/m2");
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
