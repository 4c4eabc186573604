/*
 * Forwards the view's start and stop questions to two callables and builds each frame anew from
 * the store, caching nothing between calls.
 */
#include "display/ui/station_dashboard_source.h"

#include <utility>

#include "link/station_data.h"

namespace calvessa {

StationDashboardSource::StationDashboardSource(const StationData& data,
                                               std::function<void()> startLink,
                                               std::function<bool()> stopRequested)
    : data_(data), startLink_(std::move(startLink)), stopRequested_(std::move(stopRequested)) {}

void StationDashboardSource::StartLink() {
    // Calling an empty std::function throws std::bad_function_call, so without a callable this
    // does nothing.
    if (startLink_) startLink_();
}

// Without a callable the answer is false, so the refresh keeps running.
bool StationDashboardSource::StopRequested() const { return stopRequested_ && stopRequested_(); }

DashboardFrame StationDashboardSource::CurrentFrame() { return FrameFromStation(data_.Snapshot()); }

}  // namespace calvessa
