#include "display/ui/station_dashboard_source.h"

#include <utility>

#include "display/ui/dashboard_snapshot.h"
#include "link/blocks.h"
#include "link/station_data.h"

namespace calvessa {

StationDashboardSource::StationDashboardSource(const StationData& data,
                                               std::function<void()> startLink,
                                               std::function<bool()> stopRequested)
    : data_(data), startLink_(std::move(startLink)), stopRequested_(std::move(stopRequested)) {}

void StationDashboardSource::StartLink() {
    if (startLink_) startLink_();
}

bool StationDashboardSource::StopRequested() const { return stopRequested_ && stopRequested_(); }

void StationDashboardSource::Rebuild(DashboardSnapshot& snapshot) {
    const StationSnapshot blocks = data_.Snapshot();
    // The store holds whole blocks of the right size, so decoding cannot fail; should it
    // ever, the missing forms are shown rather than stale texts.
    const LiveRecord live = LiveRecord::Decode(blocks.Block(kLiveIndex)).value_or(LiveRecord{});
    const ExtremesRecord extremes =
        ExtremesRecord::Decode(blocks.Block(kExtremesIndex)).value_or(ExtremesRecord{});
    const auto calibration = CalibrationBlock::Decode(blocks.Block(kCalibrationIndex));
    const float luxPerWm2 = calibration ? calibration->luxPerWm2 : NoReading;
    FillDashboardSnapshot(snapshot, live, extremes, blocks.Units(), luxPerWm2);
}

}  // namespace calvessa
