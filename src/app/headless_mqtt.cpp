/*
 * Builds the MQTT outlet for a run without a window. The settings are merged from file and command
 * line, then checked, and the outlet is made only from settings that pass. Whatever it reports
 * afterwards comes out as lines of the reporter.
 */
#include "app/headless_mqtt.h"

#include "app/mqtt_config.h"
#include "app/mqtt_run.h"

namespace calvessa {

std::unique_ptr<MqttOutlet> HeadlessMqttOutlet(const CommandLineOptions& options,
                                               const DataFolder& paths,
                                               const std::string& linkedMac, StationData& data,
                                               HeadlessReporter& reporter,
                                               const MqttTiming& timing) {
    const ConfigFile file(paths.iniPath);
    MqttSettings settings = MqttSettingsOfRun(file, options.mqttUrl);
    if (!settings.Enabled()) return nullptr;
    if (const std::string warning = MqttPasswordWarning(file, settings); !warning.empty())
        reporter.Notify(NoticeKind::Warning, warning);
    if (const std::string problem = MqttSettingsProblem(settings); !problem.empty()) {
        reporter.Notify(NoticeKind::Error, "mqtt: " + problem + "; nothing is published");
        return nullptr;
    }
    // The lambda holds `reporter` by reference, so the reporter must outlive the returned outlet.
    MqttOutletHooks hooks = MqttHooksOfRun(
        paths, linkedMac,
        [&reporter](MqttReportKind, const std::string& line) { reporter.Line(line); });
    hooks.timing = timing;
    return std::make_unique<MqttOutlet>(data, std::move(settings), std::move(hooks));
}

}  // namespace calvessa
