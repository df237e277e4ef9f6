// 澜岳休闲洗浴管理系统: program entry.
#include "app/settings.h"
#include "app/startup.h"
#include "data/clock.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

int main(int argc, char** argv)
{
    core::pinTimeZone();
    // The input method chosen in the settings is the platform module of the whole run; Qt reads
    // it when the application object is created.
    const QFileInfo program(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    const QString settingsFile =
        program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".INI");
    const QString inputMethod = app::inputMethodName(settingsFile);
    if (!inputMethod.isEmpty())
        qputenv("QT_IM_MODULE", inputMethod.toLocal8Bit());

    QApplication application(argc, argv);
    if (!app::startUp(app::databasePath(), app::settingsPath()))
        return 1;
    return app::runUntilClosed();
}
