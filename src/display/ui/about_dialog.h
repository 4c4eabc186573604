// CAbout: the console's identity and versions from its station information, one line
// per field, each a label followed by the console's text. Filled once at each opening;
// no buttons of its own (the close box closes it).
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "link/station_data.h"

namespace Ui {
class CAbout;
}

namespace calvessa {

class CAbout : public QDialog {
    Q_OBJECT
  public:
    // `snapshot` gives the console's blocks; it is called once per opening.
    explicit CAbout(std::function<StationSnapshot()> snapshot, QWidget* parent = nullptr);
    ~CAbout() override;

    // The eleven lines as shown, in their order.
    QStringList lines() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Fill();

    std::unique_ptr<Ui::CAbout> ui_;
    std::function<StationSnapshot()> snapshot_;
};

}  // namespace calvessa
