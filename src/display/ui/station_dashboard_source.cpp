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
    RebuildFromStation(data_.Snapshot(), snapshot);
}

void RebuildFromStation(const StationSnapshot& station, DashboardSnapshot& snapshot) {
    // The store holds whole blocks of the right size, so decoding cannot fail; should it
    // ever, the missing forms are shown rather than stale texts.
    const LiveRecord live = LiveRecord::Decode(station.Block(kLiveIndex)).value_or(LiveRecord{});
    const ExtremesRecord extremes =
        ExtremesRecord::Decode(station.Block(kExtremesIndex)).value_or(ExtremesRecord{});
    const auto calibration = CalibrationBlock::Decode(station.Block(kCalibrationIndex));
    const float luxPerWm2 = calibration ? calibration->luxPerWm2 : NoReading;
    FillDashboardSnapshot(snapshot, live, extremes, station.Units(), luxPerWm2);
}

}  // namespace calvessa
