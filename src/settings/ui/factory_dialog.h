// CFactory: the console's one-shot factory functions and its display language. Each
// confirmed action becomes one FACTORY command, sent on a worker while the dialog stays
// open; the Display button opens the station information.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "common/notifier.h"
#include "link/alarm_calibration_factory_blocks.h"
#include "link/station_data.h"
#include "settings/factory_form.h"

namespace Ui {
class CFactory;
}

namespace calvessa {

class CAbout;

// What the dialog needs from the running station.
struct FactoryLink {
    // The console's blocks as they stand; called at each opening.
    std::function<StationSnapshot()> snapshot;
    // Sends one FACTORY command and says whether the console confirmed it. It waits for
    // the link, so it is only called on a worker.
    std::function<bool(const FactoryBlock&)> write;
    // Runs a job on a worker that the application owns and joins at exit.
    std::function<void(std::function<void()>)> startWork;
    // Tells the user about a command the console did not confirm; outlives the workers.
    // None: nobody is told.
    Notifier* notifier = nullptr;
};

class CFactory : public QDialog {
    Q_OBJECT
  public:
    explicit CFactory(FactoryLink link, QWidget* parent = nullptr);
    ~CFactory() override;

    // Asks the user with OK and Cancel; true for OK. A message box unless replaced.
    void setConfirmation(std::function<bool(const QString& text)> confirm);

    const FactoryForm& form() const { return form_; }
    CAbout& aboutDialog() { return *about_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Press(FactoryAction action, const QString& question);
    void OnLanguageChosen(int index);
    void Send(const FactoryBlock& command);
    void ShowSelection();

    std::unique_ptr<Ui::CFactory> ui_;
    FactoryLink link_;
    FactoryForm form_;
    CAbout* about_ = nullptr;
    std::function<bool(const QString&)> confirm_;
};

}  // namespace calvessa
