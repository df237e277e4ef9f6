/*
 * Paints three pictures with QPainter, so none of them is loaded from an image file. Each function
 * paints its own pixmap from back to front and returns it by value, sharing no state with the
 * others. Like any QPixmap work, they need a running GUI application.
 */
#include "reports/reportspictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace reports {

QPixmap hubBackdrop(const QSize& size)
{
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, size.width(), size.height());
    wash.setColorAt(0, QColor(214, 232, 250));
    wash.setColorAt(1, QColor(120, 170, 220));
    p.fillRect(picture.rect(), wash);
    // Light waves across the lower half, as over water.
    for (int i = 0; i < 4; ++i) {
        QPainterPath wave;
        // Baselines lie at 0.45, 0.59, 0.73 and 0.87 of the height; for a height of 400 the first
        // is y = 180.
        const double y = size.height() * (0.45 + 0.14 * i);
        wave.moveTo(0, y);
        // Each 40-pixel step draws one crest and one trough. The last step may end past the right
        // edge, where it is clipped, so the wave leaves no gap there.
        for (int x = 0; x <= size.width(); x += 40) {
            wave.quadTo(x + 10, y - 8, x + 20, y);
            wave.quadTo(x + 30, y + 8, x + 40, y);
        }
        // The alpha falls 70, 58, 46, 34, so lower waves are fainter; a seventh wave would make it
        // negative.
        p.setPen(QPen(QColor(255, 255, 255, 70 - 12 * i), 2));
        p.drawPath(wave);
    }
    return picture;
}

QPixmap queryPicture()
{
    QPixmap picture(32, 32);
    // A new pixmap has undefined contents, so it is cleared before shapes that leave parts
    // uncovered.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A ledger page with lines.
    p.setPen(QPen(QColor(60, 90, 140), 1.2));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(QRectF(4, 3, 18, 24));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(7, 9 + 5 * i), QPointF(19, 9 + 5 * i));
    // The magnifier.
    p.setPen(QPen(QColor(30, 60, 110), 2.5));
    // The lens is partly transparent, so the ledger lines show through.
    p.setBrush(QColor(180, 215, 250, 180));
    p.drawEllipse(QPointF(20, 18), 6.5, 6.5);
    p.setPen(QPen(QColor(120, 70, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24.8, 22.8), QPointF(29, 28));
    return picture;
}

QPixmap financePicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A stack of coins and one coin standing in front.
    p.setPen(QPen(QColor(150, 100, 10), 1.2));
    // Tops at 22, 17, 12 and 7 with a height of 6 overlap by one pixel; drawing upwards lets each
    // coin cover the one below.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(240, 200, 60));
        p.drawEllipse(QRectF(3, 22 - 5 * i, 16, 6));
    }
    p.setBrush(QColor(250, 215, 80));
    p.drawEllipse(QPointF(22, 20), 8, 8);
    p.setPen(QPen(QColor(150, 100, 10), 1.6));
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    // The box is the square around the front coin (centre 22,20, radius 8), which centres the sign
    // on it.
    p.drawText(QRectF(14, 12, 16, 16), Qt::AlignCenter, QStringLiteral("￥"));
    return picture;
}

} // namespace reports
