// The about box: the program's version, the copyright and the maker's web address from
// the configuration file. A click on the address opens it in the user's browser.
#pragma once

#include <QDialog>
#include <QUrl>
#include <memory>
#include <string>

namespace Ui {
class CAboutDlg;
}

namespace calvessa {

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    // `web` is "About"/"Web", `copyright` "Copyright"/"Copyright"; an empty value hides
    // its lines.
    CAboutDlg(const std::string& web, const std::string& copyright, QWidget* parent = nullptr);
    ~CAboutDlg() override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::unique_ptr<Ui::CAboutDlg> ui_;
    QUrl url_;  // empty unless "Web" holds a web address
};

// The address to open for a "Web" value: only http and https addresses, so that a
// configuration value can never start a program or open a local file; a bare host name
// is taken as http. Empty for anything else.
QUrl WebAddressFor(const QString& web);

}  // namespace calvessa
