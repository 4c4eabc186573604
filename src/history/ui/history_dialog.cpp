#include "history/ui/history_dialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>

#include <QProgressDialog>
#include <QThread>
#include <thread>
#include "common/ui/plain_message_box.h"

#include "history/csv_export.h"
#include "history/history_texts.h"
#include "history/ui/graph_dialog.h"
#include "history/ui/history_load_task.h"
#include "history/ui/history_ui_texts.h"
#include "history/ui/run_with_progress.h"
#include "records/records_query.h"
#include "ui_history_dialog.h"

namespace calvessa {

namespace ht = history_text;

std::string TimeText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

namespace {

QDateTime Join(const QDate& date, const QTime& time) {
    return QDateTime(date, QTime(time.hour(), time.minute(), time.second()));
}

}  // namespace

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

    model_ = new HistoryTableModel(this);
    ui_->table->setModel(model_);
    QHeaderView* header = ui_->table->horizontalHeader();
    header->setSectionsMovable(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < kHistoryColumnCount; ++c)
        ui_->table->setColumnWidth(c, kHistoryColumns[c].width);
    ui_->table->verticalHeader()->setVisible(false);
    ui_->table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    // The last 24 hours.
    const QDateTime now = QDateTime::currentDateTime();
    SetRange(now.addSecs(-86400), now);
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

QDateTime CHistory::Start() const { return Join(ui_->startDate->date(), ui_->startTime->time()); }
QDateTime CHistory::End() const { return Join(ui_->endDate->date(), ui_->endTime->time()); }

void CHistory::SetRange(const QDateTime& start, const QDateTime& end) {
    ui_->startDate->setDate(start.date());
    ui_->startTime->setTime(start.time());
    ui_->endDate->setDate(end.date());
    ui_->endTime->setTime(end.time());
}

void CHistory::FillDeviceList() {
    ui_->deviceList->clear();
    RecordsQuery query;
    std::optional<std::vector<KnownDevice>> devices;
    if (query.Open(context_.databasePath)) devices = query.Devices();
    if (!devices) {
        ShowPlainMessage(this, QMessageBox::Warning, QString::fromStdString(query.LastError()));
        return;
    }
    QStringList names;
    for (const KnownDevice& device : *devices) names << QString::fromStdString(device.name);
    names.sort();
    ui_->deviceList->addItems(names);
    const std::string first = names.isEmpty() ? std::string() : names.constFirst().toStdString();
    const QString wanted = QString::fromStdString(InitialListText(context_, first));
    ui_->deviceList->setCurrentIndex(ui_->deviceList->findText(wanted, Qt::MatchExactly));
}

QString CHistory::DeviceIdText() const {
    return QString::fromStdString(
        DeviceIdForListText(context_, ui_->deviceList->currentText().toStdString()));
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

void CHistory::OnLoadFinished(HistoryRows rows, bool) {
    // A failed select shows no rows and ends like any other load.
    model_->SetRows(std::move(rows));
    ui_->statusText->setText(HistoryText(ht::kOrganized));
    SetLoading(false);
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
    if (result.ok) {
        ShowPlainMessage(this, QMessageBox::Information, HistoryText(ht::kExportSuccess));
    } else {
        ShowPlainMessage(
            this, QMessageBox::Warning,
            HistoryText(ht::kExportFailed).arg(path, QString::fromStdString(result.reason)));
    }
}

void CHistory::OnClear() {
    QMessageBox ask(QMessageBox::Question, QString(), HistoryText(ht::kConfirmClear),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    //% "The console keeps its name and its place in the download: the records it still holds are
    // not fetched again, only those it makes from now on."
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
