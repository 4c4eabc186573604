/*
 * Runs one load at a time on a worker thread and turns its reports into Qt signals. Start() ends
 * any earlier worker, empties the mailbox and launches Run(); Run() hands counts and the finished
 * array to Post(), and Deliver() emits them. The worker reads cancel_ but leaves running_ alone,
 * which is why only the first is atomic.
 */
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
    // The join comes first: an old worker could otherwise still post after the mailbox is emptied,
    // and clearing cancel_ while it ran would let it carry on.
    Cancel();
    {
        // What a cancelled load left unread is not this load's.
        std::lock_guard lock(mailMutex_);
        mail_.clear();
    }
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
        Post(Progress{0, static_cast<std::uint32_t>(n)});
    };
    load.load.progress = [this, &expected](std::size_t n) {
        Post(Progress{n, static_cast<std::uint32_t>(expected)});
    };
    std::string error;
    const bool ok = LoadHistoryRows(database, range, deviceId, units, *rows, load, error);
    // A load found cancelled here posts no Finished report.
    if (cancel_) return;
    // A failed load hands over an empty array, not a null pointer or part of the range.
    if (!ok) rows->clear();
    Post(Finished{std::move(rows), ok});
}

void HistoryLoadTask::Post(Report report) {
    {
        std::lock_guard lock(mailMutex_);
        mail_.push_back(std::move(report));
    }
    // Queued to this object: dropped unread should the task be gone by then.
    [[maybe_unused]] const bool posted =
        QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
}

void HistoryLoadTask::Deliver() {
    std::deque<Report> reports;
    {
        std::lock_guard lock(mailMutex_);
        // Swapped out so that the lock is free while slots run; a slot that calls Start() locks
        // the same mutex. Later queued calls may find the mailbox empty and emit nothing.
        reports.swap(mail_);
    }
    for (Report& report : reports) {
        if (const auto* step = std::get_if<Progress>(&report)) {
            emit progress(step->loaded, step->expected);
        } else {
            auto& done = std::get<Finished>(report);
            // Cleared before the signal, so a slot already sees running() as false.
            running_ = false;
            emit finished(std::move(done.rows), done.ok);
        }
    }
}

}  // namespace calvessa
