/*
 * Serves the loaded row array to a table view, making each cell's text on demand from the shared
 * rows. SetRows() swaps the whole array inside a model reset; data() and rowCount() read it, and a
 * null pointer counts as no rows. Captions come from the column table and are wrapped by
 * WrapToWidth() to the room HeaderTextWidth() leaves them.
 */
#include "history/ui/history_model.h"

#include <QGuiApplication>
#include <QStringList>

#include "history/ui/history_ui_texts.h"

namespace calvessa {

HistoryTableModel::HistoryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void HistoryTableModel::SetRows(HistoryRows rows) {
    beginResetModel();
    // The swap has to sit between the two reset calls, so that views drop their old indexes and
    // ask for the row count again.
    rows_ = std::move(rows);
    endResetModel();
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    if (parent.isValid() || !rows_) return 0;
    return static_cast<int>(rows_->size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kHistoryColumnCount;
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // A negative row must stop here, as the cast to size_t below would turn -1 into a huge index.
    if (role != Qt::DisplayRole || !rows_ || index.row() < 0) return {};
    const auto cell =
        HistoryCellText(*rows_, static_cast<std::size_t>(index.row()), index.column());
    if (!cell) return {};
    const std::string_view text = cell->view();
    // Copies the characters, so the result does not depend on the cell, which ends with this call.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kHistoryColumnCount) return {};
    if (role == Qt::DisplayRole) {
        const HistoryColumnSpec& column = kHistoryColumns[static_cast<std::size_t>(section)];
        return WrapToWidth(HistoryText(column.captionId), QFontMetrics(QGuiApplication::font()),
                           HeaderTextWidth(column.width));
    }
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

int HeaderTextWidth(int columnWidth) {
    // The header style keeps a few pixels on either side of the text.
    constexpr int kMargins = 12;
    // A column 80 pixels wide leaves 68 for its text.
    return columnWidth - kMargins;
}

// Fills lines greedily, piece by piece. With a font of equal widths and room for 6 characters, "ab
// cd|ef" (| a soft hyphen) becomes "ab cd-" and "ef"; with room for 5, "ab cd-" no longer fits, so
// it becomes "ab" and "cdef".
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    // A soft hyphen marks where a long word may break; it shows as "-" at a line's end.
    const QChar softHyphen(0x00AD);
    QString plain = text;
    plain.remove(softHyphen);
    if (metrics.horizontalAdvance(plain) <= width) return plain;
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QStringList pieces = word.split(softHyphen);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const bool inWord = i > 0;
            const bool moreOfWord = i + 1 < pieces.size();
            QString longer = line.isEmpty() ? pieces[i]
                             : inWord       ? line + pieces[i]
                                            : line + QLatin1Char(' ') + pieces[i];
            // A line that may still break after this piece must leave room for the "-".
            const QString measured = moreOfWord ? longer + QLatin1Char('-') : longer;
            // An empty line takes its piece whatever the width, so a piece that is too wide stands
            // on its own line instead of leaving an empty one before it.
            if (line.isEmpty() || metrics.horizontalAdvance(measured) <= width) {
                line = longer;
                continue;
            }
            lines << (inWord ? line + QLatin1Char('-') : line);
            line = pieces[i];
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace calvessa
