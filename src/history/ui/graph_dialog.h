// CGraph, the "Graph" dialog: up to five curves of one quantity group of a console's
// stored history over the range handed over by the history browser, and the chart's
// export as a JPEG picture.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "history/graph_series.h"
#include "history/history_context.h"

namespace Ui {
class CGraph;
}

namespace calvessa {

class CTchart1;

class CGraph : public QDialog {
    Q_OBJECT
  public:
    CGraph(HistoryContext context, const QDateTime& start, const QDateTime& end,
           QWidget* parent = nullptr);
    ~CGraph() override;

    // The save dialog of the picture export; tests answer it themselves.
    std::function<QString()> choosePictureFile;

    void OnUpdate();
    void OnExport();
    void SelectType(GraphType type);
    void SelectDevice(const QString& listText);

    CTchart1& chart() { return *chart_; }
    Ui::CGraph& ui() { return *ui_; }
    const GraphSeries& series() const { return series_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::unique_ptr<Ui::CGraph> ui_;
    HistoryContext context_;
    std::unique_ptr<CTchart1> chart_;
    // Draws the last query again at the plot's present width.
    void Replot();

    GraphSeries series_;
    bool plotted_ = false;
    GraphRequest plottedRequest_;
    QTimer redraw_;
};

}  // namespace calvessa
