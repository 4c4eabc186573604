// The Alarm dialog: the console's alarm thresholds with their enable boxes and the
// alarm clock. A thin layer over AlarmForm; Save hands the write to a worker and closes
// at once.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "settings/alarm_form.h"
#include "settings/settings_link.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Ui {
class CAlarm;
}

namespace calvessa {

class CAlarm : public QDialog {
    Q_OBJECT
  public:
    CAlarm(SettingsLink& link, StartWork startWork, QWidget* parent = nullptr);
    ~CAlarm() override;

    const AlarmForm& form() const { return form_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Open();
    void ShowChecks();
    void ReadFields();
    void OnSave();

    std::unique_ptr<Ui::CAlarm> ui_;
    SettingsLink& link_;
    StartWork startWork_;
    AlarmForm form_;
    std::array<QCheckBox*, kAlarmFlagCount> checks_{};
    std::array<QLineEdit*, kAlarmEditCount> edits_{};
    std::array<QLabel*, kAlarmEditCount> units_{};
};

}  // namespace calvessa
