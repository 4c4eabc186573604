/*
 * Each time the dialog is shown, it takes a snapshot of the link's consoles into form_ and builds
 * the table rows from it. A click on a check box goes to the form first, and ShowChecks then
 * writes the form's answer back to the boxes, so the form and not the table decides what is
 * ticked. The flag filling_ separates the dialog's own item changes from the user's. OnSave takes
 * the resulting device id from the form and leaves the link change to a worker.
 */
#include "app/ui/connect_device_dialog.h"

#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <QTableWidgetItem>

#include "app/ui/app_icon.h"
#include "ui_connect_device_dialog.h"

namespace calvessa {

namespace {
constexpr int kSelectColumn = 0;
constexpr int kNameColumn = 1;
}  // namespace

CConnectDevice::CConnectDevice(ShellLink& link, BackgroundWork& work, Notifier& notifier,
                               QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CConnectDevice>()),
      link_(link),
      work_(work),
      notifier_(notifier) {
    ui_->setupUi(this);
    setWindowIcon(AppIcon());
    QHeaderView* header = ui_->deviceList->horizontalHeader();
    header->setSectionsMovable(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    ui_->deviceList->setColumnWidth(kSelectColumn, 50);
    ui_->deviceList->setColumnWidth(kNameColumn, 209);
    // Wide enough for both columns and a scroll bar, so nothing is cut off.
    const int frame = 2 * ui_->deviceList->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // 50 + 209 = 259 pixels of columns, plus the frame on both sides and the scroll bar.
    ui_->deviceList->setFixedWidth(50 + 209 + frame + scrollBar);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(ui_->deviceList, &QTableWidget::itemChanged, this, &CConnectDevice::OnItemChanged);
    connect(ui_->saveButton, &QPushButton::clicked, this, &CConnectDevice::OnSave);
}

CConnectDevice::~CConnectDevice() = default;

void CConnectDevice::showEvent(QShowEvent* event) {
    //% "Connected"
    setWindowTitle(qtTrId("IDS_32"));
    //% "Save"
    ui_->saveButton->setText(qtTrId("IDS_64"));
    //% "Select"
    ui_->deviceList->horizontalHeaderItem(kSelectColumn)->setText(qtTrId("IDS_166"));
    //% "Connecting the device "
    ui_->deviceList->horizontalHeaderItem(kNameColumn)->setText(qtTrId("IDS_165"));

    // The list shows the consoles known now; it is not refreshed while open.
    form_.Open(link_.Devices(), link_.LinkedMac());
    // Placing items raises itemChanged; with the flag set, OnItemChanged ignores these half-built
    // rows.
    filling_ = true;
    ui_->deviceList->setRowCount(static_cast<int>(form_.rows().size()));
    for (std::size_t i = 0; i < form_.rows().size(); ++i) {
        const DeviceEntry& row = form_.rows()[i];
        auto* select =
            new QTableWidgetItem(QString::fromStdString(ConnectDeviceForm::RowNumber(i)));
        select->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        select->setTextAlignment(Qt::AlignCenter);
        auto* name = new QTableWidgetItem(QString::fromStdString(row.name));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        name->setTextAlignment(Qt::AlignCenter);
        // The table owns the items from here on and deletes those they replace when the dialog is
        // shown again.
        ui_->deviceList->setItem(static_cast<int>(i), kSelectColumn, select);
        ui_->deviceList->setItem(static_cast<int>(i), kNameColumn, name);
    }
    filling_ = false;
    // An item without a check state shows no box, so this call also makes the boxes appear.
    ShowChecks();
    QDialog::showEvent(event);
}

void CConnectDevice::OnItemChanged(QTableWidgetItem* item) {
    if (filling_ || item->column() != kSelectColumn) return;
    form_.CheckBoxChanged(static_cast<std::size_t>(item->row()), item->checkState() == Qt::Checked);
    // One click can change the link of another row in the form, so all rows are written again.
    ShowChecks();
}

// setCheckState raises itemChanged, which would lead back here through OnItemChanged if filling_
// were not set. It ends with filling_ false, so call it only after other filling is done.
void CConnectDevice::ShowChecks() {
    filling_ = true;
    for (std::size_t i = 0; i < form_.rows().size(); ++i) {
        if (QTableWidgetItem* item = ui_->deviceList->item(static_cast<int>(i), kSelectColumn)) {
            item->setCheckState(form_.rows()[i].linked ? Qt::Checked : Qt::Unchecked);
        }
    }
    filling_ = false;
}

void CConnectDevice::OnSave() {
    const std::string deviceId = form_.Save();
    //% "The console could not be changed: the link stayed busy. Please try again."
    const std::string busy = qtTrId("IDS_9209").toStdString();
    // The worker may still run when the dialog is gone, so it captures no `this`: only copies of
    // the texts and pointers to the link and notifier, which must outlive the work.
    ShellLink* link = &link_;
    Notifier* notifier = &notifier_;
    work_.Start([link, notifier, deviceId, busy] {
        if (!link->ConnectDevice(deviceId)) notifier->Notify(NoticeKind::Warning, busy);
    });
    accept();
}

}  // namespace calvessa
