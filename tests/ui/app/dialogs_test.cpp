/*
 * Works the shell's dialogs through their own widgets: a test finds them by object name, sets or
 * clicks them, then checks the dialog, the configuration file or a fake link. open() and show()
 * return at once, so the test body does the clicking itself and can still read a dialog after it
 * has closed. A change of link runs on a worker and must be joined before it is checked. The last
 * two tests need no window and check how a title and a web address are made from text.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/command_line.h"
#include "app/ui/about_box.h"
#include "app/ui/connect_device_dialog.h"
#include "app/ui/host_dialog.h"
#include "app/ui/language_dialog.h"
#include "app/ui/translation.h"
#include "expect_soon.h"
#include "url_catcher.h"
#include "widget_test_support.h"

namespace calvessa {
namespace {

using namespace Qt::StringLiterals;

using calvessa::testing::FakeLink;
using calvessa::testing::UrlCatcher;

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(translation.Install("English"));
    }
    QTemporaryDir folder;
    ShellTranslation translation;
};

TEST_F(DialogTest, HostWithTwoAddressesChoosingTheSecondSetsAdapterIndexOne) {
    CHost dialog([] { return std::vector<std::string>{"192.168.1.20", "127.0.0.1"}; });
    dialog.open();
    auto* list = dialog.findChild<QComboBox*>(u"addressList"_s);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), u"Local IP"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"addressLabel"_s)->text(), u"Local IP:"_s);
    list->setCurrentIndex(1);
    QTest::mouseClick(dialog.findChild<QPushButton*>(u"okButton"_s), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.choice().adapterIndex, 1);
    EXPECT_EQ(dialog.choice().localIp, "127.0.0.1");
}

TEST_F(DialogTest, HostPlainOkListensOnTheNetworkEvenWhenLoopbackComesFirst) {
    CHost dialog([] { return std::vector<std::string>{"127.0.0.1", "192.168.1.20"}; });
    dialog.open();
    auto* list = dialog.findChild<QComboBox*>(QStringLiteral("addressList"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), QStringLiteral("127.0.0.1"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    EXPECT_EQ(dialog.choice().localIp, "192.168.1.20");
    EXPECT_EQ(dialog.choice().adapterIndex, 1);
}

TEST_F(DialogTest, HostWithoutAnyAddressConfirmsByItself) {
    CHost dialog([] { return std::vector<std::string>{}; });
    // Connected before open(), so the signal is counted whether it comes during that call or later
    // from the event loop, for which the check waits up to five seconds.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.open();
    EXPECT_SOON((accepted.count()) == (1), 5000);
    EXPECT_EQ(dialog.choice().localIp, "");
    EXPECT_EQ(dialog.choice().adapterIndex, -1);
}

TEST_F(DialogTest, LanguageOpensOnTheSavedNameAndOkStoresTheChoice) {
    struct Case {
        const char* saved;
        int selected;  // entry selected on opening
        int choose;    // entry chosen before OK, -1: leave as is
        const char* written;
    };
    // Italian is entry 6 and is written back unchanged; the second case moves from entry 0 to
    // entry 5 and so writes German.
    const Case cases[] = {
        {"Italian", 6, -1, "Italian"},
        {"", 0, 5, "German"},
        // A name outside the list selects nothing, and OK then writes nothing.
        {"Klingon", -1, -1, "Klingon"},
    };
    for (const Case& c : cases) {
        const ConfigFile config(folder.filePath(u"lang.ini"_s).toStdString());
        ASSERT_TRUE(config.WriteLanguage(c.saved));
        std::string languageName;
        CLanguage dialog(config, languageName);
        dialog.open();
        auto* list = dialog.findChild<QComboBox*>(u"languageList"_s);
        EXPECT_EQ(list->currentIndex(), c.selected) << c.saved;
        EXPECT_EQ(list->count(), 8);
        EXPECT_EQ(dialog.windowTitle(), u"Language"_s);
        EXPECT_EQ(dialog.findChild<QLabel*>(u"languageLabel"_s)->text(), u"Soft  Language:"_s);
        if (c.choose >= 0) list->setCurrentIndex(c.choose);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"okButton"_s), Qt::LeftButton);
        EXPECT_TRUE(dialog.confirmed()) << c.saved;
        EXPECT_EQ(config.Language(), c.written) << c.saved;
    }
}

// Holds what the dialogs work with. Members are destroyed in reverse order, so `work` goes first,
// while the link and the notifier that its workers use still exist; keep it declared last.
class ConnectDeviceTest : public DialogTest {
  protected:
    QTableWidget* List(CConnectDevice& dialog) {
        return dialog.findChild<QTableWidget*>(u"deviceList"_s);
    }
    // Returns once the change of link is finished. Without the join, a test could read the
    // recorded calls and notices while the worker is still adding to them.
    void Save(CConnectDevice& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"saveButton"_s), Qt::LeftButton);
        work.JoinAll();  // the change of link runs on a worker
    }
    FakeLink link;
    calvessa::testing::RecordingNotifier notifier;
    BackgroundWork work;
};

TEST_F(ConnectDeviceTest, TickingASecondRowClearsTheFirstAndSaveLinksTheSecond) {
    link.devices = {{"AA:00", "", "Roof"}, {"BB:00", "", ""}};
    link.linkedMac = "AA:00";
    CConnectDevice dialog(link, work, notifier);
    dialog.open();
    QTableWidget* list = List(dialog);
    ASSERT_EQ(list->rowCount(), 2);
    // The number counts from 1 and shares its cell with the tick box. The second console has no
    // name, so its id is shown instead.
    EXPECT_EQ(list->item(0, 0)->text(), u"1"_s);
    EXPECT_EQ(list->item(1, 1)->text(), u"BB:00"_s);
    EXPECT_EQ(list->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), u"Select"_s);
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), u"Connecting the device "_s);

    list->item(1, 0)->setCheckState(Qt::Checked);  // as a click on the box does
    // The dialog clears the other row in answer to the item's change, so one console is ticked
    // when Save reads the list.
    EXPECT_EQ(list->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(1, 0)->checkState(), Qt::Checked);
    Save(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(link.connectCalls, std::vector<std::string>{"BB:00"});
}

TEST_F(ConnectDeviceTest, SaveWithNothingTickedUnlinks) {
    link.devices = {{"AA:00", "", "Roof"}};
    link.linkedMac = "AA:00";
    CConnectDevice dialog(link, work, notifier);
    dialog.open();
    // Unticking the linked console is a change to be saved, not a cancel: Save still makes one
    // call to ConnectDevice.
    List(dialog)->item(0, 0)->setCheckState(Qt::Unchecked);
    Save(dialog);
    EXPECT_EQ(link.connectCalls, std::vector<std::string>{""});
}

TEST_F(ConnectDeviceTest, SaveLinksTheTickedConsolesIdNotItsShownName) {
    struct Case {
        const char* what;
        std::vector<DeviceEntry> devices;
        int tick;
        const char* linked;
    };
    // Both cases tick row 1. In the second, a search by shown name would find AA:00 first and link
    // the wrong console.
    const Case cases[] = {
        {"a name of 25 characters",
         {{"AA:00", "", "Weather station roof"}, {"BB:00", "", "ABCDEFGHIJKLMNOPQRSTUVWXY"}},
         1,
         "BB:00"},
        {"two consoles of one name", {{"AA:00", "", "Roof"}, {"BB:00", "", "Roof"}}, 1, "BB:00"},
    };
    for (const Case& c : cases) {
        link.devices = c.devices;
        link.connectCalls.clear();
        CConnectDevice dialog(link, work, notifier);
        dialog.open();
        List(dialog)->item(c.tick, 0)->setCheckState(Qt::Checked);
        Save(dialog);
        EXPECT_EQ(link.connectCalls, std::vector<std::string>{c.linked}) << c.what;
    }
}

TEST_F(ConnectDeviceTest, AChangeOfLinkThatTheBusyLinkRefusesIsToldToTheUser) {
    link.devices = {{"AA:00", "", "Roof"}};
    link.connectSucceeds = false;
    CConnectDevice dialog(link, work, notifier);
    dialog.open();
    List(dialog)->item(0, 0)->setCheckState(Qt::Checked);
    Save(dialog);
    EXPECT_EQ(notifier.texts(), std::vector<std::string>{"The console could not be changed: the "
                                                         "link stayed busy. Please try again."});
    link.connectSucceeds = true;
    dialog.open();
    Save(dialog);
    EXPECT_EQ(notifier.texts().size(), 1u) << "a change that was made is not a failure";
}

TEST_F(ConnectDeviceTest, ReopeningRebuildsTheListFromTheCurrentConsoles) {
    // One dialog object is opened twice and the consoles change in between, so rows filled in the
    // constructor, or kept from the first opening, would give 0 instead of 1.
    CConnectDevice dialog(link, work, notifier);
    dialog.open();
    EXPECT_EQ(List(dialog)->rowCount(), 0);
    dialog.reject();
    link.devices = {{"AA:00", "", "Roof"}};
    dialog.open();
    EXPECT_EQ(List(dialog)->rowCount(), 1);
    EXPECT_EQ(List(dialog)->item(0, 0)->checkState(), Qt::Unchecked);
}

TEST_F(DialogTest, AboutBoxOpensTheWebAddressOnAClickInsideIt) {
    UrlCatcher catcher;
    // Qt now hands https addresses to the catcher's Open slot instead of to a browser. The handler
    // holds for the whole process, so it is taken out again after the click.
    QDesktopServices::setUrlHandler(u"https"_s, &catcher, "Open");
    CAboutDlg about("https://calvessa.example/station", "(c) Calvessa", nullptr);
    about.show();
    auto* web = about.findChild<QLabel*>(u"webLabel"_s);
    ASSERT_TRUE(web->isVisible());
    EXPECT_EQ(about.windowTitle(), u"About"_s);
    EXPECT_EQ(about.findChild<QLabel*>(u"versionLabel"_s)->text(), u"CalvessaNet 3.0"_s);
    EXPECT_EQ(about.findChild<QLabel*>(u"programVersionLabel"_s)->text(),
              QString::fromStdString(VersionText()));
    EXPECT_EQ(about.findChild<QLabel*>(u"visitLabel"_s)->text(), u"Please visit:"_s);
    QTest::mouseClick(web, Qt::LeftButton, {}, web->rect().center());
    // Done before the ASSERT that follows, since a failed ASSERT leaves the test at once.
    QDesktopServices::unsetUrlHandler(u"https"_s);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl(u"https://calvessa.example/station"_s));
}

TEST_F(DialogTest, AboutBoxShowsConfigurationTextsAsTheyAreNeverAsMarkup) {
    // As rich text, this would show a web address over a link to a local file. QLabel guesses the
    // format by default, so the labels need plain text set explicitly.
    const char* web = "<a href=\"file:///etc/passwd\">https://calvessa.example</a>";
    const char* copyright = "<img src=\"/tmp/x.png\"><b>(c)</b> Calvessa & Co <3";
    CAboutDlg about(web, copyright, nullptr);
    about.show();
    for (const char* name : {"versionLabel", "copyrightLabel", "visitLabel", "webLabel"}) {
        EXPECT_EQ(about.findChild<QLabel*>(QString::fromUtf8(name))->textFormat(), Qt::PlainText)
            << name;
    }
    // text() returns what was set whatever the format, so this shows that nothing was stripped or
    // escaped; the format check above covers how it is drawn.
    EXPECT_EQ(about.findChild<QLabel*>(u"webLabel"_s)->text(), QString::fromUtf8(web));
    EXPECT_EQ(about.findChild<QLabel*>(u"copyrightLabel"_s)->text(), QString::fromUtf8(copyright));
}

TEST_F(DialogTest, AboutBoxWithoutWebValueShowsNoLink) {
    CAboutDlg about("", "", nullptr);
    // Children of a hidden window are not visible either, so the box must be shown for the checks
    // below to mean anything.
    about.show();
    EXPECT_FALSE(about.findChild<QLabel*>(u"webLabel"_s)->isVisible());
    EXPECT_FALSE(about.findChild<QLabel*>(u"visitLabel"_s)->isVisible());
}

TEST(WithoutColons, HostTitleIsTheLabelWithoutItsColons) {
    struct Case {
        const char* label;
        const char* title;
    };
    // Colons go wherever they stand, the full-width one too, and so do blanks at the ends: "IP
    // locale : " becomes "IP locale", and "a:b:c" becomes "abc".
    const Case cases[] = {
        {"Local IP:", "Local IP"},
        {"IP locale : ", "IP locale"},
        {"本机IP：", "本机IP"},
        {"a:b:c", "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutColons(QString::fromUtf8(c.label)), QString::fromUtf8(c.title)) << c.label;
    }
}

TEST(WebAddressFor, OpensOnlyWebAddresses) {
    struct Case {
        const char* web;
        const char* expected;  // empty: nothing is opened
    };
    const Case cases[] = {
        {"https://calvessa.example", "https://calvessa.example"},
        {"http://calvessa.example/a?b=c", "http://calvessa.example/a?b=c"},
        {"www.calvessa.example", "http://www.calvessa.example"},
        {"", ""},
        {"   ", ""},
        {"file:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"javascript:alert(1)", ""},
        {"smb://server/share", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebAddressFor(QString::fromUtf8(c.web)).toString(), QString::fromUtf8(c.expected))
            << c.web;
    }
}

}  // namespace
}  // namespace calvessa
