#include "app/ui/application.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <cstdio>

#include "app/exit_codes.h"
#include "app/headless.h"
#include "app/local_address_setting.h"
#include "app/shell_link.h"
#include "app/ui/host_dialog.h"
#include "app/ui/language_dialog.h"
#include "app/ui/main_window.h"
#include "app/ui/message_box_notifier.h"
#include "app/ui/termination_signals.h"
#include "history/ui/failure_reason.h"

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
          return QProcess::startDetached(program, args);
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

QString StartProblemText(const StartProblem& problem) {
    const QString path = QString::fromStdString(problem.path);
    const QString reason = FailureReason(problem.error, problem.reason);
    switch (problem.kind) {
        case StartProblemKind::LockUnusable:
            //% "The lock file %1 cannot be used: %2."
            return qtTrId("IDS_9201").arg(path, reason);
        case StartProblemKind::AlreadyRunning:
            //% "CalvessaNet is already running."
            return qtTrId("IDS_9202");
        case StartProblemKind::DataFolderNotCreated:
            //% "The data folder %1 cannot be created: %2."
            return qtTrId("IDS_9203").arg(path, reason);
        case StartProblemKind::DataFolderNotWritable:
            //% "The data folder %1 cannot be written: %2."
            return qtTrId("IDS_9204").arg(path, reason);
        case StartProblemKind::ConfigUnreadable:
            //% "The configuration file %1 cannot be read: %2."
            return qtTrId("IDS_9205").arg(path, reason);
        case StartProblemKind::ConfigTooLarge:
            //% "The configuration file %1 is larger than 1 MiB and is not read; "
            //% "the saved language and console are not used."
            return qtTrId("IDS_9271").arg(path);
        case StartProblemKind::ConfigGarbled:
            //% "The configuration file %1 was damaged; a copy of it was kept as %2, "
            //% "and the file was written anew with what could be read of it."
            return qtTrId("IDS_9272").arg(path, reason);
    }
    return {};
}

void ReportStartProblems(const std::vector<StartProblem>& problems, bool critical) {
    if (problems.empty()) return;
    QStringList texts;
    for (const StartProblem& problem : problems) {
        std::fprintf(stderr, "calvessa: %s\n",
                     EscapeControlCharacters(EnglishText(problem)).c_str());
        texts << StartProblemText(problem);
    }
    std::fflush(stderr);
    ShowMessage(nullptr, critical ? NoticeKind::Error : NoticeKind::Warning,
                texts.join(QLatin1Char('\n')));
}

std::optional<int> CCalvessaApp::TakeInstanceLock(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = SingleInstanceLock::DefaultPath();
    const LockAttempt attempt = instanceLock_.Acquire(path);
    if (attempt.outcome == LockOutcome::Acquired) return std::nullopt;
    // Nothing is prepared yet; the message still comes in the saved language.
    InstallLanguage(ConfigFile(DataFolder::At(dataFolder).iniPath).Language());
    if (attempt.outcome == LockOutcome::AlreadyRunning) {
        // A second copy ends at once, and says why.
        ReportStartProblems({{StartProblemKind::AlreadyRunning, path.string(), {}}}, false);
        return kExitAlreadyRunning;
    }
    ReportStartProblems(
        {{StartProblemKind::LockUnusable, path.string(), attempt.reason, attempt.error}}, true);
    return kExitCannotStart;
}

std::optional<int> CCalvessaApp::InitInstance() {
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.calvessa"));

    const std::filesystem::path dataFolder =
        options_.dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(options_.dataDir);
    if (auto end = TakeInstanceLock(dataFolder)) return end;

    folder_ = PrepareDataFolder(ProgramFolder(), dataFolder);
    config_ = std::make_unique<ConfigFile>(DataFolder::At(dataFolder).iniPath);
    if (folder_.paths.iniPath.empty()) {
        // No program folder to copy from: the data folder is used as it is.
        folder_.paths = DataFolder::At(dataFolder);
        folder_.linkedMac = config_->Link();
    }
    if (!folder_.problems.empty()) {
        // Told in the saved language when the file can be read, else in English.
        InstallLanguage(config_->Language());
        // The program goes on: the live readings need no files.
        ReportStartProblems(folder_.problems, false);
    }
    if (endRequested_) return 0;

    if (auto end = ChooseLanguage()) return end;
    if (endRequested_) return 0;
    if (auto end = ChooseLocalAddress()) return end;
    if (endRequested_) return 0;

    link_ = links_.makeLink(folder_.paths, host_, folder_.linkedMac);
    FrameContext context;
    context.link = link_.get();
    context.work = &work_;
    context.config = config_.get();
    context.languageName = &languageName_;
    context.localIp = host_.localIp;
    notifier_ = std::make_unique<MessageBoxNotifier>(qApp);
    context.notifier = notifier_.get();
    context.restart = [this] { restartPending_ = true; };
    StartWebPage(context);
    frame_ = std::make_unique<CMainFrame>(std::move(context), nullptr);
    QWidget* dashboard = links_.makeDashboard(*link_, *frame_);
    frame_->SetDashboard(dashboard);
    frame_->move(kFrameLeft, kFrameTop);
    frame_->show();
    return std::nullopt;
}

void CCalvessaApp::InstallLanguage(const std::string& languageName) {
    // English is embedded like every table; without it there is nothing better to use.
    if (translation_.Install(languageName)) return;
    [[maybe_unused]] const bool english = translation_.Install("English");
}

std::optional<int> CCalvessaApp::ChooseLanguage() {
    languageName_ = config_->Language();
    if (languageName_.empty()) {
        // Written before asking, so that leaving the dialog still gives English next time.
        // When it cannot be written, the dialog's own write fails too and says so.
        [[maybe_unused]] const bool written = config_->WriteLanguage("English");
        InstallLanguage(languageName_);
        CLanguage dialog(*config_, languageName_);
        dialog.exec();
        if (!dialog.confirmed()) return 0;
        if (dialog.saveFailed()) {
            // The choice holds for this run; the next start asks again.
            ShowMessage(
                nullptr, NoticeKind::Warning,
                //% "The language could not be saved in %1; it is used until the program ends."
                qtTrId("IDS_9207").arg(QString::fromStdString(config_->path().string())));
        } else {
            languageName_ = config_->Language();
        }
    }
    InstallLanguage(languageName_);
    return std::nullopt;
}

std::optional<int> CCalvessaApp::ChooseLocalAddress() {
    if (!options_.localIp.empty()) {
        const HostForm form(links_.listAddresses());
        // An interface's name stands for the address it has now.
        std::string address = options_.localIp;
        const auto setting = ParseLocalAddressSetting(address);
        if (setting && setting->kind == LocalAddressSetting::Kind::Interface)
            address = LookUpInterface(setting->text).ipv4;
        const auto choice = form.ChoiceFor(address);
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
        endRequested_ = true;
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
        if (!frame_) return;
        frame_->close();
        // The link may still have a box on its way (a port it could not take, say); once
        // shown it would keep the program running with nobody there to press OK.
        QCoreApplication::exit(0);
    });
    if (auto end = InitInstance()) return *end;
    const int code = QApplication::exec();
    ExitInstance();
    return code;
}

void CCalvessaApp::Restart() {
    // The new copy must find the lock free.
    instanceLock_.Release();
    const QString program = QCoreApplication::applicationFilePath();
    if (launch_(program, arguments_)) return;
    // The window is gone already: without a word the program would just vanish.
    std::fprintf(stderr, "calvessa: %s could not be started again\n",
                 program.toLocal8Bit().constData());
    //% "The program could not be started again in the new language. Please start it yourself."
    ShowMessage(nullptr, NoticeKind::Error, qtTrId("IDS_9210"));
}

void CCalvessaApp::StartWebPage(FrameContext& context) {
    std::string problem;
    const WebPlan plan = PlanWeb(options_, *config_, host_.localIp, languageName_, problem);
    std::string error = problem;
    if (plan.enabled) context.webUrl = link_->StartWebPage(plan, error);
    if (error.empty()) return;
    std::fprintf(stderr, "calvessa: no web page: %s\n", EscapeControlCharacters(error).c_str());
    std::fflush(stderr);
    ShowMessage(nullptr, NoticeKind::Warning,
                //% "The web page cannot be served: %1"
                qtTrId("IDP_WEB_START").arg(QString::fromStdString(error)));
}

}  // namespace calvessa
