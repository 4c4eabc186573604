/*
 * Draws up to five line series over a shared value axis and a time axis, and saves the picture as
 * a JPEG. The left axis is either fitted to the visible points, again at each SetSeriesPoints
 * while automatic scaling is on, or set by SetLeftRange. Times are placed as milliseconds of their
 * wall clock read as UTC, so the points' x values must be counted the same way.
 */
#include "history/ui/chart_adapter.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QImageWriter>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "history/csv_export.h"

namespace calvessa {

namespace {

const std::array<QColor, CTchart1::kSeriesCount> kColours{QColor(0, 255, 255), QColor(0, 0, 255),
                                                          QColor(255, 0, 255), QColor(128, 255, 0),
                                                          QColor(213, 213, 0)};

}  // namespace

CTchart1::CTchart1(QWidget* parent)
    : chart_(new QChart), left_(new QValueAxis), bottom_(new QCategoryAxis) {
    // Made with its chart: a view made without one makes a chart of its own, which
    // setChart would give up without deleting.
    view_ = new QChartView(chart_, parent);
    view_->setRenderHint(QPainter::Antialiasing, false);
    chart_->legend()->setAlignment(Qt::AlignTop);
    chart_->setTitle(QString());
    // Each label stands at its own value; by default it would be centred in the stretch before it.
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom_->setLabelsAngle(-30);
    left_->setLabelFormat(QStringLiteral("%g"));
    chart_->addAxis(bottom_, Qt::AlignBottom);
    chart_->addAxis(left_, Qt::AlignLeft);
    for (int i = 0; i < kSeriesCount; ++i) {
        auto* s = new QLineSeries;
        QPen pen(kColours[static_cast<std::size_t>(i)]);
        pen.setWidth(2);
        s->setPen(pen);
        s->setPointsVisible(false);
        s->setName(QStringLiteral(" "));
        // A series can be attached only to axes of the chart it is already in, so the axes are
        // added before the loop and the series before attachAxis.
        chart_->addSeries(s);
        s->attachAxis(bottom_);
        s->attachAxis(left_);
        series_[static_cast<std::size_t>(i)] = s;
    }
}

void CTchart1::SetLeftAutoScale(bool on) {
    leftAuto_ = on;
    if (on) FitLeftAxis();
}

// Leaves automatic scaling as it is: while that is on, the next SetSeriesPoints fits the axis
// again and replaces this range.
void CTchart1::SetLeftRange(double min, double max) {
    left_->setRange(min, max);
    // The range stays as set; the labels fall on round values inside it.
    const double span = max - min;
    if (!(span > 0)) return;
    const double rough = span / 6;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = magnitude;
    // The factor 10 makes sure a step is found: 0 to 45 gives a rough step of 7.5, which 5 does
    // not reach, so the labels stand 10 apart.
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= rough) break;
    }
    left_->setTickType(QValueAxis::TicksDynamic);
    // Dynamic ticks are counted from the anchor, so it must be a multiple of the step: a minimum
    // of 3 with a step of 10 puts it at 10.
    left_->setTickAnchor(std::ceil(min / step) * step);
    left_->setTickInterval(step);
}
void CTchart1::SetLeftTitle(const QString& title) { left_->setTitleText(title); }
QString CTchart1::LeftTitle() const { return left_->titleText(); }

void CTchart1::SetBottomRange(const QDateTime& start, const QDateTime& end) {
    const auto carrier = [](const QDateTime& t) {
        // Only the date and the clock time are taken over, so a change to or from summer time
        // neither stretches nor shifts the axis.
        return static_cast<double>(QDateTime(t.date(), t.time(), Qt::UTC).toMSecsSinceEpoch());
    };
    const double a = carrier(start);
    // At least one millisecond of span, because each label must stand beyond the one before it.
    const double b = std::max(carrier(end), a + 1);
    // The old labels go first, since new ones could only be appended after the last of them.
    for (const QString& label : bottom_->categoriesLabels()) bottom_->remove(label);
    // Five labels spread evenly over the span, the first at its start.
    constexpr int kLabels = 5;
    // The first label ends a stretch that must begin before it, hence the start one millisecond
    // earlier; setRange below hides that bit.
    bottom_->setStartValue(a - 1);
    for (int i = 0; i < kLabels; ++i) {
        const double at = a + (b - a) * i / (kLabels - 1);
        // The axis takes each text only once, so a span of a few seconds can show fewer than five
        // labels.
        bottom_->append(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(at), Qt::UTC)
                            .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                        at);
    }
    bottom_->setRange(a, b);
}

QStringList CTchart1::BottomLabels() const { return bottom_->categoriesLabels(); }

// The left axis keeps its range, even under automatic scaling, until the next fit.
void CTchart1::ClearSeries(int i) { series_.at(static_cast<std::size_t>(i))->clear(); }

void CTchart1::SetSeriesActive(int i, bool active) {
    QLineSeries* s = series_.at(static_cast<std::size_t>(i));
    // A hidden series keeps its points but no longer counts in FitLeftAxis; the axis is not fitted
    // again here.
    s->setVisible(active);
    for (QLegendMarker* marker : chart_->legend()->markers(s)) marker->setVisible(active);
}

void CTchart1::SetSeriesTitle(int i, const QString& title) {
    series_.at(static_cast<std::size_t>(i))->setName(title);
}

void CTchart1::SetSeriesPoints(int i, const QList<QPointF>& points) {
    series_.at(static_cast<std::size_t>(i))->replace(points);
    if (leftAuto_) FitLeftAxis();
}

void CTchart1::SetTitle(const QString& title) { chart_->setTitle(title); }
QString CTchart1::Title() const { return chart_->title(); }

int CTchart1::PlotWidth() const {
    const int width = static_cast<int>(chart_->plotArea().width());
    // Before the first layout the plot area has no width, and the view's own width stands in.
    return width > 0 ? width : view_->width();
}

void CTchart1::FitLeftAxis() {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (QLineSeries* s : series_) {
        if (!s->isVisible()) continue;
        for (const QPointF& p : s->points()) {
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
    }
    // With no visible points the limits are still infinite and crossed, and the axis stays as it
    // was.
    if (!(lo <= hi)) return;
    // A flat line gets room on both sides: 20 alone gives 19 to 21.
    if (lo == hi) {
        lo -= 1;
        hi += 1;
    }
    // Undoes the dynamic ticks of SetLeftRange, because applyNiceNumbers works by choosing a tick
    // count, which dynamic ticks ignore.
    left_->setTickType(QValueAxis::TicksFixed);
    left_->setRange(lo, hi);
    left_->applyNiceNumbers();
}

bool CTchart1::SaveJpeg(const QString& path, QString* reason) const {
    const QImage picture = view_->grab().toImage();
    // The picture is encoded in memory first, so a failed encoding ends the save before the file
    // is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArrayLiteral("jpeg"));
    writer.setQuality(100);
    if (!writer.write(picture)) {
        if (reason) *reason = writer.errorString();
        return false;
    }
    const ExportResult written = WriteFileAtomically(
        path.toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written.ok && reason) *reason = QString::fromStdString(written.reason);
    return written.ok;
}

}  // namespace calvessa
