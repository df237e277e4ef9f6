#pragma once

#include <QByteArray>
#include <QString>

// The settings file: the program's path with the extension ".INI". Section "qzms" holds the
// input-method name ("Input"), the database password ("DbPassword", never shown or logged) and
// the folder of the automatic backups ("BackupFolder").
namespace app {

QString programFolder();
QString settingsPath();
QString databasePath(); // <program folder>/data/qz.vrd

QByteArray databasePassword(const QString& settingsFile);

// The password as start-up needs it. problem names what is wrong with the file (missing,
// unreadable, no DbPassword line, an empty one), in the words shown to the user; empty when the
// password was read.
struct DatabaseKey
{
    QByteArray password;
    QString problem;
};
DatabaseKey readDatabaseKey(const QString& settingsFile);
// Reads the password, or generates a random one and writes it (file mode 0600) when there is none.
QByteArray ensureDatabasePassword(const QString& settingsFile);

QString inputMethodName(const QString& settingsFile);
void setInputMethodName(const QString& settingsFile, const QString& name);

QString backupFolder(const QString& settingsFile); // default ~/wnbak

// Keeps the settings file readable by its owner only (mode 0600): it carries the database
// password. Creates it empty with that mode when it does not exist. False when that fails.
bool protectSettingsFile(const QString& settingsFile);

} // namespace app
