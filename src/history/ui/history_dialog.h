// CHistory, the "History" dialog: a console and a time range, the stored records of
// that range in a virtual table, their export to a text file, the clearing of a
// console's records, and the graph of the same range.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <functional>
#include <memory>

#include "history/history_context.h"
#include "history/ui/history_model.h"

namespace Ui {
class CHistory;
}

namespace calvessa {

class HistoryLoadTask;

class CHistory : public QDialog {
    Q_OBJECT
  public:
    explicit CHistory(HistoryContext context, QWidget* parent = nullptr);
    ~CHistory() override;

    // The save dialog of the export; tests answer it themselves. Empty: cancelled.
    std::function<QString()> chooseExportFile;

    // The pickers' start and end, seconds included, as console time (UTC carriers).
    QDateTime Start() const;
    QDateTime End() const;
    void SetRange(const QDateTime& start, const QDateTime& end);

    // The handlers of the four buttons.
    void OnUpdate();
    void OnExport();
    void OnClear();
    void OnGraph();

    bool loading() const;
    HistoryTableModel& model() { return *model_; }
    Ui::CHistory& ui() { return *ui_; }

  signals:
    // After a load has handed its rows to the table, or has reported its failure.
    void loadFinished();

  protected:
    void done(int result) override;

  private:
    void FillDeviceList();
    void OnLoadFinished(HistoryRows rows, bool ok, const QString& reason);
    void SetLoading(bool on);
    // Widens the row-number column as far as the largest number needs.
    void FitNumberColumn();
    QString DeviceIdText() const;

    std::unique_ptr<Ui::CHistory> ui_;
    HistoryContext context_;
    HistoryTableModel* model_ = nullptr;
    HistoryLoadTask* load_ = nullptr;
};

}  // namespace calvessa
