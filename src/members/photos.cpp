/*
 * Stores a chosen picture as a copy named by the SHA-256 of its bytes and turns stored paths back
 * into full ones. Everything is resolved against the folder of the database file, so that folder
 * can be moved together with its photos. Storing touches no database row: the caller saves the
 * returned path.
 */
#include "members/photos.h"

#include "data/error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace members {

namespace {
const QString kPhotoFolder = QStringLiteral("photos");
}

QStringList photoExtensions()
{
    return {QStringLiteral("bmp"), QStringLiteral("ico"), QStringLiteral("gif"), QStringLiteral("jpg"),
            QStringLiteral("jpeg")};
}

bool isShownPhotoKind(const QString& path)
{
    // Judged by the last extension in lower case, so "A.JPG" passes; the content is not looked at.
    return photoExtensions().contains(QFileInfo(path).suffix().toLower());
}

QString photoFolder(const QString& databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(kPhotoFolder);
}

QString photoFile(const QString& databasePath, const QString& stored)
{
    // An empty path must stop here, as joining it would give the database folder itself.
    if (stored.isEmpty())
        return {};
    if (QFileInfo(stored).isAbsolute())
        return stored;
    return QFileInfo(databasePath).absoluteDir().filePath(stored);
}

QString StorePhoto(const QString& databasePath, const QString& chosenFile)
{
    QFile source(chosenFile);
    if (!source.open(QIODevice::ReadOnly))
        throw data::Error(QStringLiteral("无法读取照片文件：") + chosenFile, source.errorString());
    const QByteArray content = source.readAll();
    // A read that breaks off still returns the bytes so far, so the error state is checked before
    // they are hashed and stored.
    if (source.error() != QFileDevice::NoError)
        throw data::Error(QStringLiteral("无法读取照片文件：") + chosenFile, source.errorString());

    const QString folder = photoFolder(databasePath);
    QDir dir(folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(folder))
            throw data::Error(QStringLiteral("无法建立照片文件夹：") + folder);
        // Permissions are set just when the folder is created; an existing folder keeps its own.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The same bytes under two extensions give two copies, since the extension selects the
    // decoder.
    const QString name = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()) +
                         QLatin1Char('.') + QFileInfo(chosenFile).suffix().toLower();
    const QString target = dir.filePath(name);
    if (!QFileInfo::exists(target)) {
        // Written under a temporary name and renamed, so a failed copy leaves no half picture.
        QSaveFile copy(target);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size() || !copy.commit())
            throw data::Error(QStringLiteral("无法保存照片文件：") + target, copy.errorString());
    }
    // Relative, with a forward slash on each platform, so the stored text does not depend on where
    // the database lies.
    return kPhotoFolder + QLatin1Char('/') + name;
}

} // namespace members
