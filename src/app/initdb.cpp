// lanyue-initdb: creates a new database file for the program from its schema.
#include "app/provisioning.h"
#include "data/error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

// Returns 0 when the database was created, 1 when provisioning failed and 2 when the file already
// exists, so a calling script can tell the cases apart.
int main(int argc, char** argv)
{
    // Has to come before the options, whose defaults use applicationDirPath() and need the
    // application object.
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates the encrypted database file of lanyue."));
    parser.addHelpOption();
    const QCommandLineOption databaseOption(QStringLiteral("database"), QStringLiteral("Database file to create."),
                                            QStringLiteral("file"),
                                            QCoreApplication::applicationDirPath() + QStringLiteral("/data/qz.vrd"));
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"), QStringLiteral("Settings file holding the database password."),
        QStringLiteral("file"), QCoreApplication::applicationDirPath() + QStringLiteral("/lanyue.INI"));
    const QCommandLineOption adminOption(QStringLiteral("admin-password"),
                                         QStringLiteral("First password of the super user."),
                                         QStringLiteral("password"), QStringLiteral("8888"));
    parser.addOption(databaseOption);
    parser.addOption(settingsOption);
    parser.addOption(adminOption);
    // Ends the process itself for --help or an unknown option, so nothing below runs then.
    parser.process(application);

    const QString database = parser.value(databaseOption);
    const QString settings = parser.value(settingsOption);
    // Checked here as well as in provisionInstallation(), so that this case gets its own exit code
    // instead of the general 1.
    if (QFileInfo::exists(database)) {
        std::fprintf(stderr, "lanyue-initdb: %s exists already; it is left as it is.\n", qPrintable(database));
        return 2;
    }
    try {
        // Reports problems by throwing data::Error, so the success message is reached only after
        // it returns normally.
        app::provisionInstallation(database, settings, parser.value(adminOption));
    } catch (const data::Error& failure) {
        std::fprintf(stderr, "lanyue-initdb: %s\n", qPrintable(failure.message()));
        return 1;
    }
    std::printf("lanyue-initdb: created %s\n", qPrintable(database));
    return 0;
}
