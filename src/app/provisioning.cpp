/*
 * Sets up a new installation: obtains the database password through the settings file, then
 * creates the database with it.
 */
#include "app/provisioning.h"

#include "app/settings.h"
#include "data/provision.h"

#include <QDir>
#include <QFileInfo>

namespace app {

void provisionInstallation(const QString& databaseFile, const QString& settingsFile, const QString& adminPassword)
{
    if (QFileInfo::exists(databaseFile))
        throw data::Error(QStringLiteral("%1 exists already; it is left as it is.").arg(databaseFile));
    // Comes before mkpath(), so without a key neither the directory nor the database is created.
    const QByteArray key = ensureDatabasePassword(settingsFile);
    if (key.isEmpty())
        throw data::Error(
            QStringLiteral("no database password could be read from or written to %1.").arg(settingsFile));
    QDir().mkpath(QFileInfo(databaseFile).absolutePath());
    data::provisionDatabase(databaseFile, key, adminPassword);
}

} // namespace app
