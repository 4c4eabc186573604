// The Setup dialog: the console's clock settings, backlight, position, upload and
// display settings in five groups, and the console's device name. A thin layer over
// SetupForm; Save hands the write to a worker and closes at once.
#pragma once

#include <QDialog>
#include <memory>

#include "records/records_database.h"
#include "settings/settings_link.h"
#include "settings/setup_form.h"
#include "settings/timezone_table.h"

namespace Ui {
class CSetup;
}

namespace calvessa {

class CSetup : public QDialog {
    Q_OBJECT
  public:
    CSetup(SettingsLink& link, StartWork startWork, QWidget* parent = nullptr);
    ~CSetup() override;

    const SetupForm& form() const { return form_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Open();
    void SetCaptions();
    void FillLists();
    void ShowFields();
    void ReadFields();
    void ShowCustomFields();
    void ShowDaylightBox();
    void OnSave();

    std::unique_ptr<Ui::CSetup> ui_;
    SettingsLink& link_;
    StartWork startWork_;
    TimeZoneTable zones_;
    SetupForm form_;
    RecordsDatabase database_;
};

}  // namespace calvessa
