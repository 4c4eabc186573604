#include "history/ui/history_load_task.h"

#include <QMetaObject>

#include "records/records_query.h"

namespace calvessa {

HistoryLoadTask::HistoryLoadTask(QObject* parent) : QObject(parent) {}

HistoryLoadTask::~HistoryLoadTask() { Cancel(); }

void HistoryLoadTask::Cancel() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
    running_ = false;
}

void HistoryLoadTask::Start(std::filesystem::path database, TimeRange range, std::string deviceId,
                            HistoryUnits units) {
    Cancel();
    cancel_ = false;
    running_ = true;
    worker_ = std::jthread([this, database = std::move(database), range = std::move(range),
                            deviceId = std::move(deviceId),
                            units] { Run(database, range, deviceId, units); });
}

void HistoryLoadTask::Run(std::filesystem::path database, TimeRange range, std::string deviceId,
                          HistoryUnits units) {
    auto rows = std::make_shared<std::vector<HistoryListRow>>();
    // The count, a fresh array, and a long range read in parts on a few threads.
    HistoryParallelLoad load;
    load.load.cancel = &cancel_;
    std::size_t expected = 0;
    load.counted = [this, &expected](std::size_t n) {
        expected = n;
        QMetaObject::invokeMethod(
            this, [this, n] { emit progress(0, n); }, Qt::QueuedConnection);
    };
    load.load.progress = [this, &expected](std::size_t n) {
        // Queued to this object: dropped unread should the task be gone by then.
        QMetaObject::invokeMethod(
            this, [this, n, total = expected] { emit progress(n, total); }, Qt::QueuedConnection);
    };
    std::string error;
    const bool ok = LoadHistoryRows(database, range, deviceId, units, *rows, load, error);
    if (cancel_) return;
    if (!ok) rows->clear();
    HistoryRows finished = std::move(rows);
    QMetaObject::invokeMethod(
        this,
        [this, finished, ok] {
            running_ = false;
            emit this->finished(finished, ok);
        },
        Qt::QueuedConnection);
}

}  // namespace calvessa
