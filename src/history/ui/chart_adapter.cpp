#include "history/ui/chart_adapter.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QImageWriter>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "history/csv_export.h"
#include "history/ui/axis_steps.h"

namespace calvessa {

namespace {

const std::array<QColor, CTchart1::kSeriesCount> kColours{QColor(0, 255, 255), QColor(0, 0, 255),
                                                          QColor(255, 0, 255), QColor(128, 255, 0),
                                                          QColor(213, 213, 0)};

// About six label intervals on the value axis; a time label every 130 pixels or more,
// the room a slanted "yyyy-MM-dd hh:mm:ss" needs beside the next.
constexpr int kLeftParts = 6;
constexpr int kPixelsPerTimeLabel = 130;

}  // namespace

CTchart1::CTchart1(QWidget* parent)
    : chart_(new QChart), left_(new QValueAxis), bottom_(new QCategoryAxis) {
    // Made with its chart: a view made without one makes a chart of its own, which
    // setChart would give up without deleting.
    view_ = new QChartView(chart_, parent);
    view_->setRenderHint(QPainter::Antialiasing, false);
    chart_->legend()->setAlignment(Qt::AlignTop);
    // The title line stands at a fixed place; the chart's own, centred title stays empty,
    // and the top margin keeps the legend below the line.
    chart_->setTitle(QString());
    title_ = new QGraphicsSimpleTextItem(chart_);
    title_->setFont(chart_->titleFont());
    title_->setBrush(chart_->titleBrush());
    title_->setPos(kTitleLeft, kTitleTop);
    QMargins margins = chart_->margins();
    margins.setTop(kTitleTop + QFontMetrics(chart_->titleFont()).height() + 2);
    // The slanted time label of the range's end reaches past the plot to the right.
    const int labelWidth = QFontMetrics(bottom_->labelsFont())
                               .horizontalAdvance(QStringLiteral("0000-00-00 00:00:00"));
    margins.setRight(std::max(margins.right(), labelWidth * 7 / 16 + 4));
    chart_->setMargins(margins);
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
        chart_->addSeries(s);
        s->attachAxis(bottom_);
        s->attachAxis(left_);
        series_[static_cast<std::size_t>(i)] = s;
        // Nothing is drawn, nor listed in the legend, until a query makes a series active.
        SetSeriesActive(i, false);
    }
    relabel_ = QObject::connect(chart_, &QChart::plotAreaChanged, [this] { LabelBottomAxis(); });
}

CTchart1::~CTchart1() { QObject::disconnect(relabel_); }

void CTchart1::SetLeftAutoScale(bool on) {
    leftAuto_ = on;
    if (on) FitLeftAxis();
}

void CTchart1::SetLeftRange(double min, double max) {
    left_->setRange(min, max);
    // The range stays as set; the labels fall on round values inside it.
    const double step = RoundStep(max - min, kLeftParts);
    if (step > 0) SetLeftTicks(min, max, step);
}

void CTchart1::SetLeftTicks(double min, double max, double step) {
    left_->setRange(min, max);
    left_->setTickType(QValueAxis::TicksDynamic);
    left_->setTickAnchor(std::ceil(min / step) * step);
    left_->setTickInterval(step);
}

void CTchart1::SetLeftTitle(const QString& title) { left_->setTitleText(title); }
QString CTchart1::LeftTitle() const { return left_->titleText(); }

double CTchart1::AxisX(const QDateTime& moment) {
    return static_cast<double>(
        QDateTime(moment.date(), moment.time(), Qt::UTC).toMSecsSinceEpoch());
}

void CTchart1::SetBottomRange(const QDateTime& start, const QDateTime& end) {
    double from = AxisX(start);
    double to = AxisX(end);
    if (to < from) std::swap(from, to);
    if (to == from) to = from + 60'000;
    bottom_->setRange(from, to);
    bottomSet_ = true;
    LabelBottomAxis();
}

void CTchart1::LabelBottomAxis() {
    if (!bottomSet_) return;  // no labels before the first range
    const auto from = static_cast<std::int64_t>(bottom_->min());
    const auto to = static_cast<std::int64_t>(bottom_->max());
    const int most = std::max(2, PlotWidth() / kPixelsPerTimeLabel);
    // Labelling can move the plot area, which asks for labels again: the same again.
    if (from == labelled_.from && to == labelled_.to && most == labelled_.most) return;
    labelled_ = {from, to, most};
    for (const QString& label : bottom_->categoriesLabels()) bottom_->remove(label);
    bottom_->setStartValue(bottom_->min() - 1);
    for (std::int64_t tick : TimeTicks(from, to, most)) {
        const QString label = QDateTime::fromMSecsSinceEpoch(tick, Qt::UTC)
                                  .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        bottom_->append(label, static_cast<double>(tick));
    }
}

QStringList CTchart1::BottomLabels() const { return bottom_->categoriesLabels(); }

void CTchart1::ClearSeries(int i) { series_.at(static_cast<std::size_t>(i))->clear(); }

void CTchart1::SetSeriesActive(int i, bool active) {
    QLineSeries* s = series_.at(static_cast<std::size_t>(i));
    s->setVisible(active);
    for (QLegendMarker* marker : chart_->legend()->markers(s)) marker->setVisible(active);
}

void CTchart1::SetSeriesTitle(int i, const QString& title) {
    QLineSeries* s = series_.at(static_cast<std::size_t>(i));
    s->setName(title);
    // A new name makes a new marker, which shows unless told otherwise.
    for (QLegendMarker* marker : chart_->legend()->markers(s)) marker->setVisible(s->isVisible());
}

void CTchart1::SetSeriesPoints(int i, const QList<QPointF>& points) {
    series_.at(static_cast<std::size_t>(i))->replace(points);
    if (leftAuto_) FitLeftAxis();
}

void CTchart1::SetTitle(const QString& title) { title_->setText(title); }
QString CTchart1::Title() const { return title_->text(); }

int CTchart1::PlotWidth() const {
    const int width = static_cast<int>(chart_->plotArea().width());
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
    if (!(lo <= hi)) return;
    const ValueTicks ticks = RoundedRange(lo, hi, kLeftParts);
    SetLeftTicks(ticks.min, ticks.max, ticks.step);
}

bool CTchart1::SaveJpeg(const QString& path, QString* reason) const {
    const QImage picture = view_->grab().toImage();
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
