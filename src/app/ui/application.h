// The program from start to the shown main window, and back to the end: one copy per
// user, the data folder, the language, the local address, the window.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/background_work.h"
#include "app/command_line.h"
#include "app/config_file.h"
#include "app/data_folder.h"
#include "app/host_form.h"
#include "app/single_instance.h"
#include "app/start_problem.h"
#include "app/ui/main_window.h"
#include "app/ui/translation.h"
#include "common/notifier.h"

class QWidget;

namespace calvessa {

class CMainFrame;
class ShellLink;

// What start-up takes from the station link; main hands the real one over, tests a fake.
struct LinkFactory {
    // The machine's IPv4 addresses in adapter order.
    std::function<std::vector<std::string>()> listAddresses;
    // The link for the prepared data folder, the chosen address and the saved console.
    std::function<std::unique_ptr<ShellLink>(const DataFolder& folder, const HostChoice& host,
                                             const std::string& linkedMac)>
        makeLink;
    // The dashboard for that link, the frame's client area. It drives the status bar
    // through UpdateStatusBar once per refresh cycle.
    std::function<QWidget*(ShellLink& link, CMainFrame& frame)> makeDashboard;
};

// The text of a start-up problem in the user's language.
QString StartProblemText(const StartProblem& problem);

// Shows `problems` in one message box (a critical one, or a warning) and waits for OK;
// their English texts also go to standard error, escaped, for whoever started the
// program from a terminal.
void ReportStartProblems(const std::vector<StartProblem>& problems, bool critical);

class CCalvessaApp {
  public:
    // `arguments` are the program's own (without argv[0]); a restart passes them on.
    CCalvessaApp(CommandLineOptions options, QStringList arguments, LinkFactory links);
    ~CCalvessaApp();
    CCalvessaApp(const CCalvessaApp&) = delete;
    CCalvessaApp& operator=(const CCalvessaApp&) = delete;

    // Start-up. Nothing: the main window is shown and the event loop should run. A value:
    // end the program with that exit code (0 for a cancelled dialog, kExitAlreadyRunning
    // for a second copy, kExitCannotStart when the lock cannot be used; each told).
    std::optional<int> InitInstance();
    // InitInstance, the event loop, and the end of the link.
    int Run();

    CMainFrame* mainFrame() const { return frame_.get(); }
    const std::string& languageName() const { return languageName_; }
    const HostChoice& host() const { return host_; }

    // Stops the link and closes everything; then, when the language command asked for
    // it, starts the program anew. Idempotent.
    void ExitInstance();
    // Gives up the single-instance lock and starts the program anew with the same
    // arguments. A start that fails leaves nothing running, and the user is told so.
    void Restart();
    // How Restart starts a program (false when it could not); the default starts it
    // detached.
    void SetLauncher(
        std::function<bool(const QString& program, const QStringList& arguments)> launch) {
        launch_ = std::move(launch);
    }

  private:
    std::optional<int> TakeInstanceLock(const std::filesystem::path& dataFolder);
    std::optional<int> ChooseLanguage();
    // The table of `languageName`, or English when there is none for it.
    void InstallLanguage(const std::string& languageName);
    std::optional<int> ChooseLocalAddress();
    // Serves the web page when the command line or the configuration asks for it, and
    // puts its address into the frame's context.
    void StartWebPage(FrameContext& context);

    CommandLineOptions options_;
    QStringList arguments_;
    LinkFactory links_;
    std::function<bool(const QString&, const QStringList&)> launch_;
    SingleInstanceLock instanceLock_;
    ShellTranslation translation_;
    PreparedDataFolder folder_;
    std::unique_ptr<ConfigFile> config_;
    std::string languageName_;
    HostChoice host_;
    bool restartPending_ = false;
    // A termination signal came before the main window: start-up ends after the box or
    // dialog it closed, instead of going on to the next one.
    bool endRequested_ = false;
    // Declared so that the window goes first, then the dialogs' workers are joined,
    // then the link stops.
    std::unique_ptr<ShellLink> link_;
    std::unique_ptr<Notifier> notifier_;  // for the dialogs' workers; outlives them
    BackgroundWork work_;
    std::unique_ptr<CMainFrame> frame_;
};

}  // namespace calvessa
