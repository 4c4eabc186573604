// Loads a console's range into converted rows on a worker with its own database
// connection. The worker fills an array nobody else sees; only the finished array is
// handed to the GUI thread. Destroying the task cancels a running load and waits for it.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "history/history_rows.h"
#include "history/ui/history_model.h"

namespace calvessa {

class HistoryLoadTask final : public QObject {
    Q_OBJECT
  public:
    explicit HistoryLoadTask(QObject* parent = nullptr);
    ~HistoryLoadTask() override;

    // Starts a load; a load already running is cancelled first.
    void Start(std::filesystem::path database, TimeRange range, std::string deviceId,
               HistoryUnits units);
    bool running() const { return running_; }
    void Cancel();

  signals:
    // On the GUI thread: rows read so far, of `expected` (0 while unknown).
    void progress(qulonglong loaded, qulonglong expected);
    // On the GUI thread: the finished rows; none when the database could not be read,
    // with the engine's reason.
    void finished(calvessa::HistoryRows rows, bool ok, QString reason);

  private:
    void Run(std::filesystem::path database, TimeRange range, std::string deviceId,
             HistoryUnits units);

    std::atomic<bool> cancel_{false};
    bool running_ = false;
    std::jthread worker_;
};

}  // namespace calvessa
