// Puts one query's numbers on the chart: the title line, the series' titles and
// activity, the axes, and the decimated points. Console minutes reach the chart as
// QDateTimes in UTC, a plain carrier: no local offset or daylight-saving rule moves them.
#pragma once

#include <QDateTime>

#include "history/graph_series.h"

namespace calvessa {

class CTchart1;

// The console minute as the chart's date-time carrier.
QDateTime ChartMoment(ConsoleMinutes minute);

// Everything a query sets, after a query that found rows.
void ShowGraph(CTchart1& chart, const GraphSeries& series);
// The points alone.
void ShowGraphPoints(CTchart1& chart, const GraphSeries& series);

}  // namespace calvessa
