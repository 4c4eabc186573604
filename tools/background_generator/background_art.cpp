/*
 * Paints the fixed background picture of the dashboard: a dark canvas, four panels, and on them
 * the empty value boxes, chart cards, thermometers, compass and heading icons.
 * DrawDashboardBackground opens one painter on the image and hands it to the helpers from back to
 * front, so a later call covers an earlier one. The helpers share nothing but that painter; they
 * leave their pen and brush behind, so one that needs a pen or brush sets it first. Positions come
 * partly from the layout constants and partly from numbers written here, and the two must be
 * changed together.
 */
#include "background_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "display/ui/dashboard_layout.h"

namespace calvessa {
namespace {

using namespace layout;

constexpr qreal kPanelRadius = 9;

// One light card and its rules. The y values of bands and separators are image coordinates, not
// offsets from rect, so moving a panel means changing them too.
struct Panel {
    QRectF rect;
    std::vector<std::pair<int, int>> bands;  // heading bands, top and bottom y
    std::vector<int> separators;             // thin rules between row groups
    qreal rainRulesEnd = 0;  // rules between rain rows stop short of the chart cards
};

const QColor kInk{0x3f, 0x5d, 0x88};  // icons and accents

QPainterPath Rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void DrawCanvas(QPainter& p) {
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, QColor(0x2c, 0x41, 0x5e));
    g.setColorAt(1, QColor(0x14, 0x20, 0x33));
    p.fillRect(QRect(0, 0, kWidth, kHeight), g);
    // A faint sheen across the top left keeps the dark canvas from looking flat.
    QRadialGradient sheen(QPointF(220, -80), 700);
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    // Beyond its radius the gradient goes on with its last colour, which is fully transparent, so
    // filling the whole canvas leaves the far parts as they were.
    p.fillRect(QRect(0, 0, kWidth, kHeight), sheen);
}

void DrawShadow(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    // Six translucent shapes lie on each other, the widest first, so their darkness adds up
    // towards the panel. Alpha runs from 14 at i = 6 to 34 at i = 1. Each shape is shifted 2 down:
    // at i = 6 it reaches 3 above the panel but 7 below it.
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 14 + 4 * (6 - i)));
        p.drawPath(Rounded(r.adjusted(-i + 1, -i + 3, i - 1, i + 1), kPanelRadius + i));
    }
}

void DrawPanel(QPainter& p, const Panel& panel) {
    const QRectF& r = panel.rect;
    DrawShadow(p, r);
    const QPainterPath shape = Rounded(r, kPanelRadius);
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, QColor(0xfc, 0xfd, 0xff));
    body.setColorAt(1, QColor(0xea, 0xef, 0xf6));
    p.fillPath(shape, body);

    p.save();
    // The bands are plain rectangles, and the clip gives the one at the top the panel's round
    // corners. save and restore confine the clip to this loop; without them it would cut off
    // whatever is painted later.
    p.setClipPath(shape);
    for (auto [top, bottom] : panel.bands) {
        const QRectF band(r.left(), top, r.width(), bottom - top);
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        g.setColorAt(0, QColor(0xe6, 0xef, 0xfb));
        g.setColorAt(1, QColor(0xc6, 0xd7, 0xee));
        p.fillRect(band, g);
        // The edge lines lie inside the band: for {3, 23} the dark line fills y = 22 and the light
        // one below fills y = 3.
        p.fillRect(QRectF(r.left(), bottom - 1, r.width(), 1), QColor(0x76, 0x98, 0xc6));
        p.fillRect(QRectF(r.left(), top, r.width(), 1), QColor(255, 255, 255, 160));
    }
    p.restore();

    for (int y : panel.separators) {
        // Rules strictly between the first and last chart base are shortened, which needs
        // kRainCharts in order from top to bottom. With an end of 604 they stop 8.5 before the
        // cards, whose left edge is at 612.5. An end of 0 turns this off.
        const bool rainRow =
            panel.rainRulesEnd > 0 && y > kRainCharts.front().base && y < kRainCharts.back().base;
        const qreal left = r.left() + 8;
        const qreal right = rainRow ? panel.rainRulesEnd : r.right() - 8;
        // The end stops keep the same colour with alpha 0, so the rule fades out over 15 percent
        // of its length at both ends without a shift in tint.
        QLinearGradient g(left, 0, right, 0);
        g.setColorAt(0, QColor(0xc8, 0xd3, 0xe2, 0));
        g.setColorAt(0.15, QColor(0xc8, 0xd3, 0xe2));
        g.setColorAt(0.85, QColor(0xc8, 0xd3, 0xe2));
        g.setColorAt(1, QColor(0xc8, 0xd3, 0xe2, 0));
        p.fillRect(QRectF(left, y, right - left, 1), g);
        p.fillRect(QRectF(left, y + 1, right - left, 1), QColor(255, 255, 255, 200));
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x9d, 0xae, 0xc4), 1));
    // Drawn last, over the ends of the bands. The inset of half a pixel puts the 1 wide pen on
    // pixel centres, so the line stays sharp and inside the panel.
    p.drawPath(Rounded(r.adjusted(0.5, 0.5, -0.5, -0.5), kPanelRadius));
}

// The empty box behind one value text: a little wider than the text's box and of one
// height for every row, so the column of boxes reads evenly.
void DrawValueBox(QPainter& p, QRectF r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    g.setColorAt(0.35, Qt::white);
    g.setColorAt(1, Qt::white);
    p.setPen(QPen(QColor(0xa4, 0xb4, 0xc9), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(0xd9, 0xe1, 0xec), 1));
    p.drawLine(QPointF(r.left() + 3, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
}

void DrawValueBoxes(QPainter& p) {
    for (std::size_t row = 0; row < kDashboardRowCount; ++row) {
        for (std::size_t col = 0; col < kDashboardColumnCount; ++col) {
            const auto& box = kRowBoxes[row].values[col];
            if (!box) continue;
            // Clear of the panel's right edge.
            const qreal right = std::min<qreal>(box->right + 2, row <= kWindChillRow ? 327 : 682);
            // The right edge comes out at right - 0.5. At the caps that is 326.5 and 681.5, inside
            // the panels that end at 329 and 686. The halves in the offsets keep the border on
            // pixel centres when the text box has whole coordinates.
            DrawValueBox(p, QRectF(box->left - 4.5, box->top - 1.5, right - box->left + 4, 20));
        }
    }
}

void DrawRainChartFrames(QPainter& p) {
    for (const RainChart& chart : kRainCharts) {
        const int b = chart.base;
        const int t = b - kRainChartHeight;
        p.setPen(QPen(QColor(0xcd, 0xd7, 0xe4), 1));
        QLinearGradient card(0, t - 9, 0, b + 7);
        card.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
        card.setColorAt(1, QColor(0xe9, 0xef, 0xf6));
        p.setBrush(card);
        // The card runs from 9.5 above the well to 7.5 below it, since its height is the chart's
        // plus 17.
        p.drawRoundedRect(QRectF(612.5, t - 9.5, 52, kRainChartHeight + 17), 4, 4);
        // The well between the axes.
        QLinearGradient well(0, t, 0, b);
        well.setColorAt(0, Qt::white);
        well.setColorAt(1, QColor(0xe2, 0xea, 0xf5));
        // Starts one pixel after the left axis and ends where the right one begins, so both axis
        // columns stay free.
        p.fillRect(
            QRectF(kRainAxisLeft + 1, t, kRainAxisRight - kRainAxisLeft - 1, kRainChartHeight),
            well);
        p.setPen(QPen(QColor(0xd3, 0xdc, 0xe8), 1, Qt::DotLine));
        for (int y : {t + 10, t + 20, t + 30})
            p.drawLine(QPointF(kRainAxisLeft + 1, y + 0.5), QPointF(kRainAxisRight - 1, y + 0.5));
    }
}

void DrawThermometerGlass(QPainter& p, const Thermometer& th) {
    const qreal cx = (th.columnLeft + th.columnRight) / 2.0;
    // The glass reaches 3.5 beyond the column on both sides. Its height is a fixed 316, so it does
    // not follow a change of the scale constants. A corner radius of half the width makes both
    // ends round.
    const QRectF glass(th.columnLeft - 3.5, kScaleTop - 8.5, th.columnRight - th.columnLeft + 7,
                       316);
    QLinearGradient g(glass.topLeft(), glass.topRight());
    g.setColorAt(0, QColor(0xdc, 0xe4, 0xee));
    g.setColorAt(0.3, Qt::white);
    g.setColorAt(0.7, QColor(0xf2, 0xf5, 0xf9));
    g.setColorAt(1, QColor(0xcf, 0xd9, 0xe6));
    p.setPen(QPen(QColor(0x8d, 0x9f, 0xb8), 1));
    p.setBrush(g);
    p.drawRoundedRect(glass, glass.width() / 2, glass.width() / 2);

    // Painted after the glass to cover its lower end. The gradient's centre lies up and left of
    // the bulb's, which places the highlight there.
    const QPointF centre(cx, kScaleBottom + 13);
    QRadialGradient bulb(centre + QPointF(-3, -3), 12);
    bulb.setColorAt(0, QColor(0xf0, 0xf5, 0xff));
    bulb.setColorAt(0.45, QColor(0xb5, 0xcd, 0xff));
    bulb.setColorAt(1, QColor(0x7f, 0xa1, 0xe3));
    p.setPen(QPen(QColor(0x6a, 0x82, 0xab), 1));
    p.setBrush(bulb);
    p.drawEllipse(centre, 10, 10);
}

QPointF Polar(qreal radius, qreal bearing) {  // bearing in degrees, 0 = up, clockwise
    // Subtracting 90 turns bearing 0 from right to up, and because y grows downwards, growing
    // angles run clockwise. Bearing 90 gives a = 0, a point straight to the right, where E
    // belongs.
    const qreal a = (bearing - 90) * std::numbers::pi / 180;
    return {kCompassX + 0.5 + radius * std::cos(a), kCompassY + 0.5 + radius * std::sin(a)};
}

// Builds the dial from discs of falling size, so the order matters: shadow 94, bezel 92, then the
// face at 75 on top. The bezel ring left between 75 and 92 carries the letters on its middle line,
// 83.5.
void DrawCompass(QPainter& p) {
    const QPointF c(kCompassX + 0.5, kCompassY + 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c + QPointF(0, 2), 94, 94);

    QLinearGradient bezel(0, kCompassY - 92, 0, kCompassY + 92);
    bezel.setColorAt(0, QColor(0x4a, 0x66, 0x8e));
    bezel.setColorAt(1, QColor(0x1c, 0x2d, 0x48));
    p.setPen(QPen(QColor(0x14, 0x21, 0x36), 1));
    p.setBrush(bezel);
    p.drawEllipse(c, 92, 92);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 90, 90);

    QRadialGradient face(c + QPointF(-12, -18), 90);
    face.setColorAt(0, Qt::white);
    face.setColorAt(0.6, QColor(0xf1, 0xf5, 0xfa));
    face.setColorAt(1, QColor(0xd3, 0xde, 0xec));
    p.setPen(QPen(QColor(0x0f, 0x1b, 0x2e), 1.5));
    p.setBrush(face);
    p.drawEllipse(c, 75, 75);
    p.setPen(QPen(QColor(0xd4, 0xdd, 0xe9), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 42, 42);

    // The tests go from coarse to fine because a multiple of 90 also divides by 30 and 10. So 90
    // starts at radius 58, 30 at 63, 10 at 67, and 45 keeps the default 71. The ticks end at 74,
    // just inside the rim of the face.
    for (int deg = 0; deg < 360; deg += 5) {
        qreal inner = 71;
        QPen pen(QColor(0x8c, 0x9d, 0xb5), 1);
        if (deg % 90 == 0) {
            inner = 58;
            pen = QPen(QColor(0x2d, 0x40, 0x5c), 2.2);
        } else if (deg % 30 == 0) {
            inner = 63;
            pen = QPen(QColor(0x4a, 0x5e, 0x7b), 1.5);
        } else if (deg % 10 == 0) {
            inner = 67;
            pen = QPen(QColor(0x6b, 0x7e, 0x99), 1.1);
        }
        p.setPen(pen);
        p.drawLine(Polar(inner, deg), Polar(74, deg));
    }

    // A size in pixels does not depend on the screen's resolution. Where this font is not
    // installed, Qt substitutes another and the picture changes.
    QFont letters(QStringLiteral("Liberation Sans"));
    letters.setPixelSize(14);
    letters.setWeight(QFont::Bold);
    p.setFont(letters);
    struct Mark {
        const char* text;
        qreal bearing;
        QColor colour;
    };
    for (const Mark& m : {Mark{"N", 0, QColor(0xff, 0xb8, 0x4d)}, Mark{"E", 90, Qt::white},
                          Mark{"S", 180, Qt::white}, Mark{"W", 270, Qt::white}}) {
        const QPointF at = Polar(83.5, m.bearing);
        p.setPen(m.colour);
        p.drawText(QRectF(at.x() - 10, at.y() - 9, 20, 18), Qt::AlignCenter,
                   QString::fromLatin1(m.text));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    for (qreal bearing : {45.0, 135.0, 225.0, 315.0}) p.drawEllipse(Polar(83.5, bearing), 1.6, 1.6);
}

// Small glyphs at the right end of the heading bands.
void DrawGauge(QPainter& p, QPointF c) {
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 6.5, 6.5);
    p.drawLine(c, c + QPointF(3.5, -3.5));
    p.setBrush(kInk);
    p.drawEllipse(c, 1.3, 1.3);
}

void DrawHouse(QPainter& p, QPointF c) {
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF roof{c + QPointF(-8, 0), c + QPointF(0, -7), c + QPointF(8, 0)};
    p.drawPolyline(roof);
    p.drawRect(QRectF(c + QPointF(-5.5, -1), QSizeF(11, 8)));
    p.drawRect(QRectF(c + QPointF(-1.5, 2.5), QSizeF(3, 4.5)));
}

void DrawDrop(QPainter& p, QPointF c, qreal s = 1) {
    QPainterPath drop;
    drop.moveTo(c + QPointF(0, -7 * s));
    drop.cubicTo(c + QPointF(2 * s, -3 * s), c + QPointF(5.5 * s, 0),
                 c + QPointF(5.5 * s, 2.5 * s));
    // The arc starts at the point where the curve ended, (5.5, 2.5) times s, and the negative
    // sweep takes it clockwise through the bottom at 8 to the mirrored point on the left. The last
    // curve then returns to the tip.
    drop.arcTo(QRectF(c + QPointF(-5.5 * s, -3 * s), QSizeF(11 * s, 11 * s)), 0, -180);
    drop.cubicTo(c + QPointF(-5.5 * s, 0), c + QPointF(-2 * s, -3 * s), c + QPointF(0, -7 * s));
    QLinearGradient g(c + QPointF(0, -7 * s), c + QPointF(0, 8 * s));
    g.setColorAt(0, QColor(0x9c, 0xc0, 0xff));
    g.setColorAt(1, kInk);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(drop);
}

void DrawWind(QPainter& p, QPointF c) {
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (auto [dy, len] : {std::pair{-4.0, 12.0}, std::pair{0.0, 15.0}, std::pair{4.0, 10.0}}) {
        QPainterPath path;
        path.moveTo(c + QPointF(-8, dy));
        // The straight part stops 3 before the stroke's full length, and the curve bends up over
        // the rest. For a length of 12 the line ends at x = 1 and the curl at x = 4.
        path.lineTo(c + QPointF(-8 + len - 3, dy));
        path.quadTo(c + QPointF(-8 + len + 1, dy), c + QPointF(-8 + len, dy - 3));
        p.drawPath(path);
    }
}

void DrawSun(QPainter& p, QPointF c) {
    p.setPen(QPen(QColor(0xe0, 0x8a, 0x12), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * std::numbers::pi / 4;
        // Eight rays, 45 degrees apart, start at radius 6 and so stay clear of the disc of 4.2.
        p.drawLine(c + QPointF(6 * std::cos(a), 6 * std::sin(a)),
                   c + QPointF(8.5 * std::cos(a), 8.5 * std::sin(a)));
    }
    QRadialGradient g(c + QPointF(-1, -1), 5);
    g.setColorAt(0, QColor(0xff, 0xe2, 0x7a));
    g.setColorAt(1, QColor(0xf5, 0xa6, 0x23));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 4.2, 4.2);
}

void DrawThermometerIcon(QPainter& p, QPointF c) {
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(c + QPointF(-2.5, -8), QSizeF(5, 12)), 2.5, 2.5);
    p.setBrush(QColor(0xd9, 0x4c, 0x3d));
    p.drawEllipse(c + QPointF(0, 5), 3.6, 3.6);
    p.setPen(QPen(QColor(0xd9, 0x4c, 0x3d), 1.6));
    p.drawLine(c + QPointF(0, 4), c + QPointF(0, -3));
}

}  // namespace

QImage DrawDashboardBackground() {
    // The format has no alpha and a new image has undefined contents, so DrawCanvas must come
    // first and cover all of it.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    DrawCanvas(p);

    DrawPanel(
        p,
        {QRectF(3, 3, 326, 594), {{3, 23}, {149, 172}, {446, 469}}, {85, 241, 314, 379, 531}, 0});
    DrawPanel(p, {QRectF(333, 3, 353, 594),
                  {{3, 23}, {116, 137}, {419, 437}},
                  {68, 204, 277, 347, 480, 533},
                  604});
    DrawPanel(p, {QRectF(690, 3, 207, 207), {}, {}, 0});
    DrawPanel(p, {QRectF(690, 215, 207, 382), {{215, 244}}, {}, 0});

    // Has to follow the panels, whose opaque bodies would paint over the boxes, charts and dials.
    DrawValueBoxes(p);
    DrawRainChartFrames(p);
    DrawThermometerGlass(p, kIndoorThermometer);
    DrawThermometerGlass(p, kOutdoorThermometer);
    DrawCompass(p);

    DrawGauge(p, {312, 13});
    DrawHouse(p, {311, 162});
    DrawDrop(p, {312, 459});
    DrawWind(p, {667, 13});
    DrawDrop(p, {668, 127});
    // Eight to the left of the large drop and 0.7 of its size: it reaches x = 663.85 while the
    // large one begins at 662.5, so the pair just touches.
    DrawDrop(p, {660, 127}, 0.7);
    DrawSun(p, {667, 428});
    DrawThermometerIcon(p, {878, 230});
    // Releases the image before it is returned; otherwise the painter would still be active on it
    // until its destructor runs.
    p.end();
    return image;
}

}  // namespace calvessa
