// What the window and its dialogs need from the station link. The application hands the
// real session over; tests hand a fake one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/connect_device_form.h"
#include "app/mqtt_link.h"
#include "app/web_outlet.h"
#include "history/history_context.h"
#include "link/alarm_calibration_factory_blocks.h"
#include "link/station_data.h"
#include "settings/settings_link.h"

namespace calvessa {

struct LinkStatus {
    bool connected = false;  // a console is chosen and its connection is open
    std::string deviceName;  // the current console's name, or its id when it has none
};

class ShellLink {
  public:
    virtual ~ShellLink() = default;

    // Read under the link's field lock; quick, callable on the GUI thread.
    virtual LinkStatus Status() = 0;
    virtual std::vector<DeviceEntry> Devices() = 0;
    virtual std::string LinkedMac() = 0;

    // Changes the link to the console with that id (empty: unlink). Waits for the link's
    // exchanges, so it runs on a worker, never on the GUI thread. False, with the link
    // unchanged, when the link stayed busy too long.
    [[nodiscard]] virtual bool ConnectDevice(const std::string& deviceId) = 0;

    // The console's blocks as they stand; without a station, the values of no console.
    virtual StationSnapshot Snapshot() { return StationData().Snapshot(); }
    // Sends one FACTORY command; true when the console confirmed it. Waits for the link's
    // exchanges, so it runs on a worker. Without a station nothing is sent.
    virtual bool WriteFactory(const FactoryBlock&) { return false; }

    // Ends the link's loops and lets go of the console connection, as the end of the
    // program does; the owner joins the threads afterwards.
    virtual void RequestStop() = 0;

    // What the settings dialogs use; a link without them leaves their commands off.
    virtual SettingsLink* Settings() { return nullptr; }
    // What the MQTT dialog uses; a link without it leaves its command off.
    virtual MqttLink* Mqtt() { return nullptr; }

    // What the history browser and the graph take when they open: the database, the
    // consoles' names, the connected console and its units. Nothing: no history to show.
    virtual std::optional<HistoryContext> History() { return std::nullopt; }
    // Serves the web page over this link: its address, or empty with `error` set.
    virtual std::string StartWebPage(const WebPlan& /*plan*/, std::string& error) {
        error = "no station to serve";
        return {};
    }
};

}  // namespace calvessa
