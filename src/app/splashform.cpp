/*
 * Shows a frameless window centred on the primary screen. The constructor loads the picture once,
 * and each paint stretches it over the whole window or fills it with a plain colour when the
 * picture is null.
 */
#include "app/splashform.h"

#include "app/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TsplashForm::TsplashForm(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("splashForm"));
    setFixedSize(500, 228);
    m_picture = app::picture(QStringLiteral("splash.jpg"));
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
