// CTchart1: the chart of the graph dialog behind exactly the operations the dialog uses.
// Five line series with fixed colours and 2-pixel pens, a console-time bottom axis, a
// value left axis, the legend on top and one title line at 475, 8.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class QCategoryAxis;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace calvessa {

class CTchart1 {
  public:
    static constexpr int kSeriesCount = 5;
    // Where the title line starts, from the chart's top-left corner.
    static constexpr int kTitleLeft = 475;
    static constexpr int kTitleTop = 8;

    explicit CTchart1(QWidget* parent);
    ~CTchart1();
    CTchart1(const CTchart1&) = delete;
    CTchart1& operator=(const CTchart1&) = delete;

    QChartView* view() const { return view_; }

    // Off: the axis keeps the range set. On: the axis fits the points shown.
    void SetLeftAutoScale(bool on);
    void SetLeftRange(double min, double max);
    void SetLeftTitle(const QString& title);
    QString LeftTitle() const;
    // Console time: the moments' date and time fields are read as they stand, whatever
    // their zone (the dialogs hand over UTC carriers). The ends in either order; a range
    // of one moment shows the minute from it.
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

    // The X of a moment on the bottom axis: milliseconds of its fields read as UTC.
    static double AxisX(const QDateTime& moment);

  private:
    void FitLeftAxis();
    void SetLeftTicks(double min, double max, double step);
    // Labels on round steps of the clock, as many as the plot's width has room for.
    void LabelBottomAxis();

    QChart* chart_;
    QChartView* view_ = nullptr;
    QValueAxis* left_;
    QCategoryAxis* bottom_;
    QGraphicsSimpleTextItem* title_;
    std::array<QLineSeries*, kSeriesCount> series_{};
    bool leftAuto_ = false;
    bool bottomSet_ = false;
    struct Labelled {
        std::int64_t from = 0, to = 0;
        int most = 0;
    } labelled_;
    QMetaObject::Connection relabel_;
};

}  // namespace calvessa
