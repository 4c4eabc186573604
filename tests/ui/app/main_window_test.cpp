/*
 * Drives the main window and checks its status bar, its menus, the dialogs they open and how it
 * closes. The frame gets its collaborators through a FrameContext of pointers to objects the
 * fixture owns, so a test steers it through link.status and the configuration and reads the
 * effects from link.stopRequested and restarts. Commands that open a modal dialog return only
 * after it has closed, so a handler must be registered with OnNextModal before the action is
 * triggered.
 */
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include "app/ui/connect_device_dialog.h"
#include "app/ui/language_dialog.h"
#include "app/ui/translation.h"
#include "display/ui/maxmin_dialog.h"
#include "settings/ui/factory_dialog.h"
#include "url_catcher.h"
#include "widget_test_support.h"

namespace calvessa {
namespace {

using namespace Qt::StringLiterals;

using calvessa::testing::FakeLink;
using calvessa::testing::OnNextModal;

// Owns what the frames point to. A test keeps its frame in a local variable, which is destroyed
// before these members, so the pointers in the frame's context stay valid for its whole life.
class MainFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(translation.Install(languageName));
    }

    // Changes the fixture's languageName, which the frames made here share by pointer, so a second
    // call with another language changes the name under the first frame too. It leaves the
    // installed translation alone: SetUp installs English, and MakeFrame("German") installs no
    // German texts itself.
    std::unique_ptr<CMainFrame> MakeFrame(const std::string& language = "English",
                                          const std::string& webUrl = {}) {
        languageName = language;
        FrameContext context;
        context.link = &link;
        context.work = &work;
        context.config = &config;
        context.languageName = &languageName;
        context.localIp = "127.0.0.1";
        context.notifier = &notifier;
        context.restart = [this] { ++restarts; };
        context.webUrl = webUrl;
        auto frame = std::make_unique<CMainFrame>(std::move(context));
        auto* dashboard = new QWidget;
        dashboard->setFixedSize(900, 600);
        frame->SetDashboard(dashboard);
        return frame;
    }

    // Must come before config, whose initializer takes its path from this folder; members are
    // built in the order of their declaration.
    QTemporaryDir folder;
    ConfigFile config{folder.filePath(u"QW8100.ini"_s).toStdString()};
    std::string languageName = "English";
    ShellTranslation translation;
    FakeLink link;
    calvessa::testing::RecordingNotifier notifier;
    BackgroundWork work;
    int restarts = 0;
};

TEST_F(MainFrameTest, StatusWaitsAMinuteThenAsksToCheckTheNetwork) {
    auto frame = MakeFrame();
    // Before the first refresh cycle, too.
    EXPECT_EQ(frame->deviceText(), u"Current Device:Not Connected. Please wait.."_s);
    NotConnectedCycles cycles;
    // The check comes before CycleEnded and the bound is inclusive, so the waiting text must hold
    // with 0 up to kPatience cycles ended. With a patience of 3 it would be checked after 0, 1, 2
    // and 3 cycles; the fourth CycleEnded then crosses the limit, and the update after the loop
    // must show the other text.
    for (int cycle = 0; cycle <= NotConnectedCycles::kPatience; ++cycle) {
        frame->UpdateStatusBar(cycles);
        ASSERT_EQ(frame->deviceText(), u"Current Device:Not Connected. Please wait.."_s) << cycle;
        cycles.CycleEnded();
    }
    frame->UpdateStatusBar(cycles);
    EXPECT_EQ(frame->deviceText(), u"Current Device:Not Connected. Check WiFi connection."_s);
    EXPECT_EQ(frame->localIpText(), u"Local IP:127.0.0.1"_s);
}

TEST_F(MainFrameTest, StatusShowsTheConsoleOnceConnectedAndWaitsAgainAfterADrop) {
    auto frame = MakeFrame();
    NotConnectedCycles cycles;
    // The same counter is kept through connection and drop, so these 40 cycles must not count
    // against the new wait: one cycle after the connected update, the lost link has to read as
    // waiting again.
    for (int cycle = 0; cycle < 40; ++cycle) cycles.CycleEnded();
    link.status = {true, "Garden"};
    frame->UpdateStatusBar(cycles);
    EXPECT_EQ(frame->deviceText(), u"Current Device:Garden"_s);
    cycles.CycleEnded();
    link.status = {false, ""};
    frame->UpdateStatusBar(cycles);
    EXPECT_EQ(frame->deviceText(), u"Current Device:Not Connected. Please wait.."_s);
}

TEST_F(MainFrameTest, ClientAreaShowsTheWholeDashboardAboveTheStatusBar) {
    auto frame = MakeFrame();
    frame->show();
    const QRect client = frame->centralWidget()->geometry();
    // The menu and status bars must add to the window's height rather than take space from the
    // dashboard.
    EXPECT_EQ(client.size(), QSize(900, 600));
    EXPECT_GE(client.top(), frame->menuBar()->geometry().bottom());
    EXPECT_LE(client.bottom(), frame->statusBar()->geometry().top());
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());  // the user cannot resize it
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainFrameTest, CommandsWithoutTheirDialogsAreListedButDisabled) {
    auto frame = MakeFrame();
    struct Case {
        MenuCommand command;
        const char* text;
        bool enabled;
    };
    const Case cases[] = {
        {MenuCommand::DeviceConnect, "Device Connect", true},
        {MenuCommand::Setup, "Setup", false},
        {MenuCommand::Alarm, "Alarm", false},
        {MenuCommand::Calibration, "Calibration", false},
        {MenuCommand::Factory, "Factory", true},
        {MenuCommand::MaxMin, "Max/Min", true},
        {MenuCommand::HistoryData, "History Data", true},
        {MenuCommand::Language, "Language", true},
        {MenuCommand::About, "About CalvessaNet", true},
    };
    for (const Case& c : cases) {
        QAction* action = frame->action(c.command);
        ASSERT_NE(action, nullptr) << c.text;
        EXPECT_EQ(action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.text;
    }
    EXPECT_EQ(frame->action(MenuCommand::Chart), nullptr);  // English has none

    // Binding a handler is what enables a command listed as disabled above. A disabled QAction
    // ignores trigger(), so the flag turns true only if the command is both enabled and connected
    // to the handler.
    bool opened = false;
    frame->BindCommand(MenuCommand::Setup, [&] { opened = true; });
    EXPECT_TRUE(frame->action(MenuCommand::Setup)->isEnabled());
    frame->action(MenuCommand::Setup)->trigger();
    EXPECT_TRUE(opened);
}

TEST_F(MainFrameTest, DataMenuShapeFollowsTheLanguage) {
    struct Case {
        const char* language;
        bool leadingSeparator;
        bool chart;
    };
    // The two traits are independent: English has the separator without the chart, German the
    // chart without the separator, and Chinese neither.
    const Case cases[] = {{"English", true, false},
                          {"Chinese", false, false},
                          {"German", false, true},
                          {"Danish", false, true}};
    for (const Case& c : cases) {
        auto frame = MakeFrame(c.language);
        QMenu* data = frame->menuBar()->actions().at(1)->menu();
        ASSERT_NE(data, nullptr) << c.language;
        EXPECT_EQ(data->actions().first()->isSeparator(), c.leadingSeparator) << c.language;
        QAction* chart = frame->action(MenuCommand::Chart);
        EXPECT_EQ(chart != nullptr, c.chart) << c.language;
        if (chart) {
            EXPECT_EQ(data->actions().last(), chart) << c.language;
            EXPECT_FALSE(chart->isEnabled()) << c.language;
        }
    }
}

TEST_F(MainFrameTest, AboutShowsTheWebAddressOfTheConfigurationFile) {
    // MakeFrame gets no webUrl here, so the address in the dialog cannot have come from the
    // context.
    ASSERT_TRUE(config.Write("About", "Web", "https://calvessa.example/help"));
    auto frame = MakeFrame();
    frame->show();
    QString shown;
    OnNextModal([&shown](QDialog& dialog) {
        shown = dialog.findChild<QLabel*>(u"webLabel"_s)->text();
        dialog.accept();
    });
    frame->action(MenuCommand::About)->trigger();
    EXPECT_EQ(shown, u"https://calvessa.example/help"_s);
}

TEST_F(MainFrameTest, MaxMinAndFactoryOpenTheirOwnDialogs) {
    auto frame = MakeFrame();
    frame->show();
    const struct {
        MenuCommand command;
        QDialog* dialog;
        const char* title;
    } cases[] = {
        {MenuCommand::MaxMin, &frame->maxMinDialog(), "MAX/MIN"},
        {MenuCommand::Factory, &frame->factoryDialog(), "Factory "},
    };
    for (const auto& c : cases) {
        // Reset for each command, so a dialog seen in the earlier round cannot satisfy this one.
        // Comparing addresses shows that the frame opened its own dialog object and not another of
        // the same kind.
        QDialog* shown = nullptr;
        QString title;
        OnNextModal([&](QDialog& dialog) {
            shown = &dialog;
            title = dialog.windowTitle();
            dialog.reject();
        });
        frame->action(c.command)->trigger();
        EXPECT_EQ(shown, c.dialog) << c.title;
        EXPECT_EQ(title, QString::fromUtf8(c.title));
    }
}

TEST_F(MainFrameTest, ClosingStopsTheLink) {
    auto frame = MakeFrame();
    frame->show();
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(link.stopRequested);
}

TEST_F(MainFrameTest, ConfirmedLanguageRestartsEvenForTheSameLanguage) {
    // The file already names English and the handler presses OK without touching the list, so the
    // restart below cannot depend on a change of language.
    ASSERT_TRUE(config.WriteLanguage("English"));
    auto frame = MakeFrame();
    frame->show();
    OnNextModal([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"okButton"_s), Qt::LeftButton);
    });
    frame->action(MenuCommand::Language)->trigger();
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(link.stopRequested);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(config.Language(), "English");
}

TEST_F(MainFrameTest, ALanguageThatCannotBeSavedIsToldAndDoesNotRestart) {
    // The subfolder is never created, so a file in it cannot be written. The frame is built by
    // hand because MakeFrame hands over the fixture's own configuration.
    const QString missing = folder.filePath(u"missing/QW8100.ini"_s);
    const ConfigFile unwritable(missing.toStdString());
    FrameContext context;
    context.link = &link;
    context.work = &work;
    context.config = &unwritable;
    context.languageName = &languageName;
    context.notifier = &notifier;
    context.restart = [this] { ++restarts; };
    CMainFrame frame(std::move(context));
    frame.show();
    QString shown;
    OnNextModal([&shown](QDialog& dialog) {
        dialog.findChild<QComboBox*>(u"languageList"_s)->setCurrentIndex(5);  // German
        // Registered from within the first handler, before OK is clicked: the message box opens
        // during that click, while the language dialog is still open, and would otherwise have
        // nobody to close it.
        OnNextModal([&shown](QDialog& box) {
            if (auto* message = qobject_cast<QMessageBox*>(&box)) shown = message->text();
            box.accept();
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"okButton"_s), Qt::LeftButton);
    });
    frame.action(MenuCommand::Language)->trigger();
    EXPECT_EQ(shown, u"The language could not be saved in "_s + missing +
                         u"; the program keeps its current language."_s);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(MainFrameTest, LanguageDialogLeftWithoutOkDoesNotRestart) {
    auto frame = MakeFrame();
    frame->show();
    OnNextModal([](QDialog& dialog) { dialog.reject(); });
    frame->action(MenuCommand::Language)->trigger();
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(link.stopRequested);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFrameTest, TheSystemMenuShowsTheWebPagesAddressAndOpensItOnlyWhenThePageIsOn) {
    // Finds the entries by their visible prefix in the first menu, so an empty list means that no
    // such entry was added.
    const auto webItems = [](CMainFrame& frame) {
        QList<QAction*> items;
        for (QAction* action : frame.menuBar()->actions()[0]->menu()->actions())
            if (action->text().startsWith(u"Web page: "_s)) items << action;
        return items;
    };
    auto off = MakeFrame();
    EXPECT_TRUE(webItems(*off).isEmpty());

    auto on = MakeFrame("English", "http://127.0.0.1:8080/");
    const QList<QAction*> items = webItems(*on);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), u"Web page: http://127.0.0.1:8080/"_s);
    EXPECT_TRUE(items[0]->isEnabled());
    calvessa::testing::UrlCatcher catcher;
    // Sends http addresses to the catcher's Open slot instead of a browser. The registration holds
    // for the whole process, so it is undone before the catcher goes out of scope.
    QDesktopServices::setUrlHandler(u"http"_s, &catcher, "Open");
    items[0]->trigger();
    QDesktopServices::unsetUrlHandler(u"http"_s);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl(u"http://127.0.0.1:8080/"_s));
}

}  // namespace
}  // namespace calvessa
