#include "display/ui/station_dashboard_source.h"

#include <utility>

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

DashboardFrame StationDashboardSource::CurrentFrame() { return FrameFromStation(data_.Snapshot()); }

DashboardFrame FrameFromStation(const StationSnapshot& station) {
    // The store holds whole blocks of the right size, so decoding cannot fail; should it
    // ever, the missing forms are shown rather than stale texts.
    DashboardReadings readings;
    readings.live = LiveRecord::Decode(station.Block(kLiveIndex)).value_or(LiveRecord{});
    readings.extremes =
        ExtremesRecord::Decode(station.Block(kExtremesIndex)).value_or(ExtremesRecord{});
    readings.units = station.Units();
    if (const auto calibration = CalibrationBlock::Decode(station.Block(kCalibrationIndex)))
        readings.luxPerWm2 = calibration->luxPerWm2;
    return MakeDashboardFrame(readings);
}

}  // namespace calvessa
