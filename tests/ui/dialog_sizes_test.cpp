// Every dialog of the program fits a 1024 x 700 screen in every language: a dialog
// grows with its longest caption, and the widest translation decides. With
// CALVESSA_DIALOG_SIZES set, each dialog's size is printed; with CALVESSA_SCREENSHOT_DIR
// set, each is saved there as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/background_work.h"
#include "app/config_file.h"
#include "app/language.h"
#include "app/ui/about_box.h"
#include "app/ui/connect_device_dialog.h"
#include "app/ui/host_dialog.h"
#include "app/ui/language_dialog.h"
#include "app/ui/mqtt_dialog.h"
#include "app/ui/translation.h"
#include "console_simulator/console_state.h"
#include "display/ui/about_dialog.h"
#include "display/ui/maxmin_dialog.h"
#include "history/ui/graph_dialog.h"
#include "history/ui/history_dialog.h"
#include "link/station_data.h"
#include "settings/ui/alarm_dialog.h"
#include "settings/ui/calibration_dialog.h"
#include "settings/ui/factory_dialog.h"
#include "settings/ui/setup_dialog.h"
#include "support/recording_notifier.h"
#include "widget_test_support.h"

namespace calvessa {
namespace {

namespace fs = std::filesystem;

// The limits are inclusive: a dialog exactly this size passes.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 700;

// A simulated console's blocks; writes go nowhere.
class ConsoleBlocks final : public SettingsLink {
  public:
    // Fills the station data block by block from a simulated console; a block the console does not
    // return is left as it was. The database is copied, so that the dialogs work on the copy and
    // not on the program's own file. copy_file throws if the target exists, so a folder can serve
    // only one of these objects.
    explicit ConsoleBlocks(fs::path folder) : folder_(std::move(folder)) {
        sim::ConsoleState console(sim::ConsoleOptions{}, sim::LocalNowMs());
        for (std::size_t i = 0; i < kBlockCount; ++i) {
            const auto bytes = console.ReadBlock(kBlockItems[i].name);
            if (bytes) (void)data_.ApplyBlock(i, *bytes);
        }
        fs::copy_file(fs::path(CALVESSA_PROGRAM_DIR) / "QW8100.db", folder_ / "QW8100.db");
    }
    StationSnapshot Snapshot() override { return data_.Snapshot(); }
    std::string LinkedMac() override { return "00:11:22:33:44:55"; }
    std::string CurrentDeviceId() override { return "00:11:22:33:44:55"; }
    fs::path DatabasePath() override { return folder_ / "QW8100.db"; }
    // Unlike the database, the time zone table is used straight from the program's folder.
    fs::path TimeZonePath() override { return fs::path(CALVESSA_PROGRAM_DIR) / "TimeZone.dat"; }
    void LoadDeviceNames() override {}
    Notifier& Notices() override { return notes_; }
    bool WriteSetup(const std::array<std::uint8_t, kSetupWriteSize>&) override { return true; }
    bool WriteAlarm(const std::array<std::uint8_t, kAlarmSize>&) override { return true; }
    bool WriteCalibration(const std::array<std::uint8_t, kCalibrationSize>&) override {
        return true;
    }
    bool ReadBack(std::span<const std::size_t>) override { return true; }

  private:
    StationData data_;
    fs::path folder_;
    testing::RecordingNotifier notes_;
};

// Gives the MQTT dialog a broker address to show and leaves its other settings at their defaults.
// Saving reports success and stores nothing.
class NoBroker final : public MqttLink {
  public:
    MqttSettings CurrentMqtt() override {
        MqttSettings settings;
        settings.url = "mqtts://broker.example.lan:8883";
        return settings;
    }
    bool SaveMqtt(const MqttSettings&) override { return true; }
    fs::path MqttConfigPath() override { return "/var/lib/calvessa/QW8100.ini"; }
};

class DialogSizes : public ::testing::TestWithParam<std::string> {
  protected:
    // The language goes in before the test builds a dialog, so that the captions decide the size
    // in that language.
    void SetUp() override {
        ASSERT_TRUE(translation.Install(GetParam()));
        ASSERT_TRUE(folder.isValid());
    }
    ShellTranslation translation;
    QTemporaryDir folder;
};

TEST_P(DialogSizes, EveryDialogFitsASmallScreen) {
    const fs::path dir(folder.path().toStdString());
    ConsoleBlocks blocks(dir);
    // Runs a job at once on the calling thread, so whatever a dialog loads through it is there
    // before the dialog is measured.
    StartWork inline_ = [](std::function<void()> job) { job(); };
    testing::FakeLink shellLink;
    NoBroker broker;
    shellLink.devices = {{"24:0A:C4:12:34:56", "192.168.1.77", "Garden", true}};
    BackgroundWork work;
    SilentNotifier notifier;
    ConfigFile config(dir / "QW8100.ini");
    std::string languageName = GetParam();
    // The two maps are each other's inverse and the current id is one of their keys, so the
    // history and graph dialogs find the same device by name and by id.
    HistoryContext history;
    history.databasePath = blocks.DatabasePath();
    history.deviceNames = {{"24:0A:C4:12:34:56", "Garden"}};
    history.deviceIds = {{"Garden", "24:0A:C4:12:34:56"}};
    history.currentDeviceId = "24:0A:C4:12:34:56";
    history.connected = true;
    FactoryLink factory{[&] { return blocks.Snapshot(); }, [](const FactoryBlock&) { return true; },
                        inline_, nullptr};

    // Holds a function instead of a finished dialog, so that each dialog is built, measured and
    // destroyed before the next one exists. The functions capture the objects above by reference,
    // and those must outlive the loop.
    struct Made {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
    };
    const Made dialogs[] = {
        {"Setup", [&] { return std::make_unique<CSetup>(blocks, inline_); }},
        {"Alarm", [&] { return std::make_unique<CAlarm>(blocks, inline_); }},
        {"Calibration", [&] { return std::make_unique<CCalibration>(blocks, inline_); }},
        {"Factory", [&] { return std::make_unique<CFactory>(factory); }},
        {"Station information",
         [&] { return std::make_unique<CAbout>([&] { return blocks.Snapshot(); }); }},
        {"Max/Min", [&] { return std::make_unique<CMaxMin>([&] { return blocks.Snapshot(); }); }},
        {"History", [&] { return std::make_unique<CHistory>(history); }},
        {"Graph",
         [&] {
             // Taken when the dialog is built, so the graph covers the 24 hours up to that moment.
             const QDateTime end = QDateTime::currentDateTime();
             return std::make_unique<CGraph>(history, end.addDays(-1), end);
         }},
        {"Device connection",
         [&] { return std::make_unique<CConnectDevice>(shellLink, work, notifier); }},
        {"Language", [&] { return std::make_unique<CLanguage>(config, languageName); }},
        {"MQTT", [&] { return std::make_unique<CMqtt>(broker, work); }},
        {"Local address",
         [] {
             return std::make_unique<CHost>([] {
                 return std::vector<std::string>{"255.255.255.255", "192.168.100.200"};
             });
         }},
        {"About", [] {
             return std::make_unique<CAboutDlg>("https://calvessa.example.org",
                                                "Copyright (C) 2026 The CalvessaNet developers");
         }}};
    const bool print = !qEnvironmentVariableIsEmpty("CALVESSA_DIALOG_SIZES");
    const QByteArray shots = qgetenv("CALVESSA_SCREENSHOT_DIR");
    for (const Made& made : dialogs) {
        const std::unique_ptr<QDialog> dialog = made.make();
        dialog->show();
        // Showing a dialog lays it out, and handling the pending events lets late layout changes
        // settle. Read earlier, the size could be too small.
        QApplication::processEvents();
        // This is the size without the window's frame and title bar, so the limits apply to the
        // content alone.
        const QSize size = dialog->size();
        if (print)
            std::printf("%s %s: %dx%d (at least %dx%d)\n", GetParam().c_str(), made.name,
                        size.width(), size.height(), dialog->minimumSizeHint().width(),
                        dialog->minimumSizeHint().height());
        // The slash is taken out of the name because it would be read as a folder: "Max/Min" in
        // German becomes German_MaxMin.png.
        if (!shots.isEmpty()) {
            dialog->grab().save(
                QDir(QString::fromLocal8Bit(shots))
                    .filePath(QString::fromStdString(GetParam() + '_') +
                              QString::fromUtf8(made.name).remove(u' ').remove(u'/') +
                              QStringLiteral(".png")));
        }
        // EXPECT and not ASSERT, so one dialog that is too large is named and the others are still
        // measured.
        EXPECT_LE(size.width(), kScreenWidth) << made.name;
        EXPECT_LE(size.height(), kScreenHeight) << made.name;
        dialog->close();
    }
    // Jobs started by the connection and MQTT dialogs may use shellLink and broker, which are
    // locals of this test, so they must end before it returns.
    work.JoinAll();
}

// Reads the program's own language table, so a language added there is measured without a change
// here.
std::vector<std::string> LanguageNames() {
    std::vector<std::string> names;
    for (const LanguageEntry& entry : kLanguages) names.emplace_back(entry.name);
    return names;
}

// The language name becomes the end of the test's name, so entries of the table must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, DialogSizes, ::testing::ValuesIn(LanguageNames()),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace calvessa
