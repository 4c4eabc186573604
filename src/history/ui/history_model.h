// The history table: a virtual model over the loaded row array. It holds no texts; a
// cell's text is made when the view paints it. The array is handed over whole when a
// load has finished and never changes while the model shows it.
#pragma once

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <memory>
#include <vector>

#include "history/history_rows.h"

namespace calvessa {

using HistoryRows = std::shared_ptr<const std::vector<HistoryListRow>>;

class HistoryTableModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit HistoryTableModel(QObject* parent = nullptr);

    // Shows `rows` (empty pointer: no rows).
    void SetRows(HistoryRows rows);
    const HistoryRows& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    HistoryRows rows_;
};

// `text` broken at blanks into lines no wider than `width` pixels where the words allow;
// the header shows a caption that does not fit its column on two or more lines.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width);
// The room a header section gives its text: the column minus the style's margins.
int HeaderTextWidth(int columnWidth);

}  // namespace calvessa
