// Paints the live dashboard over its background picture. The captions, column labels and
// thermometer headings do not change while the program runs in one language, so they
// are drawn once onto a copy of the background (the fixed layer); each paint copies that
// layer and draws one frame's texts and shapes over it. Pure functions of their inputs,
// so they can be checked on a QImage without a window or a running link.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <vector>

#include "display/dashboard_texts.h"
#include "display/ui/dashboard_layout.h"

class QPainter;

namespace calvessa {

inline constexpr QRgb kDashboardFill = 0xFFB5CDFF;  // light blue: red 181, green 205, blue 255
inline constexpr QRgb kDashboardPen = 0xFF464646;   // dark grey: 70, 70, 70

// The background picture embedded in the program (900 x 600).
QImage DashboardBackground();

// The caption texts by string id (the row captions, the section headings, the column
// labels and the thermometer headings).
using DashboardCaptions = QHash<int, QString>;

// The dashboard's face at a given cell height (ascent plus descent).
QFont DashboardFont(int cellHeight);

// One caption, label or heading of the fixed layer: its string id, where it goes and
// the cell height of its font.
struct FixedText {
    int id;
    layout::Text place;
    int fontHeight;
};
// Every fixed text, in the order the layer draws them.
std::vector<FixedText> DashboardFixedTexts();

class DashboardPainter {
  public:
    // Makes the fonts of the live texts once; a painter serves every paint of its view.
    DashboardPainter();

    // `background` with the fixed texts drawn on. With a device pixel ratio above 1 the
    // background is scaled and the texts drawn at the screen's own resolution, so they
    // stay sharp.
    QImage FixedLayer(const QImage& background, const DashboardCaptions& captions,
                      qreal devicePixelRatio = 1) const;

    // Draws `frame` over a painter that already holds the fixed layer, in the order the
    // shapes overlap: the thermometer columns under their tubes, the rain bars under the
    // chart axes, the arrow under the hub.
    void PaintFrame(QPainter& painter, const DashboardFrame& frame) const;

  private:
    void PaintCaptions(QPainter& p, const DashboardCaptions& captions) const;
    void PaintValues(QPainter& p, const DashboardFrame& f) const;
    void PaintThermometerColumns(QPainter& p, const DashboardFrame& f) const;
    void PaintRainCharts(QPainter& p, const DashboardFrame& f) const;
    void PaintChartAxes(QPainter& p) const;
    void PaintWindArrow(QPainter& p, const DashboardFrame& f) const;
    void PaintThermometerScales(QPainter& p, const DashboardFrame& f) const;
    void PaintDegrees(QPainter& p, const DashboardFrame& f) const;

    QFont valueFont_;
    QFont labelFont_;
    QFont degreesFont_;
};

// The whole dashboard as one picture: the fixed layer of `background` and `captions`
// with `frame` painted on.
QImage RenderDashboard(const QImage& background, const DashboardCaptions& captions,
                       const DashboardFrame& frame, qreal devicePixelRatio = 1);

}  // namespace calvessa
