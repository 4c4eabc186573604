#include "app/ui/mqtt_dialog.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>

#include "app/ui/app_icon.h"
#include "publish/mqtt_client.h"
#include "publish/mqtt_settings.h"
#include "ui_mqtt_dialog.h"

namespace calvessa {
namespace {

// Long enough for a TLS handshake with a broker across the house, short enough to wait.
constexpr std::chrono::seconds kTestWait{5};

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

CMqtt::CMqtt(MqttLink& link, BackgroundWork& work, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CMqtt>()), link_(link), work_(work) {
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(AppIcon());
    //% "MQTT"
    setWindowTitle(qtTrId("IDD_MQTT"));
    //% "Broker URL:"
    ui_->urlLabel->setText(qtTrId("IDC_MQTT_URL"));
    //% "User name:"
    ui_->userLabel->setText(qtTrId("IDC_MQTT_USER"));
    //% "Password:"
    ui_->passwordLabel->setText(qtTrId("IDC_MQTT_PASSWORD"));
    //% "Topic prefix:"
    ui_->prefixLabel->setText(qtTrId("IDC_MQTT_PREFIX"));
    //% "Home Assistant discovery"
    ui_->discoveryCheck->setText(qtTrId("IDC_MQTT_DISCOVERY"));
    //% "Discovery prefix:"
    ui_->discoveryPrefixLabel->setText(qtTrId("IDC_MQTT_DISCOVERY_PREFIX"));
    //% "CA file (mqtts):"
    ui_->caFileLabel->setText(qtTrId("IDC_MQTT_CA_FILE"));
    //% "Test"
    ui_->testButton->setText(qtTrId("IDC_MQTT_TEST"));
    //% "Save"
    ui_->saveButton->setText(qtTrId("IDS_64"));
    //% "Cancel"
    ui_->cancelButton->setText(qtTrId("IDC_MQTT_CANCEL"));
    connect(ui_->testButton, &QPushButton::clicked, this, &CMqtt::OnTest);
    connect(ui_->saveButton, &QPushButton::clicked, this, &CMqtt::OnSave);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CMqtt::reject);
    connect(ui_->discoveryCheck, &QCheckBox::toggled, ui_->discoveryPrefixEdit,
            &QWidget::setEnabled);
}

CMqtt::~CMqtt() = default;

void CMqtt::showEvent(QShowEvent* event) {
    ShowFields(link_.CurrentMqtt());
    ui_->testResult->clear();
    ui_->testButton->setEnabled(true);
    QDialog::showEvent(event);
}

void CMqtt::ShowFields(const MqttSettings& s) {
    ui_->urlEdit->setText(Q(s.url));
    ui_->userEdit->setText(Q(s.user));
    ui_->passwordEdit->setText(Q(s.password));
    ui_->prefixEdit->setText(Q(s.topicPrefix));
    ui_->discoveryCheck->setChecked(s.discovery);
    ui_->discoveryPrefixEdit->setText(Q(s.discoveryPrefix));
    ui_->discoveryPrefixEdit->setEnabled(s.discovery);
    ui_->caFileEdit->setText(Q(s.caFile));
}

MqttSettings CMqtt::Fields() const {
    MqttSettings s;
    s.url = S(ui_->urlEdit->text());
    s.user = S(ui_->userEdit->text());
    s.password = ui_->passwordEdit->text().toStdString();  // blanks may be part of it
    s.topicPrefix = S(ui_->prefixEdit->text());
    s.discovery = ui_->discoveryCheck->isChecked();
    s.discoveryPrefix = S(ui_->discoveryPrefixEdit->text());
    s.caFile = S(ui_->caFileEdit->text());
    DefaultEmptyPrefixes(s);
    return s;
}

bool CMqtt::FieldsUsable() {
    const std::string problem = MqttSettingsProblem(Fields());
    if (problem.empty()) return true;
    //% "These settings cannot be used: %1"
    QMessageBox::warning(this, windowTitle(), qtTrId("IDP_MQTT_INVALID").arg(Q(problem)));
    return false;
}

void CMqtt::OnTest() {
    if (!FieldsUsable()) return;
    const MqttSettings settings = Fields();
    if (!settings.Enabled()) return;
    ui_->testButton->setEnabled(false);
    //% "Testing..."
    ui_->testResult->setText(qtTrId("IDP_MQTT_TESTING"));
    // The worker never touches a widget: the answer comes back on the GUI thread, and
    // only while the dialog is still there.
    QPointer<CMqtt> self(this);
    work_.Start([settings, self] {
        const std::string problem = TestBrokerLogin(settings, kTestWait);
        QMetaObject::invokeMethod(
            qApp,
            [self, problem] {
                if (self) self->ShowTestResult(problem);
            },
            Qt::QueuedConnection);
    });
}

void CMqtt::ShowTestResult(const std::string& problem) {
    ui_->testButton->setEnabled(true);
    if (problem.empty())
        //% "The broker took the connection and the login."
        ui_->testResult->setText(qtTrId("IDP_MQTT_TEST_OK"));
    else
        //% "The broker did not take the connection: %1"
        ui_->testResult->setText(qtTrId("IDP_MQTT_TEST_FAILED").arg(Q(problem)));
    emit testFinished();
}

void CMqtt::OnSave() {
    if (!FieldsUsable()) return;
    if (!link_.SaveMqtt(Fields())) {
        //% "The settings could not be saved in %1."
        QMessageBox::warning(this, windowTitle(),
                             qtTrId("IDP_MQTT_NOT_SAVED").arg(Q(link_.MqttConfigPath().string())));
        return;
    }
    accept();
}

}  // namespace calvessa
