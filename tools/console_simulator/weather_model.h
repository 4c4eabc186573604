// Realistic, slowly changing weather for one simulated console, in fixed base units
// (°C, %, hPa, m/s, degrees, mm, lux, UV index). Smooth noise keyed by time and a seed
// makes each console's weather its own yet repeatable; rain totals accumulate as the
// model is advanced through time.
#pragma once

#include <cstdint>
#include <ctime>
#include <limits>

namespace calvessa::sim {

struct Weather {
    double indoorTemperature = 21.0;
    double indoorHumidity = 45.0;
    double outdoorTemperature = 12.0;
    double outdoorHumidity = 70.0;
    double relativePressure = 1013.0;
    double absolutePressure = 1008.0;
    double windSpeed = 2.0;
    double gustSpeed = 3.0;
    double windDirection = 200.0;
    double rainRate = 0.0;  // mm per hour
    double dailyRain = 0.0;
    double weeklyRain = 0.0;
    double monthlyRain = 0.0;
    double yearlyRain = 0.0;
    double light = 0.0;  // lux
    double uvIndex = 0.0;
    double dewPoint = 8.0;
    double windChill = 12.0;
    double heatIndex = 12.0;
};

class WeatherModel {
  public:
    // `start` is local wall-clock time in seconds (the console keeps local time).
    WeatherModel(std::uint32_t seed, std::int64_t start);

    // Moves the model forward to `now`, integrating the rain in steps of at most a
    // minute. Going backwards changes nothing.
    void AdvanceTo(std::int64_t now);
    const Weather& Current() const { return w_; }
    std::int64_t Time() const { return t_; }

    // Sets the rain totals, as a calibration of the console does.
    void SetRainTotals(double daily, double weekly, double monthly, double yearly);

  private:
    void Evaluate();
    void Accumulate(std::int64_t from, std::int64_t to);

    std::uint32_t seed_;
    std::int64_t t_;
    std::int64_t seasonDay_ = std::numeric_limits<std::int64_t>::min();
    double season_ = 0.0;
    Weather w_;
};

// Local broken-down time of a local wall-clock second count (no time zone applied).
std::tm LocalFields(std::int64_t localSeconds);
// The machine's local wall clock now, in seconds.
std::int64_t LocalNow();

}  // namespace calvessa::sim
