// The running station behind the window: the console's data store, the session that
// fills it, and the dashboard's view of both. The frame and its dialogs see it as a
// ShellLink; the dashboard gets its DashboardSource.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/data_folder.h"
#include "app/host_form.h"
#include "app/shell_link.h"
#include "display/ui/station_dashboard_source.h"
#include "link/station_data.h"
#include "link/station_session.h"

namespace calvessa {

class StationShell final : public ShellLink, public SessionObserver, public SettingsLink {
  public:
    StationShell(const DataFolder& folder, const HostChoice& host, const std::string& linkedMac,
                 Notifier& notifier);
    ~StationShell() override;

    LinkStatus Status() override;
    std::vector<DeviceEntry> Devices() override;
    std::string LinkedMac() override;
    bool ConnectDevice(const std::string& deviceId) override;
    void RequestStop() override;
    StationSnapshot Snapshot() override;
    bool WriteFactory(const FactoryBlock& command) override;
    std::optional<HistoryContext> History() override;

    // The station's readings for the dashboard; starting the view starts the link.
    DashboardSource& dashboard() { return dashboard_; }

    // Called on the link's threads.
    void PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) override;
    void RecordsDatabaseUnusable(const std::string& path, const std::string& reason) override;

    SettingsLink* Settings() override { return this; }
    std::string CurrentDeviceId() override;
    std::filesystem::path DatabasePath() override;
    std::filesystem::path TimeZonePath() override;
    void LoadDeviceNames() override;
    Notifier& Notices() override { return notifier_; }
    bool WriteSetup(const std::array<std::uint8_t, kSetupWriteSize>& payload) override;
    bool WriteAlarm(const std::array<std::uint8_t, kAlarmSize>& block) override;
    bool WriteCalibration(const std::array<std::uint8_t, kCalibrationSize>& block) override;
    bool ReadBack(std::span<const std::size_t> indices) override;

    std::string StartWebPage(const WebPlan& plan, std::string& error) override;
    void SweepFinished(const SweepReport& report) override;

    StationData& data() { return data_; }
    StationSession& session() { return session_; }

  private:
    Notifier& notifier_;
    std::atomic<bool> portReported_{false};
    // Before the session, so that it outlives it; stopped first.
    WebOutlet web_;
    StationData data_;
    StationSession session_;
    StationDashboardSource dashboard_;
    std::filesystem::path timeZonePath_;
};

}  // namespace calvessa
