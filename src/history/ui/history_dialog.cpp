#include "history/ui/history_dialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <thread>

#include "common/program_title.h"
#include "common/ui/plain_message_box.h"
#include "history/csv_export.h"
#include "history/history_texts.h"
#include "history/ui/console_list.h"
#include "history/ui/console_moment.h"
#include "history/ui/failure_reason.h"
#include "history/ui/graph_dialog.h"
#include "history/ui/history_load_task.h"
#include "history/ui/history_ui_texts.h"
#include "history/ui/run_with_progress.h"
#include "records/records_query.h"
#include "ui_history_dialog.h"

namespace calvessa {

namespace ht = history_text;

CHistory::CHistory(HistoryContext context, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CHistory>()), context_(std::move(context)) {
    ui_->setupUi(this);
    setWindowTitle(HistoryText(ht::kHistoryCaption));
    ui_->startLabel->setText(HistoryText(ht::kStartTime));
    ui_->endLabel->setText(HistoryText(ht::kEndTime));
    ui_->deviceLabel->setText(HistoryText(ht::kDeviceLabel));
    ui_->updateButton->setText(HistoryText(ht::kUpdate));
    ui_->exportButton->setText(HistoryText(ht::kExportData));
    ui_->clearButton->setText(HistoryText(ht::kClearRecord));
    ui_->graphButton->setText(HistoryText(ht::kGraph));
    ui_->startDate->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    ui_->endDate->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    ui_->progress->setVisible(false);
    for (QDateTimeEdit* picker :
         {static_cast<QDateTimeEdit*>(ui_->startDate), static_cast<QDateTimeEdit*>(ui_->startTime),
          static_cast<QDateTimeEdit*>(ui_->endDate), static_cast<QDateTimeEdit*>(ui_->endTime)})
        UseConsoleTime(*picker);

    model_ = new HistoryTableModel(this);
    ui_->table->setModel(model_);
    // Each new set of rows is shown from its first row, every row number whole.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        FitNumberColumn();
        ui_->table->scrollToTop();
    });
    QHeaderView* header = ui_->table->horizontalHeader();
    header->setSectionsMovable(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < kHistoryColumnCount; ++c)
        ui_->table->setColumnWidth(c, kHistoryColumns[c].width);
    ui_->table->verticalHeader()->setVisible(false);
    ui_->table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    // The last 24 hours of the PC's calendar, as the console's clock reads them.
    const QDateTime now = QDateTime::currentDateTime();
    SetRange(ConsoleMoment(now.addSecs(-86400)), ConsoleMoment(now));
    FillDeviceList();

    load_ = new HistoryLoadTask(this);
    connect(load_, &HistoryLoadTask::progress, this, [this](qulonglong n, qulonglong expected) {
        ui_->progress->setMaximum(static_cast<int>(std::max<qulonglong>(expected, n)));
        ui_->progress->setValue(static_cast<int>(n));
    });
    connect(load_, &HistoryLoadTask::finished, this, &CHistory::OnLoadFinished);

    connect(ui_->updateButton, &QPushButton::clicked, this, &CHistory::OnUpdate);
    connect(ui_->exportButton, &QPushButton::clicked, this, &CHistory::OnExport);
    connect(ui_->clearButton, &QPushButton::clicked, this, &CHistory::OnClear);
    connect(ui_->graphButton, &QPushButton::clicked, this, &CHistory::OnGraph);

    chooseExportFile = [this] {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("*.csv (*.csv)"));
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

CHistory::~CHistory() = default;

void CHistory::done(int result) {
    // Closing ends a running load at once; its rows are dropped.
    load_->Cancel();
    SetLoading(false);
    QDialog::done(result);
}

QDateTime CHistory::Start() const {
    return ConsoleMoment(ui_->startDate->date(), ui_->startTime->time());
}
QDateTime CHistory::End() const {
    return ConsoleMoment(ui_->endDate->date(), ui_->endTime->time());
}

void CHistory::SetRange(const QDateTime& start, const QDateTime& end) {
    ui_->startDate->setDate(start.date());
    ui_->startTime->setTime(start.time());
    ui_->endDate->setDate(end.date());
    ui_->endTime->setTime(end.time());
}

void CHistory::FillDeviceList() {
    QString reason;
    if (!FillConsoleList(*ui_->deviceList, context_, &reason))
        ShowPlainMessage(this, QMessageBox::Warning, reason);
}

QString CHistory::DeviceIdText() const {
    return QString::fromStdString(
        DeviceIdForListText(context_, ui_->deviceList->currentText().toStdString()));
}

void CHistory::FitNumberColumn() {
    QTableView& table = *ui_->table;
    const int rows = model_->rowCount();
    // The cell's text margins on either side, and the grid line.
    const int margins =
        2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 1;
    const int needed =
        table.fontMetrics().horizontalAdvance(QString::number(std::max(rows, 1))) + margins;
    if (needed > table.columnWidth(0)) table.setColumnWidth(0, needed);
}

bool CHistory::loading() const { return load_->running(); }

void CHistory::SetLoading(bool on) {
    ui_->updateButton->setEnabled(!on);
    ui_->exportButton->setEnabled(!on);
    ui_->clearButton->setEnabled(!on);
    ui_->progress->setVisible(on);
    if (on) {
        ui_->progress->setMaximum(0);  // busy until the count is known
        ui_->progress->setValue(0);
    }
}

void CHistory::OnUpdate() {
    if (loading()) return;
    const QDateTime start = Start();
    const QDateTime end = End();
    if (start > end) {
        ShowPlainMessage(this, QMessageBox::Warning, HistoryText(ht::kStartAfterEnd));
        return;
    }
    SetLoading(true);
    ui_->statusText->setText(HistoryText(ht::kOrganizing));
    load_->Start(context_.databasePath, {TimeText(start), TimeText(end)},
                 DeviceIdText().toStdString(), context_.units);
}

void CHistory::OnLoadFinished(HistoryRows rows, bool ok, const QString& reason) {
    model_->SetRows(ok ? std::move(rows) : HistoryRows());
    SetLoading(false);
    if (ok) {
        ui_->statusText->setText(HistoryText(ht::kOrganized));
        emit loadFinished();
        return;
    }
    // A database that cannot be read is no empty range: say so, with the engine's words.
    //% "The history data could not be read: %1"
    const QString failure = qtTrId("IDP_318_1135").arg(reason);
    ui_->statusText->setText(failure);
    ShowPlainMessage(this, QMessageBox::Warning, failure);
    emit loadFinished();
}

void CHistory::OnExport() {
    const QString path = chooseExportFile ? chooseExportFile() : QString();
    if (path.isEmpty()) return;
    const HistoryRows rows = model_->rows();
    const std::span<const HistoryListRow> shown =
        rows ? std::span<const HistoryListRow>(*rows) : std::span<const HistoryListRow>();
    const std::vector<std::string> captions = HistoryCaptionsUtf8();
    ExportResult result;
    RunWithProgress(this, HistoryText(ht::kExportData), shown.size(),
                    [&](const std::function<void(std::size_t)>& progress) {
                        result = WriteHistoryCsv(path.toStdString(), captions, shown, progress);
                    });
    QString message =
        result.ok
            ? HistoryText(ht::kExportSuccess)
            : HistoryText(ht::kExportFailed).arg(path, FailureReason(result.error, result.reason));
    // Written over in place, a failed export has cut the old file short: say so too.
    //% "The folder takes no new file, so the file was written over in place."
    if (result.inPlace) message += QStringLiteral("\n\n") + qtTrId("IDP_318_EXPORT_IN_PLACE");
    ShowPlainMessage(this, result.ok ? QMessageBox::Information : QMessageBox::Warning, message);
}

void CHistory::OnClear() {
    QMessageBox ask(QMessageBox::Question, QString::fromUtf8(kProgramTitle),
                    HistoryText(ht::kConfirmClear), QMessageBox::Ok | QMessageBox::Cancel, this);
    //% "The console keeps its name and its place in the download: the records it still holds "
    //% "are not fetched again, only those it makes from now on."
    ask.setInformativeText(qtTrId("IDP_318_1141_KEEPS"));
    if (ask.exec() != QMessageBox::Ok) return;
    const std::string name = ui_->deviceList->currentText().toStdString();
    const std::string deviceId = DeviceIdForListText(context_, name);
    if (deviceId.empty()) return;
    RecordsQuery query;
    if (!query.Open(context_.databasePath) || !query.DeleteRecords(deviceId)) {
        // Nothing was deleted: the names and the table stay as they are.
        ShowPlainMessage(
            this, QMessageBox::Warning,
            HistoryText(ht::kClearFailed).arg(QString::fromStdString(query.LastError())));
        return;
    }
    // The console's Devices row stays, and with it its name: the list and the maps keep
    // it, so that a load after the next download finds the new records.
    if (context_.forgetDevice) context_.forgetDevice(deviceId);
    model_->SetRows({});
}

void CHistory::OnGraph() {
    CGraph graph(context_, Start(), End(), this);
    graph.exec();
}

}  // namespace calvessa
