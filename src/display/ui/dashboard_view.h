// CCalvessaView: the dashboard, a fixed 900 x 600 widget. On its first show it starts the
// link and its refresh thread; each refresh cycle it repaints and tells the frame
// through refreshCycle() so the status bar follows the connection.
#pragma once

#include <QImage>
#include <QWidget>
#include <chrono>
#include <memory>

#include "display/ui/dashboard_refresh.h"
#include "display/ui/dashboard_source.h"

namespace calvessa {

class CCalvessaView : public QWidget {
    Q_OBJECT

  public:
    explicit CCalvessaView(DashboardSource& source, QWidget* parent = nullptr,
                           std::chrono::milliseconds period = DashboardRefresh::kPeriod);
    ~CCalvessaView() override;

    // The status bar's counter: the refresh counts cycles, the frame's status update
    // (on refreshCycle) calls Update with the connection state.
    NotConnectedCycles& notConnectedCycles() { return refresh_->Cycles(); }

    // What the next paint will draw.
    DashboardSnapshot snapshot() const { return refresh_->Snapshot(); }
    // The whole dashboard as the paint draws it.
    QImage renderDashboard() const;

  signals:
    // Once per refresh cycle, delivered on the GUI thread after the view has been
    // scheduled for repainting.
    void refreshCycle();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    DashboardSource& source_;
    QImage background_;
    bool started_ = false;
    std::unique_ptr<DashboardRefresh> refresh_;
};

}  // namespace calvessa
