/*
 * Drives the MQTT settings dialog through its named widgets, with a fake link in place of the
 * station. The dialog fills its fields from CurrentMqtt, hands them to SaveMqtt on Save, and stays
 * open if they are refused or the save fails; a connection test runs in the background and reports
 * through testFinished. Refusals appear in a modal message box, so its handler is registered
 * before the click.
 */
#include "app/ui/mqtt_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include "app/ui/translation.h"
#include "widget_test_support.h"

namespace calvessa {
namespace {

using namespace Qt::StringLiterals;

// Records each set of settings handed to it, even when saves is false, so a test can tell a
// refusal before saving (saved is empty) from a save that failed.
class FakeMqttLink final : public MqttLink {
  public:
    MqttSettings CurrentMqtt() override { return current; }
    bool SaveMqtt(const MqttSettings& settings) override {
        saved.push_back(settings);
        return saves;
    }
    std::filesystem::path MqttConfigPath() override { return "/data/QW8100.ini"; }

    MqttSettings current;
    std::vector<MqttSettings> saved;
    bool saves = true;
};

class MqttDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(translation.Install("English"));
        // Set before the dialog is made, which then finds them as the settings in use. The topic
        // and discovery prefixes are left at their defaults.
        link.current.url = "mqtt://broker.lan";
        link.current.user = "station";
        link.current.password = "s3cret";
        link.current.caFile = "/etc/ca.crt";
        dialog = std::make_unique<CMqtt>(link, work);
    }
    template <class T>
    T* Child(const char* name) {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    void Open() {
        dialog->show();
        QCoreApplication::processEvents();
    }

    ShellTranslation translation;
    FakeMqttLink link;
    BackgroundWork work;
    // Declared last, so it is destroyed first, while the link and work it was given still exist.
    std::unique_ptr<CMqtt> dialog;
};

TEST_F(MqttDialogTest, OpensOnTheSettingsInUseWithThePasswordHidden) {
    Open();
    EXPECT_EQ(Child<QLineEdit>("urlEdit")->text(), u"mqtt://broker.lan"_s);
    EXPECT_EQ(Child<QLineEdit>("userEdit")->text(), u"station"_s);
    EXPECT_EQ(Child<QLineEdit>("passwordEdit")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Child<QLineEdit>("prefixEdit")->text(), u"calvessa"_s);
    EXPECT_TRUE(Child<QCheckBox>("discoveryCheck")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("discoveryPrefixEdit")->text(), u"homeassistant"_s);
    EXPECT_EQ(Child<QLineEdit>("caFileEdit")->text(), u"/etc/ca.crt"_s);
    EXPECT_EQ(dialog->windowTitle(), u"MQTT"_s);
}

TEST_F(MqttDialogTest, SaveHandsOverTheFieldsAndAnEmptyPrefixTakesTheDefault) {
    Open();
    // The spaces around the address are dropped on the way to the link, and the cleared prefix
    // arrives as calvessa.
    Child<QLineEdit>("urlEdit")->setText(u"  mqtts://broker.lan:8884 "_s);
    Child<QLineEdit>("prefixEdit")->clear();
    Child<QCheckBox>("discoveryCheck")->setChecked(false);
    EXPECT_FALSE(Child<QLineEdit>("discoveryPrefixEdit")->isEnabled());
    Child<QPushButton>("saveButton")->click();
    ASSERT_EQ(link.saved.size(), 1u);
    EXPECT_EQ(link.saved[0].url, "mqtts://broker.lan:8884");
    EXPECT_EQ(link.saved[0].topicPrefix, "calvessa");
    EXPECT_FALSE(link.saved[0].discovery);
    EXPECT_EQ(link.saved[0].password, "s3cret");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(MqttDialogTest, AWildcardPrefixIsRefusedWithAMessageAndNothingIsSaved) {
    Open();
    // In MQTT, # is a wildcard for subscriptions and may not stand in a topic that is published
    // to, so it cannot be part of a prefix.
    Child<QLineEdit>("prefixEdit")->setText(u"weather/#"_s);
    QString message;
    testing::OnNextModal([&](QDialog& box) {
        if (auto* m = qobject_cast<QMessageBox*>(&box)) message = m->text();
        box.reject();
    });
    Child<QPushButton>("saveButton")->click();
    EXPECT_TRUE(link.saved.empty());
    EXPECT_TRUE(message.startsWith(u"These settings cannot be used: "_s)) << message.toStdString();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MqttDialogTest, AFileThatCannotBeWrittenIsToldAndTheDialogStays) {
    link.saves = false;
    Open();
    QString message;
    testing::OnNextModal([&](QDialog& box) {
        if (auto* m = qobject_cast<QMessageBox*>(&box)) message = m->text();
        box.reject();
    });
    Child<QPushButton>("saveButton")->click();
    EXPECT_EQ(message, u"The settings could not be saved in /data/QW8100.ini."_s);
    EXPECT_TRUE(dialog->isVisible());
}

// Nothing listens on the port: Test must say so, from its worker, without blocking.
TEST_F(MqttDialogTest, TestSaysWhenTheBrokerDoesNotTakeTheConnection) {
    Open();
    Child<QLineEdit>("urlEdit")->setText(u"mqtt://127.0.0.1:1"_s);
    // Made before the click, so the signal cannot be missed however soon the attempt ends.
    QSignalSpy finished(dialog.get(), &CMqtt::testFinished);
    Child<QPushButton>("testButton")->click();
    // Disabled until the result is in, so a second click cannot start another test over a running
    // one.
    EXPECT_FALSE(Child<QPushButton>("testButton")->isEnabled());
    ASSERT_TRUE(finished.wait(20000));
    const QString result = Child<QLabel>("testResult")->text();
    EXPECT_TRUE(result.startsWith(u"The broker did not take the connection: "_s))
        << result.toStdString();
    EXPECT_FALSE(result.contains(u"s3cret"_s));
    EXPECT_TRUE(Child<QPushButton>("testButton")->isEnabled());
}

}  // namespace
}  // namespace calvessa
