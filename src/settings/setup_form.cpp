/*
 * Translates the console's setup blocks into the dialog's list entries, texts and boxes, and
 * builds the write payload from them again. Opening keeps a copy of the blocks, from which a save
 * takes reserved bytes and, without a zone list, the zone fields, and from which a change of
 * upload site refills the server fields. The device name comes from the records database by a
 * separate call, and opening the blocks leaves it alone. A save checks entries as it fills the
 * payload and returns the first message it meets, or the encoded payload.
 */
#include "settings/setup_form.h"

#include <algorithm>
#include <cmath>

#include "settings/form_text.h"

namespace calvessa {
namespace {

// A stored index up to this value selects its entry (none past the last zone); a larger
// one selects the first zone.
constexpr unsigned kLastSelectingZoneIndex = 130;

// `last` is the highest valid code, not a count: Entry(5, 5) is 5 and Entry(6, 5) falls back to 0.
int Entry(unsigned code, unsigned last) { return code > last ? 0 : static_cast<int>(code); }
int EntryOrNone(unsigned code, unsigned last) { return code > last ? -1 : static_cast<int>(code); }
// Undoes EntryOrNone for a missing selection: -1 becomes kNoByte. An unknown code that went
// through Entry is saved as 0 instead.
std::uint8_t Byte(int entry) { return entry < 0 ? kNoByte : static_cast<std::uint8_t>(entry); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// `m` must be 1 to 12, because it indexes the table. February 2000 has 29 days, February 1900 has
// 28.
int DaysIn(int y, int m) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// A stored pair that is no time of day (0xFF: the console has none) shows as no time,
// so that a save writes 0xFF back instead of midnight.
PickerTime ClockOrNone(std::uint8_t hour, std::uint8_t minute) {
    if (!kHourRange.Contains(hour) || !kMinuteRange.Contains(minute)) return {0, 0, 0, false};
    return {hour, minute, 0, true};
}

// A coordinate as the console sent it: a magnitude within range shows with four
// decimals; a negative value (the PC writes south and west negated) shows as its
// magnitude with the south or west entry chosen, so that a save sends it back as it was.
void ShowCoordinate(float value, std::uint8_t flag, float limit, std::string& text, int& entry) {
    // The flag decides only while the value is not a negative one within range: -33.5 with flag 0
    // still shows "33.5000" and entry 1.
    entry = flag == 1 ? 1 : 0;
    if (value < 0.0f && value >= -limit) {
        text = FormatFixed(-value, 4);
        entry = 1;
    } else if (value >= 0.0f && value <= limit) {
        text = FormatFixed(std::fabs(value), 4);  // a -0.0 written for "south 0" shows "0.0000"
    } else {
        // Beyond the limit, or NaN, which fails both comparisons above. The entry stays as the
        // flag set it.
        text = "0.0000";
    }
}

// The coordinate a save writes, or nothing when the text is no number within 0..limit.
// The number typed is checked, not its float32: 90.000001 is past 90 though it rounds
// to 90.0f.
std::optional<float> ReadCoordinate(const std::string& text, int entry, float limit) {
    // This placeholder is no number, so it has to be caught before parsing; it returns the
    // no-reading value whatever entry is chosen.
    if (text == "--.-") return NoReading;
    const auto value = ParseDecimal(text);
    // The text holds the magnitude only, so "-5" is refused; the sign comes from the entry.
    if (!value || !(*value >= 0.0 && *value <= static_cast<double>(limit))) return std::nullopt;
    const auto magnitude = static_cast<float>(*value);
    return entry == 1 ? -magnitude : magnitude;
}

constexpr std::uint8_t kTimeFormatCodes[] = {kTime24h, kTimeAmPmAfter, kTimeAmPmBefore};
// The position is the list entry. Open gets back to it with a shift by 5: 0x10 gives 0, 0x20 gives
// 1, 0x40 gives 2.
constexpr std::uint8_t kDateFormatCodes[] = {0x10, 0x20, 0x40};

}  // namespace

// The two cuts count differently: this one in code points, the next in UTF-16 units, where a
// character outside the basic plane takes two. Open and Save both apply them, so longer typed text
// is shortened, not refused.
std::string CutTimeServer(std::string_view text) { return CutToCharacters(text, kTimeServerWidth); }
std::string CutUploadText(std::string_view text) { return CutToUtf16Units(text, kUploadTextWidth); }

std::string_view SetupMessageText(SetupMessage message) {
    switch (message) {
        case SetupMessage::Latitude:
            return "Latitude ranges from 0.0000~90.0000";
        case SetupMessage::Longitude:
            return "Longitude ranges from 0.0000~180.0000";
        case SetupMessage::Port:
            return "Port in the range of 0~65535";
        case SetupMessage::Interval:
            return "Intervals ranging from 1~240 minutes";
        case SetupMessage::DeviceName:
            return "Please enter the device name.";
    }
    return {};
}

SetupForm::SetupForm(std::string defaultUploadSite)
    : defaultUploadSite_(std::move(defaultUploadSite)) {}

void SetupForm::Open(const SetupBlocks& blocks, const TimeZoneTable& zones, bool zonesLoaded) {
    read_ = blocks;
    // Only the address is kept, so the table must outlive the form's use of it; DaylightBoxShown
    // asks it later.
    zones_ = &zones;
    zonesLoaded_ = zonesLoaded;
    // Copied before the reset below, so that this call and OpenDeviceName can come in either
    // order.
    const SetupFields before = fields_;
    fields_ = {};
    // The device name belongs to OpenDeviceName.
    fields_.deviceName = before.deviceName;
    fields_.deviceNameEnabled = before.deviceNameEnabled;

    const DateTimeBlock& d = blocks.dateTime;
    if (d.hour <= 23 && d.minute <= 59 && d.second <= 59)
        fields_.consoleTime = {d.hour, d.minute, d.second, true};
    // The month test must come before DaysIn, which would otherwise index outside its table. 29
    // February 2023 passes the ranges but not the day count, and leaves the default date.
    if (kYearRange.Contains(d.year) && kMonthRange.Contains(d.month) && kDayRange.Contains(d.day) &&
        d.day <= DaysIn(d.year, d.month))
        fields_.consoleDate = {d.year, d.month, d.day};
    // Without a zone list nothing is selected, and Save then ignores this entry. With one, index
    // 131 or more shows the first zone, and a save writes 0 for it.
    if (!zonesLoaded)
        fields_.timeZone = -1;
    else if (d.timeZoneIndex <= kLastSelectingZoneIndex)
        fields_.timeZone = EntryOrNone(d.timeZoneIndex, kTimeZoneCount - 1);
    else
        fields_.timeZone = 0;
    fields_.autoDaylightSaving = d.autoDaylightSaving == 1;
    fields_.syncTimeServer = d.syncTimeServer == 1;
    fields_.timeServer = CutTimeServer(d.timeServer);

    const BacklightBlock& b = blocks.backlight;
    fields_.autoBacklight = b.autoBacklight == 1;
    fields_.autoBrightness = b.autoBrightness == 1;
    fields_.backlightOn = ClockOrNone(b.onHour, b.onMinute);
    fields_.backlightOff = ClockOrNone(b.offHour, b.offMinute);
    fields_.maxBrightness = kBrightnessRange.Contains(b.maxBrightness) ? b.maxBrightness : 0;
    fields_.minBrightness = kBrightnessRange.Contains(b.minBrightness) ? b.minBrightness : 0;

    const PositionBlock& p = blocks.position;
    ShowCoordinate(p.latitude, p.southern, kLatitudeRange.max, fields_.latitude, fields_.southern);
    ShowCoordinate(p.longitude, p.western, kLongitudeRange.max, fields_.longitude, fields_.western);

    const UploadBlock& u = blocks.upload;
    // A site kept from an earlier opening would otherwise still appear as a third entry in
    // UploadSites.
    consoleUploadSite_.reset();
    if (u.uploadSite == kCustomUploadSite) {
        fields_.uploadSite = 1;
    } else if (u.uploadSite == defaultUploadSite_) {
        fields_.uploadSite = 0;
    } else {
        // Neither the custom nor the default site: it becomes the third entry, so that a save
        // without a change sends it back, cut to the field width.
        consoleUploadSite_ = CutUploadText(u.uploadSite);
        fields_.uploadSite = 2;
    }
    fields_.customFieldsEnabled = fields_.uploadSite == 1;
    fields_.stationId = CutUploadText(u.stationId);
    fields_.stationPassword = CutUploadText(u.stationPassword);
    fields_.customServer = CutUploadText(u.customServer);
    fields_.serverType = Entry(u.serverType, 2);
    fields_.uploadType = Entry(u.uploadType, 1);
    fields_.serverPort = FormatWhole(u.serverPort);

    const SetupBlock& s = blocks.setup;
    // Bit 0 is ignored: 2 and 3 both give entry 1, 4 and 5 give entry 2, and 6 or more falls back
    // to 0.
    fields_.timeFormat = (s.timeFormat & ~1u) > 4 ? 0 : s.timeFormat >> 1;
    // Looks at the top three bits only, so 0x10 masks to 0 and gives entry 0; 0x60 is above 0x40
    // and falls back to 0 as well.
    fields_.dateFormat = (s.dateFormat & 0xE0u) > 0x40 ? 0 : s.dateFormat >> 5;
    fields_.temperatureUnit = Entry(s.temperatureUnit, 1);
    fields_.pressureUnit = Entry(s.pressureUnit, 2);
    fields_.windUnit = Entry(s.windUnit, 5);
    fields_.rainUnit = Entry(s.rainUnit, 1);
    fields_.lightUnit = Entry(s.lightUnit, 2);
    fields_.rainfallDisplay = Entry(s.rainfallDisplay, 4);
    fields_.graphTimeSpan = Entry(s.graphTimeSpan, 3);
    fields_.pressureDisplay = Entry(s.pressureDisplay, 1);
    // The list starts at threshold 2, so a stored 4 is entry 2; Save adds the 2 again. The storm
    // threshold and the month below work the same way with 3 and 1.
    fields_.weatherThreshold =
        kWeatherThresholdRange.Contains(s.weatherThreshold) ? s.weatherThreshold - 2 : 0;
    fields_.stormThreshold =
        kStormThresholdRange.Contains(s.stormThreshold) ? s.stormThreshold - 3 : 0;
    fields_.currentWeather = Entry(s.currentWeather, 4);
    fields_.rainySeason =
        kRainySeasonMonthRange.Contains(s.rainySeasonMonth) ? s.rainySeasonMonth - 1 : 0;
    fields_.timeInterval =
        kTimeIntervalRange.Contains(s.timeInterval) ? FormatWhole(s.timeInterval) : "1";
}

void SetupForm::OpenDeviceName(RecordsDatabase& database, const std::filesystem::path& path,
                               const std::string& deviceId) {
    // Cleared first, so that a database that does not open, a failed query and an empty result all
    // end as "no row".
    hasDeviceRow_ = false;
    fields_.deviceName.clear();
    if (database.Open(path)) {
        if (const auto rows = database.DevicesWithId(deviceId); rows && !rows->empty()) {
            hasDeviceRow_ = true;
            // If several rows carry the id, the last one returned supplies the name.
            fields_.deviceName = rows->back().name;
        }
    }
    fields_.deviceNameEnabled = hasDeviceRow_;
    // The id stands in as display text while the edit is disabled; Save neither demands nor
    // returns a name in this state.
    if (!hasDeviceRow_) fields_.deviceName = deviceId;
}

void SetupForm::FillCustomFields() {
    const UploadBlock& u = read_.upload;
    fields_.customServer = CutUploadText(u.customServer);
    // Unlike Open, an unknown code leaves the list without a selection here, and a save then
    // writes kNoByte for it.
    fields_.serverType = EntryOrNone(u.serverType, 2);
    fields_.uploadType = EntryOrNone(u.uploadType, 1);
    fields_.serverPort = FormatWhole(u.serverPort);
}

// The order is fixed by the entry numbers used in Open and Save: 0 default, 1 custom, 2 the
// console's own site if it is another.
std::vector<std::string> SetupForm::UploadSites() const {
    std::vector<std::string> sites{defaultUploadSite_, std::string(kCustomUploadSite)};
    if (consoleUploadSite_) sites.push_back(*consoleUploadSite_);
    return sites;
}

void SetupForm::UploadSiteChanged(int entry) {
    // Choosing the same entry again must not reach FillCustomFields, which would replace typed
    // server fields with the values read at opening.
    if (entry == fields_.uploadSite) return;
    fields_.uploadSite = entry;
    fields_.customFieldsEnabled = entry == 1;
    FillCustomFields();
}

bool SetupForm::DaylightBoxShown() const {
    // The order matters: zones_ is null until Open has run, and a zone of -1 must be stopped
    // before the cast makes it a huge index.
    return zones_ != nullptr && zonesLoaded_ && fields_.timeZone >= 0 &&
           zones_->ObservesDaylightSaving(static_cast<unsigned>(fields_.timeZone));
}

// Refusals come in the order latitude, longitude, port, interval, device name; with several bad
// entries only the first is reported. The form itself does not change.
std::variant<SetupSave, SetupMessage> SetupForm::Save() const {
    const SetupFields& f = fields_;
    SetupWritePayload p;

    DateTimeBlock& d = p.dateTime;
    d.reserved = read_.dateTime.reserved;
    if (zonesLoaded_) {
        d.timeZoneIndex = f.timeZone < 0 ? kNoTimeZone : static_cast<std::uint8_t>(f.timeZone);
        // Derived from the index just written, so the two cannot disagree in the payload.
        d.timeZoneOffset = TimeZoneOffset(d.timeZoneIndex);
        // A box the user cannot see is not ticked: a zone without daylight saving gets 0.
        d.autoDaylightSaving = f.autoDaylightSaving && DaylightBoxShown() ? 1 : 0;
    } else {
        // No zone list to choose from: the console keeps the zone it has.
        d.timeZoneIndex = read_.dateTime.timeZoneIndex;
        d.timeZoneOffset = read_.dateTime.timeZoneOffset;
        d.autoDaylightSaving = read_.dateTime.autoDaylightSaving;
    }
    d.timeServer = CutTimeServer(f.timeServer);
    d.syncTimeServer = f.syncTimeServer ? 1 : 0;

    BacklightBlock& b = p.backlight;
    b.autoBacklight = f.autoBacklight ? 1 : 0;
    b.autoBrightness = f.autoBrightness ? 1 : 0;
    // Writes both bytes or neither: 24:00 gives kNoByte twice, never a valid minute beside a
    // missing hour.
    auto clock = [](const PickerTime& t, std::uint8_t& hour, std::uint8_t& minute) {
        const bool valid =
            t.valid && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59;
        hour = valid ? static_cast<std::uint8_t>(t.hour) : kNoByte;
        minute = valid ? static_cast<std::uint8_t>(t.minute) : kNoByte;
    };
    clock(f.backlightOn, b.onHour, b.onMinute);
    clock(f.backlightOff, b.offHour, b.offMinute);
    // Clamped as int before narrowing: 300 becomes 100, while a bare cast to a byte would give 44.
    b.maxBrightness = static_cast<std::uint8_t>(std::clamp(f.maxBrightness, 0, 100));
    b.minBrightness = static_cast<std::uint8_t>(std::clamp(f.minBrightness, 0, 100));

    PositionBlock& pos = p.position;
    pos.reserved = read_.position.reserved;
    pos.southern = Byte(f.southern);
    pos.western = Byte(f.western);
    const auto latitude = ReadCoordinate(f.latitude, f.southern, kLatitudeRange.max);
    if (!latitude) return SetupMessage::Latitude;
    const auto longitude = ReadCoordinate(f.longitude, f.western, kLongitudeRange.max);
    if (!longitude) return SetupMessage::Longitude;
    pos.latitude = *latitude;
    pos.longitude = *longitude;

    UploadBlock& u = p.upload;
    const std::vector<std::string> sites = UploadSites();
    // An entry outside the list, such as -1, falls back to the default site. The sign is tested
    // before the cast to an unsigned index.
    u.uploadSite = f.uploadSite >= 0 && static_cast<std::size_t>(f.uploadSite) < sites.size()
                       ? sites[static_cast<std::size_t>(f.uploadSite)]
                       : defaultUploadSite_;
    u.stationId = CutUploadText(f.stationId);
    u.stationPassword = CutUploadText(f.stationPassword);
    u.customServer = CutUploadText(f.customServer);
    u.serverType = Byte(f.serverType);
    u.uploadType = Byte(f.uploadType);
    const auto port = ParseWhole(f.serverPort);
    // Checked at full width, since 65536 cast to 16 bits would become port 0.
    if (!port || *port < 0 || *port > 65535) return SetupMessage::Port;
    u.serverPort = static_cast<std::uint16_t>(*port);

    SetupBlock& s = p.setup;
    s.timeFormat = f.timeFormat >= 0 && f.timeFormat < 3 ? kTimeFormatCodes[f.timeFormat] : kNoByte;
    s.dateFormat = f.dateFormat >= 0 && f.dateFormat < 3 ? kDateFormatCodes[f.dateFormat] : kNoByte;
    s.temperatureUnit = Byte(f.temperatureUnit);
    s.pressureUnit = Byte(f.pressureUnit);
    s.windUnit = Byte(f.windUnit);
    s.rainUnit = Byte(f.rainUnit);
    s.lightUnit = Byte(f.lightUnit);
    s.rainfallDisplay = Byte(f.rainfallDisplay);
    s.graphTimeSpan = Byte(f.graphTimeSpan);
    s.pressureDisplay = Byte(f.pressureDisplay);
    // The missing selection is tested before the offset is added: -1 + 2 would be stored as 1
    // instead of kNoByte.
    s.weatherThreshold = f.weatherThreshold < 0 ? kNoByte : Byte(f.weatherThreshold + 2);
    s.stormThreshold = f.stormThreshold < 0 ? kNoByte : Byte(f.stormThreshold + 3);
    s.currentWeather = Byte(f.currentWeather);
    s.rainySeasonMonth = f.rainySeason < 0 ? kNoByte : Byte(f.rainySeason + 1);
    const auto interval = ParseWhole(f.timeInterval);
    // Open replaces an interval out of range with "1", but a typed one is refused, not corrected.
    if (!interval || *interval < kTimeIntervalRange.min || *interval > kTimeIntervalRange.max)
        return SetupMessage::Interval;
    s.timeInterval = static_cast<std::uint8_t>(*interval);

    SetupSave save;
    if (hasDeviceRow_) {
        if (f.deviceName.empty()) return SetupMessage::DeviceName;
        save.deviceName = f.deviceName;
    }
    // Encoding comes last, when the checks have passed and each block is filled.
    save.payload = p.Encode();
    return save;
}

bool SetupForm::StoreDeviceName(RecordsDatabase& database, const std::filesystem::path& path,
                                const std::string& deviceId, const std::string& name) {
    // The rename runs only if the database opens; false covers a failure of either step.
    return database.Open(path) && database.RenameDevice(deviceId, name);
}

}  // namespace calvessa
