/*
 * Passes a query's result to the chart in two layers: ShowGraph sets axes, titles and activity,
 * then calls ShowGraphPoints, which can also run alone to replace just the points.
 */
#include "history/ui/graph_plot.h"

#include <QList>
#include <QPointF>

#include "history/ui/chart_adapter.h"
#include "history/ui/history_ui_texts.h"

namespace calvessa {

QDateTime ChartMoment(ConsoleMinutes minute) {
    return QDateTime::fromMSecsSinceEpoch(minute * 60000, Qt::UTC);
}

void ShowGraph(CTchart1& chart, const GraphSeries& series) {
    const LeftAxis& axis = series.leftAxis;
    // Fitting is off while the range is set, so that the axis keeps it.
    chart.SetLeftAutoScale(false);
    chart.SetBottomRange(ChartMoment(series.start), ChartMoment(series.end));
    if (axis.hasRange) chart.SetLeftRange(axis.min, axis.max);
    if (axis.hasTitle) chart.SetLeftTitle(QString::fromStdString(axis.title));
    const GraphTypeTraits& typeInfo = GraphTypeInfo(series.type);
    // Clears all series, since ShowGraphPoints skips inactive ones and would leave an earlier
    // query's curve in them.
    for (int s = 0; s < kGraphSeriesCount; ++s) chart.ClearSeries(s);
    chart.SetTitle(HistoryText(typeInfo.entryId));
    for (int s = 0; s < kGraphSeriesCount; ++s) {
        const bool active = series.active[static_cast<std::size_t>(s)];
        chart.SetSeriesActive(s, active);
        if (active)
            chart.SetSeriesTitle(s,
                                 HistoryText(typeInfo.series[static_cast<std::size_t>(s)].titleId));
    }
    ShowGraphPoints(chart, series);
    // Comes after the points, because the axis fits the points shown.
    if (axis.autoScale) chart.SetLeftAutoScale(true);
}

void ShowGraphPoints(CTchart1& chart, const GraphSeries& series) {
    for (int s = 0; s < kGraphSeriesCount; ++s) {
        const auto i = static_cast<std::size_t>(s);
        if (!series.active[i]) continue;
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(series.points[i].size()));
        // X is in milliseconds, the scale ChartMoment uses for the bottom axis: minute 2 lies at
        // 120000.
        for (const GraphPoint& p : series.points[i])
            list.append(QPointF(static_cast<double>(p.minute) * 60000.0, p.value));
        chart.SetSeriesPoints(s, list);
    }
}

}  // namespace calvessa
