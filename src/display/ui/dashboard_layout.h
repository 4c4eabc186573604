// Where everything on the 900 x 600 dashboard sits. The painter and the background
// generator both read this one table, so the artwork's empty boxes, chart frames and
// compass always line up with what is drawn into them. Boxes are left, top, right,
// bottom in client pixels; right and bottom are exclusive. Qt-free on purpose.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "display/dashboard_texts.h"

namespace calvessa::layout {

inline constexpr int kWidth = 900;
inline constexpr int kHeight = 600;

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
};

enum class Align { Left, Right, Centre };

struct Text {
    Box box;
    Align align = Align::Left;
};

// Font heights, as cell heights (ascent + descent), so a 16 font fills a 16-pixel box.
inline constexpr int kValueFont = 16;
inline constexpr int kCaptionFont = 15;
inline constexpr int kLabelFont = 14;
inline constexpr int kTemperatureFont = 18;
inline constexpr int kDegreesFont = 20;

// ---- value rows: the row's caption (font 15) and its Current / Max / Min texts
// (font 16), all left-aligned. Which caption and which texts: kDashboardRows. ----
struct RowBoxes {
    Box caption;
    std::array<std::optional<Box>, kDashboardColumnCount> values;
};
inline constexpr std::array<RowBoxes, kDashboardRowCount> kRowBoxes{{
    {{12, 27, 140, 45}, {Box{20, 63, 105, 80}, Box{125, 63, 210, 80}, Box{230, 63, 320, 80}}},
    {{12, 88, 140, 105},
     {Box{20, 121, 105, 140}, Box{125, 121, 210, 140}, Box{230, 121, 320, 140}}},
    {{12, 178, 140, 200},
     {Box{20, 215, 105, 230}, Box{125, 215, 210, 230}, Box{230, 215, 320, 230}}},
    {{12, 245, 140, 265},
     {Box{20, 278, 105, 298}, Box{125, 278, 210, 298}, Box{230, 278, 320, 298}}},
    {{12, 318, 140, 335},
     {Box{20, 355, 105, 370}, Box{125, 355, 210, 370}, Box{230, 355, 320, 370}}},
    {{12, 383, 120, 400},
     {Box{20, 418, 105, 435}, Box{125, 418, 210, 435}, Box{230, 418, 320, 435}}},
    {{12, 472, 120, 595},
     {Box{20, 509, 105, 525}, Box{125, 509, 210, 525}, Box{230, 509, 320, 525}}},
    {{12, 535, 140, 550}, {Box{60, 565, 145, 580}, Box{235, 565, 325, 580}, std::nullopt}},
    {{340, 25, 475, 40}, {Box{400, 48, 500, 65}, Box{580, 48, 680, 65}, std::nullopt}},
    {{340, 70, 460, 90}, {Box{400, 91, 500, 113}, Box{580, 91, 680, 113}, std::nullopt}},
    {{340, 140, 500, 158}, {Box{350, 180, 460, 200}, Box{490, 180, 590, 200}, std::nullopt}},
    {{340, 207, 500, 221}, {Box{350, 255, 460, 275}, Box{490, 255, 590, 275}, std::nullopt}},
    {{340, 280, 500, 295}, {Box{350, 325, 460, 345}, Box{490, 325, 590, 345}, std::nullopt}},
    {{340, 350, 500, 375}, {Box{350, 398, 460, 418}, Box{490, 398, 590, 418}, std::nullopt}},
    {{340, 438, 440, 453}, {Box{400, 458, 500, 473}, Box{575, 458, 675, 473}, std::nullopt}},
    {{340, 483, 440, 498}, {Box{400, 503, 500, 518}, Box{575, 503, 675, 518}, std::nullopt}},
    {{340, 537, 440, 552}, {Box{400, 563, 500, 578}, Box{575, 563, 675, 578}, std::nullopt}},
}};

// ---- section headings, font 15, left-aligned; the artwork gives each a heading band ----
struct Heading {
    int id;
    Box box;
};
inline constexpr std::array<Heading, 6> kHeadings{{
    {4, {12, 5, 130, 20}},
    {5, {12, 153, 130, 170}},
    {6, {12, 450, 290, 470}},
    {7, {340, 5, 440, 20}},
    {8, {340, 119, 440, 134}},
    {295, {340, 421, 440, 436}},
}};

// ---- column labels "Current" (26), "Max" (27), "Min" (28), font 14 ----
inline constexpr int kCurrentLabelId = 26;
inline constexpr int kMaxLabelId = 27;
inline constexpr int kMinLabelId = 28;
struct Label {
    int id;
    Text text;
};
namespace detail {
constexpr Label L(int id, int l, int t, int r, int b) { return {id, {{l, t, r, b}, Align::Left}}; }
constexpr Label R(int id, int l, int t, int r, int b) { return {id, {{l, t, r, b}, Align::Right}}; }
}  // namespace detail
inline constexpr auto kLabels = [] {
    using detail::L;
    using detail::R;
    std::array<Label, 41> all{};  // indexing past the end would not compile
    std::size_t n = 0;
    for (int y : {48, 106, 200, 263, 340, 403, 494}) {  // left panel, one row above each value row
        all[n++] = L(kCurrentLabelId, 12, y, 105, y + 15);
        all[n++] = L(kMaxLabelId, 115, y, 210, y + 15);
        all[n++] = L(kMinLabelId, 220, y, 320, y + 15);
    }
    all[n++] = L(kCurrentLabelId, 12, 565, 105, 580);  // wind chill: beside its values
    all[n++] = L(kMaxLabelId, 200, 565, 320, 580);
    for (auto [y, b] : {std::pair{48, 65}, std::pair{91, 113}}) {  // wind rows
        all[n++] = R(kCurrentLabelId, 335, y, 393, b);
        all[n++] = R(kMaxLabelId, 500, y, 570, b);
    }
    for (auto [y, h] :
         {std::pair{165, 20}, std::pair{240, 25}, std::pair{312, 20}, std::pair{382, 20}}) {
        all[n++] = L(kCurrentLabelId, 340, y, 460, y + h);
        all[n++] = L(kMaxLabelId, 480, y, 590, y + h);
    }
    for (int y : {458, 503, 563}) {  // UV index, solar light, heat index
        all[n++] = R(kCurrentLabelId, 335, y, 393, y + 15);
        all[n++] = R(kMaxLabelId, 500, y, 570, y + 15);
    }
    return all;
}();
static_assert(kLabels.back().id != 0, "every label row is listed");

// ---- thermometers, font 18 headings ----
inline constexpr int kIndoorId = 30;
inline constexpr int kOutdoorId = 31;
inline constexpr int kTemperatureId = 29;
inline constexpr Text kIndoorHeading{{725, 245, 800, 275}, Align::Left};
inline constexpr Text kOutdoorHeading{{825, 245, 890, 275}, Align::Left};
inline constexpr Text kTemperatureHeading{{690, 222, 890, 245}, Align::Centre};

struct Thermometer {
    int columnLeft;  // filled column, left..right
    int columnRight;
    std::array<int, 2> tubes;  // the two vertical tube lines
    int tickRight;             // ticks end here, at the tube
    int baseFrom;              // base line under the scale
    int baseTo;
    Box labelBox;  // top is shifted by 15 per scale step
};
inline constexpr int kScaleTop = 270;
inline constexpr int kScaleBottom = 570;
inline constexpr int kScaleStep = 15;
inline constexpr int kScaleSteps = 20;
inline constexpr Thermometer kIndoorThermometer{750, 760, {750, 758},          750,
                                                740, 770, {723, 263, 740, 580}};
inline constexpr Thermometer kOutdoorThermometer{850, 860, {850, 858},          850,
                                                 870, 840, {823, 263, 840, 580}};

// ---- rain bar charts: daily, weekly, monthly, yearly ----
struct RainChart {
    int base;  // base line y; the top line is 40 above
    Box maxLabel;
    Box halfLabel;
    Box zeroLabel;
};
inline constexpr int kRainChartHeight = 40;
inline constexpr int kRainBarLeft = 625;
inline constexpr int kRainBarRight = 656;
inline constexpr int kRainAxisLeft = 625;
inline constexpr int kRainAxisRight = 655;
inline constexpr int kRainTickLeft = 615;
inline constexpr int kRainHalfTickLeft = 620;
inline constexpr std::array<RainChart, kRainChartCount> kRainCharts{{
    {195, {580, 148, 612, 163}, {580, 168, 612, 183}, {580, 188, 612, 203}},
    {268, {580, 221, 612, 246}, {580, 241, 612, 256}, {580, 261, 612, 376}},
    {341, {580, 294, 612, 309}, {580, 314, 612, 329}, {580, 334, 612, 349}},
    {410, {580, 363, 612, 378}, {580, 383, 612, 398}, {580, 403, 612, 418}},
}};

// ---- wind compass ----
inline constexpr int kCompassX = 795;
inline constexpr int kCompassY = 105;
inline constexpr int kArrowSide = 20;  // side corners: this far out, 20 degrees off
inline constexpr int kArrowTip = 70;
inline constexpr Box kHub{790, 100, 800, 110};
inline constexpr Box kDegreesBelowHub{780, 115, 820, 135};
inline constexpr Box kDegreesAboveHub{780, 75, 820, 125};

}  // namespace calvessa::layout
