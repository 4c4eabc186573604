/*
 * Paints the program's icon in code on a 64 by 64 grid and hands out one shared QIcon that holds
 * it in four pixel sizes.
 */
#include "app/ui/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace calvessa {

namespace {

QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is in grid units: at size 16 the factor is 0.25, so the 60-unit tile comes
    // out 15 pixels wide.
    p.scale(size / 64.0, size / 64.0);

    QLinearGradient sky(0, 0, 0, 64);
    sky.setColorAt(0, QColor(64, 140, 230));
    sky.setColorAt(1, QColor(20, 70, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    p.setBrush(QColor(255, 200, 60));
    p.drawEllipse(QPointF(24, 24), 11, 11);

    // Thermometer: a white tube with a red bulb and column.
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(38, 12, 10, 36), 5, 5);
    p.drawEllipse(QPointF(43, 50), 8, 8);
    p.setBrush(QColor(220, 40, 40));
    p.drawRect(QRectF(41, 26, 4, 22));
    p.drawEllipse(QPointF(43, 50), 5.5, 5.5);
    return pixmap;
}

}  // namespace

QIcon AppIcon() {
    // Built on the first call, which needs a running QApplication because QPixmap does; later
    // calls copy the finished icon.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48, 64}) i.addPixmap(DrawIcon(size));
        return i;
    }();
    return icon;
}

}  // namespace calvessa
