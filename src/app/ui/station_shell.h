// The running station behind the window: the console's data store, the session that
// fills it, and the dashboard's view of both. The frame and its dialogs see it as a
// ShellLink; the dashboard gets its DashboardSource.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/config_file.h"
#include "app/data_folder.h"
#include "app/host_form.h"
#include "app/mqtt_link.h"
#include "app/shell_link.h"
#include "display/ui/station_dashboard_source.h"
#include "link/station_data.h"
#include "link/station_session.h"
#include "publish/mqtt_outlet.h"

namespace calvessa {

class StationShell final : public ShellLink,
                           public SessionObserver,
                           public SettingsLink,
                           public MqttLink {
  public:
    // `mqttUrl` (--mqtt) is the broker for this run, over the configuration file's.
    StationShell(const DataFolder& folder, const HostChoice& host, const std::string& linkedMac,
                 Notifier& notifier, const std::string& mqttUrl = {});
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

    // Called on the link's threads. The MQTT outlet watches the link through these.
    void PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) override;
    void RecordsDatabaseUnusable(const std::string& path, const std::string& reason) override;
    void Linked(const std::string& mac) override { mqtt_->Linked(mac); }
    void Connected(const std::string& mac, const std::string& ip) override {
        mqtt_->Connected(mac, ip);
    }
    // The MQTT outlet, and the web page's frame.
    void SweepFinished(const SweepReport& report) override;
    void Dropped() override { mqtt_->Dropped(); }
    void AddressLost() override { mqtt_->AddressLost(); }

    MqttLink* Mqtt() override { return this; }
    MqttSettings CurrentMqtt() override { return mqttSettings_; }
    bool SaveMqtt(const MqttSettings& settings) override;
    std::filesystem::path MqttConfigPath() override { return config_.path(); }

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

    StationData& data() { return data_; }
    StationSession& session() { return session_; }

  private:
    Notifier& notifier_;
    std::atomic<bool> portReported_{false};
    // Before the session, so that it outlives it; stopped first.
    WebOutlet web_;
    StationData data_;
    ConfigFile config_;
    MqttSettings mqttSettings_;  // the GUI thread's
    // Before the session: it outlives the link's threads, which call it.
    std::unique_ptr<MqttOutlet> mqtt_;
    StationSession session_;
    StationDashboardSource dashboard_;
    std::filesystem::path timeZonePath_;
};

}  // namespace calvessa
