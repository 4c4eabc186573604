/*
 * Starts the application inside the test process and checks how the start ends: with a window, an
 * exit code or a message. The fixture supplies temporary folders, a fixed list of addresses, a
 * link that does no networking and a plain widget for the dashboard. InitInstance gives
 * std::nullopt when the program is to go on and a number when it is to end. An open dialog holds
 * that call up, so a test arranges the answer with OnNextModal, or a timer, beforehand.
 */
#include "app/ui/application.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>

#include "app/exit_codes.h"
#include "app/ui/main_window.h"
#include "app/ui/message_box_notifier.h"
#include "widget_test_support.h"

namespace calvessa {
namespace {

using namespace Qt::StringLiterals;

using calvessa::testing::OnNextModal;

// A link that counts how many of its kind are alive, and runs `onStop` when told to stop.
class CountedLink final : public ShellLink {
  public:
    // Both references point into the fixture, so a link must be gone before the fixture is. The
    // application is a local of the test body, which sees to that.
    CountedLink(int& alive, std::function<void()>& onStop) : alive_(alive), onStop_(onStop) {
        ++alive_;
    }
    ~CountedLink() override { --alive_; }
    LinkStatus Status() override { return {}; }
    std::vector<DeviceEntry> Devices() override { return {}; }
    std::string LinkedMac() override { return {}; }
    bool ConnectDevice(const std::string&) override { return true; }
    void RequestStop() override {
        // The function is taken out of the fixture before it runs, so a second RequestStop finds
        // it empty and does nothing, even one made while the first is still running.
        if (onStop_) std::exchange(onStop_, nullptr)();
    }

  private:
    int& alive_;
    std::function<void()>& onStop_;
};

// Each start gets its own runtime folder (for the single-instance lock) and data folder.
class StartUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(data.isValid());
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", savedRuntime); }

    // Builds an application that has not started yet. The default address is first in the list, so
    // a start takes it without asking; an empty one brings up the address dialog, and one outside
    // the list ends the start with code 2. The factories hold `this`, so the application must not
    // outlive the fixture.
    std::unique_ptr<CCalvessaApp> MakeApp(std::string localIp = "127.0.0.1") {
        CommandLineOptions options;
        options.localIp = std::move(localIp);
        options.dataDir = data.path().toStdString();
        LinkFactory links;
        links.listAddresses = [] { return std::vector<std::string>{"127.0.0.1", "127.0.0.2"}; };
        links.makeLink = [this](const DataFolder& folder, const HostChoice& host,
                                const std::string& linkedMac) {
            // Notes what the program asked for; if this stays empty, the start ended before a link
            // was made.
            madeFor = {folder.iniPath.string(), host.localIp, linkedMac};
            return std::unique_ptr<ShellLink>(new CountedLink(linksAlive, onLinkStop));
        };
        links.makeDashboard = [](ShellLink&, CMainFrame&) {
            auto* dashboard = new QWidget;
            dashboard->setFixedSize(900, 600);
            return dashboard;
        };
        // The options steer this start; the argument list beside them is what a restart passes on
        // to the new copy.
        return std::make_unique<CCalvessaApp>(options, QStringList{u"--data-dir"_s, data.path()},
                                              std::move(links));
    }

    ConfigFile Config() const { return ConfigFile(data.filePath(u"QW8100.ini"_s).toStdString()); }

    QTemporaryDir runtime;
    QTemporaryDir data;
    QByteArray savedRuntime;
    std::vector<std::string> madeFor;
    // Counts CountedLink objects, so zero means that the link has been destroyed, not merely told
    // to stop.
    int linksAlive = 0;
    std::function<void()> onLinkStop;
};

TEST_F(StartUpTest, SavedLanguageStartsTheWindowWithoutAsking) {
    ASSERT_TRUE(Config().WriteLanguage("German"));
    ASSERT_TRUE(Config().WriteLink("00:0E:C6:01:02:03"));
    auto app = MakeApp();
    EXPECT_EQ(app->InitInstance(), std::nullopt);
    CMainFrame* frame = app->mainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->pos(), QPoint(300, 100));
    EXPECT_EQ(app->languageName(), "German");
    // The language name could be right with no texts loaded. qtTrId gives back the id itself when
    // it finds no translation, so this shows that the German texts are installed.
    EXPECT_EQ(qtTrId("IDS_1"), u"Sprache"_s);
    // A display name set for the program is appended by the window system to every
    // title ("Sprache — CalvessaNet"); the titles must be exactly their texts.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(app->host().adapterIndex, 0);
    EXPECT_EQ(madeFor, (std::vector<std::string>{Config().path().string(), "127.0.0.1",
                                                 "00:0E:C6:01:02:03"}));
}

TEST_F(StartUpTest, FirstStartLeftWithoutChoosingEndsAndLeavesEnglishForNextTime) {
    auto app = MakeApp();
    OnNextModal([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(app->InitInstance(), 0);
    EXPECT_EQ(app->mainFrame(), nullptr);
    EXPECT_EQ(Config().Language(), "English");
}

TEST_F(StartUpTest, FirstStartConfirmedChoiceIsUsedAtOnce) {
    auto app = MakeApp();
    OnNextModal([](QDialog& dialog) {
        dialog.findChild<QComboBox*>(u"languageList"_s)->setCurrentIndex(4);  // French
        dialog.findChild<QPushButton*>(u"okButton"_s)->click();
    });
    EXPECT_EQ(app->InitInstance(), std::nullopt);
    EXPECT_EQ(Config().Language(), "French");
    EXPECT_EQ(app->languageName(), "French");
}

TEST_F(StartUpTest, CancelledLocalAddressEndsWithoutAWindow) {
    // With the language settled, the first dialog to come up is the one for the address, which the
    // answer below is meant for.
    ASSERT_TRUE(Config().WriteLanguage("English"));
    auto app = MakeApp("");
    OnNextModal([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(app->InitInstance(), 0);
    EXPECT_EQ(app->mainFrame(), nullptr);
    EXPECT_TRUE(madeFor.empty());
}

TEST_F(StartUpTest, LocalAddressChosenInTheDialog) {
    ASSERT_TRUE(Config().WriteLanguage("English"));
    auto app = MakeApp("");
    OnNextModal([](QDialog& dialog) {
        dialog.findChild<QComboBox*>(u"addressList"_s)->setCurrentIndex(1);
        dialog.findChild<QPushButton*>(u"okButton"_s)->click();
    });
    EXPECT_EQ(app->InitInstance(), std::nullopt);
    EXPECT_EQ(app->host().localIp, "127.0.0.2");
    EXPECT_EQ(app->host().adapterIndex, 1);
    app->mainFrame()->UpdateStatusBar(*std::make_unique<NotConnectedCycles>());
    EXPECT_EQ(app->mainFrame()->localIpText(), u"Local IP:127.0.0.2"_s);
}

TEST_F(StartUpTest, CommandLineAddressThatIsNotTheMachinesEndsWithAnError) {
    ASSERT_TRUE(Config().WriteLanguage("English"));
    auto app = MakeApp("192.0.2.7");
    EXPECT_EQ(app->InitInstance(), 2);
    EXPECT_EQ(app->mainFrame(), nullptr);
}

TEST_F(StartUpTest, SecondCopyEndsAndSaysSoAndTheLockGoesWithTheFirst) {
    ASSERT_TRUE(Config().WriteLanguage("English"));
    auto first = MakeApp();
    ASSERT_EQ(first->InitInstance(), std::nullopt);
    // Both copies live in this process and read the same runtime folder, so they compete for one
    // lock file although no second process is started.
    auto second = MakeApp();
    QString shown;
    OnNextModal([&shown](QDialog& dialog) {
        // Another kind of dialog leaves `shown` empty but is accepted too, so it fails the
        // comparison instead of holding up the test.
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) shown = box->text();
        dialog.accept();
    });
    EXPECT_EQ(second->InitInstance(), kExitAlreadyRunning);
    EXPECT_EQ(shown, u"CalvessaNet is already running."_s);
    EXPECT_EQ(second->mainFrame(), nullptr);

    SingleInstanceLock probe;
    EXPECT_EQ(probe.Acquire(SingleInstanceLock::DefaultPath()).outcome,
              LockOutcome::AlreadyRunning);
    first->mainFrame()->close();
    first.reset();
    EXPECT_EQ(probe.Acquire(SingleInstanceLock::DefaultPath()).outcome, LockOutcome::Acquired);
}

TEST_F(StartUpTest, ALockFileThatCannotBeOpenedIsReportedNotTakenForASecondCopy) {
    ASSERT_TRUE(Config().WriteLanguage("English"));
    // This folder is never created, so opening the lock file in it fails with ENOENT. That must
    // lead to kExitCannotStart, not to kExitAlreadyRunning, which is for a lock held by another
    // copy.
    const QString missing = runtime.filePath(u"missing"_s);
    qputenv("XDG_RUNTIME_DIR", missing.toUtf8());
    auto app = MakeApp();
    QString shown;
    OnNextModal([&shown](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) shown = box->text();
        dialog.accept();
    });
    EXPECT_EQ(app->InitInstance(), kExitCannotStart);
    EXPECT_EQ(shown, u"The lock file "_s + missing +
                         u"/qw8100-wifi.lock cannot be used: No such file or directory."_s);
    EXPECT_EQ(app->mainFrame(), nullptr);
}

TEST_F(StartUpTest, AnIniThatIsAFolderIsReportedAtStartAndTheStartGoesOn) {
    // The name exists but reading it fails with EISDIR, so there is no saved language and the
    // first-start dialog follows the box.
    ASSERT_TRUE(QDir(data.path()).mkdir(u"QW8100.ini"_s));
    auto app = MakeApp();
    QString shown;
    OnNextModal([&shown](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) shown = box->text();
        dialog.accept();
        // Then the first-start language dialog, left without choosing.
        OnNextModal([](QDialog& next) { next.reject(); });
    });
    EXPECT_EQ(app->InitInstance(), 0);
    EXPECT_EQ(shown, u"The configuration file "_s + data.filePath(u"QW8100.ini"_s) +
                         u" cannot be read: Is a directory."_s);
}

TEST_F(StartUpTest, ATerminationSignalDuringAStartUpBoxEndsTheStartInsteadOfGoingOnToTheNext) {
    ASSERT_TRUE(QDir(data.path()).mkdir(u"QW8100.ini"_s));  // a box at start-up
    auto app = MakeApp();
    QPointer<QDialog> box;  // null once gone, so a later dialog at its address is not it
    bool boxShown = false;
    QString shownNext;
    QTimer watch;  // lives as long as this test, unlike OnNextModal's
    // Runs every 10 ms, also inside the event loop of an open dialog. The first dialog seen gets
    // the signal; while it stays open, later ticks return at `dialog == box`. A different dialog
    // means that the start went on: its title is kept for the check, and it is rejected so that
    // the test can end.
    watch.callOnTimeout([&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || dialog == box) return;
        if (!boxShown) {
            boxShown = true;
            box = dialog;
            std::raise(SIGTERM);  // nobody presses OK
            return;
        }
        shownNext = dialog->windowTitle() + dialog->objectName();
        dialog->reject();
    });
    watch.start(10);
    EXPECT_EQ(app->Run(), 0);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(shownNext, QString()) << "start-up went on after the signal";
    EXPECT_EQ(app->mainFrame(), nullptr);
}

TEST_F(StartUpTest, AFirstStartLanguageThatCannotBeSavedIsToldAndStillUsed) {
    ASSERT_TRUE(QDir(data.path()).mkdir(u"QW8100.ini"_s));  // no file can take its place
    auto app = MakeApp();
    QString shown;
    // Three dialogs come in turn, and each handler sets the next one before closing or clicking
    // its own: the box about the file, the language dialog, then the box about saving.
    OnNextModal([&shown](QDialog& problem) {
        problem.accept();  // the ini that is a folder
        OnNextModal([&shown](QDialog& language) {
            language.findChild<QComboBox*>(u"languageList"_s)->setCurrentIndex(4);  // French
            OnNextModal([&shown](QDialog& box) {
                if (auto* message = qobject_cast<QMessageBox*>(&box)) shown = message->text();
                box.accept();
            });
            language.findChild<QPushButton*>(u"okButton"_s)->click();
        });
    });
    EXPECT_EQ(app->InitInstance(), std::nullopt);
    EXPECT_EQ(shown, u"The language could not be saved in "_s + data.filePath(u"QW8100.ini"_s) +
                         u"; it is used until the program ends."_s);
    EXPECT_EQ(app->languageName(), "French");
    EXPECT_EQ(qtTrId("IDS_1"), u"Langue"_s);
}

TEST_F(StartUpTest, RestartStartsTheNewCopyWithTheLockAlreadyFreeAndTheSameArguments) {
    ASSERT_TRUE(Config().WriteLanguage("English"));
    auto app = MakeApp();
    ASSERT_EQ(app->InitInstance(), std::nullopt);
    bool lockFreeAtLaunch = false;
    QStringList launchedWith;
    // Takes the place of starting a process. The application has held the lock since InitInstance,
    // so a probe that gets it here proves that it was released before the launch. Released later,
    // it could make the new copy end as a second one.
    app->SetLauncher([&](const QString&, const QStringList& arguments) {
        SingleInstanceLock probe;
        lockFreeAtLaunch =
            probe.Acquire(SingleInstanceLock::DefaultPath()).outcome == LockOutcome::Acquired;
        launchedWith = arguments;
        return true;
    });
    app->Restart();
    EXPECT_TRUE(lockFreeAtLaunch);
    EXPECT_EQ(launchedWith, (QStringList{u"--data-dir"_s, data.path()}));
}

TEST_F(StartUpTest, LanguageRestartWaitsUntilTheLinkHasLetGoOfItsPorts) {
    ASSERT_TRUE(Config().WriteLanguage("English"));
    auto app = MakeApp();
    ASSERT_EQ(app->InitInstance(), std::nullopt);
    int launches = 0;
    bool linkGoneAtLaunch = false;
    app->SetLauncher([&](const QString&, const QStringList&) {
        ++launches;
        // Read at the moment of launch, since a link still alive here could hold the ports that
        // the new copy needs.
        linkGoneAtLaunch = linksAlive == 0;
        return true;
    });
    OnNextModal([](QDialog& dialog) { dialog.findChild<QPushButton*>(u"okButton"_s)->click(); });
    app->mainFrame()->action(MenuCommand::Language)->trigger();
    EXPECT_EQ(launches, 0);  // the window is closing, the link still runs
    // The restart chosen in the dialog is carried out here, after the link is destroyed. The
    // second call below must find nothing left to do, or two copies would be started.
    app->ExitInstance();
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(linkGoneAtLaunch);
    app->ExitInstance();
    EXPECT_EQ(launches, 1);
}

TEST_F(StartUpTest, ARestartThatCannotStartTheProgramIsTold) {
    ASSERT_TRUE(Config().WriteLanguage("English"));
    auto app = MakeApp();
    ASSERT_EQ(app->InitInstance(), std::nullopt);
    app->SetLauncher([](const QString&, const QStringList&) { return false; });
    QString shown;
    OnNextModal([&shown](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) shown = box->text();
        dialog.accept();
    });
    app->Restart();
    EXPECT_EQ(shown,
              u"The program could not be started again in the new language. Please start "
              u"it yourself."_s);
}

TEST_F(StartUpTest, ATerminationSignalEndsTheProgramEvenWhenTheLinksLastBoxOpensAfterIt) {
    ASSERT_TRUE(Config().WriteLanguage("English"));
    // The link has a message queued as it stops; its box opens after the window closed.
    QObject boxes;
    // Declared before the application and so destroyed after it, because stopping the link calls
    // into this notifier.
    MessageBoxNotifier notifier(&boxes);
    onLinkStop = [&notifier] { notifier.Notify(NoticeKind::Error, "The console went away."); };
    auto app = MakeApp();
    // A zero timer fires once an event loop runs, so the signal arrives inside Run and not before
    // it.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    // Nobody presses OK. Only a program still running long after the signal is ended
    // from here, so that the fault fails the test instead of hanging it.
    bool stillRunning = false;
    // Tied to `boxes`, so the timer is dropped with it and cannot fire in a later test, when
    // `stillRunning` would be gone.
    QTimer::singleShot(20000, &boxes, [&stillRunning] {
        stillRunning = true;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget)) box->accept();
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(app->Run(), 0);
    EXPECT_FALSE(stillRunning);
}

}  // namespace
}  // namespace calvessa
