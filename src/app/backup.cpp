/*
 * Makes the day's copy of the database file and removes old copies. BackupDatabase closes the
 * database first, then hands the file to copyFileReplacing, which writes a partial file, flushes
 * it and renames it into place. The copy by name opens the source and passes the descriptor to the
 * other overload, which does the work. Failures travel in a CopyResult holding the failed step and
 * errno, which BackupDatabase ignores.
 */
#include "app/backup.h"

#include "data/datamodule.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Stays at -1 when statx fails or reports neither time, and the function then returns an
    // invalid date.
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

CopyResult copyFileReplacing(int source, const QString& target)
{
    CopyResult result;
    // Must be called straight after the failing call, because a later system call may overwrite
    // errno.
    auto fail = [&](CopyResult::Step step) {
        result.failed = step;
        result.error = errno;
        return result;
    };
    const QByteArray to = QFile::encodeName(target);
    // Lying in the target's own folder, the partial file can be renamed without crossing file
    // systems.
    const QByteArray partial = to + ".part";
    struct stat info = {};
    const bool stated = ::fstat(source, &info) == 0;
    if (!stated || !S_ISREG(info.st_mode)) {
        // A folder opens for reading too; it is no file to copy.
        if (stated)
            errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return fail(CopyResult::ReadSource);
    }
    ::unlink(partial.constData());
    const int out = ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0777);
    if (out < 0)
        return fail(CopyResult::CreateTarget);
    auto abandon = [&](CopyResult::Step step) {
        // The error is recorded before close and unlink, which could change errno.
        fail(step);
        ::close(out);
        ::unlink(partial.constData());
        return result;
    };
    char buffer[1 << 16];
    for (off_t offset = 0;;) {
        // pread takes its own offset, so the caller's file position does not move.
        const ssize_t got = ::pread(source, buffer, sizeof buffer, offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return abandon(CopyResult::ReadSource);
        }
        if (got == 0)
            break;
        offset += got;
        // A write may take less than asked: if 40000 of 65536 bytes go out, the next round writes
        // the remaining 25536.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return abandon(CopyResult::Write);
            }
            done += put;
        }
    }
    // On disk before it takes the name: a crash must not leave a named but empty copy.
    if (::fsync(out) != 0)
        return abandon(CopyResult::Write);
    // abandon is not used here, as it would close the same descriptor a second time.
    if (::close(out) != 0) {
        fail(CopyResult::Write);
        ::unlink(partial.constData());
        return result;
    }
    if (std::rename(partial.constData(), to.constData()) != 0) {
        fail(CopyResult::Rename);
        ::unlink(partial.constData());
    }
    return result;
}

CopyResult copyFileReplacing(const QString& source, const QString& target)
{
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        CopyResult result;
        result.failed = CopyResult::ReadSource;
        result.error = errno;
        return result;
    }
    const CopyResult result = copyFileReplacing(in, target);
    ::close(in);
    return result;
}

void BackupDatabase(TzorvexDMForm& dm, const QString& databaseFile, const QString& folder, const QDate& today)
{
    // Closed before the copy, so the connection is not writing to the file while it is read.
    dm.closeDatabase();
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return;

    // The day's copy is never half a file.
    copyFileReplacing(databaseFile, dir.filePath(backupFileName(today)));

    const QDate limit = today.addDays(-15);
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.vrb")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().endsWith(QStringLiteral(".vrb"), Qt::CaseInsensitive))
            continue;
        const QDate created = creationDate(entry.absoluteFilePath());
        // For 17 May the limit is 2 May: a copy created on 2 May stays, one from 1 May goes. A
        // file without a valid date is kept.
        if (created.isValid() && limit > created)
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace app
