/*
 * Exercises the setup form from the blocks a console sends to the payload written back to it. A
 * test opens the form on decoded blocks, edits the fields as a user would, then saves, and gets
 * either a SetupSave or the SetupMessage that stopped the save. Open has to come first because it
 * fills the fields, and a change of upload site has to come before typing into the custom server
 * fields because it refills them. Payloads are mostly decoded again and compared field by field;
 * one test compares the raw bytes instead. Daylight saving flags come from zone files written to a
 * temporary directory, and device names from a records database.
 */
#include "settings/setup_form.h"

#include <gtest/gtest.h>

#include <ostream>

#include <fstream>

#include "hex.h"
#include "link/station_data.h"
#include "records/records_fixture.h"
#include "support/temp_dir.h"

namespace calvessa {
namespace {

// Passed to the form's constructor. It becomes entry 0 of the upload list and is the site a reset
// console is saved with.
constexpr const char* kDefaultSite = "rtupdate.wunderground.com";

// Decodes the blocks of a default StationData, so tests start from one known state and change only
// the members they are about. The initializers follow the member order of SetupBlocks and must
// move with it. The decode results are dereferenced unchecked, so a block that fails to decode
// breaks the tests here, before any form is opened.
SetupBlocks ResetBlocks() {
    StationData data;
    return {*DateTimeBlock::Decode(data.Block(kDateTimeIndex)),
            *BacklightBlock::Decode(data.Block(kBacklightIndex)),
            *PositionBlock::Decode(data.Block(kPositionIndex)),
            *UploadBlock::Decode(data.Block(kUploadIndex)),
            *SetupBlock::Decode(data.Block(kSetupIndex))};
}

// GoogleTest builds a new fixture for each test, so no field values or zone flags carry over. The
// zone table starts without daylight flags; a test that needs them calls LoadDaylightFlags before
// Open.
class SetupFormTest : public ::testing::Test {
  protected:
    SetupForm form{kDefaultSite};
    TimeZoneTable zones;

    // A refused save is recorded as a failure and yields an empty SetupSave, since std::get on the
    // wrong alternative would throw. ASSERT macros can't be used here because they return without
    // a value.
    SetupSave Saved() {
        auto result = form.Save();
        EXPECT_TRUE(std::holds_alternative<SetupSave>(result));
        return std::holds_alternative<SetupSave>(result) ? std::get<SetupSave>(result)
                                                         : SetupSave{};
    }
    // Runs a new save on each call, so it reflects the fields as they are at that moment. Tests
    // that check several members keep the result in a local.
    SetupWritePayload SavedPayload() { return *SetupWritePayload::Decode(Saved().payload); }
    // Gives nullopt when the save goes through, so one EXPECT_EQ against an optional message
    // covers both accepted and refused input.
    std::optional<SetupMessage> Refused() {
        auto result = form.Save();
        if (auto* m = std::get_if<SetupMessage>(&result)) return *m;
        return std::nullopt;
    }
};

TEST_F(SetupFormTest, ResetValuesShowTheFirstEntriesAndDefaults) {
    form.Open(ResetBlocks(), zones);
    const SetupFields& f = form.fields();
    // The clock pickers fall back to midnight on 1 January 2015 and count as valid, while the
    // backlight pickers below stay invalid. An unset backlight time must remain distinguishable so
    // that a save can write it back as 0xFF.
    EXPECT_EQ(f.consoleTime, (PickerTime{0, 0, 0, true}));
    EXPECT_EQ(f.consoleDate, (PickerDate{2015, 1, 1}));
    EXPECT_EQ(f.timeZone, 0);
    EXPECT_FALSE(f.backlightOn.valid);  // the console has no time: none is shown
    EXPECT_FALSE(f.backlightOff.valid);
    EXPECT_EQ(f.maxBrightness, 0);
    EXPECT_EQ(f.latitude, "0.0000");
    EXPECT_EQ(f.longitude, "0.0000");
    EXPECT_EQ(f.uploadSite, 0);
    // Entry 0 is a listed site, so the custom fields are locked, yet they are still filled: the
    // port below shows 80 and the upload type is saved.
    EXPECT_FALSE(f.customFieldsEnabled);
    EXPECT_EQ(f.serverPort, "80");
    EXPECT_EQ(f.timeFormat, 0);
    EXPECT_EQ(f.dateFormat, 0);
    EXPECT_EQ(f.pressureUnit, 0);
    EXPECT_EQ(f.rainySeason, 0);
    EXPECT_EQ(f.timeInterval, "1");
    EXPECT_EQ(f.timeServer, "pool.ntp.org");
    // A save of them: date and time 0xFF, zone 0 at -12.0, no backlight times.
    const auto p = SavedPayload();
    EXPECT_EQ(p.dateTime.year, 0xFFFF);
    EXPECT_EQ(p.dateTime.second, 0xFF);
    EXPECT_EQ(p.dateTime.timeZoneIndex, 0);
    EXPECT_EQ(p.dateTime.timeZoneOffset, -12.0f);
    EXPECT_EQ(p.backlight.onHour, 0xFF);
    EXPECT_EQ(p.backlight.offMinute, 0xFF);
    EXPECT_EQ(p.upload.uploadSite, kDefaultSite);
    EXPECT_EQ(p.upload.uploadType, 1);  // the reset's custom upload type, shown and kept
    // A default SetupBlock matches what the form saves for a reset console in everything but the
    // month. Entries count from 0 and months from 1, so code 0 shows entry 0 and is saved as 1.
    SetupBlock firstEntries;
    firstEntries.rainySeasonMonth = 1;  // January, the first entry shown for code 0
    EXPECT_EQ(p.setup, firstEntries);
}

// The text holds the magnitude and the flag holds the hemisphere. Save joins them again: "33.8688"
// with southern 1 becomes -33.8688.
TEST_F(SetupFormTest, NegativeCoordinatesShowAsMagnitudesSoASaveKeepsThePosition) {
    SetupBlocks b = ResetBlocks();
    b.position.latitude = -33.8688f;
    b.position.southern = 1;
    b.position.longitude = -70.5f;
    // Sign and flag disagree here. Open lets the negative value set the flag, so the save writes
    // western 1 where the console had sent 0.
    b.position.western = 0;  // the sign alone says west
    form.Open(b, zones);
    EXPECT_EQ(form.fields().latitude, "33.8688");
    EXPECT_EQ(form.fields().southern, 1);
    EXPECT_EQ(form.fields().longitude, "70.5000");
    EXPECT_EQ(form.fields().western, 1);
    const auto p = SavedPayload();
    // Exact comparison works because the four decimals shown parse back to the same float32 as the
    // literal.
    EXPECT_EQ(p.position.latitude, -33.8688f);
    EXPECT_EQ(p.position.longitude, -70.5f);
    EXPECT_EQ(p.position.southern, 1);
    EXPECT_EQ(p.position.western, 1);
}

TEST_F(SetupFormTest, ASouthernZeroShowsWithoutASign) {
    SetupBlocks b = ResetBlocks();
    // Minus zero does not compare as less than zero, but ordinary formatting prints it as
    // "-0.0000". A plain test for negative values would therefore let the sign through into the
    // text.
    b.position.latitude = -0.0f;
    b.position.southern = 1;
    form.Open(b, zones);
    EXPECT_EQ(form.fields().latitude, "0.0000");
    EXPECT_EQ(form.fields().southern, 1);
}

TEST_F(SetupFormTest, AnyTextOfAnyLengthInAnyFieldSavesOrIsRefusedWithoutACrash) {
    // About a million nines, which is far too long for the text fields and also overflows the
    // numeric ones.
    const std::string huge(1 << 20, '9');
    // Characters of two, three and four UTF-8 bytes, followed by 0xFF and 0xFE, which can't occur
    // in valid UTF-8.
    const std::string mixed = "\xE4\xB8\xAD\xD7\xA9\xF0\x9F\x98\x80\xFF\xFE\x00x";
    for (const std::string& text : {huge, mixed, std::string("-"), std::string()}) {
        form.Open(ResetBlocks(), zones);
        SetupFields& f = form.fields();
        // These fields take free text, so the first save may succeed or be refused; its result is
        // ignored and it only has to return.
        f.timeServer = f.stationId = f.stationPassword = f.customServer = text;
        (void)form.Save();
        // None of the four texts is acceptable in all of these numeric fields, so here a refusal
        // is certain and can be checked.
        f.latitude = f.longitude = f.serverPort = f.timeInterval = text;
        EXPECT_TRUE(std::holds_alternative<SetupMessage>(form.Save()));
    }
}

// Two typed coordinates and the message expected for them; an empty message means the save must go
// through.
struct CoordinateCase {
    const char* latitude;
    const char* longitude;
    std::optional<SetupMessage> message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CoordinateCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CoordinateCase& c, std::ostream* os) {
    *os << '"' << c.latitude << "\" \"" << c.longitude << '"';
}

class SetupCoordinates : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(SetupCoordinates, OutOfRangeOrNoNumberEndsTheSaveInsteadOfSendingIt) {
    SetupForm form(kDefaultSite);
    TimeZoneTable zones;
    form.Open(ResetBlocks(), zones);
    form.fields().latitude = GetParam().latitude;
    form.fields().longitude = GetParam().longitude;
    const auto result = form.Save();
    if (!GetParam().message) {
        EXPECT_TRUE(std::holds_alternative<SetupSave>(result));
    } else {
        // This has to be an ASSERT, because std::get on the next line throws if the save was
        // accepted.
        ASSERT_TRUE(std::holds_alternative<SetupMessage>(result));
        EXPECT_EQ(std::get<SetupMessage>(result), *GetParam().message);
    }
}

// Both bounds are inclusive, and the check must run before narrowing to float32. Near 90
// neighbouring floats are about 0.0000076 apart, so 90.000001 and 89.9999999 both round to 90.0f,
// yet the first must be refused and the second accepted. A minus sign is refused because the
// hemisphere flag carries the sign, and a decimal comma does not count as a number. "--.-" is the
// one non-numeric text that is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, SetupCoordinates,
    ::testing::Values(CoordinateCase{"90", "180", std::nullopt},
                      CoordinateCase{"0", "0", std::nullopt},
                      CoordinateCase{"--.-", "--.-", std::nullopt},
                      CoordinateCase{"90.0001", "0", SetupMessage::Latitude},
                      // past the bound though its float32 is 90.0f
                      CoordinateCase{"90.000001", "0", SetupMessage::Latitude},
                      CoordinateCase{"0", "180.000001", SetupMessage::Longitude},
                      CoordinateCase{"89.9999999", "179.9999999", std::nullopt},
                      CoordinateCase{"-1", "0", SetupMessage::Latitude},
                      CoordinateCase{"abc", "0", SetupMessage::Latitude},
                      CoordinateCase{"", "0", SetupMessage::Latitude},
                      CoordinateCase{"12,5", "0", SetupMessage::Latitude},
                      CoordinateCase{"0", "180.001", SetupMessage::Longitude},
                      CoordinateCase{"0", "1.2.3", SetupMessage::Longitude}));

TEST_F(SetupFormTest, MessagesHaveTheirTexts) {
    EXPECT_EQ(SetupMessageText(SetupMessage::Latitude), "Latitude ranges from 0.0000~90.0000");
    EXPECT_EQ(SetupMessageText(SetupMessage::Longitude), "Longitude ranges from 0.0000~180.0000");
    EXPECT_EQ(SetupMessageText(SetupMessage::Port), "Port in the range of 0~65535");
    EXPECT_EQ(SetupMessageText(SetupMessage::Interval), "Intervals ranging from 1~240 minutes");
    EXPECT_EQ(SetupMessageText(SetupMessage::DeviceName), "Please enter the device name.");
}

// Port 0 to 65535 and interval 1 to 240, ends included. Empty text is refused, not read as 0 or
// replaced by a default.
TEST_F(SetupFormTest, PortAndIntervalBounds) {
    form.Open(ResetBlocks(), zones);
    struct Case {
        const char* port;
        const char* interval;
        std::optional<SetupMessage> message;
    };
    // The cases share one open form and overwrite both fields each time, so this also relies on a
    // refused save leaving the form usable.
    for (const Case& c :
         {Case{"65535", "240", std::nullopt}, Case{"0", "1", std::nullopt},
          Case{"65536", "1", SetupMessage::Port}, Case{"", "1", SetupMessage::Port},
          Case{"-1", "1", SetupMessage::Port}, Case{"80", "300", SetupMessage::Interval},
          Case{"80", "", SetupMessage::Interval}, Case{"80", "0", SetupMessage::Interval},
          Case{"80", "241", SetupMessage::Interval},
          // the port check comes first
          Case{"", "", SetupMessage::Port}}) {
        form.fields().serverPort = c.port;
        form.fields().timeInterval = c.interval;
        // The streamed texts identify the failing case, since a loop has no test name per case.
        EXPECT_EQ(Refused(), c.message) << c.port << " " << c.interval;
    }
}

// Console codes are not list positions. Time format 4 is entry 2, date format 0x20 is entry 1,
// weather threshold 4 is entry 2 and storm threshold 9 is entry 6. Codes without an entry fall
// back, mostly to the first one.
TEST_F(SetupFormTest, StoredCodesSelectTheirEntries) {
    SetupBlocks b = ResetBlocks();
    // Within the accepted codes but without an entry to select, so the form shows no zone (-1)
    // instead of falling back to the first.
    b.dateTime.timeZoneIndex = 120;
    b.setup.pressureUnit = 3;
    b.setup.timeFormat = 4;
    b.setup.dateFormat = 0x20;
    b.setup.weatherThreshold = 4;
    b.setup.stormThreshold = 9;
    b.setup.rainySeasonMonth = 12;
    // One past the maximum of 240, so the form shows "1".
    b.setup.timeInterval = 241;
    // Brightness above 100 is shown as 0, while 100 itself, set on the next line, is kept.
    b.backlight.maxBrightness = 101;
    b.backlight.minBrightness = 100;
    form.Open(b, zones);
    EXPECT_EQ(form.fields().timeZone, -1);
    EXPECT_FALSE(form.DaylightBoxShown());
    EXPECT_EQ(form.fields().pressureUnit, 0);  // "hpa"
    EXPECT_EQ(form.fields().timeFormat, 2);
    EXPECT_EQ(form.fields().dateFormat, 1);
    EXPECT_EQ(form.fields().weatherThreshold, 2);
    EXPECT_EQ(form.fields().stormThreshold, 6);
    EXPECT_EQ(form.fields().rainySeason, 11);
    EXPECT_EQ(form.fields().timeInterval, "1");
    EXPECT_EQ(form.fields().maxBrightness, 0);
    EXPECT_EQ(form.fields().minBrightness, 100);
    const auto p = SavedPayload();
    // No selected zone is saved as index 0xFF with offset 0, because there is no entry to take an
    // offset from.
    EXPECT_EQ(p.dateTime.timeZoneIndex, 0xFF);
    EXPECT_EQ(p.dateTime.timeZoneOffset, 0.0f);
    b.dateTime.timeZoneIndex = 131;  // past 130: the first zone
    form.Open(b, zones);
    EXPECT_EQ(form.fields().timeZone, 0);
}

TEST_F(SetupFormTest, UploadSiteSwitchRefillsTheCustomFields) {
    SetupBlocks b = ResetBlocks();
    b.upload.customServer = "wx.example.net";
    b.upload.serverType = 2;
    b.upload.uploadType = 0;
    b.upload.serverPort = 8080;
    form.Open(b, zones);
    // Typed while entry 0 is still selected. Moving to entry 1 replaces it with the server the
    // console sent.
    form.fields().customServer = "typed";
    form.UploadSiteChanged(1);
    EXPECT_TRUE(form.fields().customFieldsEnabled);
    EXPECT_EQ(form.fields().customServer, "wx.example.net");
    EXPECT_EQ(form.fields().serverType, 2);
    EXPECT_EQ(form.fields().serverPort, "8080");
    // Moving back to entry 0 refills too, so this 9 is lost and 8080 is saved.
    form.fields().serverPort = "9";
    form.UploadSiteChanged(0);
    EXPECT_FALSE(form.fields().customFieldsEnabled);
    const auto p = SavedPayload();  // the refilled values are written
    EXPECT_EQ(p.upload.serverPort, 8080);
    EXPECT_EQ(p.upload.customServer, "wx.example.net");
    b.upload.serverType = 3;
    form.Open(b, zones);
    form.UploadSiteChanged(1);
    EXPECT_EQ(form.fields().serverType, -1);  // no selection past the list
}

TEST_F(SetupFormTest, LongTextsAreCutAtACharacterBoundary) {
    form.Open(ResetBlocks(), zones);
    const std::string longServer(40, 'n');
    form.fields().timeServer = longServer;
    std::string emoji;
    // Each emoji is four UTF-8 bytes but two UTF-16 units. The station ID is limited in UTF-16
    // units, so the cut must fall between surrogate pairs: 15 emoji make 30 units and 60 bytes.
    for (int i = 0; i < 20; ++i) emoji += "\xF0\x9F\x98\x80";  // 40 UTF-16 units
    form.fields().stationId = emoji;
    const auto p = SavedPayload();
    EXPECT_EQ(p.dateTime.timeServer, std::string(31, 'n'));
    EXPECT_EQ(p.upload.stationId, emoji.substr(0, 15 * 4));  // 30 units: a 16th would split
}

// Compares raw bytes, so an error made alike in encoding and decoding can't cancel itself out as
// it could in the tests that decode the payload.
TEST_F(SetupFormTest, WritesTheGoldenPayload) {
    TimeZoneTable table;
    form.Open(ResetBlocks(), table);
    SetupFields& f = form.fields();
    f.timeZone = 72;  // Kathmandu, 5.75
    f.autoDaylightSaving = true;
    f.timeServer = "ntp.example.org";
    f.syncTimeServer = true;
    f.autoBacklight = true;
    f.backlightOn = {6, 30, 0, true};
    f.backlightOff = {22, 15, 0, true};
    f.maxBrightness = 80;
    f.minBrightness = 10;
    f.southern = 1;
    f.latitude = "33.8688";
    f.longitude = "151.2093";
    // Must come before the server fields are set: the switch from entry 0 to 1 refills them from
    // the console and would overwrite the values below.
    form.UploadSiteChanged(1);
    f.stationId = "IBERLIN42";
    // The literal is split because a hex escape takes every hex digit that follows. Unsplit, the
    // "c" of "cret" would be read as part of \xA9.
    f.stationPassword =
        "s\xC3\xA9"
        "cret";
    f.customServer = "wx.example.net";
    f.serverType = 1;
    f.uploadType = 1;
    f.serverPort = "8080";
    f.timeFormat = 2;
    f.dateFormat = 2;
    f.temperatureUnit = 1;
    f.pressureUnit = 2;
    f.windUnit = 4;
    f.rainUnit = 1;
    f.lightUnit = 2;
    f.rainfallDisplay = 3;
    f.graphTimeSpan = 2;
    f.pressureDisplay = 1;
    f.weatherThreshold = 1;
    f.stormThreshold = 6;
    f.currentWeather = 4;
    f.rainySeason = 11;
    f.timeInterval = "240";
    const auto save = Saved();
    // OpenDeviceName was not called, so there is no name to store.
    EXPECT_FALSE(save.deviceName.has_value());
    // FromHex expects lower-case digits and drops a lone last digit, so edits must keep the case
    // and whole pairs.
    const auto golden = testing::FromHex(
        "ffffffffffffff48000000010000b8406e74702e6578616d706c652e6f726700"
        "0000000000000000000000000000000001061e160f00500aa77907c295351743"
        "0100000001017700770077002e002a002a002a002e0063006f006d0000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "00000000000049004200450052004c0049004e00340032000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "0000000000007300e90063007200650074000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "000000000000770078002e006500780061006d0070006c0065002e006e006500"
        "7400000000000000000000000000000000000000000000000000000000000000"
        "000000000000901f044001020401020302010309040cf0");
    EXPECT_EQ(std::vector<std::uint8_t>(save.payload.begin(), save.payload.end()), golden);
}

TEST_F(SetupFormTest, DaylightBoxFollowsTheZoneFlags) {
    testing::TempDir dir;
    // A zone whose months are zero counts as having no daylight saving, so a zero-filled file of
    // the full size is valid and only zone 3 is given months.
    std::vector<char> file(kTimeZoneFileSize, 0);
    file[3 * kTimeZoneRecordSize + kStandardMonthOffset] = 11;
    file[3 * kTimeZoneRecordSize + kDaylightMonthOffset] = 3;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadDaylightFlags reads it.
    std::ofstream(dir / "TimeZone.dat", std::ios::binary)
        .write(file.data(), static_cast<std::streamsize>(file.size()));
    ASSERT_TRUE(zones.LoadDaylightFlags(dir / "TimeZone.dat"));
    SetupBlocks b = ResetBlocks();
    b.dateTime.timeZoneIndex = 3;
    form.Open(b, zones);
    EXPECT_TRUE(form.DaylightBoxShown());
    // The box follows the field as it is now; no reopening or change call is needed.
    form.fields().timeZone = 2;
    EXPECT_FALSE(form.DaylightBoxShown());
}

// A zone file in which the listed zones observe daylight saving.
void WriteZoneFile(const std::filesystem::path& file, std::initializer_list<int> daylight) {
    std::vector<char> bytes(kTimeZoneFileSize, 0);
    for (int zone : daylight) {
        // The zone index is also the record number, so the months of zone 44 start at 44 times the
        // record size plus the field offset. Zones not listed keep zeros.
        bytes[static_cast<std::size_t>(zone) * kTimeZoneRecordSize + kStandardMonthOffset] = 10;
        bytes[static_cast<std::size_t>(zone) * kTimeZoneRecordSize + kDaylightMonthOffset] = 3;
    }
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Indexes into the zone list, and so also record numbers in the zone file. The tests list only
// kBerlin there, so the other two have no daylight saving.
constexpr int kBerlin = 44;  // observes daylight saving
constexpr int kBeijing = 81;
constexpr int kTehran = 59;

// What the console holds, and whether an untouched save gives it back unchanged (the
// console's date and time aside, which a save always sends as 0xFF).
struct UntouchedCase {
    const char* name;
    // Applied on top of the test's own starting values. A plain function pointer is enough because
    // the lambdas capture nothing.
    void (*change)(SetupBlocks&);
};

void PrintTo(const UntouchedCase& c, std::ostream* os) { *os << c.name; }

class SetupUntouched : public ::testing::TestWithParam<UntouchedCase> {};

TEST_P(SetupUntouched, ASaveWithNothingChangedWritesBackWhatTheConsoleSent) {
    testing::TempDir dir;
    WriteZoneFile(dir / "TimeZone.dat", {kBerlin});
    TimeZoneTable zones;
    ASSERT_TRUE(zones.LoadDaylightFlags(dir / "TimeZone.dat"));
    SetupBlocks b = ResetBlocks();
    // The reset blocks would not survive a save unchanged, so they are adjusted first. The offset
    // is made to match the zone, the month is 1 because 0 would be saved as 1, and the zone has
    // daylight saving so that a set flag can be kept.
    b.dateTime.timeZoneIndex = kBerlin;
    b.dateTime.timeZoneOffset = 1.0f;
    b.setup.rainySeasonMonth = 1;
    GetParam().change(b);
    SetupForm form(kDefaultSite);
    form.Open(b, zones);
    const auto result = form.Save();
    ASSERT_TRUE(std::holds_alternative<SetupSave>(result));
    const auto p = *SetupWritePayload::Decode(std::get<SetupSave>(result).payload);
    // ForSetupWrite puts the expected block into the form a save sends, with date and time as
    // 0xFF; the other blocks are compared as they are.
    EXPECT_EQ(p.dateTime, b.dateTime.ForSetupWrite());
    EXPECT_EQ(p.backlight, b.backlight);
    EXPECT_EQ(p.position, b.position);
    EXPECT_EQ(p.upload, b.upload);
    EXPECT_EQ(p.setup, b.setup);
}

// The backlight cases separate unset from midnight: 0 is a real time and must come back as 0,
// while a missing turn-off time must stay 0xFF even when a turn-on time is set. The upload cases
// cover a host outside the list and the custom entry with its own server and port.
INSTANTIATE_TEST_SUITE_P(
    Console, SetupUntouched,
    ::testing::Values(UntouchedCase{"NoBacklightTimes", [](SetupBlocks&) {}},
                      UntouchedCase{"OnlyATurnOnTime",
                                    [](SetupBlocks& b) {
                                        b.backlight.autoBacklight = 1;
                                        b.backlight.onHour = 6;
                                        b.backlight.onMinute = 30;
                                    }},
                      UntouchedCase{"MidnightTimes",
                                    [](SetupBlocks& b) {
                                        b.backlight.onHour = b.backlight.onMinute = 0;
                                        b.backlight.offHour = b.backlight.offMinute = 0;
                                    }},
                      UntouchedCase{
                          "AnUploadHostOfItsOwn",
                          [](SetupBlocks& b) { b.upload.uploadSite = "my.server.example"; }},
                      UntouchedCase{"TheCustomServer",
                                    [](SetupBlocks& b) {
                                        b.upload.uploadSite = std::string(kCustomUploadSite);
                                        b.upload.customServer = "my.server.example";
                                        b.upload.serverPort = 8080;
                                    }},
                      UntouchedCase{"DaylightSavingOnInAZoneThatHasIt",
                                    [](SetupBlocks& b) { b.dateTime.autoDaylightSaving = 1; }},
                      UntouchedCase{"AWindowsEuroSignInTheTimeServer", [](SetupBlocks& b) {
                                        b.dateTime.timeServer = "ntp\xE2\x82\xAC.example";
                                    }}));

// Save writes the daylight flag as 0 while the box is hidden, whether the user changed the zone or
// the console sent it that way. Opening without the zone file is the exception, tested next.
TEST_F(SetupFormTest, TheHiddenDaylightBoxWritesZero) {
    testing::TempDir dir;
    WriteZoneFile(dir / "TimeZone.dat", {kBerlin});
    ASSERT_TRUE(zones.LoadDaylightFlags(dir / "TimeZone.dat"));
    SetupBlocks b = ResetBlocks();
    // Chosen after a zone with daylight saving on: the box hides, its tick must not go.
    b.dateTime.timeZoneIndex = kBerlin;
    b.dateTime.autoDaylightSaving = 1;
    form.Open(b, zones);
    ASSERT_TRUE(form.DaylightBoxShown());
    form.fields().timeZone = kBeijing;
    EXPECT_FALSE(form.DaylightBoxShown());
    EXPECT_EQ(SavedPayload().dateTime.autoDaylightSaving, 0);
    // A zone without daylight saving stored with the flag on: a save clears it.
    b.dateTime.timeZoneIndex = kTehran;
    form.Open(b, zones);
    EXPECT_EQ(SavedPayload().dateTime.autoDaylightSaving, 0);
}

TEST_F(SetupFormTest, WithoutTheZoneFileTheConsolesZoneIsKeptAndNoZoneIsShown) {
    SetupBlocks b = ResetBlocks();
    b.dateTime.timeZoneIndex = kBerlin;
    b.dateTime.timeZoneOffset = 1.0f;
    b.dateTime.autoDaylightSaving = 1;
    b.position.latitude = 52.5f;
    b.setup.timeInterval = 5;
    // The last argument says that the zone file is not available. The zone field is -1 here as
    // well, but Save then keeps the console's index, offset and flag instead of writing 0xFF, 0
    // and 0.
    form.Open(b, zones, false);
    EXPECT_EQ(form.fields().timeZone, -1);
    EXPECT_FALSE(form.DaylightBoxShown());
    // Everything else shows the console's values, not those of an earlier opening.
    EXPECT_EQ(form.fields().latitude, "52.5000");
    EXPECT_EQ(form.fields().timeInterval, "5");
    const auto p = SavedPayload();
    EXPECT_EQ(p.dateTime.timeZoneIndex, kBerlin);
    EXPECT_EQ(p.dateTime.timeZoneOffset, 1.0f);
    EXPECT_EQ(p.dateTime.autoDaylightSaving, 1);
}

TEST_F(SetupFormTest, AnUploadHostOfTheConsolesOwnIsListedAndKept) {
    SetupBlocks b = ResetBlocks();
    b.upload.uploadSite = "my.server.example";
    form.Open(b, zones);
    EXPECT_EQ(form.UploadSites(),
              (std::vector<std::string>{kDefaultSite, "www.***.com", "my.server.example"}));
    // The console's own host is appended after the two fixed entries. It is not the custom entry,
    // so the custom fields stay locked.
    EXPECT_EQ(form.fields().uploadSite, 2);
    EXPECT_FALSE(form.fields().customFieldsEnabled);
    EXPECT_EQ(SavedPayload().upload.uploadSite, "my.server.example");
    // A console with one of the two listed hosts lists only those.
    form.Open(ResetBlocks(), zones);
    // Reopening rebuilds the list, so the host added by the earlier opening must not remain.
    EXPECT_EQ(form.UploadSites().size(), 2u);
}

TEST_F(SetupFormTest, ChoosingTheChosenUploadEntryAgainKeepsWhatWasTyped) {
    SetupBlocks b = ResetBlocks();
    b.upload.uploadSite = std::string(kCustomUploadSite);
    form.Open(b, zones);
    form.fields().customServer = "my.server.example";
    form.fields().serverPort = "8080";
    // Entry 1 is already selected, so nothing is refilled. Only a real change of entry replaces
    // what was typed.
    form.UploadSiteChanged(1);
    EXPECT_EQ(form.fields().customServer, "my.server.example");
    EXPECT_EQ(form.fields().serverPort, "8080");
    const auto p = SavedPayload();
    EXPECT_EQ(p.upload.customServer, "my.server.example");
    EXPECT_EQ(p.upload.serverPort, 8080);
}

// The base fixture supplies the database path and db, which the tests use to put device rows in
// place.
class SetupDeviceName : public testing::RecordsDatabaseTest {};

TEST_F(SetupDeviceName, ComesFromTheDevicesRowAndIsStoredAsABoundValue) {
    constexpr const char* kId = "AA:BB:CC:DD:EE:01";
    SetupForm form(kDefaultSite);
    TimeZoneTable zones;
    form.Open(ResetBlocks(), zones);
    // Handed to the form's calls together with the path, separate from the fixture's db that
    // writes the row.
    RecordsDatabase own;
    form.OpenDeviceName(own, path, kId);
    // Without a row there is nothing to rename: the field shows the device ID, is disabled, and
    // the save carries no name.
    EXPECT_FALSE(form.hasDeviceRow());
    EXPECT_FALSE(form.fields().deviceNameEnabled);
    EXPECT_EQ(form.fields().deviceName, kId);
    EXPECT_FALSE(std::get<SetupSave>(form.Save()).deviceName.has_value());

    ASSERT_TRUE(db.SaveDownloadProgress(kId, {1, 10}, "Garden"));
    form.OpenDeviceName(own, path, kId);
    EXPECT_TRUE(form.fields().deviceNameEnabled);
    EXPECT_EQ(form.fields().deviceName, "Garden");
    // With a row the name can be edited, and an empty one stops the save.
    form.fields().deviceName = "";
    EXPECT_EQ(std::get<SetupMessage>(form.Save()), SetupMessage::DeviceName);
    // Pasted into an SQL string, the quote would end the literal and the rest would run as a
    // statement. Bound as a value, it must come back unchanged.
    const std::string quoted = "Bob's '); DROP TABLE Devices; --";
    form.fields().deviceName = quoted;
    const auto save = std::get<SetupSave>(form.Save());
    // Comparing the optional itself also fails when it is empty, which protects the dereference on
    // the next line.
    ASSERT_EQ(save.deviceName, quoted);
    // Save only returns the name; the row changes through this separate call, and the reopening
    // below reads it back.
    ASSERT_TRUE(SetupForm::StoreDeviceName(own, path, kId, *save.deviceName));
    form.OpenDeviceName(own, path, kId);
    EXPECT_EQ(form.fields().deviceName, quoted);
}

TEST_F(SetupDeviceName, ANameLongerThanNineteenCharactersIsKeptWhole) {
    constexpr const char* kId = "AA:BB:CC:DD:EE:01";
    // 31 characters long; cut at 19 it would read "Garden station with".
    const std::string name = "Garden station with a long name";
    ASSERT_TRUE(db.SaveDownloadProgress(kId, {1, 10}, name));
    SetupForm form(kDefaultSite);
    TimeZoneTable zones;
    form.Open(ResetBlocks(), zones);
    RecordsDatabase own;
    form.OpenDeviceName(own, path, kId);
    EXPECT_EQ(form.fields().deviceName, name);
    // The name is returned even though it was not edited, so a cut made while showing it would
    // also be stored.
    EXPECT_EQ(std::get<SetupSave>(form.Save()).deviceName, name);
    form.fields().deviceName = name + " by the old pear tree";
    const auto save = std::get<SetupSave>(form.Save());
    ASSERT_TRUE(SetupForm::StoreDeviceName(own, path, kId, *save.deviceName));
    form.OpenDeviceName(own, path, kId);
    EXPECT_EQ(form.fields().deviceName, name + " by the old pear tree");
}

}  // namespace
}  // namespace calvessa
