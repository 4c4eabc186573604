// The settings dialogs' saves, through the real session against a simulated console on
// loopback: each write is confirmed, and the next sweep carries the written values.
#include <gtest/gtest.h>

#include <atomic>

#include "console_simulator/console_simulator.h"
#include "link/block_exchange.h"
#include "link/station_session.h"
#include "settings/alarm_form.h"
#include "settings/calibration_form.h"
#include "settings/settings_link.h"
#include "settings/setup_form.h"
#include "settings/write_check.h"
#include "support/loopback_session.h"
#include "support/recording_notifier.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace calvessa {
namespace {

using namespace std::chrono_literals;
using testing::WaitFor;

// Counts what the session reports. The callbacks run on the session's side while the test thread
// waits on the counters, hence the atomics. Failed sweeps are left out, so a rise in done means
// that a sweep succeeded.
class Sweeps final : public SessionObserver {
  public:
    void Connected(const std::string&, const std::string&) override { ++connected; }
    void SweepDone(bool ok) override {
        if (ok) ++done;
    }
    std::atomic<int> connected{0}, done{0};
};

// Brings up one console and a session linked to it, and hands over to the test after the first
// good sweep, so that every block a test opens a form with is there.
class SettingsEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        settings = testing::LoopbackSessionSettings(dir.path());
        settings.notifier = &notes;
        settings.observer = &sweeps;
        simOptions = testing::SimulatorFor(settings);
        console.historyRecords = 10;
        console.recordInterval = 1h;
        // Taken before Configure runs: an override that changes console.mac must set linkedMac as
        // well.
        settings.linkedMac = console.mac;
        // The hook has to come before Numbered copies the console options and before the session
        // starts; a change made later would not reach the simulated console.
        Configure(console);
        simOptions.consoles = sim::SimulatorOptions::Numbered(1, console);
        testing::StartSimulatorAndSession(simOptions, sim, data, settings, session);
        // A fatal assertion inside the helper returns from the helper alone. Without this line a
        // failed start would still sit through the 60 s wait below.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitFor([&] { return sweeps.done > 0; }, 60s));
    }
    virtual void Configure(sim::ConsoleOptions&) {}
    void TearDown() override {
        // The session goes first, as it holds pointers to notes and sweeps and talks to the
        // simulator. After that no late message can slip in behind the check on notes.
        session.reset();
        if (sim) sim->Stop();
        EXPECT_TRUE(notes.texts().empty());
    }
    // Waits for a sweep that began after now.
    void NextSweep() {
        // One more sweep is not enough, since it may have read its blocks before the write. With
        // seen at 4, sweep 5 may already be under way; sweep 6 starts after it, so the wait ends
        // when done reaches 6.
        const int seen = sweeps.done;
        ASSERT_TRUE(WaitFor([&] { return sweeps.done > seen + 1; }, 60s));
    }
    // The type and the index must belong together. The result of Decode is dereferenced unchecked,
    // so the block must have arrived already, which the wait in SetUp sees to.
    template <class Block>
    Block Read(std::size_t index) {
        return *Block::Decode(data.Block(index));
    }

    testing::TempDir dir;
    testing::RecordingNotifier notes;
    Sweeps sweeps;
    StationData data;
    SessionSettings settings;
    sim::SimulatorOptions simOptions;
    sim::ConsoleOptions console;
    std::optional<sim::ConsoleSimulator> sim;
    std::optional<StationSession> session;
};

// One form is used in both directions: Open fills the fields from the console's blocks, Save packs
// them into one payload that spans several blocks, and the second Open must turn the stored values
// back into the same texts.
TEST_F(SettingsEndToEnd, SetupSaveReachesTheConsoleAndComesBackWithTheNextSweep) {
    SetupForm form("rtupdate.wunderground.com");
    TimeZoneTable zones;
    form.Open({Read<DateTimeBlock>(kDateTimeIndex), Read<BacklightBlock>(kBacklightIndex),
               Read<PositionBlock>(kPositionIndex), Read<UploadBlock>(kUploadIndex),
               Read<SetupBlock>(kSetupIndex)},
              zones);
    SetupFields& f = form.fields();
    // The form deals in table indices. Index 72 has to reach the console with its offset, 5.75
    // hours, which is checked below along with the index.
    f.timeZone = 72;
    f.timeServer = "ntp.example.org";
    // The hemisphere is a choice apart from the number: 33.8688 with southern at 1 is stored as
    // -33.8688, and 70.6693 with western at 1 as -70.6693.
    f.southern = 1;
    f.latitude = "33.8688";
    f.western = 1;
    f.longitude = "70.6693";
    f.stationId = "IBERLIN42";
    f.pressureUnit = 1;  // inHg
    f.windUnit = 3;      // mph
    f.timeInterval = "5";
    // Save returns a variant. Should it hold anything but a SetupSave, std::get throws and the
    // test fails before a byte is written.
    const auto save = std::get<SetupSave>(form.Save());
    ASSERT_TRUE(WriteSetup(*session, save.payload));
    NextSweep();
    const auto dt = Read<DateTimeBlock>(kDateTimeIndex);
    EXPECT_EQ(dt.timeZoneIndex, 72);
    EXPECT_EQ(dt.timeZoneOffset, 5.75f);
    EXPECT_EQ(dt.timeServer, "ntp.example.org");
    EXPECT_NE(dt.year, 0xFFFF);  // the console keeps its own clock
    const auto pos = Read<PositionBlock>(kPositionIndex);
    EXPECT_EQ(pos.latitude, -33.8688f);
    EXPECT_EQ(pos.longitude, -70.6693f);
    EXPECT_EQ(Read<UploadBlock>(kUploadIndex).stationId, "IBERLIN42");
    const auto setup = Read<SetupBlock>(kSetupIndex);
    EXPECT_EQ(setup.pressureUnit, 1);
    EXPECT_EQ(setup.windUnit, 3);
    EXPECT_EQ(setup.timeInterval, 5);
    // The readings now come in the new units: a pressure in inHg.
    const auto live = LiveRecord::Decode(data.Block(kLiveIndex));
    ASSERT_TRUE(live.has_value());
    // Air pressure is near 1013 in hPa and near 29.9 in inHg, so a limit of 40 tells the units
    // apart whatever the simulated weather.
    EXPECT_LT(live->absolutePressure, 40.0f);
    // Opening again shows the southern, western position as it was saved.
    form.Open(
        {dt, Read<BacklightBlock>(kBacklightIndex), pos, Read<UploadBlock>(kUploadIndex), setup},
        zones);
    EXPECT_EQ(form.fields().latitude, "33.8688");
    EXPECT_EQ(form.fields().southern, 1);
    EXPECT_EQ(form.fields().western, 1);
}

TEST_F(SettingsEndToEnd, AlarmSaveReachesTheConsoleAndComesBackWithTheNextSweep) {
    AlarmForm form;
    form.Open(Read<AlarmBlock>(kAlarmIndex), Read<SetupBlock>(kSetupIndex));
    form.fields().texts[kIndoorTemperatureHighEdit] = "31.5";
    // Dashes stand for a limit that is not set. They are saved as the kEmpty values checked below,
    // not as zero.
    form.fields().texts[kOutdoorHumidityLowEdit] = "--";
    form.fields().texts[kRainRateEdit] = "--.-";
    form.SelectAllClicked(true);
    const auto block = std::get<AlarmBlock>(form.Save());
    ASSERT_TRUE(WriteAlarm(*session, block.Encode()));
    NextSweep();
    const auto back = Read<AlarmBlock>(kAlarmIndex);
    // Equality shows that the console stored what was sent, but it would also hold if the form had
    // ignored the texts. The single values below rule that out.
    EXPECT_EQ(back, block);
    EXPECT_EQ(back.indoorTemperatureHigh, 31.5f);
    EXPECT_EQ(back.outdoorHumidityLow, kEmptyHumidity);
    EXPECT_EQ(back.rainRateLimit, kEmptyRain);
    EXPECT_EQ(back.alarmEnabled[kAlarmDailyRain], 1);
}

TEST_F(SettingsEndToEnd, CalibrationSaveReachesTheConsoleAndComesBackWithTheNextSweep) {
    CalibrationForm form;
    form.Open(Read<CalibrationBlock>(kCalibrationIndex), Read<SetupBlock>(kSetupIndex));
    form.texts()[kCalLightFactor] = "150";
    form.texts()[kCalUvGain] = "0.05";
    form.texts()[kCalRainGain] = "4.5";
    const auto block = std::get<CalibrationBlock>(form.Save());
    ASSERT_TRUE(WriteCalibration(*session, block.Encode()));
    NextSweep();
    // Unlike the alarm block, this one is not compared whole: it also carries the console's
    // current readings, which may move between the save and the sweep.
    const auto back = Read<CalibrationBlock>(kCalibrationIndex);
    EXPECT_EQ(back.luxPerWm2, 150.0f);
    EXPECT_EQ(back.uvGain, 0.05f);
    EXPECT_EQ(back.rainGain, 4.5f);
}

// The settings dialogs' view of the real session.
class SessionSettingsLink final : public SettingsLink {
  public:
    // Keeps references, so the session, the data and the notifier must outlive the link.
    SessionSettingsLink(StationSession& session, StationData& data, Notifier& notices)
        : session_(session), data_(data), notices_(notices) {}
    StationSnapshot Snapshot() override { return data_.Snapshot(); }
    std::string LinkedMac() override { return session_.LinkedMac(); }
    std::string CurrentDeviceId() override { return session_.CurrentDeviceId(); }
    std::filesystem::path DatabasePath() override { return session_.DatabasePath(); }
    std::filesystem::path TimeZonePath() override { return {}; }
    void LoadDeviceNames() override {}
    Notifier& Notices() override { return notices_; }
    bool WriteSetup(const std::array<std::uint8_t, kSetupWriteSize>& p) override {
        // The qualification is needed: inside the class the plain name finds this member, which
        // hides the free function.
        return calvessa::WriteSetup(session_, p);
    }
    bool WriteAlarm(const std::array<std::uint8_t, kAlarmSize>& b) override {
        return calvessa::WriteAlarm(session_, b);
    }
    bool WriteCalibration(const std::array<std::uint8_t, kCalibrationSize>& b) override {
        return calvessa::WriteCalibration(session_, b);
    }
    // Fetches the given blocks into the data at once, so that a write can be checked without
    // waiting for a sweep.
    bool ReadBack(std::span<const std::size_t> indices) override {
        return ReadBlocks(session_, data_, indices);
    }

  private:
    StationSession& session_;
    StationData& data_;
    Notifier& notices_;
};

// A console that takes the SETUP write but keeps its upload settings, with sweeps four
// seconds apart, so that what the PC holds right after a save came from the read-back.
class ReadBackConsole : public SettingsEndToEnd {
  protected:
    void Configure(sim::ConsoleOptions& c) override {
        c.keepsUploadOnWrite = true;
        // A sweep comes every 16 ticks, and 16 times 250 ms makes the four seconds.
        settings.timing.tick = 250ms;
    }
};

TEST_F(ReadBackConsole, ASavedSetupIsHeldAtOnceAndAFieldTheConsoleKeptIsNamed) {
    SetupForm form("rtupdate.wunderground.com");
    TimeZoneTable zones;
    form.Open({Read<DateTimeBlock>(kDateTimeIndex), Read<BacklightBlock>(kBacklightIndex),
               Read<PositionBlock>(kPositionIndex), Read<UploadBlock>(kUploadIndex),
               Read<SetupBlock>(kSetupIndex)},
              zones);
    form.fields().windUnit = 3;  // mph
    form.fields().stationId = "IBERLIN42";
    const auto save = std::get<SetupSave>(form.Save());
    // A notifier of its own, because TearDown expects the fixture's notes to be empty and this
    // test provokes a message.
    testing::RecordingNotifier told;
    SessionSettingsLink link(*session, data, told);
    WriteCheck check;
    // The blocks to read back after the write. They cover both edited fields: the wind unit lies
    // in the setup block, the station ID in the upload block.
    check.blocks = {kDateTimeIndex, kBacklightIndex, kPositionIndex, kUploadIndex, kSetupIndex};
    check.fields = SetupWriteFields();
    check.failureText = "not confirmed";
    check.notTakenText = [](const std::vector<FieldName>& names) {
        std::string text = "not taken:";
        for (const FieldName& n : names) text += " " + std::string(n.english);
        return text;
    };
    const int sweepsBefore = sweeps.done;
    // The trailing parentheses run the job here on the test thread, so the write, the read-back
    // and the message are done when the statement ends. The lambda may therefore capture by
    // reference.
    CheckedWriteJob([&] { return link.WriteSetup(save.payload); }, link,
                    {save.payload.begin(), save.payload.end()}, check)();
    // Guards the checks that follow: a sweep would have brought the new values too, and they would
    // then say nothing about the read-back.
    EXPECT_EQ(sweeps.done, sweepsBefore);  // no sweep came in between
    EXPECT_EQ(Read<SetupBlock>(kSetupIndex).windUnit, 3);
    EXPECT_EQ(Read<UploadBlock>(kUploadIndex).stationId, "");
    // The wind unit was taken and so is not named. Comparing the whole list also shows that the
    // user is told once.
    EXPECT_EQ(told.texts(), std::vector<std::string>{"not taken: Station ID"});
}

// A console that stops answering after the first sweep: the write is not confirmed, and
// the dialogs' worker then tells the user.
class SilentConsole : public SettingsEndToEnd {
  protected:
    // Eleven answers must cover the whole first sweep, or SetUp would time out. If a sweep comes
    // to need more requests, this number has to grow with it.
    void Configure(sim::ConsoleOptions& c) override { c.faults.silenceAfter = 11; }
};

TEST_F(SilentConsole, AWriteWithoutTheConsolesAnswerReportsFailure) {
    AlarmForm form;
    form.Open(Read<AlarmBlock>(kAlarmIndex), Read<SetupBlock>(kSetupIndex));
    const auto block = std::get<AlarmBlock>(form.Save());
    testing::RecordingNotifier told;
    SessionSettingsLink link(*session, data, told);
    WriteCheck check;
    check.blocks = {kAlarmIndex};
    check.fields = AlarmWriteFields();
    check.failureText = "not confirmed";
    // Worded differently from failureText, so that the check at the end can tell a missing answer
    // from a field the console did not take.
    check.notTakenText = [](const std::vector<FieldName>&) { return std::string("not taken"); };
    // Held in a variable because begin and end must come from the same array; two calls to Encode
    // would give iterators into two temporaries.
    const auto bytes = block.Encode();
    CheckedWriteJob([&] { return link.WriteAlarm(bytes); }, link, {bytes.begin(), bytes.end()},
                    check)();
    EXPECT_EQ(told.texts(), std::vector<std::string>{"not confirmed"});
}

}  // namespace
}  // namespace calvessa
