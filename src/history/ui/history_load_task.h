// Loads a console's range into converted rows on a worker with its own database
// connection. The worker fills an array nobody else sees; only the finished array is
// handed to the GUI thread. Destroying the task cancels a running load and waits for it.
//
// The handover: the worker puts each report in a mailbox under a std::mutex and then
// posts a call of Deliver() by name, which carries nothing of ours; Deliver() takes the
// reports out under the same mutex on the GUI thread. Qt's own event queue orders the
// post and the call too, but with locks that ThreadSanitizer cannot see, so a functor
// built on the worker and run on the GUI thread reads as a race there; a mutex it sees
// makes the order plain to it as well.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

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
    // On the GUI thread: the finished rows (none when the select failed).
    void finished(calvessa::HistoryRows rows, bool ok);

  private:
    struct Progress {
        std::size_t loaded;
        std::uint32_t expected;
    };
    struct Finished {
        HistoryRows rows;
        bool ok;
    };
    using Report = std::variant<Progress, Finished>;

    void Run(std::filesystem::path database, TimeRange range, std::string deviceId,
             HistoryUnits units);
    // On the worker: queues a report and asks the GUI thread to deliver it.
    void Post(Report report);
    // On the GUI thread: emits the queued reports in their order.
    Q_INVOKABLE void Deliver();

    std::mutex mailMutex_;
    std::deque<Report> mail_;  // guarded by mailMutex_
    std::atomic<bool> cancel_{false};
    bool running_ = false;
    std::jthread worker_;
};

}  // namespace calvessa
