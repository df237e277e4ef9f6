#include "admin/maintenance.h"

#include "app/backup.h"
#include "app/settings.h"
#include "data/datamodule.h"
#include "data/schemaupgrade.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace admin {

namespace {

// The cause of a failed file operation, in the user's words.
QString causeText(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("文件或文件夹不存在");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有权限");
    case EROFS:
        return QStringLiteral("磁盘是只读的");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘已满");
    case EISDIR:
        return QStringLiteral("这是一个文件夹，不是文件");
    case ENOTDIR:
        return QStringLiteral("路径中有一项不是文件夹");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

bool isBusy(const data::Error& failure)
{
    const int primary = failure.code() & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

QString fileBeside(const QString& file, const QString& name)
{
    return QFileInfo(file).absoluteDir().filePath(name);
}

void removeFile(const QString& file)
{
    ::unlink(QFile::encodeName(file).constData());
}

// A file made for the operation that goes again unless it was put to use.
class ScratchFile
{
public:
    explicit ScratchFile(QString path) : m_path(std::move(path)) {}
    ~ScratchFile()
    {
        if (!m_kept) {
            removeFile(m_path);
            removeFile(m_path + QStringLiteral("-journal"));
        }
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const QString& path() const { return m_path; }
    void keep() { m_kept = true; }

private:
    QString m_path;
    bool m_kept = false;
};

// The database file held for this program alone: a connection of its own with an exclusive lock
// that it keeps until released, so no other workstation reads or writes while the file is
// swapped. Opening it also plays back what a crashed writer left in a journal.
class ExclusiveHold
{
public:
    ExclusiveHold(const QString& file, const QByteArray& key, int waitMs)
    {
        m_connection.setBusyTimeout(waitMs);
        m_connection.open(file, key);
        m_connection.exec(QStringLiteral("pragma main.locking_mode = exclusive"));
        m_connection.exec(QStringLiteral("begin exclusive"));
        m_connection.exec(QStringLiteral("select count(*) from sqlite_master"));
        m_connection.exec(QStringLiteral("commit"));
    }
    data::Connection& connection() { return m_connection; }
    void release() { m_connection.close(); }

private:
    data::Connection m_connection;
};

// Proves that file is a whole database of this system under key, brought to this program's
// schema. Throws the error of the step that failed.
enum class Proof
{
    Opens,
    Whole,
    Upgraded
};
void proveDatabase(const QString& file, const QByteArray& key, int waitMs, Proof* reached)
{
    data::Connection probe;
    probe.setBusyTimeout(waitMs);
    *reached = Proof::Opens;
    probe.open(file, key);
    *reached = Proof::Whole;
    data::Query check(probe, QStringLiteral("pragma quick_check"));
    check.open();
    if (check.recordCount() != 1 || check.field(0).toString() != QStringLiteral("ok"))
        throw data::Error(QStringLiteral("数据库文件已损坏"), check.field(0).toString(), SQLITE_CORRUPT);
    *reached = Proof::Upgraded;
    data::upgradeSchema(probe);
    probe.close();
}

// Renames the proven replacement over the database while hold keeps everyone else out, then
// reopens the data module on it. The old file stays reachable under a second name until the new
// one is open, so that a reopen that fails can put it back.
void replaceDatabase(TzorvexDMForm& dm, ExclusiveHold& hold, ScratchFile& replacement, const QString& what)
{
    const QString database = dm.databaseFile();
    const QByteArray file = QFile::encodeName(database);
    const QByteArray saved = file + ".old";
    ::unlink(saved.constData());
    const bool kept = ::link(file.constData(), saved.constData()) == 0;
    // A journal beside the name would be played back into the new file at its first read.
    ::unlink((file + "-journal").constData());
    if (std::rename(QFile::encodeName(replacement.path()).constData(), file.constData()) != 0) {
        const int error = errno;
        if (kept)
            ::unlink(saved.constData());
        throw data::Error(
            QStringLiteral("无法用%1替换数据库文件：%2。原来的数据库没有改变。").arg(what, causeText(error)));
    }
    replacement.keep();
    hold.release();
    try {
        dm.openDatabase(database, dm.databaseKey());
    } catch (const data::Error& failure) {
        if (!kept || std::rename(saved.constData(), file.constData()) != 0)
            throw;
        dm.openDatabase(database, dm.databaseKey());
        throw data::Error(QStringLiteral("%1打不开：%2 原来的数据库没有改变。").arg(what, failure.message()),
                          failure.detail(), failure.code());
    }
    if (kept)
        ::unlink(saved.constData());
}

void requireNoPendingWork(data::Connection& connection, const QString& action)
{
    if (connection.transactionDepth() > 0)
        throw data::Error(QStringLiteral("还有没有完成的数据库操作，不能%1！").arg(action));
}

} // namespace

QString defaultBackupFolder()
{
    return app::programFolder() + QStringLiteral("/backup");
}

QString backupDatabase(data::Connection& connection, const QString& folder)
{
    if (folder.isEmpty())
        throw data::Error(QStringLiteral("备份路径不能为空，数据没有备份！"));
    const QFileInfo place(folder);
    if (!place.exists())
        throw data::Error(QStringLiteral("备份路径“%1”不存在，数据没有备份！").arg(folder));
    if (!place.isDir())
        throw data::Error(QStringLiteral("备份路径“%1”不是文件夹，数据没有备份！").arg(folder));
    requireNoPendingWork(connection, QStringLiteral("备份数据"));

    const QString target = QDir(folder).filePath(kManualBackupName);
    // Opened before the lock is taken and closed after it is let go: closing a descriptor of the
    // file would drop the connection's lock with it.
    const int source = ::open(QFile::encodeName(connection.path()).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        throw data::Error(QStringLiteral("无法读取数据库文件：%1，数据没有备份！").arg(causeText(errno)));
    app::CopyResult copied;
    try {
        // The write lock, with nothing written: no workstation changes the file while it is read.
        data::Transaction quiet(connection);
        copied = app::copyFileReplacing(source, target);
        quiet.commit();
    } catch (const data::Error& failure) {
        ::close(source);
        throw data::Error(QStringLiteral("数据备份失败：%1 数据没有备份！").arg(failure.message()), failure.detail(),
                          failure.code());
    }
    ::close(source);
    switch (copied.failed) {
    case app::CopyResult::Done:
        return target;
    case app::CopyResult::ReadSource:
        throw data::Error(QStringLiteral("无法读取数据库文件：%1，数据没有备份！").arg(causeText(copied.error)));
    case app::CopyResult::CreateTarget:
        if (copied.error == EACCES || copied.error == EPERM || copied.error == EROFS)
            throw data::Error(QStringLiteral("备份路径“%1”不能写入，数据没有备份！请检查文件夹的权限。").arg(folder));
        [[fallthrough]];
    case app::CopyResult::Write:
    case app::CopyResult::Rename:
        break;
    }
    throw data::Error(
        QStringLiteral("数据备份失败：%1，数据没有备份！原来的备份文件没有改变。").arg(causeText(copied.error)));
}

void restoreDatabase(TzorvexDMForm& dm, const QString& source, int waitMs)
{
    const QFileInfo from(source);
    if (!from.exists())
        throw data::Error(QStringLiteral("恢复文件“%1”不存在，数据没有恢复！").arg(source));
    if (from.isDir())
        throw data::Error(QStringLiteral("“%1”是文件夹，不是备份文件，数据没有恢复！").arg(source));
    requireNoPendingWork(dm.mainADOC, QStringLiteral("恢复数据"));

    const QString database = dm.databaseFile();
    ScratchFile staged(fileBeside(database, QStringLiteral("qz.restore.vrd")));
    const app::CopyResult copied = app::copyFileReplacing(source, staged.path());
    if (copied.failed == app::CopyResult::ReadSource)
        throw data::Error(
            QStringLiteral("无法读取恢复文件“%1”：%2，数据没有恢复！").arg(source, causeText(copied.error)));
    if (!copied.ok())
        throw data::Error(
            QStringLiteral("无法在数据文件夹中写入恢复的数据：%1，数据没有恢复！").arg(causeText(copied.error)));

    Proof reached = Proof::Opens;
    try {
        proveDatabase(staged.path(), dm.databaseKey(), waitMs, &reached);
    } catch (const data::Error& failure) {
        QString text;
        if (reached == Proof::Opens)
            text = QStringLiteral("“%1”不是本系统的数据备份，或者不是用本系统的数据库密码加密的，数据没有恢复！");
        else if (reached == Proof::Whole)
            text = QStringLiteral("“%1”已经损坏或不完整，数据没有恢复！");
        else
            text = QStringLiteral("“%1”不能升级到本程序的数据库结构，数据没有恢复！");
        throw data::Error(text.arg(source), failure.message() + QLatin1Char('\n') + failure.detail(), failure.code());
    }

    try {
        ExclusiveHold hold(database, dm.databaseKey(), waitMs);
        replaceDatabase(dm, hold, staged, QStringLiteral("恢复的数据"));
    } catch (const data::Error& failure) {
        if (!isBusy(failure))
            throw;
        throw data::Error(QStringLiteral("恢复失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。"),
                          failure.detail(), failure.code());
    }
}

QString compactionBusyText()
{
    return QStringLiteral("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。");
}

void compactDatabase(TzorvexDMForm& dm, int waitMs)
{
    requireNoPendingWork(dm.mainADOC, QStringLiteral("压缩数据"));
    const QString database = dm.databaseFile();
    const QByteArray& key = dm.databaseKey();
    // A copy left by a failed attempt goes first.
    ScratchFile compacted(fileBeside(database, kCompactFileName));
    removeFile(compacted.path());
    removeFile(compacted.path() + QStringLiteral("-journal"));

    bool replacing = false;
    try {
        ExclusiveHold hold(database, key, waitMs);
        data::Connection& c = hold.connection();
        const int version = data::schemaVersion(c);
        {
            // The database layer never creates a file; an empty one is an empty database.
            QFile empty(compacted.path());
            if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                throw data::Error(
                    QStringLiteral("无法在数据文件夹中建立 %1：%2").arg(kCompactFileName, empty.errorString()));
            empty.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // The key is bound, never written into the statement.
        sqlite3_stmt* attach = nullptr;
        int rc = sqlite3_prepare_v2(c.handle(), "attach database ?1 as compact key ?2", -1, &attach, nullptr);
        if (rc == SQLITE_OK) {
            const QByteArray path = compacted.path().toUtf8();
            sqlite3_bind_text(attach, 1, path.constData(), path.size(), SQLITE_TRANSIENT);
            sqlite3_bind_blob(attach, 2, key.constData(), key.size(), SQLITE_TRANSIENT);
            rc = sqlite3_step(attach);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        sqlite3_finalize(attach);
        if (rc != SQLITE_OK)
            c.raise(rc, QStringLiteral("attach database ?1 as compact key ?2"));
        c.exec(QStringLiteral("begin"));
        c.exec(QStringLiteral("select sqlcipher_export('compact')"));
        // The export copies tables and rows but not the schema version; a pragma takes no
        // parameter, and the number is the file's own.
        c.exec(QStringLiteral("pragma compact.user_version = %1").arg(version));
        c.exec(QStringLiteral("commit"));
        c.exec(QStringLiteral("detach database compact"));

        Proof reached = Proof::Opens;
        proveDatabase(compacted.path(), key, waitMs, &reached);
        replacing = true;
        replaceDatabase(dm, hold, compacted, QStringLiteral("压缩后的数据库"));
    } catch (const data::Error& failure) {
        if (replacing)
            throw;
        if (isBusy(failure))
            throw data::Error(compactionBusyText(), failure.detail(), failure.code());
        throw data::Error(QStringLiteral("压缩失败：%1 原来的数据库没有改变。").arg(failure.message()),
                          failure.detail(), failure.code());
    }
}

const QStringList& cleanupTables()
{
    static const QStringList tables = {
        QStringLiteral("单据汇总"), QStringLiteral("单据明细"), QStringLiteral("兑换商品记录"),
        QStringLiteral("费用收入"), QStringLiteral("顾客开单"), QStringLiteral("顾客消费"),
        QStringLiteral("会员充值"), QStringLiteral("会员转帐"), QStringLiteral("技师提醒"),
        QStringLiteral("结帐单"),   QStringLiteral("结帐清单"), QStringLiteral("开房提醒"),
        QStringLiteral("预订包间"), QStringLiteral("员工提成"),
    };
    return tables;
}

void cleanUpBusinessRecords(data::Connection& connection)
{
    data::Transaction transaction(connection);
    for (const QString& table : cleanupTables())
        data::Query(connection, QStringLiteral("delete from [%1]").arg(table)).execSQL();
    data::Query tags(connection, QStringLiteral("update [手牌房间] set [状态]=:zt,[来宾手牌]=:lbsp,[人数]=0"));
    tags.bind(QStringLiteral("zt"), QStringLiteral("可供"));
    tags.bind(QStringLiteral("lbsp"), QString(""));
    tags.execSQL();
    data::Query technicians(connection, QStringLiteral("update [技师] set [当前状态]=:dqzt,[当前服务对象]=:fwdx"));
    technicians.bind(QStringLiteral("dqzt"), QStringLiteral("闲"));
    technicians.bind(QStringLiteral("fwdx"), QString(""));
    technicians.execSQL();
    data::Query(connection, QStringLiteral("delete from [即时提醒]")).execSQL();
    transaction.commit();
}

} // namespace admin
