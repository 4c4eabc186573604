// The three settings dialogs over a link that holds a simulated console's blocks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <filesystem>
#include <optional>

#include "app/background_work.h"
#include "app/config_file.h"
#include "app/ui/main_window.h"
#include "app/ui/translation.h"
#include "console_simulator/console_state.h"
#include "settings/ui/alarm_dialog.h"
#include "settings/ui/calibration_dialog.h"
#include "settings/ui/setup_dialog.h"
#include "support/recording_notifier.h"
#include "widget_test_support.h"

namespace calvessa {
namespace {

namespace fs = std::filesystem;

// The folder with the shipped database and time-zone file; tests read from it and write only to
// copies.
const fs::path kProgramDir = CALVESSA_PROGRAM_DIR;

// The blocks of a simulated console, and a record of every write.
class SimulatedSettingsLink final : public SettingsLink {
  public:
    // The console starts at the local time with the given options, and the closing Refresh fills
    // the store, so a dialog finds settings from its first opening.
    explicit SimulatedSettingsLink(const fs::path& folder, const sim::ConsoleOptions& options = {})
        : console_(options, sim::LocalNowMs()), folder_(folder) {
        // copy_file throws when the target exists, so each link needs a folder of its own.
        fs::copy_file(kProgramDir / "QW8100.db", folder / "QW8100.db");
        Refresh();
    }
    // A sweep: the console's blocks into the store.
    void Refresh() {
        // A block the console does not deliver is skipped and the store keeps what it had for it.
        for (std::size_t i = 0; i < kBlockCount; ++i) {
            const auto bytes = console_.ReadBlock(kBlockItems[i].name);
            if (bytes) (void)data_.ApplyBlock(i, *bytes);
        }
    }

    StationSnapshot Snapshot() override { return data_.Snapshot(); }
    std::string LinkedMac() override { return linkedMac; }
    std::string CurrentDeviceId() override { return "00:11:22:33:44:55"; }
    fs::path DatabasePath() override { return folder_ / "QW8100.db"; }
    fs::path TimeZonePath() override { return timeZonePath; }
    void LoadDeviceNames() override { ++nameLoads; }
    Notifier& Notices() override { return notes; }
    bool WriteSetup(const std::array<std::uint8_t, kSetupWriteSize>& p) override {
        return Write("SETUP", p);
    }
    bool WriteAlarm(const std::array<std::uint8_t, kAlarmSize>& p) override {
        return Write("ALARM", p);
    }
    bool WriteCalibration(const std::array<std::uint8_t, kCalibrationSize>& p) override {
        return Write("CALIBRATION", p);
    }
    // Unlike Refresh this reads only the named blocks and stops at the first that fails; blocks
    // applied before it stay in the store.
    bool ReadBack(std::span<const std::size_t> indices) override {
        for (const std::size_t i : indices) {
            const auto bytes = console_.ReadBlock(kBlockItems[i].name);
            if (!bytes || !data_.ApplyBlock(i, *bytes)) return false;
        }
        return true;
    }

    // Tests change these fields to set the scene: an empty linkedMac means that no console is
    // chosen, and timeZonePath can point to a file that is not there.
    std::string linkedMac = "00:11:22:33:44:55";
    fs::path timeZonePath = kProgramDir / "TimeZone.dat";
    // When false, a write is still listed in writes but never reaches the simulated console.
    bool confirms = true;
    int nameLoads = 0;
    std::vector<std::string> writes;
    testing::RecordingNotifier notes;
    sim::ConsoleState console_;

  private:
    template <std::size_t N>
    bool Write(const char* item, const std::array<std::uint8_t, N>& payload) {
        // Listed before the outcome is known, so writes counts attempts and not successes.
        writes.push_back(item);
        if (!confirms) return false;
        return console_.ApplyWrite(item, payload);
    }
    StationData data_;
    fs::path folder_;
};

// Dialogs are shown with show() rather than exec(), so the test keeps control and can set fields
// and click Save itself.
class SettingsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(translation.Install("English"));
    }
    // Jobs run at once, so a test sees their effect when Save returns.
    StartWork inline_ = [](std::function<void()> job) { job(); };
    QTemporaryDir folder;
    ShellTranslation translation;
    // Members are built in the order of their declaration, so the folder exists by the time the
    // link copies the database into it.
    SimulatedSettingsLink link{fs::path(folder.path().toStdString())};
};

// Clicks `button` and answers the message box it opens; its text, or nothing.
std::optional<QString> ClickAndReadBox(QPushButton* button) {
    // Stays empty when no message box came, which differs from a box with an empty text.
    std::optional<QString> text;
    // Set up before the click, because a modal box holds click() until it is answered.
    testing::OnNextModal([&](QDialog& box) {
        if (auto* m = qobject_cast<QMessageBox*>(&box)) text = m->text();
        box.accept();
    });
    button->click();
    // A box that never came leaves the timer behind; it stops with the next one.
    return text;
}

template <class T>
T* Child(QWidget& w, const char* name) {
    T* child = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

TEST_F(SettingsDialogTest, SetupSavedUnchangedWritesBackTheConsolesSettings) {
    CSetup dialog(link, inline_);
    dialog.show();
    auto* save = Child<QPushButton>(dialog, "saveButton");
    ASSERT_TRUE(save->isEnabled());
    save->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(link.writes, std::vector<std::string>{"SETUP"});
    // The store as the save left it is compared with a full sweep from the console, so any setting
    // altered by an unchanged save shows up in one of the four blocks.
    const auto before = link.Snapshot();
    link.Refresh();
    const auto after = link.Snapshot();
    for (std::size_t i : {kBacklightIndex, kPositionIndex, kUploadIndex, kSetupIndex})
        EXPECT_TRUE(std::ranges::equal(before.Block(i), after.Block(i))) << i;
    EXPECT_TRUE(link.notes.texts().empty());  // a confirmed write says nothing
}

TEST_F(SettingsDialogTest, SaveIsDisabledWithoutAChosenConsole) {
    // Cleared before the dialogs are built and shown, so each finds no console when it decides
    // about its Save button.
    link.linkedMac.clear();
    CSetup setup(link, inline_);
    CAlarm alarm(link, inline_);
    CCalibration calibration(link, inline_);
    for (QDialog* d : std::initializer_list<QDialog*>{&setup, &alarm, &calibration}) {
        d->show();
        EXPECT_FALSE(Child<QPushButton>(*d, "saveButton")->isEnabled());
        d->hide();
    }
}

TEST_F(SettingsDialogTest, SetupOutOfRangeLatitudeKeepsTheDialogOpenAndSendsNothing) {
    CSetup dialog(link, inline_);
    dialog.show();
    Child<QLineEdit>(dialog, "latitudeEdit")->setText(QStringLiteral("91"));
    // The value 91 is one past the limit of 90. The check comes before the sending, hence no write
    // and a dialog that stays open for the correction.
    const auto text = ClickAndReadBox(Child<QPushButton>(dialog, "saveButton"));
    EXPECT_EQ(text, QStringLiteral("Latitude ranges from 0.0000~90.0000"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(link.writes.empty());
}

TEST_F(SettingsDialogTest, SetupCutsLongTextsInTheEditBeforeSaving) {
    CSetup dialog(link, inline_);
    dialog.show();
    auto* server = Child<QLineEdit>(dialog, "timeServerEdit");
    // Forty characters go in and 31 stay; the cut happens in the edit, so the user sees what will
    // be saved.
    server->setText(QString(40, QLatin1Char('x')));
    EXPECT_EQ(server->text().size(), 31);
    auto* id = Child<QLineEdit>(dialog, "stationIdEdit");
    // Each of the 20 signs is a surrogate pair of two units. A plain cut at 31 would leave half a
    // pair at the end, so only 15 whole pairs remain.
    id->setText(QString::fromUtf8("\xF0\x9F\x98\x80").repeated(20));  // 40 UTF-16 units
    EXPECT_EQ(id->text().size(), 30);                                 // a 16th pair would need 32
    // The device name lives in the records database: it is kept whole.
    auto* name = Child<QLineEdit>(dialog, "deviceNameEdit");
    // Each letter is one UTF-16 unit but two bytes in UTF-8: all 25 stay, though they take 50
    // bytes.
    name->setText(QString::fromUtf8("\xD7\xA9").repeated(25));  // Hebrew, any script
    EXPECT_EQ(name->text().size(), 25);
}

TEST_F(SettingsDialogTest, DaylightBoxShowsOnlyForZonesThatObserveIt) {
    CSetup dialog(link, inline_);
    dialog.show();
    auto* zones = Child<QComboBox>(dialog, "timeZoneList");
    auto* box = Child<QCheckBox>(dialog, "daylightSavingCheck");
    // The box has to follow the index itself, since setCurrentIndex does not emit the signal of a
    // user's choice. isVisible is true only while the dialog is shown too.
    zones->setCurrentIndex(3);  // Alaska
    EXPECT_TRUE(box->isVisible());
    zones->setCurrentIndex(2);  // Hawaii
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(zones->count(), 104);
    EXPECT_EQ(zones->itemText(67), QStringLiteral("(GMT + 04: 00)in Kabul."));
}

TEST_F(SettingsDialogTest, SetupRenamesTheDeviceAndReloadsTheNames) {
    RecordsDatabase db;
    ASSERT_TRUE(db.Open(link.DatabasePath()));
    // Gives the device a row with a name before the dialog opens, since the name comes from the
    // database and not from the console.
    ASSERT_TRUE(db.SaveDownloadProgress(link.CurrentDeviceId(), {1, 1}, "Old"));
    CSetup dialog(link, inline_);
    dialog.show();
    auto* name = Child<QLineEdit>(dialog, "deviceNameEdit");
    EXPECT_EQ(name->text(), QStringLiteral("Old"));
    name->setText(QStringLiteral("Garden"));
    Child<QPushButton>(dialog, "saveButton")->click();
    // The names are loaded again exactly once for the rename.
    EXPECT_EQ(link.nameLoads, 1);
    dialog.show();
    EXPECT_EQ(name->text(), QStringLiteral("Garden"));
}

TEST_F(SettingsDialogTest, AlarmRefusesATextThatIsNoNumberWithItsRangeMessage) {
    CAlarm dialog(link, inline_);
    dialog.show();
    // A text that is no number gets the same message as a number out of range, and again nothing
    // is sent.
    Child<QLineEdit>(dialog, "highEdit0")->setText(QStringLiteral("abc"));
    const auto text = ClickAndReadBox(Child<QPushButton>(dialog, "saveButton"));
    EXPECT_EQ(text, QStringLiteral("Indoor temperature  Range of values: -40 to 60"));
    EXPECT_TRUE(link.writes.empty());
}

TEST_F(SettingsDialogTest, AlarmSelectAllSetsOnlyTheRightBlock) {
    CAlarm dialog(link, inline_);
    dialog.show();
    // The header covers the five boxes of the right block; the eight high and eight low boxes must
    // stay as they were.
    Child<QCheckBox>(dialog, "selectAllHeader")->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(
            Child<QCheckBox>(dialog, ("rightCheck" + std::to_string(i)).c_str())->isChecked());
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(
            Child<QCheckBox>(dialog, ("highCheck" + std::to_string(i)).c_str())->isChecked());
        EXPECT_FALSE(
            Child<QCheckBox>(dialog, ("lowCheck" + std::to_string(i)).c_str())->isChecked());
    }
    Child<QPushButton>(dialog, "saveButton")->click();
    link.Refresh();
    // Decoded from a fresh sweep, so this is what the console stored and not what the dialog
    // shows.
    const auto alarm = *AlarmBlock::Decode(link.Snapshot().Block(kAlarmIndex));
    EXPECT_EQ(alarm.alarmEnabled[kAlarmClock], 1);
    EXPECT_EQ(alarm.alarmEnabled[kAlarmIndoorTemperatureHigh], 0);
}

TEST_F(SettingsDialogTest, CalibrationShowsTheConsolesFactorsAndWritesThem) {
    CCalibration dialog(link, inline_);
    dialog.show();
    auto* light = Child<QLineEdit>(dialog, "valueEdit7");
    EXPECT_EQ(Child<QLabel>(dialog, "nameLabel7")->text(), QStringLiteral("1w/m2="));
    light->setText(QStringLiteral("150"));
    Child<QLineEdit>(dialog, "valueEdit9")->setText(QStringLiteral("2.5"));
    Child<QPushButton>(dialog, "saveButton")->click();
    ASSERT_EQ(link.writes, std::vector<std::string>{"CALIBRATION"});
    link.Refresh();
    const auto c = *CalibrationBlock::Decode(link.Snapshot().Block(kCalibrationIndex));
    // Exact comparison works because 150 and 2.5 both have an exact representation as a float.
    EXPECT_EQ(c.luxPerWm2, 150.0f);
    EXPECT_EQ(c.uvGain, 2.5f);
}

TEST_F(SettingsDialogTest, AnUnconfirmedWriteIsReportedOnce) {
    // The job runs within click(), so the refused write has already led to its notice when the
    // check comes. Closing the dialog does not wait for the outcome.
    link.confirms = false;
    CCalibration dialog(link, inline_);
    dialog.show();
    Child<QPushButton>(dialog, "saveButton")->click();
    EXPECT_EQ(link.notes.texts().size(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);  // the dialog closed at once all the same
}

// Without a usable time-zone file: a message that names the file and its folder, the
// zone controls empty, every other control from the console, and a save that leaves the
// console's zone as it was.
class SetupWithoutZoneFile : public SettingsDialogTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(SetupWithoutZoneFile, SaysWhichFileIsMissingAndKeepsTheConsolesZone) {
    // The link's folder holds only the database, so the file is absent in one case. In the other a
    // directory bears its name: the path exists, but it cannot be read as a file.
    const fs::path zoneFile = link.DatabasePath().parent_path() / "TimeZone.dat";
    if (std::string(GetParam()) == "Folder") fs::create_directory(zoneFile);
    link.timeZonePath = zoneFile;
    // The console's zone before the dialog exists, to be compared after a save made with an empty
    // zone list.
    const auto zoneBefore = *DateTimeBlock::Decode(link.Snapshot().Block(kDateTimeIndex));
    CSetup dialog(link, inline_);
    std::optional<QString> message;
    testing::OnNextModal([&](QDialog& box) {
        if (auto* m = qobject_cast<QMessageBox*>(&box)) message = m->text();
        box.accept();
    });
    dialog.show();
    // Runs the event loop until the handler has seen the message, for at most five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return message.has_value(); }, 5000));
    EXPECT_TRUE(message->contains(QString::fromStdString(zoneFile.string())))
        << message->toStdString();
    EXPECT_EQ(Child<QComboBox>(dialog, "timeZoneList")->count(), 0);
    EXPECT_FALSE(Child<QCheckBox>(dialog, "daylightSavingCheck")->isVisible());
    // Latitude and port come from the console's blocks, so the absence of the zone file must not
    // leave them empty.
    EXPECT_EQ(Child<QLineEdit>(dialog, "latitudeEdit")->text(), QStringLiteral("52.5200"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "serverPortEdit")->text(), QStringLiteral("80"));
    Child<QPushButton>(dialog, "saveButton")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(link.writes, std::vector<std::string>{"SETUP"});
    const auto zoneAfter = *DateTimeBlock::Decode(link.Snapshot().Block(kDateTimeIndex));
    EXPECT_EQ(zoneAfter.timeZoneIndex, zoneBefore.timeZoneIndex);
    EXPECT_EQ(zoneAfter.timeZoneOffset, zoneBefore.timeZoneOffset);
    EXPECT_EQ(zoneAfter.autoDaylightSaving, zoneBefore.autoDaylightSaving);
}

// Only "Folder" is compared in the test; the other name simply leaves the file absent.
INSTANTIATE_TEST_SUITE_P(ZoneFile, SetupWithoutZoneFile, ::testing::Values("Missing", "Folder"));

TEST_F(SettingsDialogTest, ASavedSetupIsSeenByTheNextOpeningBeforeAnySweep) {
    CSetup dialog(link, inline_);
    dialog.show();
    Child<QComboBox>(dialog, "pressureUnitList")->setCurrentIndex(2);  // mmHg
    Child<QLineEdit>(dialog, "stationIdEdit")->setText(QStringLiteral("IBERLIN42"));
    Child<QPushButton>(dialog, "saveButton")->click();
    // The link's store changes only through Refresh and ReadBack. With no sweep here, the new
    // values can get into it only by being read back after the write.
    dialog.show();  // no sweep in between
    EXPECT_EQ(Child<QComboBox>(dialog, "pressureUnitList")->currentIndex(), 2);
    EXPECT_EQ(Child<QLineEdit>(dialog, "stationIdEdit")->text(), QStringLiteral("IBERLIN42"));
    EXPECT_TRUE(link.notes.texts().empty());
}

TEST_F(SettingsDialogTest, ASavedAlarmAndCalibrationAreSeenByTheNextOpeningBeforeAnySweep) {
    CAlarm alarm(link, inline_);
    alarm.show();
    Child<QLineEdit>(alarm, "highEdit0")->setText(QStringLiteral("31.5"));
    Child<QPushButton>(alarm, "saveButton")->click();
    alarm.show();
    EXPECT_EQ(Child<QLineEdit>(alarm, "highEdit0")->text(), QStringLiteral("31.5"));
    CCalibration calibration(link, inline_);
    calibration.show();
    Child<QLineEdit>(calibration, "valueEdit7")->setText(QStringLiteral("150"));
    Child<QPushButton>(calibration, "saveButton")->click();
    calibration.show();
    // Typed as 150 and shown as 150.0: the second opening filled the field again from the stored
    // factor instead of keeping the typed text.
    EXPECT_EQ(Child<QLineEdit>(calibration, "valueEdit7")->text(), QStringLiteral("150.0"));
    EXPECT_EQ(link.notes.texts(), std::vector<std::string>{});
}

// Not a test of the fixture, because the console's options have to be given when the link is
// built.
TEST(SettingsDialogReadBack, AFieldTheConsoleDidNotTakeIsNamedToTheUser) {
    QTemporaryDir folder;
    ShellTranslation translation;
    ASSERT_TRUE(translation.Install("English"));
    sim::ConsoleOptions options;
    // The simulated console confirms the write but keeps its old upload settings, so the
    // difference appears only when the blocks are read back.
    options.keepsUploadOnWrite = true;
    SimulatedSettingsLink link{fs::path(folder.path().toStdString()), options};
    StartWork inline_ = [](std::function<void()> job) { job(); };
    CSetup dialog(link, inline_);
    dialog.show();
    Child<QLineEdit>(dialog, "stationIdEdit")->setText(QStringLiteral("IBERLIN42"));
    // A second change, outside the upload settings, which the console does take; the notice must
    // name the station ID and leave this one out.
    Child<QComboBox>(dialog, "windUnitList")->setCurrentIndex(3);
    Child<QPushButton>(dialog, "saveButton")->click();
    const std::vector<std::string> notes = link.notes.texts();
    ASSERT_EQ(notes.size(), 1u);
    const std::string& text = notes.front();
    EXPECT_NE(text.find("Station ID"), std::string::npos) << text;
    EXPECT_EQ(text.find("Wind Speed units"), std::string::npos) << text;  // that one it took
}

// A picker of a time the console may have none of: shown as no time, kept as 0xFF.
TEST_F(SettingsDialogTest, UntickedTimePickersWriteNoTimeAndShowItAgain) {
    CSetup setup(link, inline_);
    setup.show();
    auto* onSet = Child<QCheckBox>(setup, "backlightOnSet");
    ASSERT_TRUE(onSet->isChecked());  // the simulated console turns on at 07:00
    // Unticking means no time at all: the picker is disabled and shows dashes instead of its last
    // time.
    onSet->setChecked(false);
    EXPECT_FALSE(Child<QTimeEdit>(setup, "backlightOnTime")->isEnabled());
    EXPECT_EQ(Child<QTimeEdit>(setup, "backlightOnTime")->text(), QStringLiteral("--:--"));
    Child<QPushButton>(setup, "saveButton")->click();
    const auto backlight = *BacklightBlock::Decode(link.Snapshot().Block(kBacklightIndex));
    // Hour and minute must both become 0xFF; the switch-off time stays, which shows that the two
    // pickers are written separately.
    EXPECT_EQ(backlight.onHour, 0xFF);
    EXPECT_EQ(backlight.onMinute, 0xFF);
    EXPECT_EQ(backlight.offHour, 22);  // the untouched one as it was
    setup.show();
    EXPECT_FALSE(onSet->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(setup, "backlightOffSet")->isChecked());
    // Unchanged again: still no time.
    Child<QPushButton>(setup, "saveButton")->click();
    // The mark for no time has to survive being shown and saved once more, without turning into a
    // real hour.
    EXPECT_EQ(BacklightBlock::Decode(link.Snapshot().Block(kBacklightIndex))->onHour, 0xFF);

    CAlarm alarm(link, inline_);
    alarm.show();
    auto* clockSet = Child<QCheckBox>(alarm, "clockSet");
    // The way back is tested as well: a tick and 06:45 give a real hour, and unticking after a new
    // opening returns both bytes to 0xFF.
    clockSet->setChecked(true);
    Child<QTimeEdit>(alarm, "clockTime")->setTime(QTime(6, 45));
    Child<QPushButton>(alarm, "saveButton")->click();
    EXPECT_EQ(AlarmBlock::Decode(link.Snapshot().Block(kAlarmIndex))->clockHour, 6);
    alarm.show();
    ASSERT_TRUE(clockSet->isChecked());
    clockSet->setChecked(false);
    Child<QPushButton>(alarm, "saveButton")->click();
    const auto a = *AlarmBlock::Decode(link.Snapshot().Block(kAlarmIndex));
    EXPECT_EQ(a.clockHour, 0xFF);
    EXPECT_EQ(a.clockMinute, 0xFF);
}

TEST_F(SettingsDialogTest, ChoosingTheChosenUploadSiteAgainKeepsTheTypedServerAndPort) {
    CSetup dialog(link, inline_);
    dialog.show();
    auto* sites = Child<QComboBox>(dialog, "uploadSiteList");
    auto* server = Child<QLineEdit>(dialog, "customServerEdit");
    auto* port = Child<QLineEdit>(dialog, "serverPortEdit");
    // The test relies on the console starting with the first site, whose server field is closed to
    // typing.
    ASSERT_EQ(sites->currentIndex(), 0);
    EXPECT_FALSE(server->isEnabled());
    sites->setCurrentIndex(1);
    // Qt emits activated only for a choice by the user, so the test emits it after setting the
    // index.
    emit sites->activated(1);
    EXPECT_TRUE(server->isEnabled());  // another entry: the custom fields open
    server->setText(QStringLiteral("my.server.example"));
    port->setText(QStringLiteral("8080"));
    // The same entry chosen again: activated comes without any change of the index, and it must
    // not overwrite what was typed.
    emit sites->activated(1);
    EXPECT_EQ(server->text(), QStringLiteral("my.server.example"));
    EXPECT_EQ(port->text(), QStringLiteral("8080"));
}

// The frame's link, offering the settings of the simulated console.
class SettingsShellLink final : public ShellLink {
  public:
    // Keeps only a reference, so the settings link has to outlive this object.
    explicit SettingsShellLink(SimulatedSettingsLink& settings) : settings_(settings) {}
    LinkStatus Status() override { return {}; }
    std::vector<DeviceEntry> Devices() override { return {}; }
    std::string LinkedMac() override { return settings_.LinkedMac(); }
    bool ConnectDevice(const std::string&) override { return true; }
    void RequestStop() override {}
    // A pointer the frame does not own, leading to the same link whose writes the test inspects.
    SettingsLink* Settings() override { return &settings_; }

  private:
    SimulatedSettingsLink& settings_;
};

TEST_F(SettingsDialogTest, TheSystemMenuOpensEachDialogAndItsSaveWritesOnTheWorker) {
    // The context carries plain pointers to these objects. They are declared before the frame and
    // so are destroyed after it.
    SettingsShellLink shell(link);
    BackgroundWork work;
    ConfigFile config(folder.filePath(QStringLiteral("QW8100.ini")).toStdString());
    std::string language = "English";
    testing::RecordingNotifier notifier;
    FrameContext context;
    context.link = &shell;
    context.work = &work;
    context.config = &config;
    context.languageName = &language;
    context.localIp = "127.0.0.1";
    context.notifier = &notifier;
    CMainFrame frame(std::move(context));
    // Each menu command is paired with the item name its dialog's save must write.
    const std::pair<MenuCommand, const char*> commands[] = {
        {MenuCommand::Setup, "SETUP"},
        {MenuCommand::Alarm, "ALARM"},
        {MenuCommand::Calibration, "CALIBRATION"}};
    for (const auto& [command, item] : commands) {
        ASSERT_TRUE(frame.action(command)->isEnabled()) << item;
        // trigger() blocks while the dialog is open, so the click on Save is arranged beforehand.
        testing::OnNextModal([](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
        });
        frame.action(command)->trigger();
        // The save runs on a worker here, unlike in the other tests. Joining it first makes the
        // write complete before writes is read on this thread.
        work.JoinAll();
        ASSERT_FALSE(link.writes.empty());
        EXPECT_EQ(link.writes.back(), item);
    }
    // One write for each of the three dialogs, so no save was sent twice.
    EXPECT_EQ(link.writes.size(), 3u);
}

// Every caption, in every language, fits its control, and every dialog fits a small
// screen. With CALVESSA_SCREENSHOT_DIR set, each dialog is also saved as a picture.
class SettingsDialogLanguage : public ::testing::TestWithParam<const char*> {};

void ExpectFits(QDialog& dialog, const char* language) {
    dialog.show();
    // Lets the layout settle, so the widths measured below are the final ones.
    QApplication::processEvents();
    EXPECT_LE(dialog.width(), 1280) << dialog.objectName().toStdString() << " " << language;
    EXPECT_LE(dialog.height(), 720) << dialog.objectName().toStdString() << " " << language;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Controls hidden in the current state may never have been laid out, so their width says
        // nothing.
        if (!w->isVisible()) continue;
        // A list is held to its full size hint, which takes its entries into account; labels and
        // buttons need only their minimum hint.
        if (auto* list = qobject_cast<QComboBox*>(w)) {
            EXPECT_GE(list->width(), list->sizeHint().width())
                << w->objectName().toStdString() << " " << language;
        }
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << w->objectName().toStdString() << " " << language;
        }
    }
    const QByteArray dir = qgetenv("CALVESSA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        // The language is part of the name, so the pictures of one dialog do not overwrite each
        // other.
        dialog.grab().save(QDir(QString::fromLocal8Bit(dir))
                               .filePath(dialog.objectName() + QLatin1Char('_') +
                                         QString::fromLatin1(language) + QStringLiteral(".png")));
    }
    dialog.hide();
}

TEST_P(SettingsDialogLanguage, EveryDialogFits) {
    QTemporaryDir folder;
    ShellTranslation translation;
    // Installed before the dialogs are built, so that they are created with the captions of this
    // language.
    ASSERT_TRUE(translation.Install(GetParam()));
    SimulatedSettingsLink link{fs::path(folder.path().toStdString())};
    RecordsDatabase db;
    ASSERT_TRUE(db.Open(link.DatabasePath()));
    ASSERT_TRUE(db.SaveDownloadProgress(link.CurrentDeviceId(), {1, 1}, "Garden"));
    // Drops each job without running it; this test only looks at sizes and needs no save.
    StartWork none = [](std::function<void()>) {};
    CSetup setup(link, none);
    CAlarm alarm(link, none);
    CCalibration calibration(link, none);
    ExpectFits(setup, GetParam());
    ExpectFits(alarm, GetParam());
    ExpectFits(calibration, GetParam());
}

// Every name goes to Install as it stands, so a name it does not accept stops that case at its
// first assertions.
INSTANTIATE_TEST_SUITE_P(AllLanguages, SettingsDialogLanguage,
                         ::testing::Values("English", "Chinese", "Danish", "Dutch", "French",
                                           "German", "Italian", "Spanish"));

}  // namespace
}  // namespace calvessa
