/*
 * Lets the user pick one of the machine's addresses and keeps the result. Each showing builds a
 * new form from the listing function and fills the list widget from it in the same order, so a row
 * number means the same address in both. OnOk passes that number to the form and stores what it
 * returns.
 */
#include "app/ui/host_dialog.h"

#include <QTimer>

#include <QLayout>

#include "app/ui/app_icon.h"
#include "ui_host_dialog.h"

namespace calvessa {

QString WithoutColons(QString text) {
    text.remove(QLatin1Char(':'));
    text.remove(QChar(0xFF1A));  // the full-width colon of Chinese texts
    return text.trimmed();
}

CHost::CHost(std::function<std::vector<std::string>()> listAddresses, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CHost>()),
      listAddresses_(std::move(listAddresses)) {
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(AppIcon());
    connect(ui_->okButton, &QPushButton::clicked, this, &CHost::OnOk);
}

// Defined here because unique_ptr needs the complete Ui::CHost to delete it.
CHost::~CHost() = default;

void CHost::showEvent(QShowEvent* event) {
    //% "Local IP:"
    const QString localIp = qtTrId("IDS_170");
    ui_->addressLabel->setTextFormat(Qt::PlainText);
    ui_->addressLabel->setText(localIp);
    setWindowTitle(WithoutColons(localIp));
    //% "OK"
    ui_->okButton->setText(qtTrId("IDS_3"));

    form_ = HostForm(listAddresses_());
    ui_->addressList->clear();
    for (const std::string& address : form_.addresses()) {
        ui_->addressList->addItem(QString::fromStdString(address));
    }
    ui_->addressList->setCurrentIndex(form_.initialSelection());
    QDialog::showEvent(event);
    // With no address there is nothing to choose: go on as if OK had been pressed.
    if (form_.confirmsAtOnce()) QTimer::singleShot(0, this, &CHost::OnOk);
}

void CHost::OnOk() {
    // An empty list gives index -1 here, which Confirm has to accept.
    choice_ = form_.Confirm(ui_->addressList->currentIndex());
    accept();
}

}  // namespace calvessa
