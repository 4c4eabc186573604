#include "app/ui/application.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <cstdio>

#include "app/shell_link.h"
#include "app/ui/host_dialog.h"
#include "app/ui/language_dialog.h"
#include "app/ui/main_window.h"
#include "app/ui/termination_signals.h"

namespace calvessa {

namespace {
// Where start-up puts the main window.
constexpr int kFrameLeft = 300;
constexpr int kFrameTop = 100;
}  // namespace

CCalvessaApp::CCalvessaApp(CommandLineOptions options, QStringList arguments, LinkFactory links)
    : options_(std::move(options)),
      arguments_(std::move(arguments)),
      links_(std::move(links)),
      launch_([](const QString& program, const QStringList& args) {
          QProcess::startDetached(program, args);
      }) {}

CCalvessaApp::~CCalvessaApp() { ExitInstance(); }

void CCalvessaApp::ExitInstance() {
    // The link first lets go of the console, so that no worker is kept waiting for it;
    // the window's refresh and the dialogs' workers end before the link goes away.
    if (link_) link_->RequestStop();
    frame_.reset();
    work_.JoinAll();
    link_.reset();
    // Only now are the link's ports free for the new copy.
    if (restartPending_) {
        restartPending_ = false;
        Restart();
    }
}

std::optional<int> CCalvessaApp::InitInstance() {
    QGuiApplication::setApplicationDisplayName(QStringLiteral("CalvessaNet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("Calvessa.AppID.NoVersion"));

    // A second copy ends at once, quietly.
    if (!instanceLock_.Acquire(SingleInstanceLock::DefaultPath())) return 0;

    const std::filesystem::path dataFolder =
        options_.dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(options_.dataDir);
    folder_ = PrepareDataFolder(ProgramFolder(), dataFolder);
    if (folder_.paths.iniPath.empty()) folder_.paths = DataFolder::At(dataFolder);
    config_ = std::make_unique<ConfigFile>(folder_.paths.iniPath);

    if (auto end = ChooseLanguage()) return end;
    if (auto end = ChooseLocalAddress()) return end;

    link_ = links_.makeLink(folder_.paths, host_, folder_.linkedMac);
    FrameContext context;
    context.link = link_.get();
    context.work = &work_;
    context.config = config_.get();
    context.languageName = &languageName_;
    context.localIp = host_.localIp;
    context.restart = [this] { restartPending_ = true; };
    frame_ = std::make_unique<CMainFrame>(std::move(context), nullptr);
    QWidget* dashboard = links_.makeDashboard(*link_, *frame_);
    frame_->SetDashboard(dashboard);
    frame_->move(kFrameLeft, kFrameTop);
    frame_->show();
    return std::nullopt;
}

std::optional<int> CCalvessaApp::ChooseLanguage() {
    languageName_ = config_->Language();
    if (languageName_.empty()) {
        // Written before asking, so that leaving the dialog still gives English next time.
        config_->WriteLanguage("English");
        translation_.Install(languageName_);
        CLanguage dialog(*config_, languageName_);
        dialog.exec();
        if (!dialog.confirmed()) return 0;
        languageName_ = config_->Language();
    }
    if (!translation_.Install(languageName_)) translation_.Install("English");
    return std::nullopt;
}

std::optional<int> CCalvessaApp::ChooseLocalAddress() {
    if (!options_.localIp.empty()) {
        const HostForm form(links_.listAddresses());
        const auto choice = form.ChoiceFor(options_.localIp);
        if (!choice) {
            std::fprintf(stderr, "calvessa: --local-ip %s is not an address of this machine\n",
                         options_.localIp.c_str());
            return 2;
        }
        host_ = *choice;
        return std::nullopt;
    }
    CHost dialog(links_.listAddresses);
    if (dialog.exec() != QDialog::Accepted) return 0;
    host_ = dialog.choice();
    return std::nullopt;
}

int CCalvessaApp::Run() {
    // A signal ends the program as the close boxes of what is showing do: an open
    // dialog is left, and then the start-up or the main window ends.
    TerminationSignals termination([this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
        if (frame_) frame_->close();
    });
    if (auto end = InitInstance()) return *end;
    const int code = QApplication::exec();
    ExitInstance();
    return code;
}

void CCalvessaApp::Restart() {
    // The new copy must find the lock free.
    instanceLock_.Release();
    launch_(QCoreApplication::applicationFilePath(), arguments_);
}

}  // namespace calvessa
