#include "settings/ui/factory_dialog.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QShowEvent>
#include <QSignalBlocker>

#include "common/program_title.h"
#include "display/ui/about_dialog.h"
#include "ui_factory_dialog.h"

namespace calvessa {

CFactory::CFactory(FactoryLink link, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CFactory>()), link_(std::move(link)) {
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The backup command has no place in the dialog's use; its row stays hidden.
    ui_->backupLabel->setVisible(false);
    ui_->backupButton->setVisible(false);
    for (std::string_view name : kDeviceLanguageNames)
        ui_->languageList->addItem(QString::fromUtf8(name.data(), qsizetype(name.size())));
    about_ = new CAbout(link_.snapshot, this);

    confirm_ = [this](const QString& text) {
        return QMessageBox::question(this, QString::fromUtf8(kProgramTitle), text,
                                     QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Ok) == QMessageBox::Ok;
    };
    connect(ui_->indoorButton, &QPushButton::clicked, this, [this] {
        //% "Determined to re-register the indoor transmitter？"
        Press(FactoryAction::ReRegisterIndoor, qtTrId("IDP_1144"));
    });
    connect(ui_->outdoorButton, &QPushButton::clicked, this, [this] {
        //% "Determined to re-register the outdoor transmitter？"
        Press(FactoryAction::ReRegisterOutdoor, qtTrId("IDP_1143"));
    });
    connect(ui_->clearHistoryButton, &QPushButton::clicked, this, [this] {
        //% "OK to clear the device records？"
        Press(FactoryAction::ClearHistory, qtTrId("IDP_1084"));
    });
    connect(ui_->clearMaxMinButton, &QPushButton::clicked, this, [this] {
        //% "Determine the maximum and minimum Device to clear？"
        Press(FactoryAction::ClearMaxMin, qtTrId("IDP_1086"));
    });
    connect(ui_->resetButton, &QPushButton::clicked, this, [this] {
        //% "Determined to restore the factory Settings?"
        Press(FactoryAction::RestoreFactory, qtTrId("IDP_1081"));
    });
    connect(ui_->backupButton, &QPushButton::clicked, this, [this] {
        //% "Determine the backup data？"
        Press(FactoryAction::Backup, qtTrId("IDP_1142"));
    });
    connect(ui_->languageList, &QComboBox::activated, this, &CFactory::OnLanguageChosen);
    connect(ui_->displayButton, &QPushButton::clicked, about_, &QDialog::exec);
}

CFactory::~CFactory() = default;

void CFactory::setConfirmation(std::function<bool(const QString&)> confirm) {
    confirm_ = std::move(confirm);
}

void CFactory::showEvent(QShowEvent* event) {
    // Shown again by the window system (after being minimised): still the same opening.
    if (event->spontaneous()) {
        QDialog::showEvent(event);
        return;
    }
    //% "Factory "
    setWindowTitle(qtTrId("IDD_316"));
    //% "Re-register transmitter"
    ui_->reRegisterIndoorLabel->setText(qtTrId("IDS_115"));
    ui_->reRegisterOutdoorLabel->setText(qtTrId("IDS_115"));
    //% "Indoor"
    ui_->indoorButton->setText(qtTrId("IDC_1144"));
    //% "Outdoor"
    ui_->outdoorButton->setText(qtTrId("IDC_1143"));
    //% "Clear history"
    ui_->clearHistoryLabel->setText(qtTrId("IDC_1185"));
    //% "Clear Max/Min"
    ui_->clearMaxMinLabel->setText(qtTrId("IDC_1186"));
    //% "Clear"
    ui_->clearHistoryButton->setText(qtTrId("IDS_120"));
    ui_->clearMaxMinButton->setText(qtTrId("IDS_120"));
    //% "Restore factory settings"
    ui_->restoreLabel->setText(qtTrId("IDC_1187"));
    //% "Reset"
    ui_->resetButton->setText(qtTrId("IDC_1081"));
    //% "Device Language"
    ui_->languageLabel->setText(qtTrId("IDC_1189"));
    //% "About"
    ui_->aboutLabel->setText(qtTrId("IDC_1190"));
    //% "Display"
    ui_->displayButton->setText(qtTrId("IDC_1085"));
    //% "Backup data"
    ui_->backupLabel->setText(qtTrId("IDC_1188"));
    //% "Backup"
    ui_->backupButton->setText(qtTrId("IDC_1142"));

    const StationSnapshot blocks = link_.snapshot();
    form_.Open(blocks.Block(kFactoryIndex));
    ShowSelection();
    QDialog::showEvent(event);
}

void CFactory::ShowSelection() {
    const QSignalBlocker quiet(ui_->languageList);
    ui_->languageList->setCurrentIndex(form_.selection());
}

void CFactory::Press(FactoryAction action, const QString& question) {
    const auto command = form_.Press(action, [&] { return confirm_(question); });
    if (command) Send(*command);
}

void CFactory::OnLanguageChosen(int index) {
    //% "Modify the device to determine the language？"
    const QString question = qtTrId("IDP_1000");
    const auto command = form_.ChooseLanguage(index, [&] { return confirm_(question); });
    ShowSelection();
    if (command) Send(*command);
}

void CFactory::Send(const FactoryBlock& command) {
    //% "The console did not confirm the command. Check that it is connected, then try again."
    const std::string failure = qtTrId("IDP_316_UNCONFIRMED").toStdString();
    static SilentNotifier nobody;
    Notifier* notifier = link_.notifier ? link_.notifier : &nobody;
    link_.startWork([write = link_.write, notifier, command, failure] {
        (void)SendFactoryCommand(command, write, *notifier, failure);
    });
}

}  // namespace calvessa
