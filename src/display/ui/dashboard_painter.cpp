/*
 * Draws the dashboard in two stages, both placed by the box tables in the layout namespace.
 * FixedLayer scales the background if needed and writes the captions on it; PaintFrame then adds
 * one frame's texts and shapes on top. Positions that depend on a reading come from the geometry
 * functions, whose empty result means that shape or text is left out. Coordinates stay in the 900
 * x 600 layout space at every pixel ratio.
 */
#include "display/ui/dashboard_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <array>
#include <optional>

#include "display/ui/dashboard_geometry.h"
#include "display/ui/dashboard_layout.h"

namespace calvessa {
namespace {

using namespace layout;

QRect ToRect(const Box& b) { return QRect(b.left, b.top, b.width(), b.height()); }

void DrawText(QPainter& p, const Box& box, Align align, const QString& text) {
    // TextShowMnemonic turns "&&" into one visible ampersand, so the caption "Indoor&&Outdoor"
    // reads "Indoor&Outdoor"; a single & would underline the next character instead. TextDontClip
    // lets a long translation run past its box rather than be cut.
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
    // Without this, equal end points would still paint one pixel, because drawLine includes both
    // ends.
    if (x1 == x2 && y1 == y2) return;
    // Steps the end back by one pixel towards the start, whichever way the line runs: 615 to 625
    // paints 615..624, and 870 to 840 paints 870..841.
    const int endX = x2 - (x2 > x1) + (x2 < x1);
    const int endY = y2 - (y2 > y1) + (y2 < y1);
    p.drawLine(x1, y1, endX, endY);
}

}  // namespace

// Qt sizes a font by its em, so the pixel size is scaled until ascent plus descent fill
// the requested height.
QFont DashboardFont(int cellHeight) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setPixelSize(cellHeight);
    const QFontMetricsF metrics(font);
    const qreal actual = metrics.ascent() + metrics.descent();
    // The first size serves only as a measurement. If 16 gives an ascent plus descent of 18, the
    // size becomes 16 * 16 / 18 = 14.2, rounded to 14. qMax keeps it at 1 or more, as setPixelSize
    // needs a positive size.
    if (actual > 0) font.setPixelSize(qMax(1, qRound(cellHeight * cellHeight / actual)));
    return font;
}

std::vector<FixedText> DashboardFixedTexts() {
    std::vector<FixedText> texts;
    // Captions and boxes are paired by row index alone, so kDashboardRows and kRowBoxes must keep
    // the same order. Texts of one font height stay together, which lets PaintCaptions make just
    // three fonts.
    for (std::size_t row = 0; row < kDashboardRowCount; ++row)
        texts.push_back(
            {kDashboardRows[row].captionId, {kRowBoxes[row].caption, Align::Left}, kCaptionFont});
    for (const Heading& h : kHeadings) texts.push_back({h.id, {h.box, Align::Left}, kCaptionFont});
    for (const Label& l : kLabels) texts.push_back({l.id, l.text, kLabelFont});
    texts.push_back({kIndoorId, kIndoorHeading, kTemperatureFont});
    texts.push_back({kOutdoorId, kOutdoorHeading, kTemperatureFont});
    texts.push_back({kTemperatureId, kTemperatureHeading, kTemperatureFont});
    return texts;
}

QImage DashboardBackground() {
    QImage image(QStringLiteral(":/calvessa/background.png"));
    if (image.isNull()) {  // never expected; keep the layout usable anyway
        image = QImage(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

DashboardPainter::DashboardPainter()
    : valueFont_(DashboardFont(kValueFont)),
      labelFont_(DashboardFont(kLabelFont)),
      degreesFont_(DashboardFont(kDegreesFont)) {}

QImage DashboardPainter::FixedLayer(const QImage& background, const DashboardCaptions& captions,
                                    qreal devicePixelRatio) const {
    QImage image;
    if (devicePixelRatio > 1) {
        // At a ratio of 1.5 the picture becomes 1350 x 900 pixels. Setting the ratio on the image
        // afterwards makes the painter scale its coordinates, so the layout boxes still fit.
        image = background
                    .scaled(background.size() * devicePixelRatio, Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(devicePixelRatio);
    } else {
        image = background.convertToFormat(QImage::Format_RGB32);
    }
    QPainter painter(&image);
    PaintCaptions(painter, captions);
    return image;
}

// Drawn once per language and pixel ratio, so the fonts are made here.
void DashboardPainter::PaintCaptions(QPainter& p, const DashboardCaptions& captions) const {
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
    int fontHeight = 0;
    for (const FixedText& t : DashboardFixedTexts()) {
        if (t.fontHeight != fontHeight) {
            fontHeight = t.fontHeight;
            p.setFont(DashboardFont(fontHeight));
        }
        // An id without a caption yields an empty string, so its place stays blank.
        DrawText(p, t.place.box, t.place.align, captions.value(t.id));
    }
}

void DashboardPainter::PaintFrame(QPainter& p, const DashboardFrame& f) const {
    // Shapes need whole pixels: smoothing would blur the one-pixel lines whose ends Line works out
    // exactly.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    PaintValues(p, f);
    PaintThermometerColumns(p, f);
    PaintRainCharts(p, f);
    PaintChartAxes(p);
    PaintWindArrow(p, f);
    PaintThermometerScales(p, f);
    PaintDegrees(p, f);
}

void DashboardPainter::PaintValues(QPainter& p, const DashboardFrame& f) const {
    p.setFont(valueFont_);
    p.setPen(Qt::black);
    for (std::size_t row = 0; row < kDashboardRowCount; ++row)
        for (std::size_t col = 0; col < kDashboardColumnCount; ++col)
            if (const auto& box = kRowBoxes[row].values[col]) {
                DrawText(p, *box, Align::Left, QString::fromStdString(f.texts[row][col]));
            }
}

// Light blue, no outline; each column only while its value is on the scale.
void DashboardPainter::PaintThermometerColumns(QPainter& p, const DashboardFrame& f) const {
    const QBrush fill{QColor::fromRgb(kDashboardFill)};
    auto column = [&](const Thermometer& th, float t) {
        // At 20 °C the top is (60 - 20) * 3 + 270 = 390. At -40 it is 570, the scale bottom, and
        // no column is drawn.
        if (auto top = ThermometerTop(t, f.temperatureUnit); top && *top < kScaleBottom)
            p.fillRect(
                QRect(QPoint(th.columnLeft, *top), QPoint(th.columnRight - 1, kScaleBottom - 1)),
                fill);
    };
    column(kIndoorThermometer, f.indoorTemperature);
    column(kOutdoorThermometer, f.outdoorTemperature);
}

// The four "0" labels first, then per chart its scale labels and bar.
void DashboardPainter::PaintRainCharts(QPainter& p, const DashboardFrame& f) const {
    const QBrush fill{QColor::fromRgb(kDashboardFill)};
    p.setFont(labelFont_);
    p.setPen(Qt::black);
    std::array<std::optional<int>, kRainChartCount> scales;
    // An unknown rain unit leaves the scale empty; that chart then gets no labels or bar, though
    // PaintChartAxes still draws its frame.
    for (std::size_t k = 0; k < kRainChartCount; ++k)
        scales[k] = RainScaleMax(k, f.rainTotals[k], f.rainUnit);
    for (std::size_t k = 0; k < kRainChartCount; ++k)
        if (scales[k]) DrawText(p, kRainCharts[k].zeroLabel, Align::Right, QStringLiteral("0"));
    for (std::size_t k = 0; k < kRainChartCount; ++k) {
        if (!scales[k]) continue;
        const RainChart& chart = kRainCharts[k];
        DrawText(p, chart.maxLabel, Align::Right, QString::number(*scales[k]));
        // The division is exact because every chart step is even.
        DrawText(p, chart.halfLabel, Align::Right, QString::number(*scales[k] / 2));
        // For 12.5 mm on the daily chart the scale is 40 and the top is 195 - 12.5 = 182.5, cut to
        // 182. A zero total gives a one-row bar, which the base line later covers.
        const int top = RainBarTop(chart.base, *scales[k], f.rainTotals[k]);
        if (top <= chart.base)
            p.fillRect(QRect(QPoint(kRainBarLeft, top), QPoint(kRainBarRight - 1, chart.base)),
                       fill);
    }
}

// In the dark-grey pen, over the bars.
void DashboardPainter::PaintChartAxes(QPainter& p) const {
    p.setPen(QPen(QColor::fromRgb(kDashboardPen), 1));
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
}

// The arrow, then the hub, both outlined dark grey and filled light blue.
void DashboardPainter::PaintWindArrow(QPainter& p, const DashboardFrame& f) const {
    p.setPen(QPen(QColor::fromRgb(kDashboardPen), 1));
    p.setBrush(QBrush(QColor::fromRgb(kDashboardFill)));
    // A missing direction leaves only the hub. For 0 degrees the tip lies at (795, 35), straight
    // up.
    if (auto arrow = WindArrow(f.windDirection)) {
        QPolygon polygon;
        for (const Point& c : *arrow) polygon << QPoint(c.x, c.y);
        p.drawPolygon(polygon);
    }
    // The outline adds a pixel to the right and below, so a 9 x 9 rectangle fills the 10 x 10 hub
    // box.
    p.drawEllipse(QRect(kHub.left, kHub.top, kHub.width() - 1, kHub.height() - 1));
    p.setBrush(Qt::NoBrush);
}

// Tubes over the columns, ticks, and the labels of the console's temperature unit.
void DashboardPainter::PaintThermometerScales(QPainter& p, const DashboardFrame& f) const {
    const QPen outline{QColor::fromRgb(kDashboardPen), 1};
    p.setFont(labelFont_);
    p.setPen(outline);
    for (const Thermometer* th : {&kIndoorThermometer, &kOutdoorThermometer})
        for (int x : th->tubes) Line(p, x, kScaleTop, x, kScaleBottom);
    for (int i = 0; i <= kScaleSteps; ++i) {
        const int y = kScaleTop + kScaleStep * i;
        // Set again at each step, because the labels of the step before left the pen black.
        p.setPen(outline);
        for (const Thermometer* th : {&kOutdoorThermometer, &kIndoorThermometer}) {
            // Step 20 falls on y = 570 and draws the base line instead of a tick. Even steps have
            // 10-pixel ticks, odd ones 5.
            if (i == kScaleSteps)
                Line(p, th->baseFrom, y, th->baseTo, y);
            else
                Line(p, th->tickRight - (i % 2 == 0 ? 10 : 5), y, th->tickRight, y);
        }
        if (auto label = ThermometerLabel(i, f.temperatureUnit)) {
            p.setPen(Qt::black);
            for (const Thermometer* th : {&kIndoorThermometer, &kOutdoorThermometer}) {
                Box box = th->labelBox;
                // Moving the top is enough, since the text is top-aligned. It starts 7 pixels
                // above its tick, which centres the 14-pixel font on it.
                box.top += kScaleStep * i;
                DrawText(p, box, Align::Right, QString::number(*label));
            }
        }
    }
}

// The direction in degrees beside the hub.
void DashboardPainter::PaintDegrees(QPainter& p, const DashboardFrame& f) const {
    // Directions above 359, the missing value 0xFFFF among them, get no text.
    if (auto box = DegreesBox(f.windDirection)) {
        p.setFont(degreesFont_);
        p.setPen(Qt::black);
        DrawText(p, *box, Align::Right, QString::number(f.windDirection) + QChar(0x00B0));
    }
}

QImage RenderDashboard(const QImage& background, const DashboardCaptions& captions,
                       const DashboardFrame& frame, qreal devicePixelRatio) {
    const DashboardPainter painter;
    QImage image = painter.FixedLayer(background, captions, devicePixelRatio);
    QPainter p(&image);
    painter.PaintFrame(p, frame);
    // Ended by hand because p would otherwise still be active on the image when it is returned.
    p.end();
    return image;
}

}  // namespace calvessa
