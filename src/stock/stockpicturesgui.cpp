/*
 * Paints the pictures at run time with QPainter, so no image files are needed. Each picture
 * function starts from a transparent pixmap of fixed size, paints from back to front and returns
 * it by value. The box helper supplies the goods on the shelves and in the basket. QPixmap
 * requires a running GUI application, so none of this may be called before that exists.
 */
#include "stock/stockpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace stockui {

namespace {

// Leaves its own pen and brush set on the painter, so a caller must choose its colours again
// before drawing anything else.
void box(QPainter& p, const QRectF& r, const QColor& colour)
{
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawRect(r);
    // The tape across the lid.
    p.setPen(QPen(colour.darker(130), 2));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
}

} // namespace

QPixmap hubPicture()
{
    QPixmap picture(225, 176);
    // A new pixmap has undefined contents; without the fill, the corners outside the rounded
    // background would show them.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 176);
    sky.setColorAt(0, QColor(225, 238, 250));
    sky.setColorAt(1, QColor(180, 205, 232));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(1, 1, 223, 174), 12, 12);
    // Two shelves with boxes and bottles.
    const QColor wood(150, 100, 55);
    for (int shelf = 0; shelf < 2; ++shelf) {
        // The shelf tops lie at y 78 and 148, and the boxes stand on them because each is drawn
        // from y - h downwards.
        const double y = 78 + shelf * 70;
        p.setPen(Qt::NoPen);
        p.setBrush(wood);
        p.drawRect(QRectF(18, y, 189, 7));
        for (int i = 0; i < 4; ++i) {
            const QColor colours[] = {QColor(230, 170, 70), QColor(205, 90, 70), QColor(90, 160, 110),
                                      QColor(225, 200, 110)};
            // Widths alternate between 34 and 42 while boxes start 45 apart, so neighbours never
            // touch. The last one runs from 159 to 201, inside the shelf's right end at 207.
            const double w = 34 + (i % 2) * 8;
            // Heights are 34, 42 or 50. The tallest on the lower shelf reaches up to 98, clear of
            // the upper board, which ends at 85.
            const double h = 34 + ((i + shelf) % 3) * 8;
            // Adding the shelf number shifts the colours by one, so boxes above each other differ.
            box(p, QRectF(24 + i * 45, y - h, w, h), colours[(i + shelf) % 4]);
        }
    }
    // The posts are painted last to cover the ends of both boards, at x 18 and 18 + 189 = 207.
    p.setPen(QPen(wood.darker(130), 5));
    p.drawLine(QPointF(18, 20), QPointF(18, 160));
    p.drawLine(QPointF(207, 20), QPointF(207, 160));
    return picture;
}

QPixmap shortcutIcon(int index)
{
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0: { // a price tag
        QPainterPath tag;
        tag.moveTo(4, 14);
        tag.lineTo(14, 4);
        tag.lineTo(28, 4);
        tag.lineTo(28, 18);
        tag.lineTo(18, 28);
        tag.closeSubpath();
        p.setPen(QPen(QColor(170, 90, 20), 1.5));
        p.setBrush(QColor(250, 190, 80));
        p.drawPath(tag);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(22, 10), 2.5, 2.5);
        break;
    }
    case 1: // a delivery van
        p.setPen(QPen(QColor(30, 70, 140), 1.5));
        p.setBrush(QColor(90, 150, 220));
        p.drawRect(QRectF(2, 9, 18, 13));
        p.drawRect(QRectF(20, 13, 9, 9));
        // The wheels come after the body because they overlap it: their tops are at 20.5, its
        // lower edge at 22.
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(8, 24), 3.5, 3.5);
        p.drawEllipse(QPointF(24, 24), 3.5, 3.5);
        break;
    case 2: { // a store
        QPainterPath roof;
        roof.moveTo(2, 14);
        roof.lineTo(16, 3);
        roof.lineTo(30, 14);
        roof.closeSubpath();
        p.setPen(QPen(QColor(120, 40, 30), 1.5));
        p.setBrush(QColor(200, 70, 50));
        p.drawPath(roof);
        p.setBrush(QColor(235, 220, 190));
        p.drawRect(QRectF(5, 14, 22, 15));
        p.setBrush(QColor(150, 100, 55));
        p.drawRect(QRectF(12, 19, 8, 10));
        break;
    }
    default:
        // An index outside 0 to 2 gives a null pixmap, not an empty 32 x 32 one.
        return {};
    }
    return icon;
}

QPixmap goodsToolPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Goods peeking out of a basket.
    box(p, QRectF(7, 6, 9, 10), QColor(230, 170, 70));
    box(p, QRectF(15, 3, 10, 13), QColor(90, 160, 110));
    // Painted after the goods so that it hides their lower ends: they reach down to y 16, while
    // the rim is at 14.
    QPainterPath basket;
    basket.moveTo(3, 14);
    basket.lineTo(29, 14);
    basket.lineTo(25, 29);
    basket.lineTo(7, 29);
    basket.closeSubpath();
    p.setPen(QPen(QColor(120, 70, 30), 1.5));
    p.setBrush(QColor(200, 140, 70));
    p.drawPath(basket);
    // Three staves at x 10, 16 and 22, kept between y 16 and 27 so that they stay inside the
    // basket's outline.
    for (int x = 10; x <= 22; x += 6)
        p.drawLine(QPointF(x, 16), QPointF(x, 27));
    return picture;
}

} // namespace stockui
