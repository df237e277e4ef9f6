#include "app/settings.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace app {

namespace {
const QString kPassword = QStringLiteral("qzms/DbPassword");
const QString kInput = QStringLiteral("qzms/Input");
const QString kBackup = QStringLiteral("qzms/BackupFolder");
} // namespace

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString settingsPath()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".INI");
}

QString databasePath()
{
    return programFolder() + QStringLiteral("/data/qz.vrd");
}

QByteArray databasePassword(const QString& settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(kPassword).toString().toUtf8();
}

void protectSettingsFile(const QString& settingsFile)
{
    QFile::setPermissions(settingsFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QByteArray ensureDatabasePassword(const QString& settingsFile)
{
    QByteArray password = databasePassword(settingsFile);
    if (!password.isEmpty())
        return password;
    if (sodium_init() < 0)
        return {};
    unsigned char raw[24];
    randombytes_buf(raw, sizeof raw);
    password = QByteArray(reinterpret_cast<const char*>(raw), sizeof raw)
                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    sodium_memzero(raw, sizeof raw);
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(kPassword, QString::fromLatin1(password));
        settings.sync();
    }
    protectSettingsFile(settingsFile);
    return password;
}

QString inputMethodName(const QString& settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(kInput, QString()).toString();
}

void setInputMethodName(const QString& settingsFile, const QString& name)
{
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(kInput, name);
        settings.sync();
    }
    protectSettingsFile(settingsFile);
}

QString backupFolder(const QString& settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    const QString folder = settings.value(kBackup).toString();
    return folder.isEmpty() ? QDir::homePath() + QStringLiteral("/wnbak") : folder;
}

} // namespace app
