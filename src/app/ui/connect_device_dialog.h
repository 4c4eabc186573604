// Chooses which discovered console the PC is linked to, or unlinks: one row per
// console with a check box, at most one ticked. "Save" changes the link on a worker and
// closes at once.
#pragma once

#include <QDialog>
#include <memory>

#include "app/background_work.h"
#include "app/connect_device_form.h"
#include "app/shell_link.h"
#include "common/notifier.h"

class QTableWidgetItem;

namespace Ui {
class CConnectDevice;
}

namespace calvessa {

class CConnectDevice : public QDialog {
    Q_OBJECT
  public:
    // `notifier` tells the user when the change of link could not be made.
    CConnectDevice(ShellLink& link, BackgroundWork& work, Notifier& notifier,
                   QWidget* parent = nullptr);
    ~CConnectDevice() override;

    const ConnectDeviceForm& form() const { return form_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void OnItemChanged(QTableWidgetItem* item);
    void OnSave();
    void ShowChecks();

    std::unique_ptr<Ui::CConnectDevice> ui_;
    ShellLink& link_;
    BackgroundWork& work_;
    Notifier& notifier_;
    ConnectDeviceForm form_;
    bool filling_ = false;  // item changes made by the dialog itself
};

}  // namespace calvessa
