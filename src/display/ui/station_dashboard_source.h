// The dashboard's source in the running program: the station data store for the
// readings, and the session's start and stop for the rest.
#pragma once

#include <functional>

#include "display/ui/dashboard_source.h"

namespace calvessa {

class StationData;

class StationDashboardSource final : public DashboardSource {
  public:
    // `data` must outlive the source and every view that uses it.
    StationDashboardSource(const StationData& data, std::function<void()> startLink,
                           std::function<bool()> stopRequested);

    void StartLink() override;
    bool StopRequested() const override;
    DashboardFrame CurrentFrame() override;

  private:
    const StationData& data_;
    std::function<void()> startLink_;
    std::function<bool()> stopRequested_;
};

}  // namespace calvessa
