// CTchart1: the chart of the graph dialog behind exactly the operations the dialog uses.
// Five line series with fixed colours and 2-pixel pens, a date-time bottom axis, a value
// left axis, the legend on top and one title line.
#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>

class QChart;
class QChartView;
class QCategoryAxis;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace calvessa {

class CTchart1 {
  public:
    static constexpr int kSeriesCount = 5;

    explicit CTchart1(QWidget* parent);

    QChartView* view() const { return view_; }

    // Off: the axis keeps the range set. On: the axis fits the points shown.
    void SetLeftAutoScale(bool on);
    void SetLeftRange(double min, double max);
    void SetLeftTitle(const QString& title);
    QString LeftTitle() const;
    // The console-time span of the bottom axis: the wall-clock readings of `start` and
    // `end`, whatever their time spec, are the console's; the points' X are their
    // milliseconds as UTC, and the labels are written in UTC, so no time zone or
    // daylight-saving rule of the PC moves or repeats them.
    void SetBottomRange(const QDateTime& start, const QDateTime& end);
    QStringList BottomLabels() const;

    void ClearSeries(int i);
    void SetSeriesActive(int i, bool active);
    void SetSeriesTitle(int i, const QString& title);
    // Replaces the series' points in one call.
    void SetSeriesPoints(int i, const QList<QPointF>& points);
    void SetTitle(const QString& title);
    QString Title() const;

    // Width of the plot area in pixels, the number of columns a series can show.
    int PlotWidth() const;

    // The chart as shown, as a JPEG of quality 100; false with the reason when the
    // picture could not be encoded or written.
    [[nodiscard]] bool SaveJpeg(const QString& path, QString* reason) const;

  private:
    void FitLeftAxis();

    QChart* chart_;
    QChartView* view_ = nullptr;
    QValueAxis* left_;
    QCategoryAxis* bottom_;
    std::array<QLineSeries*, kSeriesCount> series_{};
    bool leftAuto_ = false;
};

}  // namespace calvessa
