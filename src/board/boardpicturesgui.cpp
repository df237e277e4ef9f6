// The board's pictures, drawn in code so that they scale and need no files.
#include "board/boardpictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace board {

namespace {

// Paints the board's pixmaps with QPainter, afresh on each call; nothing is cached, so a caller
// that redraws often should keep the result. A state picture is built in two layers on a 54 x 54
// canvas: drawTag lays down the coloured fob, then drawMark puts a white sign on its lower part.
// Both use fixed coordinates, so a new canvas size means new numbers in both. The banner, the gear
// and the animation frames stand alone. QPixmap needs a running GUI application, so none of this
// can be called before one exists.
struct StateLook
{
    QColor body;
    QColor rim;
};

// Free green, occupied red, reserved amber, out of service grey: the colours a cashier reads at a glance.
const StateLook kLooks[4] = {
    {QColor(70, 190, 90), QColor(30, 120, 50)},
    {QColor(230, 70, 60), QColor(150, 30, 25)},
    {QColor(245, 180, 40), QColor(170, 110, 10)},
    {QColor(150, 150, 150), QColor(90, 90, 90)},
};

// A hand tag: a rounded key fob with a ring hole.
void drawTag(QPainter& p, const StateLook& look)
{
    // With the 2 wide pen the outline covers x 8 to 46 and y 11 to 51, which stays inside the 54
    // pixel canvas.
    const QRectF body(9, 12, 36, 38);
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0, look.body.lighter(135));
    fill.setColorAt(1, look.body);
    p.setPen(QPen(look.rim, 2));
    p.setBrush(fill);
    p.drawRoundedRect(body, 8, 8);
    // The ring the tag hangs on.
    p.setBrush(Qt::NoBrush);
    // The ring ends at y 16 and the body starts at 12, so the two overlap and look joined. It is
    // drawn unfilled so that the body shows through.
    p.drawEllipse(QRectF(21, 2, 12, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(23.5, 15, 7, 7));
}

// Expects 0 to 3; another index draws nothing. The pen set before the switch serves the tick, the
// clock face and the bar, while the other strokes set their own.
void drawMark(QPainter& p, int index)
{
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (index) {
    case 0: // a tick
        p.drawPolyline(QPolygonF({QPointF(17, 35), QPointF(24, 42), QPointF(37, 27)}));
        break;
    case 1: { // a person
        p.setBrush(Qt::white);
        // No outline here: a 3.5 wide stroke would swell the small head and shoulders into one
        // blot.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(22, 24, 10, 10));
        QPainterPath shoulders;
        shoulders.moveTo(16, 46);
        // The curve peaks halfway to its control point, at y (46 + 2 * 28 + 46) / 4 = 37, just
        // below the head, which ends at 34.
        shoulders.quadTo(27, 28, 38, 46);
        shoulders.closeSubpath();
        p.drawPath(shoulders);
        break;
    }
    case 2: // a clock
        p.drawEllipse(QRectF(16, 25, 22, 22));
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        // Both hands start at (27, 36), the centre of the 22 wide face that begins at (16, 25).
        p.drawLine(QPointF(27, 36), QPointF(27, 29));
        p.drawLine(QPointF(27, 36), QPointF(32, 38));
        break;
    case 3: // a bar across
        p.drawEllipse(QRectF(16, 25, 22, 22));
        // Each end lies 7.5 across and 7.5 down or up from the centre, about 10.6 away, so the bar
        // meets the ring of radius 11.
        p.drawLine(QPointF(19.5, 43.5), QPointF(34.5, 28.5));
        break;
    }
}

} // namespace

QPixmap statePicture(int index)
{
    // Keeps the index inside the four entries of kLooks, which is read without a further check.
    if (index < 0 || index > 3)
        return {};
    QPixmap picture(kStatePictureSize, kStatePictureSize);
    // A new pixmap holds undefined pixels, so it must be cleared before the painter starts.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawTag(p, kLooks[index]);
    drawMark(p, index);
    return picture;
}

QPixmap bannerPicture(int mode)
{
    QPixmap picture(kBannerWidth, kBannerHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int half = kBannerWidth / 2;
    const QRect left(0, 0, half, kBannerHeight);
    // The right half takes what is left of the width, so an odd width leaves no uncovered column;
    // 466 gives 233 and 233.
    const QRect right(half, 0, kBannerWidth - half, kBannerHeight);
    auto paintHalf = [&](const QRect& r, bool lit, const QString& text) {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, lit ? QColor(255, 190, 90) : QColor(225, 230, 240));
        fill.setColorAt(1, lit ? QColor(235, 120, 30) : QColor(180, 190, 210));
        p.fillRect(r, fill);
        QFont font = p.font();
        font.setPixelSize(16);
        font.setBold(lit);
        p.setFont(font);
        p.setPen(lit ? Qt::white : QColor(70, 80, 100));
        p.drawText(r, Qt::AlignCenter, text);
    };
    // Any mode but 1 or 2 leaves both halves unlit.
    paintHalf(left, mode == 1, QStringLiteral("手牌状态"));
    paintHalf(right, mode == 2, QStringLiteral("房间状态"));
    p.setPen(QColor(120, 120, 140));
    p.drawLine(half, 3, half, kBannerHeight - 4);
    // A one pixel outline covers one pixel more than the given size, hence the - 1 that keeps the
    // right and bottom edges on the picture.
    p.drawRect(0, 0, kBannerWidth - 1, kBannerHeight - 1);
    return picture;
}

QPixmap settingsPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin in the centre, each rotation below turns the next tooth round the hub.
    p.translate(16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 110, 140));
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-3, -15, 6, 8));
        p.rotate(45);
    }
    // Drawn after the teeth, the disc of radius 10 hides their inner ends, which reach in to 7.
    p.drawEllipse(QPointF(0, 0), 10, 10);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 4, 4);
    return picture;
}

QPixmap animationFrame(int index)
{
    // C++ keeps the sign in %, so a negative index needs the second step: -1 gives -1, then 11.
    // Index 12 gives 0.
    const int frame = ((index % kAnimationFrames) + kAnimationFrames) % kAnimationFrames;
    const int width = 160;
    QPixmap picture(width, kAnimationSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Three plumes of steam drift up and sway; each frame moves them one step of a full cycle.
    const qreal phase = 2 * M_PI * frame / kAnimationFrames;
    for (int plume = 0; plume < 3; ++plume) {
        const qreal x0 = 56 + plume * 24;
        QPainterPath path;
        for (int step = 0; step <= 16; ++step) {
            // Runs from y 38, just above the tub, up to 38 - 16 * 2.2 = 2.8, still on the picture.
            const qreal y = 38 - step * 2.2;
            const qreal x = x0 + 4 * qSin(phase + plume * 2.1 + step * 0.45);
            if (step == 0)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        QColor steam(150, 175, 205);
        // Stays between 0.2 and 0.9, inside the 0 to 1 range that setAlphaF takes.
        steam.setAlphaF(0.55 + 0.35 * qSin(phase + plume));
        p.setPen(QPen(steam, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    // The bath with its water.
    const QRectF tub(36, 40, 88, 20);
    QLinearGradient water(tub.topLeft(), tub.bottomLeft());
    water.setColorAt(0, QColor(120, 190, 245));
    water.setColorAt(1, QColor(40, 110, 200));
    p.setPen(QPen(QColor(30, 80, 150), 2));
    p.setBrush(water);
    p.drawRoundedRect(tub, 9, 9);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    // Follows the same full cycle as the steam, so the last frame leads into frame 0 without a
    // jump.
    const qreal ripple = 3 * qSin(phase);
    p.drawLine(QPointF(48 + ripple, 46), QPointF(70 + ripple, 46));
    p.drawLine(QPointF(90 - ripple, 49), QPointF(110 - ripple, 49));
    return picture;
}

} // namespace board
