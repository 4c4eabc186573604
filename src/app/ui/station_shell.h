// The running station behind the window: the console's data store, the session that
// fills it, and the dashboard's view of both. The frame and its dialogs see it as a
// ShellLink; the dashboard gets its DashboardSource.
#pragma once

#include <memory>
#include <string>

#include "app/data_folder.h"
#include "app/host_form.h"
#include "app/shell_link.h"
#include "display/ui/station_dashboard_source.h"
#include "link/station_data.h"
#include "link/station_session.h"

namespace calvessa {

class StationShell final : public ShellLink {
  public:
    StationShell(const DataFolder& folder, const HostChoice& host, const std::string& linkedMac,
                 Notifier& notifier);
    ~StationShell() override;

    LinkStatus Status() override;
    std::vector<DiscoveredDevice> Devices() override;
    std::string LinkedMac() override;
    void ConnectDevice(const std::string& name) override;
    void RequestStop() override;

    // The station's readings for the dashboard; starting the view starts the link.
    DashboardSource& dashboard() { return dashboard_; }

    StationData& data() { return data_; }
    StationSession& session() { return session_; }

  private:
    StationData data_;
    StationSession session_;
    StationDashboardSource dashboard_;
};

}  // namespace calvessa
