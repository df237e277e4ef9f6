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
// Reads the password, or generates a random one and writes it (file mode 0600) when there is none.
QByteArray ensureDatabasePassword(const QString& settingsFile);

QString inputMethodName(const QString& settingsFile);
void setInputMethodName(const QString& settingsFile, const QString& name);

QString backupFolder(const QString& settingsFile); // default ~/wnbak

// Keeps the settings file readable by its owner only: it carries the database password.
void protectSettingsFile(const QString& settingsFile);

} // namespace app
