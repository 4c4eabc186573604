// The main window: a fixed-size frame around the dashboard, with the menu and a
// two-pane status bar that tells whether a console is connected.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "app/background_work.h"
#include "app/config_file.h"
#include "app/shell_link.h"
#include "app/ui/main_menu.h"
#include "common/notifier.h"
#include "display/not_connected_cycles.h"

class QLabel;

namespace calvessa {

class CAboutDlg;
class CAlarm;
class CCalibration;
class CConnectDevice;
class CFactory;
class CLanguage;
class CSetup;
class CMaxMin;
class CMqtt;

struct FrameContext {
    ShellLink* link = nullptr;
    BackgroundWork* work = nullptr;
    const ConfigFile* config = nullptr;
    std::string* languageName = nullptr;  // the application's, shared with CLanguage
    std::string localIp;
    Notifier* notifier = nullptr;  // tells the user what a dialog's worker could not do
    // Starts the program anew in the saved language; the single-instance lock is given
    // up before the new process starts.
    std::function<void()> restart;
    // The web page's address; empty when the page is off.
    std::string webUrl;
};

class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    explicit CMainFrame(FrameContext context, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // `dashboard` (of a fixed size) becomes the client area, and the frame takes the
    // size that shows it whole above the status bar.
    void SetDashboard(QWidget* dashboard);

    // Enables a command and runs `handler` when it is chosen.
    void BindCommand(MenuCommand command, std::function<void()> handler);
    QAction* action(MenuCommand command) const { return menu_->action(command); }

    // The status update of one refresh cycle; `cycles` is the dashboard's count of
    // cycles without a console.
    void UpdateStatusBar(NotConnectedCycles& cycles);

    QString localIpText() const;
    QString deviceText() const;

    CConnectDevice& connectDeviceDialog() { return *connectDevice_; }
    CLanguage& languageDialog() { return *language_; }
    // Nothing when the link offers no settings.
    CSetup* setupDialog() { return setup_; }
    CAlarm* alarmDialog() { return alarm_; }
    CCalibration* calibrationDialog() { return calibration_; }
    CMaxMin& maxMinDialog() { return *maxMin_; }
    CFactory& factoryDialog() { return *factory_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void OnLanguage();
    void OnAbout();
    void OnHistory();

    FrameContext context_;
    std::unique_ptr<MainMenu> menu_;
    QLabel* localIpPane_ = nullptr;
    QLabel* devicePane_ = nullptr;
    CConnectDevice* connectDevice_ = nullptr;
    CLanguage* language_ = nullptr;
    CSetup* setup_ = nullptr;
    CAlarm* alarm_ = nullptr;
    CCalibration* calibration_ = nullptr;
    CMaxMin* maxMin_ = nullptr;
    CFactory* factory_ = nullptr;
    CMqtt* mqtt_ = nullptr;
};

// Pane 1's text for one status update.
QString DevicePaneTextFor(DevicePaneText text, const std::string& deviceName);

}  // namespace calvessa
