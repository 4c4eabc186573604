#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "display/units.h"

namespace calvessa {
namespace {

bool Dashed(const std::string& text) { return text.find("--") != std::string::npos; }

// The span tests and the formatters must agree, or an outlet would send a value that the
// dashboard shows as missing (or the other way round). Each value is tried in every unit,
// the span's edges included.
TEST(UnitsReading, SpanTestsAgreeWithTheDashedFormsOfTheFormatters) {
    const float values[] = {
        -112.5f, -80.0f,  -40.0f,    0.0f,      8.86f,     8.87f,
        12.0f,   12.5f,   26.6f,     60.0f,     60.1f,     92.8f,
        140.0f,  199.0f,  225.0f,    300.0f,    393.7f,    1100.0f,
        9999.9f, 2367.8f, 27870.91f, 300000.0f, NoReading, std::numeric_limits<float>::quiet_NaN()};
    for (const float v : values) {
        for (std::uint8_t unit = 0; unit < 7; ++unit) {
            for (const auto range : {TemperatureRange::kAir, TemperatureRange::kDewPointWindChill,
                                     TemperatureRange::kHeatIndex}) {
                const std::string text = FormatTemperature(range, unit, v);
                EXPECT_EQ(IsTemperatureReading(range, unit, v), !text.empty() && !Dashed(text))
                    << v << " " << int(unit);
            }
            const std::string pressure = FormatPressure(unit, v);
            EXPECT_EQ(IsPressureReading(unit, v), !pressure.empty() && !Dashed(pressure)) << v;
            const std::string wind = FormatWind(unit, v);
            EXPECT_EQ(IsWindReading(unit, v), !wind.empty() && !Dashed(wind)) << v;
            const std::string rain = FormatRain(unit, v);
            EXPECT_EQ(IsRainReading(unit, v), !rain.empty() && !Dashed(rain)) << v;
            for (const float factor : {126.7f, 0.0f, NoReading}) {
                const std::string light = FormatLight(unit, v, factor);
                EXPECT_EQ(IsLightReading(unit, v, factor), !light.empty() && !Dashed(light))
                    << v << " " << factor;
            }
        }
    }
    for (int uv = 0; uv < 256; ++uv) {
        const auto b = static_cast<std::uint8_t>(uv);
        EXPECT_EQ(IsUvIndexReading(b), !Dashed(FormatUvIndex(b))) << uv;
    }
}

}  // namespace
}  // namespace calvessa
