#include "display/ui/dashboard_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>

#include "display/ui/dashboard_geometry.h"

namespace calvessa {
namespace {

using namespace layout;

// The dashboard's face at a given cell height. Qt sizes a font by its em, so the pixel
// size is scaled until ascent plus descent fill the requested height.
QFont DashboardFont(int cellHeight) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setPixelSize(cellHeight);
    const QFontMetricsF metrics(font);
    const qreal actual = metrics.ascent() + metrics.descent();
    if (actual > 0) font.setPixelSize(qMax(1, qRound(cellHeight * cellHeight / actual)));
    return font;
}

QRect ToRect(const Box& b) { return QRect(b.left, b.top, b.width(), b.height()); }

void DrawText(QPainter& p, const Box& box, Align align, const QString& text) {
    int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic;
    switch (align) {
        case Align::Left:
            flags |= Qt::AlignLeft;
            break;
        case Align::Right:
            flags |= Qt::AlignRight;
            break;
        case Align::Centre:
            flags |= Qt::AlignHCenter;
            break;
    }
    p.drawText(ToRect(box), flags, text);
}

// A line from the first point up to, but not including, the second, so that joined
// segments and ticks end where their end points say. Every line here is horizontal or
// vertical.
void Line(QPainter& p, int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return;
    const int endX = x2 - (x2 > x1) + (x2 < x1);
    const int endY = y2 - (y2 > y1) + (y2 < y1);
    p.drawLine(x1, y1, endX, endY);
}

}  // namespace

QImage DashboardBackground() {
    QImage image(QStringLiteral(":/calvessa/background.png"));
    if (image.isNull()) {  // never expected; keep the layout usable anyway
        image = QImage(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

void PaintDashboard(QPainter& p, const DashboardSnapshot& s) {
    const QFont valueFont = DashboardFont(kValueFont);
    const QFont captionFont = DashboardFont(kCaptionFont);
    const QFont labelFont = DashboardFont(kLabelFont);
    const QFont headingFont = DashboardFont(kTemperatureFont);
    const QFont degreesFont = DashboardFont(kDegreesFont);
    const QBrush fill{QColor::fromRgb(kDashboardFill)};
    const QPen outline{QColor::fromRgb(kDashboardPen), 1};
    auto caption = [&s](int id) { return s.captions.value(id); };

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);

    // Value texts; the rain totals' Current texts also give the numbers the charts show.
    p.setFont(valueFont);
    std::array<double, kRainCharts.size()> rain{};
    for (std::size_t row = 0; row < kValueRowCount; ++row) {
        for (std::size_t col = 0; col < kValueColumnCount; ++col) {
            if (!kValueBoxes[row][col]) continue;
            DrawText(p, *kValueBoxes[row][col], Align::Left, s.values[row][col]);
        }
    }
    for (std::size_t k = 0; k < rain.size(); ++k)
        rain[k] = LeadingNumber(s.values[kDailyRainRow + k][kCurrent].toStdString());

    p.setFont(captionFont);
    for (const Caption& c : kCaptions) DrawText(p, c.box, Align::Left, caption(c.id));

    p.setFont(labelFont);
    for (const Label& l : kLabels) DrawText(p, l.text.box, l.text.align, caption(l.id));

    p.setFont(headingFont);
    DrawText(p, kIndoorHeading.box, kIndoorHeading.align, caption(kIndoorId));
    DrawText(p, kOutdoorHeading.box, kOutdoorHeading.align, caption(kOutdoorId));
    DrawText(p, kTemperatureHeading.box, kTemperatureHeading.align, caption(kTemperatureId));

    // Thermometer columns: light blue, no outline.
    p.setFont(labelFont);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    auto column = [&](const Thermometer& th, float t) {
        if (auto top = ThermometerTop(t, s.temperatureUnit); top && *top < kScaleBottom)
            p.fillRect(
                QRect(QPoint(th.columnLeft, *top), QPoint(th.columnRight - 1, kScaleBottom - 1)),
                fill);
    };
    column(kIndoorThermometer, s.indoorTemperature);
    column(kOutdoorThermometer, s.outdoorTemperature);

    // Rain charts: the four "0" labels first, then per chart its scale labels and bar.
    std::array<std::optional<int>, kRainCharts.size()> scales;
    for (std::size_t k = 0; k < kRainCharts.size(); ++k)
        scales[k] = RainScaleMax(k, rain[k], s.rainUnit);
    for (std::size_t k = 0; k < kRainCharts.size(); ++k) {
        if (!scales[k]) continue;
        p.setPen(Qt::black);
        DrawText(p, kRainCharts[k].zeroLabel, Align::Right, QStringLiteral("0"));
    }
    for (std::size_t k = 0; k < kRainCharts.size(); ++k) {
        if (!scales[k]) continue;
        const RainChart& chart = kRainCharts[k];
        p.setPen(Qt::black);
        DrawText(p, chart.maxLabel, Align::Right, QString::number(*scales[k]));
        DrawText(p, chart.halfLabel, Align::Right, QString::number(*scales[k] / 2));
        p.setPen(Qt::NoPen);
        const int top = RainBarTop(chart.base, *scales[k], rain[k]);
        if (top <= chart.base)
            p.fillRect(QRect(QPoint(kRainBarLeft, top), QPoint(kRainBarRight - 1, chart.base)),
                       fill);
    }

    // Chart axes in the dark-grey pen.
    p.setPen(outline);
    for (const RainChart& chart : kRainCharts) {
        const int b = chart.base;
        const int t = b - kRainChartHeight;
        Line(p, kRainTickLeft, t, kRainAxisLeft, t);
        Line(p, kRainAxisLeft, t, kRainAxisLeft, b);
        Line(p, kRainAxisLeft, b, kRainAxisRight, b);
        Line(p, kRainAxisRight, b, kRainAxisRight, t);
        Line(p, kRainHalfTickLeft, t + kRainChartHeight / 2, kRainAxisLeft,
             t + kRainChartHeight / 2);
        Line(p, kRainTickLeft, b, kRainAxisLeft, b);
    }

    // Wind arrow, then the hub, both outlined and filled light blue.
    if (auto arrow = WindArrow(s.windDirection)) {
        QPolygon polygon;
        for (const Point& c : *arrow) polygon << QPoint(c.x, c.y);
        p.drawPolygon(polygon);
    }
    p.drawEllipse(QRect(kHub.left, kHub.top, kHub.width() - 1, kHub.height() - 1));

    // Thermometer tubes and scales.
    p.setBrush(Qt::NoBrush);
    for (const Thermometer* th : {&kIndoorThermometer, &kOutdoorThermometer})
        for (int x : th->tubes) Line(p, x, kScaleTop, x, kScaleBottom);
    for (int i = 0; i <= kScaleSteps; ++i) {
        const int y = kScaleTop + kScaleStep * i;
        p.setPen(outline);
        for (const Thermometer* th : {&kOutdoorThermometer, &kIndoorThermometer}) {
            if (i == kScaleSteps)
                Line(p, th->baseFrom, y, th->baseTo, y);
            else
                Line(p, th->tickRight - (i % 2 == 0 ? 10 : 5), y, th->tickRight, y);
        }
        if (auto label = ThermometerLabel(i, s.temperatureUnit)) {
            p.setPen(Qt::black);
            for (const Thermometer* th : {&kIndoorThermometer, &kOutdoorThermometer}) {
                Box box = th->labelBox;
                box.top += kScaleStep * i;
                DrawText(p, box, Align::Right, QString::number(*label));
            }
        }
    }

    // The direction in degrees beside the hub.
    if (auto box = DegreesBox(s.windDirection)) {
        p.setFont(degreesFont);
        p.setPen(Qt::black);
        DrawText(p, *box, Align::Right, QString::number(s.windDirection) + QChar(0x00B0));
    }
}

QImage RenderDashboard(const QImage& background, const DashboardSnapshot& snapshot,
                       qreal devicePixelRatio) {
    QImage image;
    if (devicePixelRatio > 1) {
        image = background
                    .scaled(background.size() * devicePixelRatio, Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(devicePixelRatio);
    } else {
        image = background.convertToFormat(QImage::Format_RGB32);
    }
    QPainter painter(&image);
    PaintDashboard(painter, snapshot);
    painter.end();
    return image;
}

}  // namespace calvessa
