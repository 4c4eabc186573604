/*
 * Computes weather as a function of local time and seed. Evaluate derives all readings but the
 * four rain totals from t_ alone, so they come out the same however the model got there. The
 * totals depend on the path: Accumulate sums the same rain rate that Evaluate shows, step by step.
 * AdvanceTo therefore adds the rain from the old time to the new one before it moves t_ and
 * evaluates again.
 */
#include "console_simulator/weather_model.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace calvessa::sim {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::int64_t kDay = 86400;

// The shifts and multiplications scatter neighbouring keys over the whole range. The top 53 bits
// are kept, as many as a double holds exactly, so the result is at least 0 and stays below 1.
double Hash01(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return static_cast<double>(x >> 11) / static_cast<double>(1ULL << 53);
}

// Smooth value noise in -1..1 with features about `period` seconds long.
double Noise(std::int64_t t, double period, std::uint32_t seed, std::uint32_t channel) {
    const double x = static_cast<double>(t) / period;
    // floor, not a cast, so that f stays in 0..1 for negative times too. With t = 5400 and a
    // period of 3600, x is 1.5, the cell 1 and f 0.5.
    const double cell = std::floor(x);
    const double f = x - cell;
    const auto k = static_cast<std::int64_t>(cell);
    auto at = [&](std::int64_t i) {
        // The channel separates the readings of one seed; a new reading needs a number of its own,
        // or its random values repeat those of another.
        const std::uint64_t key = (static_cast<std::uint64_t>(seed) << 40) ^
                                  (static_cast<std::uint64_t>(channel) << 56) ^
                                  static_cast<std::uint64_t>(i);
        return Hash01(key) * 2.0 - 1.0;
    };
    // The weight has slope zero at both ends of a cell, so the curve has no kinks where cells
    // meet. At f = 0.5 it is 0.5, the mean of both values.
    const double s = f * f * (3.0 - 2.0 * f);
    return at(k) * (1.0 - s) + at(k + 1) * s;
}

// Rounds down for negative times: -1 gives day -1, where plain division would give 0 and merge two
// days.
std::int64_t DayIndex(std::int64_t t) { return t >= 0 ? t / kDay : (t - kDay + 1) / kDay; }

double HourOfDay(std::int64_t t) {
    const std::int64_t s = ((t % kDay) + kDay) % kDay;
    return static_cast<double>(s) / 3600.0;
}

double RainRateAt(std::int64_t t, std::uint32_t seed) {
    // Showers now and then: the slow noise is above its threshold about a tenth of the time.
    const double n = Noise(t, 3.0 * 3600.0, seed, 7) + 0.3 * Noise(t, 900.0, seed, 8);
    // n stays below 1.3, which keeps the rate under 9 mm/h; n = 0.8 gives 3 mm/h.
    return std::max(0.0, n - 0.55) * 12.0;
}

double DewPoint(double t, double rh) {
    const double a = 17.62, b = 243.12;
    // The floor of 1 % keeps the logarithm finite. At 100 % it is zero and the dew point equals t.
    const double g = std::log(std::max(rh, 1.0) / 100.0) + a * t / (b + t);
    return b * g / (a - g);
}

double WindChill(double t, double windMs) {
    const double kmh = windMs * 3.6;
    // The formula holds only for cold, moving air; otherwise the air temperature stands. A wind of
    // 1.2 m/s is 4.32 km/h and still too weak.
    if (t > 10.0 || kmh <= 4.8) return t;
    const double v = std::pow(kmh, 0.16);
    return 13.12 + 0.6215 * t - 11.37 * v + 0.3965 * t * v;
}

double HeatIndex(double t, double rh) {
    const double f = t * 1.8 + 32.0;
    // The formula works in Fahrenheit and starts at 80 °F, about 26.7 °C.
    if (f < 80.0) return t;
    const double hi = -42.379 + 2.04901523 * f + 10.14333127 * rh - 0.22475541 * f * rh -
                      6.83783e-3 * f * f - 5.481717e-2 * rh * rh + 1.22874e-3 * f * f * rh +
                      8.5282e-4 * f * rh * rh - 1.99e-6 * f * f * rh * rh;
    return (hi - 32.0) / 1.8;
}

}  // namespace

std::tm LocalFields(std::int64_t localSeconds) {
    const std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm tm{};
    ::gmtime_r(&t, &tm);  // already local: no zone to apply
    return tm;
}

// The offset includes daylight saving, so the result steps back when that ends; AdvanceTo then
// holds still until the clock has caught up.
std::int64_t LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    ::localtime_r(&now, &tm);
    return static_cast<std::int64_t>(now) + tm.tm_gmtoff;
}

WeatherModel::WeatherModel(std::uint32_t seed, std::int64_t start) : seed_(seed), t_(start) {
    Evaluate();
}

void WeatherModel::SetRainTotals(double daily, double weekly, double monthly, double yearly) {
    w_.dailyRain = daily;
    w_.weeklyRain = weekly;
    w_.monthlyRain = monthly;
    w_.yearlyRain = yearly;
}

void WeatherModel::AdvanceTo(std::int64_t now) {
    if (now <= t_) return;
    Accumulate(t_, now);
    t_ = now;
    Evaluate();
}

void WeatherModel::Accumulate(std::int64_t from, std::int64_t to) {
    while (from < to) {
        // Short steps sample the changing rate finely and cross at most one midnight each.
        // Catching up a day takes 1440 steps.
        const std::int64_t step = std::min<std::int64_t>(60, to - from);
        const std::int64_t next = from + step;
        // Totals restart at midnight, on Monday, on the first of the month and on New Year.
        // Local seconds count whole days from midnight, so a new day is a new quotient.
        if (DayIndex(next) != DayIndex(from)) {
            // The date comes from the end of the step, which already lies in the new day; the rain
            // of that step counts there.
            const std::tm b = LocalFields(next);
            w_.dailyRain = 0.0;
            if (b.tm_wday == 1) w_.weeklyRain = 0.0;
            if (b.tm_mday == 1) w_.monthlyRain = 0.0;
            if (b.tm_yday == 0) w_.yearlyRain = 0.0;
        }
        // The rate is per hour: 6 mm/h over 60 s adds 0.1 mm.
        const double mm = RainRateAt(next, seed_) * static_cast<double>(step) / 3600.0;
        w_.dailyRain += mm;
        w_.weeklyRain += mm;
        w_.monthlyRain += mm;
        w_.yearlyRain += mm;
        from = next;
    }
}

void WeatherModel::Evaluate() {
    const std::int64_t t = t_;
    const double hour = HourOfDay(t);
    // The season changes only with the date, so it is kept for the day. seasonDay_ starts at the
    // lowest possible value, which makes the first call compute it.
    if (DayIndex(t) != seasonDay_) {
        seasonDay_ = DayIndex(t);
        season_ = std::cos(2.0 * kPi * (LocalFields(t).tm_yday - 200) / 365.0);  // 1 in July
    }
    const double season = season_;

    const double daily = std::sin(2.0 * kPi * (hour - 9.0) / 24.0);  // warmest at 15:00
    w_.rainRate = RainRateAt(t, seed_);
    // Rain adds up to 0.4 of cloud, reached at 2 mm/h. Cloud then halves the daily temperature
    // swing at most, raises humidity and wind, and dims the light, so it must be known first.
    const double cloud = std::clamp(
        0.5 + 0.5 * Noise(t, 4.0 * 3600.0, seed_, 1) + std::min(0.4, 0.2 * w_.rainRate), 0.0, 1.0);

    w_.outdoorTemperature = 10.0 + 8.0 * season + 5.0 * daily * (1.0 - 0.5 * cloud) +
                            2.0 * Noise(t, 6.0 * 3600.0, seed_, 2);
    w_.outdoorHumidity = std::clamp(
        70.0 - 15.0 * daily + 20.0 * cloud - 10.0 + 5.0 * Noise(t, 2.0 * 3600.0, seed_, 3), 15.0,
        99.0);
    w_.indoorTemperature = 21.0 + 0.8 * daily + 0.3 * Noise(t, 3600.0, seed_, 4);
    w_.indoorHumidity = std::clamp(45.0 + 4.0 * Noise(t, 3.0 * 3600.0, seed_, 5), 20.0, 80.0);

    w_.relativePressure =
        1013.0 + 12.0 * Noise(t, 2.5 * kDay, seed_, 6) - std::min(4.0, 0.8 * w_.rainRate);
    w_.absolutePressure = w_.relativePressure - 5.5;  // the console stands about 45 m up

    const double base = 2.5 + 2.0 * Noise(t, 5.0 * 3600.0, seed_, 9) + 1.5 * cloud;
    w_.windSpeed = std::max(0.0, base + 0.8 * Noise(t, 300.0, seed_, 10));
    // The factor runs from 1.3 to 1.9, so a gust is never below the wind speed.
    w_.gustSpeed = w_.windSpeed * (1.3 + 0.3 * (Noise(t, 120.0, seed_, 11) + 1.0));
    const double dir =
        220.0 + 90.0 * Noise(t, 8.0 * 3600.0, seed_, 12) + 25.0 * Noise(t, 600.0, seed_, 13);
    // The amplitudes keep dir within 105..335; the wrap matters only if they grow.
    w_.windDirection = std::fmod(dir + 360.0, 360.0);

    // A half sine from 6:00 to 18:00, cut to zero at night; midwinter halves its height.
    const double sun = std::max(0.0, std::sin(kPi * (hour - 6.0) / 12.0)) * (0.75 + 0.25 * season);
    w_.light = 110000.0 * sun * (1.0 - 0.75 * cloud);
    w_.uvIndex = std::clamp(w_.light / 9000.0, 0.0, 13.0);

    // These three use the temperature, humidity and wind set above and have to follow them.
    w_.dewPoint = DewPoint(w_.outdoorTemperature, w_.outdoorHumidity);
    w_.windChill = WindChill(w_.outdoorTemperature, w_.windSpeed);
    w_.heatIndex = HeatIndex(w_.outdoorTemperature, w_.outdoorHumidity);
}

}  // namespace calvessa::sim
