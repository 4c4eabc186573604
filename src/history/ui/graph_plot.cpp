#include "history/ui/graph_plot.h"

#include <QList>
#include <QPointF>

#include "history/ui/chart_adapter.h"
#include "history/ui/history_ui_texts.h"

namespace calvessa {

void ShowGraph(CTchart1& chart, const GraphData& data, const QDateTime& start,
               const QDateTime& end) {
    const LeftAxis& axis = data.leftAxis;
    chart.SetLeftAutoScale(false);
    chart.SetBottomRange(start, end);
    if (axis.hasRange) chart.SetLeftRange(axis.min, axis.max);
    if (axis.hasTitle) chart.SetLeftTitle(QString::fromStdString(axis.title));
    const GraphTypeSpec& typeInfo = GraphTypeInfo(data.type);
    for (int s = 0; s < kGraphSeriesCount; ++s) chart.ClearSeries(s);
    chart.SetTitle(HistoryText(typeInfo.entryId));
    for (int s = 0; s < kGraphSeriesCount; ++s) {
        const bool active = data.active[static_cast<std::size_t>(s)];
        chart.SetSeriesActive(s, active);
        if (active)
            chart.SetSeriesTitle(s,
                                 HistoryText(typeInfo.series[static_cast<std::size_t>(s)].titleId));
    }
    ShowGraphPoints(chart, data, start, end);
    if (axis.autoScale) chart.SetLeftAutoScale(true);
}

void ShowGraphPoints(CTchart1& chart, const GraphData& data, const QDateTime& start,
                     const QDateTime& end) {
    // The rows' X are moments of the PC's zone; the axis counts console time. Reading a
    // moment's local fields back gives the row's TIME text again (but for the hour that a
    // spring-forward night skips).
    const auto axisX = [](double x) {
        return CTchart1::AxisX(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x)));
    };
    const double x0 = static_cast<double>(
        QDateTime(start.date(), start.time(), Qt::LocalTime).toMSecsSinceEpoch());
    const double x1 =
        static_cast<double>(QDateTime(end.date(), end.time(), Qt::LocalTime).toMSecsSinceEpoch());
    std::vector<PlotPoint> points;
    for (int s = 0; s < kGraphSeriesCount; ++s) {
        const auto i = static_cast<std::size_t>(s);
        if (!data.active[i]) continue;
        Decimate(data.x, data.y[i], x0, x1, chart.PlotWidth(), points);
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(points.size()));
        for (const PlotPoint& p : points) list.append(QPointF(axisX(p.x), p.y));
        chart.SetSeriesPoints(s, list);
    }
}

}  // namespace calvessa
