// Chooses the local IPv4 address, and with it the network, on which the program
// listens for the console and searches for consoles.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host_form.h"

namespace Ui {
class CHost;
}

namespace calvessa {

class CHost : public QDialog {
    Q_OBJECT
  public:
    // `listAddresses` rebuilds the machine's address list, in adapter order, each time
    // the dialog opens.
    explicit CHost(std::function<std::vector<std::string>()> listAddresses,
                   QWidget* parent = nullptr);
    ~CHost() override;

    // The choice made with OK.
    const HostChoice& choice() const { return choice_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void OnOk();

    std::unique_ptr<Ui::CHost> ui_;
    std::function<std::vector<std::string>()> listAddresses_;
    HostForm form_{{}};
    HostChoice choice_;
};

// "Local IP:" without its colons, for the title.
QString WithoutColons(QString text);

}  // namespace calvessa
