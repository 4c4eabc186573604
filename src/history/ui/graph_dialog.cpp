#include "history/ui/graph_dialog.h"

#include <QChartView>
#include <QFileDialog>
#include <QMessageBox>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "common/ui/plain_message_box.h"
#include "history/history_texts.h"
#include "history/ui/chart_adapter.h"
#include "history/ui/console_list.h"
#include "history/ui/console_moment.h"
#include "history/ui/graph_plot.h"
#include "history/ui/history_ui_texts.h"
#include "records/records_query.h"
#include "ui_graph_dialog.h"

namespace calvessa {

namespace ht = history_text;

CGraph::CGraph(HistoryContext context, const QDateTime& start, const QDateTime& end,
               QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CGraph>()), context_(std::move(context)) {
    ui_->setupUi(this);
    setWindowTitle(HistoryText(ht::kGraph));
    ui_->startLabel->setText(HistoryText(ht::kStartTime));
    ui_->endLabel->setText(HistoryText(ht::kEndTime));
    ui_->deviceLabel->setText(HistoryText(ht::kDeviceLabel));
    ui_->typeLabel->setText(HistoryText(ht::kType));
    ui_->updateButton->setText(HistoryText(ht::kUpdate));
    ui_->exportButton->setText(HistoryText(ht::kExportPictures));
    for (int t = 0; t < kGraphTypeCount; ++t)
        ui_->typeList->addItem(HistoryText(GraphTypeInfo(static_cast<GraphType>(t)).entryId));
    ui_->typeList->setCurrentIndex(0);
    ui_->startDate->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    ui_->endDate->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    for (QDateTimeEdit* picker :
         {static_cast<QDateTimeEdit*>(ui_->startDate), static_cast<QDateTimeEdit*>(ui_->startTime),
          static_cast<QDateTimeEdit*>(ui_->endDate), static_cast<QDateTimeEdit*>(ui_->endTime)})
        UseConsoleTime(*picker);
    ui_->startDate->setDate(start.date());
    ui_->startTime->setTime(start.time());
    ui_->endDate->setDate(end.date());
    ui_->endTime->setTime(end.time());

    auto* layout = new QVBoxLayout(ui_->chartHost);
    layout->setContentsMargins(0, 0, 0, 0);
    chart_ = std::make_unique<CTchart1>(ui_->chartHost);
    layout->addWidget(chart_->view());
    // Empty until the first query, over the range handed over.
    chart_->SetBottomRange(start, end);

    // The console list as the history browser fills it.
    QString reason;
    if (!FillConsoleList(*ui_->deviceList, context_, &reason))
        ShowPlainMessage(this, QMessageBox::Warning, reason);

    connect(ui_->updateButton, &QPushButton::clicked, this, &CGraph::OnUpdate);
    connect(ui_->exportButton, &QPushButton::clicked, this, &CGraph::OnExport);

    // A resize redraws the points at the new width, once the layout has settled.
    redraw_.setSingleShot(true);
    connect(&redraw_, &QTimer::timeout, this, [this] {
        if (plotted_) Replot();
    });

    choosePictureFile = [this] {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("(*.jpeg)"));
        dialog.setDefaultSuffix(QStringLiteral("jpeg"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

CGraph::~CGraph() = default;

void CGraph::SelectType(GraphType type) { ui_->typeList->setCurrentIndex(static_cast<int>(type)); }

void CGraph::SelectDevice(const QString& listText) {
    ui_->deviceList->setCurrentIndex(ui_->deviceList->findText(listText, Qt::MatchExactly));
}

void CGraph::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Each redraw asks the database again: a window dragged wider asks once it rests,
    // not at every frame of the drag.
    constexpr int kResizeSettleMs = 200;
    redraw_.start(kResizeSettleMs);
}

void CGraph::OnUpdate() {
    const QDateTime start = ConsoleMoment(ui_->startDate->date(), ui_->startTime->time());
    const QDateTime end = ConsoleMoment(ui_->endDate->date(), ui_->endTime->time());
    if (start > end) {
        ShowPlainMessage(this, QMessageBox::Warning, HistoryText(ht::kStartAfterEnd));
        return;
    }
    const std::string deviceId =
        DeviceIdForListText(context_, ui_->deviceList->currentText().toStdString());
    const auto type = static_cast<GraphType>(std::max(0, ui_->typeList->currentIndex()));
    // A database that cannot be read is said so, with the engine's words; the chart
    // keeps what it showed.
    const auto tellFailure = [this](const std::string& reason) {
        //% "The history data could not be read: %1"
        ShowPlainMessage(this, QMessageBox::Warning,
                         qtTrId("IDP_325_1135").arg(QString::fromStdString(reason)));
    };
    GraphRequest request{
        type, {TimeText(start), TimeText(end)}, deviceId, context_.units, chart_->PlotWidth()};
    RecordsQuery query;
    if (!query.OpenForReading(context_.databasePath)) return tellFailure(query.LastError());
    const GraphQuery result = QueryGraphSeries(query, request, series_);
    if (result == GraphQuery::Failed) tellFailure(query.LastError());
    if (result != GraphQuery::Plotted) return;
    plotted_ = true;
    plottedRequest_ = std::move(request);
    ShowGraph(*chart_, series_);
    // The new title and axis labels may move the plot's edges: once the layout has
    // settled, the points follow its width.
    redraw_.start(0);
}

void CGraph::Replot() {
    // The points are per pixel column: a new width asks the database again.
    if (chart_->PlotWidth() == plottedRequest_.columns) return;
    plottedRequest_.columns = chart_->PlotWidth();
    RecordsQuery query;
    if (!query.OpenForReading(context_.databasePath) ||
        QueryGraphSeries(query, plottedRequest_, series_) != GraphQuery::Plotted)
        return;
    ShowGraphPoints(*chart_, series_);
}

void CGraph::OnExport() {
    const QString path = choosePictureFile ? choosePictureFile() : QString();
    if (path.isEmpty()) return;
    QString reason;
    if (chart_->SaveJpeg(path, &reason)) {
        ShowPlainMessage(this, QMessageBox::Information, HistoryText(ht::kExportSuccess));
    } else {
        ShowPlainMessage(this, QMessageBox::Warning,
                         HistoryText(ht::kPictureFailed).arg(path, reason));
    }
}

}  // namespace calvessa
