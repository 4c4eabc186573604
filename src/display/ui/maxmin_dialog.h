// CMaxMin: every extreme the console has recorded, with the time it occurred. Filled
// once at each opening from the blocks as they stand then; it does not follow later
// sweeps while open, and has no buttons (the close box closes it).
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "link/station_data.h"

namespace Ui {
class CMaxMin;
}

namespace calvessa {

class CMaxMin : public QDialog {
    Q_OBJECT
  public:
    // `snapshot` gives the console's blocks; it is called once per opening.
    explicit CMaxMin(std::function<StationSnapshot()> snapshot, QWidget* parent = nullptr);
    ~CMaxMin() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Fill();

    std::unique_ptr<Ui::CMaxMin> ui_;
    std::function<StationSnapshot()> snapshot_;
};

}  // namespace calvessa
