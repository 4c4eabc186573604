// SIGTERM and SIGINT end the program as closing its window does: the link is told to
// stop, the window closes and the threads are joined, so a service manager or a
// terminal's Ctrl+C never cuts the database off mid-write.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace calvessa {

class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    // `onSignal` runs on the GUI thread, once per signal received.
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the handlers could not be set (the reason went to standard error).
    bool handled() const { return handled_; }

  private:
    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    bool handled_ = false;
};

}  // namespace calvessa
