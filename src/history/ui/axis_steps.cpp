/*
 * Places axis labels by trying steps from fine to coarse and taking the first that leaves few
 * enough labels. RoundedRange rests on RoundStep for values; TimeTicks tries whole minutes first
 * and turns to calendar months, whose lengths differ, when no minute step fits. Nothing is kept
 * between calls.
 */
#include "history/ui/axis_steps.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <array>
#include <cmath>

namespace calvessa {

namespace {

constexpr std::int64_t kMinute = 60'000;

// Steps of whole minutes, then of whole months.
constexpr std::array<std::int64_t, 15> kMinuteSteps{
    1, 2, 5, 10, 15, 30, 60, 2 * 60, 3 * 60, 6 * 60, 12 * 60, 1440, 2 * 1440, 7 * 1440, 14 * 1440};
// Multiples count from year 0, so a step of 3 falls on January, April, July and October, and 120
// on years divisible by ten.
constexpr std::array<int, 12> kMonthSteps{1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200, 2400};

// Rounds towards minus infinity, where plain division rounds towards zero: FloorDiv(-1, 12) is -1,
// which keeps moments before 1970 on the right step.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::int64_t MonthStart(std::int64_t monthIndex) {
    const int year = static_cast<int>(FloorDiv(monthIndex, 12));
    const int month = static_cast<int>(monthIndex - static_cast<std::int64_t>(year) * 12) + 1;
    return QDateTime(QDate(year, month, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

}  // namespace

double RoundStep(double span, int parts) {
    if (!(span > 0) || !std::isfinite(span) || parts < 1) return 0;
    const double rough = span / parts;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
        const double step = factor * magnitude;
        // The tolerance keeps a rounding error in the logarithm or the power from pushing an exact
        // fit to the next step.
        if (step >= rough * (1 - 1e-9)) return step;
    }
    return 10 * magnitude;
}

ValueTicks RoundedRange(double lo, double hi, int parts) {
    if (lo > hi) std::swap(lo, hi);
    if (lo == hi) {
        // One value: a span of one unit around it, or of a tenth of its size.
        const double half = std::max(1.0, std::fabs(lo) / 10);
        lo -= half;
        hi += half;
    }
    // The step of the widened range may be the next one up; two rounds settle it.
    double step = RoundStep(hi - lo, parts);
    ValueTicks t{std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
    // From 9 to 58 in 5 parts, the first step is 10 and the range 0 to 60; that range needs 12 a
    // part, so the step becomes 20.
    step = RoundStep(t.max - t.min, parts);
    if (step > t.step) t = {std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
    return t;
}

std::vector<std::int64_t> TimeTicks(std::int64_t start, std::int64_t end, int most) {
    // The finest step of the clock that gives between one and `most` labels.
    if (end < start) std::swap(start, end);
    most = std::max(most, 2);
    std::vector<std::int64_t> ticks;
    for (std::int64_t minutes : kMinuteSteps) {
        const std::int64_t step = minutes * kMinute;
        const std::int64_t first = FloorDiv(start + step - 1, step) * step;
        // Without the test, the division, rounding towards zero, could count a label that lies
        // just past the end.
        const std::int64_t count = first > end ? 0 : (end - first) / step + 1;
        if (count < 1 || count > most) continue;
        for (std::int64_t t = first; t <= end; t += step) ticks.push_back(t);
        return ticks;
    }
    const QDate from = QDateTime::fromMSecsSinceEpoch(start, Qt::UTC).date();
    const std::int64_t startMonth = static_cast<std::int64_t>(from.year()) * 12 + from.month() - 1;
    for (int months : kMonthSteps) {
        std::int64_t m = FloorDiv(startMonth + months - 1, months) * months;
        // When the start's own month is on the step, its first day can lie before the start.
        if (MonthStart(m) < start) m += months;
        ticks.clear();
        // One label over the limit is enough to reject a step, so the loop stops there.
        for (; MonthStart(m) <= end && static_cast<int>(ticks.size()) <= most; m += months)
            ticks.push_back(MonthStart(m));
        if (!ticks.empty() && static_cast<int>(ticks.size()) <= most) return ticks;
    }
    // Reached with no labels when the span holds no whole minute, as from 10 to 50 seconds past
    // one.
    return ticks;
}

}  // namespace calvessa
