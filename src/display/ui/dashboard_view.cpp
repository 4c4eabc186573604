#include "display/ui/dashboard_view.h"

#include <QMetaObject>
#include <QPainter>

#include "display/ui/dashboard_captions.h"

namespace calvessa {

CCalvessaView::CCalvessaView(DashboardSource& source, QWidget* parent,
                             std::chrono::milliseconds period)
    : QWidget(parent), source_(source), background_(DashboardBackground()) {
    setFixedSize(layout::kWidth, layout::kHeight);
    // The paint covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    refresh_ =
        std::make_unique<DashboardRefresh>([this](DashboardSnapshot& s) { source_.Rebuild(s); },
                                           [this] { return source_.StopRequested(); },
                                           [this] {
                                               // Queued: the refresh thread never waits for the GUI
                                               // thread. The view outlives the thread (the
                                               // destructor joins it first), and Qt drops events
                                               // still queued for a deleted object.
                                               QMetaObject::invokeMethod(
                                                   this,
                                                   [this] {
                                                       update();
                                                       emit refreshCycle();
                                                   },
                                                   Qt::QueuedConnection);
                                           },
                                           period);
}

CCalvessaView::~CCalvessaView() {
    refresh_.reset();  // join the refresh thread while the view is still whole
}

void CCalvessaView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_) return;
    started_ = true;
    refresh_->SetCaptions(LoadDashboardCaptions());
    window()->setWindowTitle(QStringLiteral("CalvessaNet"));
    source_.StartLink();
    refresh_->Start();
}

QImage CCalvessaView::renderDashboard() const {
    return RenderDashboard(background_, refresh_->Snapshot());
}

void CCalvessaView::paintEvent(QPaintEvent*) {
    // Painted off screen first and copied in one go, so the two-second repaints never
    // show a half-drawn dashboard.
    const QImage image = RenderDashboard(background_, refresh_->Snapshot(), devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

}  // namespace calvessa
