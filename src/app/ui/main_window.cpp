/*
 * Builds the window around one link: the constructor makes the menu, the two panes and the lasting
 * dialogs, then binds the commands that open them. Afterwards the refresh cycle drives it through
 * UpdateStatusBar and the user through the menu. The pointers in the context are borrowed and used
 * throughout the window's life, so their objects must outlive it. Closing, by the user or after a
 * language change, runs through closeEvent, which asks the link to stop.
 */
#include "app/ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QUrl>

#include "app/ui/about_box.h"
#include "app/ui/app_icon.h"
#include "app/ui/connect_device_dialog.h"
#include "app/ui/language_dialog.h"
#include "app/ui/message_box_notifier.h"
#include "app/ui/mqtt_dialog.h"
#include "display/ui/about_dialog.h"
#include "display/ui/maxmin_dialog.h"
#include "history/ui/history_dialog.h"
#include "settings/ui/alarm_dialog.h"
#include "settings/ui/calibration_dialog.h"
#include "settings/ui/factory_dialog.h"
#include "settings/ui/setup_dialog.h"

namespace calvessa {

namespace {
constexpr int kDevicePaneWidth = 380;
}  // namespace

// The name is used only for kDeviceName, and no blank is added after the caption: with the English
// texts and a console named "Garden" the pane reads "Current Device:Garden".
QString DevicePaneTextFor(DevicePaneText text, const std::string& deviceName) {
    //% "Current Device:"
    QString pane = qtTrId("IDS_296");
    switch (text) {
        case DevicePaneText::kDeviceName:
            pane += QString::fromStdString(deviceName);
            break;
        case DevicePaneText::kPleaseWait:
            //% "Not Connected. Please wait.."
            pane += qtTrId("IDS_301");
            break;
        case DevicePaneText::kCheckWifi:
            //% "Not Connected. Check WiFi connection."
            pane += qtTrId("IDS_302");
            break;
    }
    return pane;
}

CMainFrame::CMainFrame(FrameContext context, QWidget* parent)
    : QMainWindow(parent,
                  // No maximize box and no sizing border: the window fits the dashboard.
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint),
      context_(std::move(context)) {
    //% "Calvessa"
    setWindowTitle(qtTrId("IDS_128"));
    setWindowIcon(AppIcon());

    // Comes before the BindCommand calls, which look their actions up in it. The texts are set
    // once, so a language chosen later does not change this menu.
    menu_ = std::make_unique<MainMenu>(*menuBar(), *context_.languageName);
    if (!context_.webUrl.empty()) {
        const QString url = QString::fromStdString(context_.webUrl);
        //% "Web page: %1"
        QAction* page = menu_->AddSystemItem(qtTrId("IDC_WEB_MENU").arg(url));
        connect(page, &QAction::triggered, this, [url] { QDesktopServices::openUrl(QUrl(url)); });
    }

    localIpPane_ = new QLabel(this);
    localIpPane_->setObjectName(QStringLiteral("localIpPane"));
    devicePane_ = new QLabel(this);
    devicePane_->setObjectName(QStringLiteral("devicePane"));
    devicePane_->setFixedWidth(kDevicePaneWidth);
    // A console's id, or the name the user gave it, is text: never markup.
    localIpPane_->setTextFormat(Qt::PlainText);
    devicePane_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(localIpPane_, 1);
    statusBar()->addPermanentWidget(devicePane_);
    statusBar()->setSizeGripEnabled(false);
    // Until the dashboard's first cycle: the address, and no console yet.
    //% "Local IP:"
    localIpPane_->setText(qtTrId("IDS_170") + QString::fromStdString(context_.localIp));
    devicePane_->setText(DevicePaneTextFor(DevicePaneText::kPleaseWait, {}));

    connectDevice_ = new CConnectDevice(*context_.link, *context_.work, *context_.notifier, this);
    language_ = new CLanguage(*context_.config, *context_.languageName, this);

    ShellLink* link = context_.link;
    // Captures the link pointer alone and fetches a new snapshot at each call, so the dialogs are
    // not tied to the state of this moment.
    const auto snapshot = [link] { return link->Snapshot(); };
    maxMin_ = new CMaxMin(snapshot, this);
    FactoryLink factory;
    factory.snapshot = snapshot;
    factory.write = [link](const FactoryBlock& command) { return link->WriteFactory(command); };
    factory.startWork = [work = context_.work](std::function<void()> job) {
        work->Start(std::move(job));
    };
    factory.notifier = context_.notifier;
    factory_ = new CFactory(std::move(factory), this);
    maxMin_->setWindowIcon(AppIcon());
    factory_->setWindowIcon(AppIcon());
    factory_->aboutDialog().setWindowIcon(AppIcon());

    // One line per command that has its dialog; the others stay listed but disabled.
    BindCommand(MenuCommand::DeviceConnect, [this] { connectDevice_->exec(); });
    // Without settings the three dialog pointers stay null and their commands stay disabled, so
    // callers of setupDialog() and its siblings must check for null.
    if (SettingsLink* settings = context_.link->Settings()) {
        StartWork start = [work = context_.work](std::function<void()> job) {
            work->Start(std::move(job));
        };
        setup_ = new CSetup(*settings, start, this);
        alarm_ = new CAlarm(*settings, start, this);
        calibration_ = new CCalibration(*settings, start, this);
        BindCommand(MenuCommand::Setup, [this] { setup_->exec(); });
        BindCommand(MenuCommand::Alarm, [this] { alarm_->exec(); });
        BindCommand(MenuCommand::Calibration, [this] { calibration_->exec(); });
    }
    if (MqttLink* mqtt = context_.link->Mqtt()) {
        mqtt_ = new CMqtt(*mqtt, *context_.work, this);
        BindCommand(MenuCommand::Mqtt, [this] { mqtt_->exec(); });
    }
    BindCommand(MenuCommand::MaxMin, [this] { maxMin_->exec(); });
    BindCommand(MenuCommand::Factory, [this] { factory_->exec(); });
    BindCommand(MenuCommand::Language, [this] { OnLanguage(); });
    BindCommand(MenuCommand::About, [this] { OnAbout(); });
    BindCommand(MenuCommand::HistoryData, [this] { OnHistory(); });
}

// The frame takes ownership of the dashboard. It must be set before the size is read, so that
// sizeHint() counts it together with the menu and status bar.
void CMainFrame::SetDashboard(QWidget* dashboard) {
    setCentralWidget(dashboard);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    setFixedSize(sizeHint());
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BindCommand(MenuCommand command, std::function<void()> handler) {
    QAction* item = menu_->action(command);
    // Some languages lack a command: with English, Chart has no action and the call does nothing.
    if (item == nullptr) return;
    // Drops the handler of an earlier binding; otherwise one click would run both.
    QObject::disconnect(item, &QAction::triggered, this, nullptr);
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    item->setEnabled(true);
}

void CMainFrame::UpdateStatusBar(NotConnectedCycles& cycles) {
    //% "Local IP:"
    localIpPane_->setText(qtTrId("IDS_170") + QString::fromStdString(context_.localIp));
    const LinkStatus status = context_.link->Status();
    // Update counts cycles, so this method belongs once in each refresh; extra calls without a
    // console would advance the count too early.
    devicePane_->setText(DevicePaneTextFor(cycles.Update(status.connected), status.deviceName));
}

QString CMainFrame::localIpText() const { return localIpPane_->text(); }
QString CMainFrame::deviceText() const { return devicePane_->text(); }

// When exec() returns Accepted the shared language name may already hold the new choice, even
// after a failed save, while this window keeps its old texts.
void CMainFrame::OnLanguage() {
    if (language_->exec() != QDialog::Accepted) return;
    if (language_->saveFailed()) {
        // The new copy would read the old language: a restart would change nothing.
        ShowMessage(
            this, NoticeKind::Warning,
            //% "The language could not be saved in %1; the program keeps its current language."
            qtTrId("IDS_9208").arg(QString::fromStdString(context_.config->path().string())));
        return;
    }
    // Even the same language again restarts: the choice only takes effect at a start.
    if (context_.restart) context_.restart();
    // Goes through closeEvent, so the link is asked to stop just as when the user closes the
    // window. Without a restart function the window only closes.
    close();
}

void CMainFrame::OnAbout() {
    CAboutDlg about(context_.config->AboutWeb(), context_.config->Copyright(), this);
    about.exec();
}

// The dialog is made anew at each opening, from the context the link gives at that moment; nothing
// opens when the link returns none.
void CMainFrame::OnHistory() {
    auto context = context_.link->History();
    if (!context) return;
    CHistory history(std::move(*context), this);
    history.setWindowIcon(windowIcon());
    history.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // This only asks; the link itself must live on, since functions given to the dialogs keep a
    // pointer to it.
    context_.link->RequestStop();
    QMainWindow::closeEvent(event);
}

}  // namespace calvessa
