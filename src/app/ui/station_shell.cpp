#include "app/ui/station_shell.h"

#include <QCoreApplication>
#include <QString>

#include <system_error>

#include "app/config_file.h"
#include "app/connect_device_form.h"
#include "display/ui/station_dashboard_source.h"
#include "link/device_blocks.h"

namespace calvessa {

namespace {

SessionSettings SettingsFor(const DataFolder& folder, const HostChoice& host,
                            const std::string& linkedMac, Notifier& notifier,
                            SessionObserver& observer) {
    SessionSettings settings;
    settings.localIp = host.localIp;
    settings.saveLink = LinkSaver(ConfigFile(folder.iniPath), notifier);
    settings.databasePath = folder.databasePath;
    settings.timeZonePath = folder.timeZonePath;
    settings.linkedMac = linkedMac;
    settings.notifier = &notifier;
    settings.observer = &observer;
    return settings;
}

}  // namespace

StationShell::StationShell(const DataFolder& folder, const HostChoice& host,
                           const std::string& linkedMac, Notifier& notifier)
    : notifier_(notifier), session_(data_, SettingsFor(folder, host, linkedMac, notifier, *this)) {}

StationShell::~StationShell() { session_.RequestStop(); }

LinkStatus StationShell::Status() {
    LinkStatus status;
    status.connected = session_.Connected();
    status.deviceName = DeviceDisplayName(session_.DeviceNames(), session_.CurrentDeviceId());
    return status;
}

std::vector<DiscoveredDevice> StationShell::Devices() {
    std::vector<DiscoveredDevice> devices;
    for (const DeviceEntry& entry : session_.Devices()) devices.push_back({entry.mac, entry.name});
    return devices;
}

std::string StationShell::LinkedMac() { return session_.LinkedMac(); }
void StationShell::ConnectDevice(const std::string& deviceId) {
    [[maybe_unused]] const bool changed = session_.ConnectDevice(deviceId);
}
void StationShell::RequestStop() {
    session_.RequestStop();
    // Closing the window also lets go of the console connection at once, so that an
    // exchange in progress ends now and a dialog's worker waiting for it is not kept
    // waiting at exit.
    session_.DropLink();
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
    // The cleared console's Devices row is gone: the names are read anew from the table.
    context.forgetDevice = [this](const std::string&) { session_.LoadDeviceNames(); };
    return context;
}

void StationShell::PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) {
    // A translation may leave the details out.
    QString text = qtTrId("IDS_7001");
    if (text.contains(QLatin1String("%1")))
        text = text.arg(
            protocol == PortProtocol::Tcp ? QStringLiteral("TCP") : QStringLiteral("UDP"),
            QString::number(port),
            QString::fromStdString(std::error_code(error, std::system_category()).message()));
    notifier_.Notify(NoticeKind::Error, text.toStdString());
}

void StationShell::StartLink() { session_.LinkStartThread(); }
bool StationShell::StopRequested() const { return session_.StopRequested(); }

void StationShell::Rebuild(DashboardSnapshot& snapshot) {
    RebuildFromStation(data_.Snapshot(), snapshot);
}

}  // namespace calvessa
