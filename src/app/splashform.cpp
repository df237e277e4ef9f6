#include "app/splashform.h"

#include "app/jpeg.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

TsplashForm::TsplashForm(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    initPictures();
    setObjectName(QStringLiteral("splashForm"));
    setFixedSize(500, 228);
    QFile file(QStringLiteral(":/app/splash.jpg"));
    if (file.open(QIODevice::ReadOnly)) {
        const app::RgbPicture picture = app::decodeJpeg(file.readAll());
        if (!picture.isNull())
            m_picture = QImage(reinterpret_cast<const uchar*>(picture.pixels.constData()), picture.width,
                               picture.height, picture.width * 3, QImage::Format_RGB888)
                            .copy();
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TsplashForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), QColor(20, 90, 140));
    else
        painter.drawImage(rect(), m_picture);
}
