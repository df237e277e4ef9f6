/*
 * Locates the program's files and reads and writes its INI settings. Each reader opens its own
 * QSettings on the path it is given, so no setting is cached between calls. Writes go through
 * writeSetting, which calls protectSettingsFile before and after storing the value. Of the
 * password readers, readDatabaseKey reports why there is no password, while ensureDatabasePassword
 * fills the gap with a random one.
 */
#include "app/settings.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // completeBaseName drops just the last suffix: a program /opt/x/desk.v2.bin gives
    // /opt/x/desk.v2.INI.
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

DatabaseKey readDatabaseKey(const QString& settingsFile)
{
    DatabaseKey key;
    const QFileInfo info(settingsFile);
    // QSettings treats a missing file like one without keys, so existence and readability are
    // tested first to give each case its own message.
    if (!info.exists()) {
        key.problem =
            QStringLiteral("找不到设置文件 %1，无法取得数据库密码。请先用 lanyue-initdb 建立数据库和设置文件。")
                .arg(settingsFile);
        return key;
    }
    if (!info.isReadable()) {
        key.problem = QStringLiteral("无法读取设置文件 %1，请检查它的权限。").arg(settingsFile);
        return key;
    }
    QSettings settings(settingsFile, QSettings::IniFormat);
    // value() yields an empty string for an absent key too; contains() tells a missing line from
    // an empty one.
    if (!settings.contains(kPassword)) {
        key.problem = QStringLiteral("设置文件中没有数据库密码（qzms/DbPassword）：%1").arg(settingsFile);
        return key;
    }
    key.password = settings.value(kPassword).toString().toUtf8();
    if (key.password.isEmpty())
        key.problem = QStringLiteral("设置文件中的数据库密码（qzms/DbPassword）是空的：%1").arg(settingsFile);
    return key;
}

bool protectSettingsFile(const QString& settingsFile)
{
    const QByteArray path = QFile::encodeName(settingsFile);
    // O_EXCL separates the two cases: a file created here is fixed through its descriptor, and
    // EEXIST leads on to the check of the existing one.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        // The umask may have taken the owner's bits too.
        const bool ok = ::fchmod(fd, 0600) == 0;
        ::close(fd);
        return ok;
    }
    if (errno != EEXIST)
        return false;
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return false;
    // A file already at exactly 0600 passes without chmod, which would fail for a user who does
    // not own it; 0644 is changed.
    return (st.st_mode & 07777) == 0600 || ::chmod(path.constData(), 0600) == 0;
}

namespace {

// QSettings writes through a temporary file that takes the mode of the file it replaces, but a
// new file gets the umask's mode: the file is made private before anything goes into it.
void writeSetting(const QString& settingsFile, const QString& key, const QString& value)
{
    protectSettingsFile(settingsFile);
    {
        // The inner scope destroys this object before the mode is set again.
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
    }
    protectSettingsFile(settingsFile);
}

} // namespace

QByteArray ensureDatabasePassword(const QString& settingsFile)
{
    QByteArray password = databasePassword(settingsFile);
    if (!password.isEmpty()) {
        // A file written by hand or by an older program may still be readable by others.
        protectSettingsFile(settingsFile);
        return password;
    }
    // A repeated sodium_init returns 1, so just a negative result is a failure; the caller then
    // gets an empty password and nothing is written.
    if (sodium_init() < 0)
        return {};
    // 24 bytes encode to exactly 32 Base64 characters.
    unsigned char raw[24];
    randombytes_buf(raw, sizeof raw);
    password = QByteArray(reinterpret_cast<const char*>(raw), sizeof raw)
                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    sodium_memzero(raw, sizeof raw);
    writeSetting(settingsFile, kPassword, QString::fromLatin1(password));
    return password;
}

QString inputMethodName(const QString& settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(kInput, QString()).toString();
}

void setInputMethodName(const QString& settingsFile, const QString& name)
{
    writeSetting(settingsFile, kInput, name);
}

QString backupFolder(const QString& settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    const QString folder = settings.value(kBackup).toString();
    // An empty stored value takes the default just as a missing one does.
    return folder.isEmpty() ? QDir::homePath() + QStringLiteral("/wnbak") : folder;
}

} // namespace app
