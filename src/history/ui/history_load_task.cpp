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
    bool ok = false;
    RecordsQuery query;
    if (query.Open(database)) {
        const std::uint32_t expected = query.CountRecords(range, deviceId).value_or(0);
        QMetaObject::invokeMethod(
            this, [this, expected] { emit progress(0, expected); }, Qt::QueuedConnection);
        HistoryLoad load;
        load.cancel = &cancel_;
        load.expectedRows = expected;
        load.progress = [this, expected](std::size_t n) {
            // Queued to this object: dropped unread should the task be gone by then.
            QMetaObject::invokeMethod(
                this, [this, n, expected] { emit progress(n, expected); }, Qt::QueuedConnection);
        };
        ok = LoadHistoryRows(query, range, deviceId, units, *rows, load);
    }
    if (cancel_) return;
    QString reason;
    if (!ok) {
        rows->clear();
        reason = QString::fromStdString(query.LastError());
    }
    HistoryRows finished = std::move(rows);
    QMetaObject::invokeMethod(
        this,
        [this, finished, ok, reason] {
            running_ = false;
            emit this->finished(finished, ok, reason);
        },
        Qt::QueuedConnection);
}

}  // namespace calvessa
