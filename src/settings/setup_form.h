// What the Setup dialog does, without widgets: the controls of its five groups with
// their display rules, the upload-site switch, the daylight-saving box, the device name
// backed by the Devices row, the checks of Save in their order, and the 343-byte
// payload of the SETUP write.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "link/setup_blocks.h"
#include "records/records_database.h"
#include "settings/timezone_table.h"

namespace calvessa {

// Field widths of the console: the time server in 8-bit characters, the upload texts in
// UTF-16 units. The device name lives in the records database and has no width.
inline constexpr std::size_t kTimeServerWidth = kTimeServerChars;  // 31
inline constexpr std::size_t kUploadTextWidth = kUploadTextUnits;  // 31

// The texts cut to their field, at a character boundary.
std::string CutTimeServer(std::string_view text);
std::string CutUploadText(std::string_view text);

struct PickerTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool valid = true;  // false: the picker holds no time, and writes 0xFF
    friend bool operator==(const PickerTime&, const PickerTime&) = default;
};

struct PickerDate {
    int year = 2015;
    int month = 1;
    int day = 1;
    friend bool operator==(const PickerDate&, const PickerDate&) = default;
};

// What the dialog's controls hold. A list selection of -1 is no selection.
struct SetupFields {
    // Date/Time
    PickerTime consoleTime;
    PickerDate consoleDate;
    int timeZone = -1;
    bool autoDaylightSaving = false;
    std::string timeServer;
    bool syncTimeServer = false;
    // Backlight
    bool autoBacklight = false;
    bool autoBrightness = false;
    PickerTime backlightOn;
    PickerTime backlightOff;
    int maxBrightness = 0;
    int minBrightness = 0;
    // Latitude and longitude
    int southern = 0;  // list entry: 0 north, 1 south
    std::string latitude;
    int western = 0;  // 0 east, 1 west
    std::string longitude;
    // Upload
    // 0 the service's host, 1 the custom server, 2 the console's own host when it is
    // neither (see SetupForm::UploadSites)
    int uploadSite = 0;
    bool customFieldsEnabled = false;
    std::string stationId;
    std::string stationPassword;
    std::string customServer;
    int serverType = 0;
    int uploadType = 0;
    std::string serverPort;
    // Settings
    std::string deviceName;
    bool deviceNameEnabled = false;
    int timeFormat = 0;
    int dateFormat = 0;
    int temperatureUnit = 0;
    int pressureUnit = 0;
    int windUnit = 0;
    int rainUnit = 0;
    int lightUnit = 0;
    int rainfallDisplay = 0;
    int graphTimeSpan = 0;
    int pressureDisplay = 0;
    int weatherThreshold = 0;
    int stormThreshold = 0;
    int currentWeather = 0;
    int rainySeason = 0;
    std::string timeInterval;
};

// The messages of Save, each of which ends it with the dialog open.
enum class SetupMessage { Latitude, Longitude, Port, Interval, DeviceName };
// The English text of a message.
std::string_view SetupMessageText(SetupMessage message);

// A save that passed every check.
struct SetupSave {
    std::array<std::uint8_t, kSetupWriteSize> payload{};
    // The new device name for the console's Devices row; nothing without a row.
    std::optional<std::string> deviceName;
};

struct SetupBlocks {
    DateTimeBlock dateTime;
    BacklightBlock backlight;
    PositionBlock position;
    UploadBlock upload;
    SetupBlock setup;
};

class SetupForm {
  public:
    // `defaultUploadSite` is the first entry of the upload-site list.
    explicit SetupForm(std::string defaultUploadSite);

    // The dialog opens: every control from the five blocks. `zones` says which zones
    // observe daylight saving; without the time-zone file (`zonesLoaded` false) the zone
    // controls stay empty and a save sends the console's own zone, offset and
    // daylight-saving flag back as they were.
    void Open(const SetupBlocks& blocks, const TimeZoneTable& zones, bool zonesLoaded = true);
    // The device name from the console's Devices row. Without a row the edit is
    // disabled and shows the console's id. The last of several rows wins.
    void OpenDeviceName(RecordsDatabase& database, const std::filesystem::path& path,
                        const std::string& deviceId);

    SetupFields& fields() { return fields_; }
    const SetupFields& fields() const { return fields_; }
    // The entries of the upload-site list: the service's host, the custom server, and
    // the console's own host when it matches neither, so that a save keeps it.
    std::vector<std::string> UploadSites() const;
    bool hasDeviceRow() const { return hasDeviceRow_; }

    // The upload-site list changed: the custom fields are enabled for entry 1 only, and
    // refilled from the console's values when the entry is another than before; choosing
    // the entry already chosen keeps what was typed.
    void UploadSiteChanged(int entry);
    // Whether the daylight-saving box shows: only for a zone that observes it. A hidden
    // box writes 0.
    bool DaylightBoxShown() const;

    // Save: the payload to send (and the name to store), or the first message.
    std::variant<SetupSave, SetupMessage> Save() const;

    // Stores a saved device name in the console's Devices row, as a bound value.
    static bool StoreDeviceName(RecordsDatabase& database, const std::filesystem::path& path,
                                const std::string& deviceId, const std::string& name);

  private:
    void FillCustomFields();

    std::string defaultUploadSite_;
    SetupBlocks read_;
    const TimeZoneTable* zones_ = nullptr;
    bool zonesLoaded_ = true;
    std::optional<std::string> consoleUploadSite_;  // the console's host, matching no entry
    bool hasDeviceRow_ = false;
    SetupFields fields_;
};

}  // namespace calvessa
