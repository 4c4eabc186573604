// Puts one query's numbers on the chart: the title line, the series' titles and
// activity, the axes, and the points decimated to the plot's width.
#pragma once

#include <QDateTime>

#include "history/graph_series.h"

namespace calvessa {

class CTchart1;

// Everything a query sets, after a query that found rows.
void ShowGraph(CTchart1& chart, const GraphData& data, const QDateTime& start,
               const QDateTime& end);
// The points alone, decimated to the chart's present plot width.
void ShowGraphPoints(CTchart1& chart, const GraphData& data, const QDateTime& start,
                     const QDateTime& end);

}  // namespace calvessa
