#include "data/connection.h"

#include "data/money.h"
#include "data/query.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <unistd.h>

namespace data {

namespace {

// lanyue_round_money(x): the program's money rule (core::roundMoney) for statements that store
// rounded amounts; null stays null.
void roundMoneyFunction(sqlite3_context* context, int, sqlite3_value** values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_double(context, core::roundMoney(sqlite3_value_double(values[0])));
}

void registerRoundMoney(sqlite3* db)
{
    const int rc = sqlite3_create_function_v2(db, "lanyue_round_money", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              roundMoneyFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw Error(QStringLiteral("数据库函数 lanyue_round_money 不能登记"));
}

// Whether a new file can be made in folder: SQLite writes its journal beside the database. Tried
// for real rather than asked, so that it answers for this process as it runs.
bool folderWritable(const QString& folder)
{
    QByteArray probe = QDir(folder).filePath(QStringLiteral(".qzwrite-XXXXXX")).toLocal8Bit();
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

QString sqliteText(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

} // namespace

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& path, const QByteArray& key)
{
    close();
    const QFileInfo file(path);
    if (!file.exists())
        throw Error(QStringLiteral("找不到数据库文件：%1").arg(path));
    if (key.isEmpty())
        throw Error(QStringLiteral("没有数据库密码，不能打开数据库：%1").arg(path));
    sqlite3* db = nullptr;
    auto refuse = [&](const QString& message, int code, const QString& detail) {
        sqlite3_close(db);
        throw Error(message, detail, code);
    };
    // Never create a file: a missing database is an error the caller must show.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK)
        refuse(QStringLiteral("无法打开数据库 %1：%2").arg(path, userMessage(rc)), rc, sqliteText(db));
    // Waiting for locks comes first: the key is proven by a read, which another workstation's
    // write may hold up for a moment.
    sqlite3_busy_timeout(db, m_busyTimeout);
    if (sqlite3_key(db, key.constData(), key.size()) != SQLITE_OK)
        refuse(QStringLiteral("无法打开数据库 %1：%2").arg(path, sqliteText(db)), 0, {});
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db,
                            "select count(*) from sqlite_master where type='table' and name in ('手牌房间','操作人员')",
                            -1, &probe, nullptr);
    int tables = 0;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(probe);
        if (rc == SQLITE_ROW) {
            tables = sqlite3_column_int(probe, 0);
            rc = SQLITE_OK;
        }
    }
    const int code = rc == SQLITE_OK ? 0 : sqlite3_extended_errcode(db);
    const QString detail = rc == SQLITE_OK ? QString() : sqliteText(db);
    sqlite3_finalize(probe);
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        refuse(QStringLiteral("数据库 %1 正在被其他程序或工作站使用，请稍后再试！").arg(path), code, detail);
    // A wrong key and a file that is no database at all read alike; an empty file or another
    // program's database open without complaint but lack this system's tables.
    if (rc != SQLITE_OK || tables != 2)
        refuse(QStringLiteral("无法打开数据库 %1：数据库密码不对或文件不是本系统的数据库。").arg(path), code, detail);
    if (sqlite3_db_readonly(db, "main") == 1)
        refuse(QStringLiteral("数据库文件 %1 是只读的，不能写入！请检查文件的权限。").arg(path), SQLITE_READONLY, {});
    if (!folderWritable(file.absolutePath()))
        refuse(QStringLiteral("数据库文件所在的文件夹 %1 不能写入！请检查文件夹的权限。").arg(file.absolutePath()),
               SQLITE_CANTOPEN, {});
    m_db = db;
    m_path = path;
    m_depth = 0;
    m_rollbackOnly = false;
    ++m_generation;
    try {
        exec(QStringLiteral("pragma foreign_keys = on"));
        exec(QStringLiteral("pragma journal_mode = delete"));
        // Each page read is decrypted; keeping 64 MB of them spares the reports and grids of a
        // long period from decrypting the same pages again on every query.
        exec(QStringLiteral("pragma cache_size = -65536"));
        registerRoundMoney(db);
    } catch (...) {
        close();
        throw;
    }
}

void Connection::close()
{
    if (!m_db)
        return;
    for (Query* q : std::as_const(m_queries))
        q->close();
    finalizeAll();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_depth = 0;
    m_rollbackOnly = false;
    ++m_generation;
}

void Connection::finalizeAll()
{
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    m_statements.clear();
}

void Connection::raise(int rc, const QString& statement) const
{
    const int code = m_db ? sqlite3_extended_errcode(m_db) : rc;
    QString detail = lastError();
    if (!statement.isEmpty())
        detail += QStringLiteral("\n") + statement;
    throw Error(userMessage(code ? code : rc), detail, code ? code : rc);
}

QString Connection::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("数据库没有打开");
}

sqlite3_stmt* Connection::prepare(const QString& sql)
{
    if (!m_db)
        throw Error(QStringLiteral("数据库没有打开"));
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd())
        return it.value();
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr);
    if (rc != SQLITE_OK)
        raise(rc, sql);
    if (!stmt)
        throw Error(QStringLiteral("数据库语句为空"), sql);
    m_statements.insert(sql, stmt);
    return stmt;
}

void Connection::exec(const QString& sql)
{
    if (!m_db)
        throw Error(QStringLiteral("数据库没有打开"));
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raise(rc, sql);
}

qint64 Connection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Connection::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

Transaction::Transaction(Connection& connection) : m_connection(connection), m_generation(connection.generation())
{
    if (m_connection.m_depth == 0) {
        m_connection.exec(QStringLiteral("begin immediate"));
        m_connection.m_rollbackOnly = false;
    }
    ++m_connection.m_depth;
}

bool Transaction::current() const
{
    return m_connection.isOpen() && m_connection.generation() == m_generation;
}

Transaction::~Transaction()
{
    // A closed or reopened connection took this transaction's work with it (rolled back on close).
    if (m_done || !current())
        return;
    // Left without commit: an error is on its way up, so the whole action goes.
    m_connection.m_rollbackOnly = true;
    if (--m_connection.m_depth == 0) {
        sqlite3_exec(m_connection.m_db, "rollback", nullptr, nullptr, nullptr);
        m_connection.m_rollbackOnly = false;
    }
}

void Transaction::commit()
{
    if (m_done)
        return;
    m_done = true;
    if (!current())
        throw Error(QStringLiteral("数据库连接已经关闭或重新打开，操作没有完成，所做的更改已撤销。"));
    if (--m_connection.m_depth > 0)
        return;
    if (m_connection.m_rollbackOnly) {
        sqlite3_exec(m_connection.m_db, "rollback", nullptr, nullptr, nullptr);
        m_connection.m_rollbackOnly = false;
        throw Error(QStringLiteral("操作没有完成，所做的更改已撤销。"));
    }
    const int rc = sqlite3_exec(m_connection.m_db, "commit", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(m_connection.m_db);
        const QString detail = m_connection.lastError() + QStringLiteral("\ncommit");
        sqlite3_exec(m_connection.m_db, "rollback", nullptr, nullptr, nullptr);
        throw Error(userMessage(code), detail, code);
    }
}

} // namespace data
