#include "display/ui/dashboard_view.h"

#include <QPainter>

#include "common/program_title.h"
#include "display/ui/dashboard_captions.h"
#include "display/ui/dashboard_layout.h"

namespace calvessa {

CCalvessaView::CCalvessaView(DashboardSource& source, QWidget* parent,
                             std::chrono::milliseconds period)
    : QWidget(parent), source_(source), background_(DashboardBackground()) {
    setFixedSize(layout::kWidth, layout::kHeight);
    // The paint covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(period);
    connect(&timer_, &QTimer::timeout, this, &CCalvessaView::RefreshCycle);
}

CCalvessaView::~CCalvessaView() = default;

void CCalvessaView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_) return;
    started_ = true;
    // The language is chosen at start-up and changes only with a restart, so the
    // captions are loaded, and laid out, once.
    captions_ = LoadDashboardCaptions();
    layer_ = QImage();
    window()->setWindowTitle(QString::fromUtf8(kProgramTitle));
    source_.StartLink();
    if (source_.StopRequested()) return;
    timer_.start();
    RefreshCycle();
}

void CCalvessaView::RefreshCycle() {
    // The link's stop flag ends the refresh before the next cycle.
    if (source_.StopRequested()) {
        timer_.stop();
        return;
    }
    DashboardFrame frame = source_.CurrentFrame();
    if (frame != frame_) {
        frame_ = std::move(frame);
        update();
    }
    emit refreshCycle();
    notConnectedCycles_.CycleEnded();
}

const QImage& CCalvessaView::Layer() {
    const qreal ratio = devicePixelRatioF();
    if (layer_.isNull() || layer_.devicePixelRatio() != ratio)
        layer_ = painter_.FixedLayer(background_, captions_, ratio);
    return layer_;
}

QImage CCalvessaView::renderDashboard() const {
    return RenderDashboard(background_, captions_, frame_);
}

void CCalvessaView::paintEvent(QPaintEvent*) {
    // Qt paints a widget into its window's off-screen buffer and shows that in one go,
    // so a repaint never shows a half-drawn dashboard.
    QPainter painter(this);
    painter.drawImage(0, 0, Layer());
    painter_.PaintFrame(painter, frame_);
}

}  // namespace calvessa
