#include "app/ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>

#include "app/ui/about_box.h"
#include "app/ui/app_icon.h"
#include "app/ui/connect_device_dialog.h"
#include "app/ui/language_dialog.h"
#include "records/ui/history_dialog.h"

namespace calvessa {

namespace {
constexpr int kDevicePaneWidth = 380;
}  // namespace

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

    menu_ = std::make_unique<MainMenu>(*menuBar(), *context_.languageName);

    localIpPane_ = new QLabel(this);
    devicePane_ = new QLabel(this);
    devicePane_->setFixedWidth(kDevicePaneWidth);
    statusBar()->addWidget(localIpPane_, 1);
    statusBar()->addPermanentWidget(devicePane_);
    statusBar()->setSizeGripEnabled(false);
    // Until the dashboard's first cycle: the address, and no console yet.
    //% "Local IP:"
    localIpPane_->setText(qtTrId("IDS_170") + QString::fromStdString(context_.localIp));
    devicePane_->setText(DevicePaneTextFor(DevicePaneText::kPleaseWait, {}));

    connectDevice_ = new CConnectDevice(*context_.link, *context_.work, this);
    language_ = new CLanguage(*context_.config, *context_.languageName, this);

    BindCommand(MenuCommand::DeviceConnect, [this] { connectDevice_->exec(); });
    BindCommand(MenuCommand::Language, [this] { OnLanguage(); });
    BindCommand(MenuCommand::About, [this] { OnAbout(); });
    BindCommand(MenuCommand::HistoryData, [this] { OnHistory(); });
}

void CMainFrame::SetDashboard(QWidget* dashboard) {
    setCentralWidget(dashboard);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    setFixedSize(sizeHint());
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BindCommand(MenuCommand command, std::function<void()> handler) {
    QAction* item = menu_->action(command);
    if (item == nullptr) return;
    QObject::disconnect(item, &QAction::triggered, this, nullptr);
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    item->setEnabled(true);
}

void CMainFrame::UpdateStatusBar(NotConnectedCycles& cycles) {
    //% "Local IP:"
    localIpPane_->setText(qtTrId("IDS_170") + QString::fromStdString(context_.localIp));
    const LinkStatus status = context_.link->Status();
    devicePane_->setText(DevicePaneTextFor(cycles.Update(status.connected), status.deviceName));
}

QString CMainFrame::localIpText() const { return localIpPane_->text(); }
QString CMainFrame::deviceText() const { return devicePane_->text(); }

void CMainFrame::OnLanguage() {
    if (language_->exec() != QDialog::Accepted) return;
    // Even the same language again restarts: the choice only takes effect at a start.
    if (context_.restart) context_.restart();
    close();
}

void CMainFrame::OnAbout() {
    CAboutDlg about(context_.config->AboutWeb(), context_.config->Copyright(), this);
    about.exec();
}

void CMainFrame::OnHistory() {
    auto context = context_.link->History();
    if (!context) return;
    CHistory history(std::move(*context), this);
    history.setWindowIcon(windowIcon());
    history.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    context_.link->RequestStop();
    QMainWindow::closeEvent(event);
}

}  // namespace calvessa
