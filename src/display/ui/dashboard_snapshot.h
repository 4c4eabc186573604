// One refresh cycle's rebuild: the 41 value texts and the live numbers the painter draws,
// from the copies of the NOWRECORD, MAXMIN, SETUP and CALIBRATION blocks.
#pragma once

#include "common/values.h"
#include "display/ui/dashboard_painter.h"
#include "link/readings_blocks.h"

namespace calvessa {

void FillDashboardSnapshot(DashboardSnapshot& snapshot, const LiveRecord& live,
                           const ExtremesRecord& extremes, const UnitSettings& units,
                           float luxPerWm2);

}  // namespace calvessa
