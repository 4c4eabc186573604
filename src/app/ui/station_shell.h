// The running station behind the window: the console's data store and the session that
// fills it, seen through what the frame, its dialogs and the dashboard ask of them.
#pragma once

#include <memory>
#include <string>

#include "app/data_folder.h"
#include "app/host_form.h"
#include "app/shell_link.h"
#include "display/ui/dashboard_source.h"
#include "link/station_data.h"
#include "link/station_session.h"

namespace calvessa {

class StationShell final : public ShellLink, public DashboardSource, public SessionObserver {
  public:
    StationShell(const DataFolder& folder, const HostChoice& host, const std::string& linkedMac,
                 Notifier& notifier);
    ~StationShell() override;

    LinkStatus Status() override;
    std::vector<DiscoveredDevice> Devices() override;
    std::string LinkedMac() override;
    void ConnectDevice(const std::string& deviceId) override;
    void RequestStop() override;
    std::optional<HistoryContext> History() override;

    void StartLink() override;
    bool StopRequested() const override;
    void Rebuild(DashboardSnapshot& snapshot) override;

    // Called on the link's threads.
    void PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) override;

    StationData& data() { return data_; }
    StationSession& session() { return session_; }

  private:
    Notifier& notifier_;
    StationData data_;
    StationSession session_;
};

}  // namespace calvessa
