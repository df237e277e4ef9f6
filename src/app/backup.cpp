#include "app/backup.h"

#include "data/datamodule.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

QString backupFileName(const QDate& day)
{
    return QStringLiteral("qz") + day.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".vrb");
}

QDate creationDate(const QString& file)
{
    struct statx info = {};
    const QByteArray path = QFile::encodeName(file);
    qint64 seconds = -1;
    if (statx(AT_FDCWD, path.constData(), 0, STATX_BTIME | STATX_MTIME, &info) == 0) {
        if (info.stx_mask & STATX_BTIME)
            seconds = info.stx_btime.tv_sec;
        else if (info.stx_mask & STATX_MTIME)
            seconds = info.stx_mtime.tv_sec;
    }
    if (seconds < 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date();
}

void BackupDatabase(TzorvexDMForm& dm, const QString& databaseFile, const QString& folder, const QDate& today)
{
    dm.closeDatabase();
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return;

    // Copy beside the target and rename over it, so that the day's copy is never half a file.
    const QString target = dir.filePath(backupFileName(today));
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (QFile::copy(databaseFile, partial)) {
        if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0)
            QFile::remove(partial);
    }

    const QDate limit = today.addDays(-15);
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.vrb")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().endsWith(QStringLiteral(".vrb"), Qt::CaseInsensitive))
            continue;
        const QDate created = creationDate(entry.absoluteFilePath());
        if (created.isValid() && limit > created)
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace app
