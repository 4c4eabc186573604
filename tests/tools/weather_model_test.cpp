/*
 * Steps a seeded weather model through simulated days and checks its readings after each step. One
 * test follows how the rain totals grow, restart and contain each other; the other holds the
 * values within fixed limits.
 */
#include "console_simulator/weather_model.h"

#include <gtest/gtest.h>

namespace calvessa::sim {
namespace {

// 2026-03-01 00:00 local, a Sunday.
constexpr std::int64_t kMarchFirst = 1772323200;

TEST(WeatherModel, RainTotalsRestartAtMidnightAndNestInsideEachOther) {
    // Starting 20 days before the first of March takes the run across a month's end and several
    // week ends.
    WeatherModel m(3, kMarchFirst - 20 * 86400);
    double lastDaily = 0.0;
    bool sawRain = false;
    for (std::int64_t t = kMarchFirst - 20 * 86400; t < kMarchFirst + 20 * 86400; t += 600) {
        m.AdvanceTo(t);
        const Weather& w = m.Current();
        // Days are 86400 seconds and the start is a midnight, so steps of 600 land on each
        // midnight exactly, every 144th step.
        if (t % 86400 == 0) {
            EXPECT_LT(w.dailyRain, 0.5) << "daily rain at midnight " << t;
        } else {
            EXPECT_GE(w.dailyRain, lastDaily) << t;
        }
        // The weekly total is not compared with the monthly one: a week that began in the old
        // month can hold more rain than the new month so far.
        EXPECT_LE(w.dailyRain, w.weeklyRain + 1e-9);
        EXPECT_LE(w.dailyRain, w.monthlyRain + 1e-9);
        EXPECT_LE(w.monthlyRain, w.yearlyRain + 1e-9);
        sawRain = sawRain || w.rainRate > 0.0;
        lastDaily = w.dailyRain;
    }
    // In a dry run all totals would be zero and the comparisons above would prove nothing.
    EXPECT_TRUE(sawRain);
}

TEST(WeatherModel, ValuesStayWithinWhatAConsoleMeasures) {
    WeatherModel m(11, kMarchFirst);
    for (std::int64_t t = kMarchFirst; t < kMarchFirst + 10 * 86400; t += 300) {
        m.AdvanceTo(t);
        const Weather& w = m.Current();
        ASSERT_GE(w.outdoorHumidity, 1.0);
        ASSERT_LE(w.outdoorHumidity, 99.0);
        ASSERT_GE(w.windDirection, 0.0);
        ASSERT_LT(w.windDirection, 360.0);
        ASSERT_GE(w.windSpeed, 0.0);
        ASSERT_GE(w.gustSpeed, w.windSpeed);
        ASSERT_GT(w.relativePressure, 950.0);
        ASSERT_LT(w.relativePressure, 1070.0);
        ASSERT_NEAR(w.indoorTemperature, 21.0, 2.0);
        ASSERT_GE(w.light, 0.0);
        const double hour = static_cast<double>(t % 86400) / 3600.0;
        // For example, 19800 seconds after midnight is hour 5.5 and must be dark. Hours 6.0 and
        // 18.0 themselves are left out.
        if (hour < 6.0 || hour > 18.0) {
            ASSERT_EQ(w.light, 0.0) << "light at night";
        }
    }
}

}  // namespace
}  // namespace calvessa::sim
