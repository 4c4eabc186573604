// The Calibration dialog: the console's calibration values, light factor, gains and
// rainfall totals. A thin layer over CalibrationForm; Save hands the write to a worker
// and closes at once.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "settings/calibration_form.h"
#include "settings/settings_link.h"

class QLabel;
class QLineEdit;

namespace Ui {
class CCalibration;
}

namespace calvessa {

class CCalibration : public QDialog {
    Q_OBJECT
  public:
    CCalibration(SettingsLink& link, StartWork startWork, QWidget* parent = nullptr);
    ~CCalibration() override;

    const CalibrationForm& form() const { return form_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Open();
    void OnSave();

    std::unique_ptr<Ui::CCalibration> ui_;
    SettingsLink& link_;
    StartWork startWork_;
    CalibrationForm form_;
    std::array<QLabel*, kCalibrationEditCount> names_{};
    std::array<QLineEdit*, kCalibrationEditCount> edits_{};
    std::array<QLabel*, kCalibrationEditCount> units_{};
};

}  // namespace calvessa
