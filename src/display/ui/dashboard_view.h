// CCalvessaView: the dashboard, a fixed 900 x 600 widget. On its first show it starts the
// link and its refresh; every refresh cycle it copies the station's blocks into a frame,
// repaints when the frame differs from the one shown, and tells the frame window through
// refreshCycle() so the status bar follows the connection.
//
// The refresh is a timer on the GUI thread. A cycle costs a copy of four blocks under the
// store's short lock and 41 formatted numbers, and its status update has to run on the
// GUI thread anyway; so there is no second thread, no lock shared with the paint and no
// hand-over between threads. The refresh stays independent of the paint: it only asks for
// a repaint, and a paint (an expose, a repaint) never starts a cycle.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "display/not_connected_cycles.h"
#include "display/ui/dashboard_painter.h"
#include "display/ui/dashboard_source.h"

namespace calvessa {

class CCalvessaView : public QWidget {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kRefreshPeriod{2000};

    explicit CCalvessaView(DashboardSource& source, QWidget* parent = nullptr,
                           std::chrono::milliseconds period = kRefreshPeriod);
    ~CCalvessaView() override;

    // The status bar's counter: each cycle counts one after its status update, and the
    // frame window's status update (on refreshCycle) resets it while a console is connected.
    NotConnectedCycles& notConnectedCycles() { return notConnectedCycles_; }

    // What the next paint draws.
    const DashboardFrame& frame() const { return frame_; }
    const DashboardCaptions& captions() const { return captions_; }
    // The whole dashboard as the paint draws it.
    QImage renderDashboard() const;
    // True while the refresh runs: from the first show until the link's stop flag is seen.
    bool refreshing() const { return timer_.isActive(); }

  signals:
    // Once per refresh cycle, after the view has been scheduled for repainting when its
    // frame changed.
    void refreshCycle();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void RefreshCycle();
    const QImage& Layer();

    DashboardSource& source_;
    const QImage background_;
    const DashboardPainter painter_;
    DashboardCaptions captions_;
    QImage layer_;  // the background with the captions, for the screen's pixel ratio
    DashboardFrame frame_;
    NotConnectedCycles notConnectedCycles_;
    QTimer timer_;
    bool started_ = false;
};

}  // namespace calvessa
