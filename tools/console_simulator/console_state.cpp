/*
 * Keeps one console's state and turns it into payloads. AdvanceTo is the clock input: it drives
 * the weather model, which feeds the history files and the max/min memory. ReadBlock encodes the
 * present state in the units the SETUP block selects, and ApplyWrite decodes a block from the PC
 * and stores it, so a write shows in the next read. The public methods take the mutex, which is
 * not recursive, so they must not call one another; the private helpers take no lock and rely on
 * the caller holding it, or on running inside the constructor.
 */
#include "console_simulator/console_state.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include "console_simulator/readings_view.h"
#include "link/station_data.h"

namespace calvessa::sim {
namespace {

// The interval is a divisor and a loop step in AdvanceTo, so zero or a negative value is raised to
// 1 ms; a step of 0 would divide by zero.
std::int64_t IntervalMs(const ConsoleOptions& o) {
    return std::max<std::int64_t>(1, o.recordInterval.count());
}

BacklightBlock DefaultBacklight() { return {1, 7, 0, 22, 0, 1, 90, 20}; }

PositionBlock DefaultPosition() { return {52.52f, 13.40f, 0, 0, {}}; }

UploadBlock DefaultUpload() {
    UploadBlock u;
    u.serverType = kServerJsp;
    u.uploadType = kUploadDefault;
    u.uploadSite = StationDefaults{}.uploadServer;
    return u;
}

// Thresholds in the first unit of each quantity. Like the PC, the simulator keeps the
// thresholds it is sent as they are: a change of units does not convert them.
AlarmBlock DefaultAlarm() {
    AlarmBlock a;
    a.alarmEnabled = {};
    a.indoorHumidityHigh = 70;
    a.indoorHumidityLow = 30;
    a.outdoorHumidityHigh = 95;
    a.outdoorHumidityLow = 20;
    a.clockHour = 7;
    a.clockMinute = 0;
    a.indoorTemperatureHigh = 28.0f;
    a.indoorTemperatureLow = 15.0f;
    a.outdoorTemperatureHigh = 35.0f;
    a.outdoorTemperatureLow = -10.0f;
    a.windChillHigh = 30.0f;
    a.windChillLow = -15.0f;
    a.dewPointHigh = 25.0f;
    a.dewPointLow = -10.0f;
    a.absolutePressureHigh = 1040.0f;
    a.absolutePressureLow = 960.0f;
    a.relativePressureHigh = 1045.0f;
    a.relativePressureLow = 965.0f;
    a.windSpeedLimit = 15.0f;
    a.gustSpeedLimit = 25.0f;
    a.rainRateLimit = 20.0f;
    a.dailyRainLimit = 50.0f;
    return a;
}

CalibrationBlock DefaultCalibration() {
    CalibrationBlock c;
    c.solarGain = c.uvGain = c.windGain = c.rainGain = 1.0f;
    c.luxPerWm2 = kDefaultLuxPerWm2;
    return c;
}

SetupBlock DefaultSetup(const ConsoleOptions& o) {
    SetupBlock s;
    // The block holds whole minutes in one byte. 90 s gives 1, 30 s would give 0 and is raised to
    // 1, and the upper bound of 240 keeps the cast below from wrapping.
    const auto minutes = std::clamp<std::int64_t>(IntervalMs(o) / 60000, 1, 240);
    s.timeInterval = static_cast<std::uint8_t>(minutes);
    s.rainySeasonMonth = 4;
    return s;
}

// Whole kilobytes, rounded down: 33554432 bytes give "32768KB". A number too long for the buffer
// gives an empty text.
std::string StorageText(std::size_t bytes) {
    std::array<char, 16> buf{};
    const auto kb = bytes / 1024;
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size() - 2, kb);
    if (ec != std::errc()) return {};
    return std::string(buf.data(), end) + "KB";
}

// A transmitter's id as the console shows it, "0x1A".
std::string SensorIdText(std::uint8_t id) {
    constexpr char kHex[] = "0123456789ABCDEF";
    // The upper four bits pick the first digit and the lower four the second, so 0x2B gives '2'
    // and 'B'.
    return std::string{'0', 'x', kHex[id >> 4], kHex[id & 0xF]};
}

// Re-registering makes the console learn its transmitter again, which comes back with
// a new id (never 0).
std::string NextSensorId(std::uint8_t& id) {
    // Changes the caller's id in place, so that the next registration goes on from it: 0x1A
    // becomes 0x1B. 0xFF goes to 1 because adding 1 and narrowing to a byte would give 0.
    id = static_cast<std::uint8_t>(id == 0xFF ? 1 : id + 1);
    return SensorIdText(id);
}

bool IsEmptyMarker(float v) { return v == kEmptyRain || v == NoReading || v == kEmptyMeasure; }

}  // namespace

// Shifts the UTC milliseconds by the zone's offset, so the result counts local time as if it were
// UTC: two hours east of Greenwich adds 7200000. The offset is taken for this very moment and so
// includes daylight saving.
std::int64_t LocalNowMs() {
    const auto now = std::chrono::system_clock::now();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    ::localtime_r(&secs, &tm);
    return ms + static_cast<std::int64_t>(tm.tm_gmtoff) * 1000;
}

// Starts the model before the first preloaded record, so the past weather can be played forward:
// 1440 records at 60 s put the start 86400 s before now. No lock is needed, as no other thread can
// hold the object yet.
ConsoleState::ConsoleState(const ConsoleOptions& options, std::int64_t nowMs)
    : options_(options),
      model_(
          options.seed,
          (nowMs - static_cast<std::int64_t>(options.historyRecords) * IntervalMs(options)) / 1000),
      history_(options.recordsPerFile, options.firstFileId),
      nowMs_(nowMs),
      nextRecordMs_(nowMs + IntervalMs(options)),
      lastRecordMs_(nowMs) {
    const std::int64_t step = IntervalMs(options);
    const std::int64_t start = nowMs - static_cast<std::int64_t>(options.historyRecords) * step;
    // Counting from 1 puts the last record exactly at nowMs. Three records at 60000 ms fall at now
    // - 120000, now - 60000 and now.
    for (std::size_t k = 1; k <= options.historyRecords; ++k) {
        const std::int64_t t = start + static_cast<std::int64_t>(k) * step;
        model_.AdvanceTo(t / 1000);
        history_.Append(EncodeSample(model_.Current(), t));
    }
    model_.AdvanceTo(nowMs / 1000);
    // The extremes begin with the present weather; the preloaded records do not count towards
    // them.
    extremes_.Update(model_.Current(), nowMs);

    RestoreFactorySettings();
    info_.model = "QW8100-SIM";
    // ABOUT computes the free storage from the same 32768 KB, so the two figures must change
    // together.
    info_.totalStorage = "32768KB";
    info_.hardwareVersion = "V1.0";
    info_.osVersion = "V1.0";
    info_.softwareVersion = "V0.1";
    info_.frequency = "868MHz";
    info_.indoorSensorId = SensorIdText(indoorSensorId_);
    info_.outdoorSensorId = SensorIdText(outdoorSensorId_);
    info_.macText = options.mac;
    info_.ipText = options.address;
}

// The model moves first, so that the sample shows the weather at its own stamp. The model takes
// whole seconds, while the stamp keeps its milliseconds.
void ConsoleState::AddRecord(std::int64_t atMs) {
    model_.AdvanceTo(atMs / 1000);
    history_.Append(EncodeSample(model_.Current(), atMs));
    lastRecordMs_ = atMs;
}

void ConsoleState::AppendRecords(std::size_t count) {
    std::scoped_lock lock(mutex_);
    // The stamps go on from the last record and not from the clock, so they may run ahead of
    // nowMs_.
    for (std::size_t i = 0; i < count; ++i) AddRecord(lastRecordMs_ + IntervalMs(options_));
}

void ConsoleState::StartNewHistoryFile() {
    std::scoped_lock lock(mutex_);
    history_.StartNewFile();
}

void ConsoleState::AdvanceTo(std::int64_t nowMs) {
    std::scoped_lock lock(mutex_);
    // A repeated or earlier time changes nothing, so a clock that steps back neither rewinds the
    // weather nor adds a record.
    if (nowMs <= nowMs_) return;
    const std::int64_t step = IntervalMs(options_);
    // A long pause (a suspended machine) must not flood the files: at most one file's
    // worth of records is caught up.
    const auto limit = static_cast<std::int64_t>(options_.recordsPerFile);
    // The times passed over leave a gap in the history, and the schedule is laid anew so that a
    // record falls exactly on nowMs.
    if ((nowMs - nextRecordMs_) / step > limit) nextRecordMs_ = nowMs - limit * step;
    // Records carry the time they were due, not the time of the call, which keeps them evenly
    // spaced. With 60000 due next, a step of 60000 and a call at 150000, records are stamped 60000
    // and 120000, and 180000 is next.
    while (options_.recordsFollowClock && nextRecordMs_ <= nowMs) {
        AddRecord(nextRecordMs_);
        nextRecordMs_ += step;
    }
    // Has to follow the loop: the due records need the weather of earlier moments, before the
    // model reaches nowMs.
    model_.AdvanceTo(nowMs / 1000);
    nowMs_ = nowMs;
    extremes_.Update(model_.Current(), nowMs);
}

// ApplyWrite stores the factor as it was sent. The range is checked here, at each use, so the PC
// reads back what it wrote while the light conversion falls back to the default.
double ConsoleState::LuxPerWm2() const {
    const float f = calibration_.luxPerWm2;
    return kLuxPerWm2Range.Contains(f) ? f : kDefaultLuxPerWm2;
}

// The units are looked up at each read, so a SETUP write changes how the next NOWRECORD, MAXMIN
// and CALIBRATION replies are expressed without touching the stored weather.
std::optional<std::vector<std::uint8_t>> ConsoleState::ReadBlock(std::string_view item) {
    std::scoped_lock lock(mutex_);
    const UnitSettings units = setup_.Units();
    auto bytes = [](const auto& array) {
        return std::vector<std::uint8_t>(array.begin(), array.end());
    };
    if (item == "DATETIME") {
        DateTimeBlock d = dateTime_;
        // Records appended ahead of time move the clock with them: a console never holds
        // a record stamped later than its clock.
        const std::tm tm = LocalFields(std::max(nowMs_, lastRecordMs_) / 1000);
        // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 are sent as 2026 and 1.
        d.year = static_cast<std::uint16_t>(tm.tm_year + 1900);
        d.month = static_cast<std::uint8_t>(tm.tm_mon + 1);
        d.day = static_cast<std::uint8_t>(tm.tm_mday);
        d.hour = static_cast<std::uint8_t>(tm.tm_hour);
        d.minute = static_cast<std::uint8_t>(tm.tm_min);
        d.second = static_cast<std::uint8_t>(tm.tm_sec);
        return bytes(d.Encode());
    }
    if (item == "BACKLIGHT") return bytes(backlight_.Encode());
    if (item == "POSITION") return bytes(position_.Encode());
    if (item == "UPLOAD") return bytes(upload_.Encode());
    if (item == "SETUP") return bytes(setup_.Encode());
    if (item == "ALARM") return bytes(alarm_.Encode());
    if (item == "CALIBRATION") {
        // The reading-like fields show what the console measures now, in its units.
        const Weather& w = model_.Current();
        const LiveRecord live = MakeLiveRecord(w, units, LuxPerWm2());
        // The readings go into a copy, so calibration_ keeps what the PC wrote.
        CalibrationBlock c = calibration_;
        c.outdoorHumidity = live.outdoorHumidity;
        c.indoorHumidity = live.indoorHumidity;
        c.windDirection = live.windDirection;
        c.indoorTemperature = live.indoorTemperature;
        c.outdoorTemperature = live.outdoorTemperature;
        c.absolutePressure = live.absolutePressure;
        c.relativePressure = live.relativePressure;
        c.dailyRain = live.dailyRain;
        c.weeklyRain = live.weeklyRain;
        c.monthlyRain = live.monthlyRain;
        c.yearlyRain = live.yearlyRain;
        return bytes(c.Encode());
    }
    if (item == "FACTORY") {
        // Starts from a default block and fills in the language, so commands from an earlier write
        // are not read back.
        FactoryBlock f;
        f.deviceLanguage = factory_.deviceLanguage;
        return bytes(f.Encode());
    }
    if (item == "MAXMIN") return bytes(extremes_.Encode(units, LuxPerWm2()).Encode());
    if (item == "NOWRECORD")
        return bytes(MakeLiveRecord(model_.Current(), units, LuxPerWm2()).Encode());
    if (item == "ABOUT") {
        StationInfo info = info_;
        const std::size_t used = history_.TotalRecords() * kSampleSize;
        const std::size_t total = 32768u * 1024u;
        // The comparison keeps the unsigned subtraction from wrapping once the records outgrow the
        // storage. 1440 records take 86400 bytes and leave "32683KB".
        info.availableStorage = StorageText(used < total ? total - used : 0);
        return bytes(info.Encode());
    }
    return std::nullopt;
}

// Resets the settings blocks but leaves the history, the extremes, the weather and the sensor ids
// alone.
void ConsoleState::RestoreFactorySettings() {
    dateTime_ = DateTimeBlock{};
    dateTime_.timeServer = StationDefaults{}.timeServer;
    backlight_ = DefaultBacklight();
    position_ = DefaultPosition();
    upload_ = DefaultUpload();
    setup_ = DefaultSetup(options_);
    alarm_ = DefaultAlarm();
    calibration_ = DefaultCalibration();
    factory_ = FactoryBlock{};
}

// Each branch decodes the whole payload before it changes anything, so a refused write leaves the
// state as it was. True means the block was accepted, not that every value in it took effect.
bool ConsoleState::ApplyWrite(std::string_view item, Bytes payload) {
    std::scoped_lock lock(mutex_);
    if (item == "SETUP") {
        const auto p = SetupWritePayload::Decode(payload);
        if (!p) return false;
        // The console keeps its own date and time; the rest of the clock settings change.
        const DateTimeBlock& d = p->dateTime;
        dateTime_.timeZoneIndex = d.timeZoneIndex;
        dateTime_.reserved = d.reserved;
        dateTime_.autoDaylightSaving = d.autoDaylightSaving;
        dateTime_.syncTimeServer = d.syncTimeServer;
        dateTime_.timeZoneOffset = d.timeZoneOffset;
        dateTime_.timeServer = d.timeServer;
        backlight_ = p->backlight;
        position_ = p->position;
        if (!options_.keepsUploadOnWrite) upload_ = p->upload;
        setup_ = p->setup;
        return true;
    }
    if (item == "ALARM") {
        const auto a = AlarmBlock::Decode(payload);
        if (!a) return false;
        alarm_ = *a;
        return true;
    }
    if (item == "CALIBRATION") {
        const auto c = CalibrationBlock::Decode(payload);
        if (!c) return false;
        calibration_ = *c;
        // The totals are read in the rain unit now set in SETUP, which also decides the range they
        // must lie in.
        const std::uint8_t unit = setup_.rainUnit;
        const ValueRange<float> span = unit == 1 ? kRainTotalRangeIn : kRainTotalRangeMm;
        const std::array<float, 4> totals{c->dailyRain, c->weeklyRain, c->monthlyRain,
                                          c->yearlyRain};
        // The four totals are taken together or not at all: one empty marker or one value out of
        // range leaves the model's rain as it is, though the rest of the block is already stored.
        const bool all = std::all_of(totals.begin(), totals.end(), [&](float v) {
            return !IsEmptyMarker(v) && span.Contains(v);
        });
        if (all) {
            model_.SetRainTotals(FromRainUnit(totals[0], unit), FromRainUnit(totals[1], unit),
                                 FromRainUnit(totals[2], unit), FromRainUnit(totals[3], unit));
        }
        return true;
    }
    if (item == "FACTORY") {
        const auto f = FactoryBlock::Decode(payload);
        if (!f) return false;
        // A code the console has no language for (the PC sends 0xFF when its list shows
        // none) leaves the language as it is.
        if (f->deviceLanguage < kDeviceLanguageCount) factory_.deviceLanguage = f->deviceLanguage;
        // The commands act on exactly 1; another value does nothing.
        if (f->reRegisterIndoor == 1) info_.indoorSensorId = NextSensorId(indoorSensorId_);
        if (f->reRegisterOutdoor == 1) info_.outdoorSensorId = NextSensorId(outdoorSensorId_);
        if (f->clearHistory == 1) history_.Clear();
        if (f->clearMaxMin == 1) {
            extremes_.Clear();
            // Seeds the emptied memory with the present weather, so a MAXMIN read right after the
            // clearing has values to show.
            extremes_.Update(model_.Current(), nowMs_);
        }
        // Runs last, so the default language replaces one sent in the same payload. Sensor ids
        // renewed above stay renewed.
        if (f->restoreFactory == 1) RestoreFactorySettings();
        // backupData: the console has nowhere to back up to; the command is acknowledged.
        return true;
    }
    return false;
}

std::array<std::uint8_t, kHistoryListingSize> ConsoleState::HistoryListing() {
    std::scoped_lock lock(mutex_);
    return history_.Listing();
}

// The lock is released between a listing and this copy, so a listed file may have grown or gone by
// now; an id no longer held gives 0.
std::size_t ConsoleState::CopyHistory(std::uint16_t id, std::uint32_t first, std::size_t count,
                                      std::vector<std::uint8_t>& out) {
    std::scoped_lock lock(mutex_);
    return history_.CopyRecords(id, first, count, out);
}

std::vector<HistoryFile> ConsoleState::HistoryFiles() {
    std::scoped_lock lock(mutex_);
    return history_.Files();
}

std::size_t ConsoleState::HistoryCount() {
    std::scoped_lock lock(mutex_);
    return history_.TotalRecords();
}

SetupBlock ConsoleState::Setup() {
    std::scoped_lock lock(mutex_);
    return setup_;
}

// Built the same way as the NOWRECORD reply, so a test can compare the two.
LiveRecord ConsoleState::Live() {
    std::scoped_lock lock(mutex_);
    return MakeLiveRecord(model_.Current(), setup_.Units(), LuxPerWm2());
}

}  // namespace calvessa::sim
