#include "app/ui/station_shell.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <system_error>

#include "app/config_file.h"
#include "app/connect_device_form.h"
#include "app/headless.h"
#include "app/mqtt_config.h"
#include "app/mqtt_run.h"
#include "display/ui/station_dashboard_source.h"
#include "history/ui/failure_reason.h"
#include "link/alarm_calibration_factory_blocks.h"
#include "link/block_exchange.h"

namespace calvessa {

namespace {

SessionSettings SettingsFor(const DataFolder& folder, const HostChoice& host,
                            const std::string& linkedMac, Notifier& notifier,
                            SessionObserver& observer) {
    SessionSettings settings;
    settings.localIp = host.localIp;
    //% "The chosen console could not be saved in %1; it stays linked until the program ends."
    settings.saveLink =
        LinkSaver(ConfigFile(folder.iniPath), notifier, qtTrId("IDS_9206").toStdString());
    settings.databasePath = folder.databasePath;
    settings.timeZonePath = folder.timeZonePath;
    settings.linkedMac = linkedMac;
    settings.notifier = &notifier;
    settings.observer = &observer;
    return settings;
}

std::unique_ptr<MqttOutlet> MakeOutlet(StationData& data, const MqttSettings& settings,
                                       const DataFolder& folder, const std::string& linkedMac,
                                       Notifier& notifier) {
    // Every change of state on standard error; what the user must put right (a refused
    // login, a certificate) in a box as well, once per change.
    MqttOutletHooks hooks = MqttHooksOfRun(
        folder, linkedMac, [&notifier](MqttReportKind kind, const std::string& line) {
            std::fprintf(stderr, "calvessa: %s\n", EscapeControlCharacters(line).c_str());
            if (kind == MqttReportKind::Attention) notifier.Notify(NoticeKind::Warning, line);
        });
    return std::make_unique<MqttOutlet>(data, settings, std::move(hooks));
}

}  // namespace

StationShell::StationShell(const DataFolder& folder, const HostChoice& host,
                           const std::string& linkedMac, Notifier& notifier,
                           const std::string& mqttUrl)
    : notifier_(notifier),
      config_(folder.iniPath),
      mqttSettings_(MqttSettingsOfRun(config_, mqttUrl)),
      mqtt_(MakeOutlet(data_, mqttSettings_, folder, linkedMac, notifier)),
      session_(data_, SettingsFor(folder, host, linkedMac, notifier, *this)),
      dashboard_(
          data_, [this] { session_.LinkStartThread(); },
          [this] { return session_.StopRequested(); }),
      timeZonePath_(folder.timeZonePath) {
    if (const std::string warning = MqttPasswordWarning(config_, mqttSettings_); !warning.empty())
        notifier_.Notify(NoticeKind::Warning, warning);
}

bool StationShell::SaveMqtt(const MqttSettings& settings) {
    if (!WriteMqttSettings(config_, settings)) return false;
    mqttSettings_ = settings;
    mqtt_->Configure(settings);
    return true;
}

StationShell::~StationShell() {
    web_.Stop();
    session_.RequestStop();
}

std::string StationShell::StartWebPage(const WebPlan& plan, std::string& error) {
    if (!web_.Start(plan, data_, session_, error)) return {};
    return web_.Url();
}

void StationShell::SweepFinished(const SweepReport& report) {
    mqtt_->SweepFinished(report);
    if (report.connected) web_.SweepArrived();
}

LinkStatus StationShell::Status() {
    LinkStatus status;
    status.connected = session_.Connected();
    status.deviceName = DeviceDisplayName(session_.DeviceNames(), session_.CurrentDeviceId());
    return status;
}

std::vector<DeviceEntry> StationShell::Devices() { return session_.Devices(); }

std::string StationShell::LinkedMac() { return session_.LinkedMac(); }
bool StationShell::ConnectDevice(const std::string& deviceId) {
    return session_.ConnectDevice(deviceId);
}
void StationShell::RequestStop() {
    session_.RequestStop();
    // Closing the window also lets go of the console connection at once, so that an
    // exchange in progress ends now and a dialog's worker waiting for it is not kept
    // waiting at exit.
    session_.DropLink();
}
StationSnapshot StationShell::Snapshot() { return data_.Snapshot(); }
bool StationShell::WriteFactory(const FactoryBlock& command) {
    const auto bytes = command.Encode();
    return calvessa::WriteFactory(session_, bytes);
}

std::optional<HistoryContext> StationShell::History() {
    HistoryContext context;
    context.databasePath = session_.DatabasePath();
    context.deviceNames = session_.DeviceNames();
    for (const auto& [deviceId, name] : context.deviceNames) context.deviceIds[name] = deviceId;
    context.currentDeviceId = session_.CurrentDeviceId();
    context.connected = session_.Connected();
    const StationSnapshot station = data_.Snapshot();
    context.units.units = station.Units();
    if (const auto calibration = CalibrationBlock::Decode(station.Block(kCalibrationIndex)))
        context.units.luxPerWm2 = calibration->luxPerWm2;
    // After a clear the names are read anew from the table, which keeps the console's row.
    context.forgetDevice = [this](const std::string&) { session_.LoadDeviceNames(); };
    return context;
}

void StationShell::PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) {
    // Both ports fail together when another copy runs, and what to do is the same: one
    // box is enough.
    if (portReported_.exchange(true)) return;
    // A translation may leave the details out.
    //% "The %1 port %2 cannot be used (%3). "
    //% "Another copy of the program may be running: close it, then start the program again."
    QString text = qtTrId("IDS_7001");
    if (text.contains(QLatin1String("%1")))
        text = text.arg(
            protocol == PortProtocol::Tcp ? QStringLiteral("TCP") : QStringLiteral("UDP"),
            QString::number(port),
            ShortFailureReason(error, std::error_code(error, std::system_category()).message()));
    notifier_.Notify(NoticeKind::Error, text.toStdString());
}

void StationShell::RecordsDatabaseUnusable(const std::string& path, const std::string& reason) {
    //% "The records database %1 cannot be used: %2. No history is stored until it can. "
    //% "Restore the file from a backup, or move it out of the folder so that the program "
    //% "starts a new one at its next start."
    notifier_.Notify(NoticeKind::Error,
                     qtTrId("IDS_9273")
                         .arg(QString::fromStdString(path), QString::fromStdString(reason))
                         .toStdString());
}

std::string StationShell::CurrentDeviceId() { return session_.CurrentDeviceId(); }
std::filesystem::path StationShell::DatabasePath() { return session_.DatabasePath(); }
std::filesystem::path StationShell::TimeZonePath() { return timeZonePath_; }
void StationShell::LoadDeviceNames() { session_.LoadDeviceNames(); }

bool StationShell::WriteSetup(const std::array<std::uint8_t, kSetupWriteSize>& payload) {
    return calvessa::WriteSetup(session_, payload);
}
bool StationShell::WriteAlarm(const std::array<std::uint8_t, kAlarmSize>& block) {
    return calvessa::WriteAlarm(session_, block);
}
bool StationShell::WriteCalibration(const std::array<std::uint8_t, kCalibrationSize>& block) {
    return calvessa::WriteCalibration(session_, block);
}
bool StationShell::ReadBack(std::span<const std::size_t> indices) {
    return ReadBlocks(session_, data_, indices);
}

}  // namespace calvessa
