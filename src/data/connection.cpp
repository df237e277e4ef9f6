#include "data/connection.h"

#include "data/query.h"

#include <sqlcipher/sqlite3.h>

namespace data {

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& path, const QByteArray& key)
{
    close();
    sqlite3* db = nullptr;
    // Never create a file: a missing database is an error the caller must show.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw Error(QStringLiteral("无法打开数据库 %1：%2").arg(path, message));
    }
    if (sqlite3_key(db, key.constData(), key.size()) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        throw Error(QStringLiteral("无法打开数据库 %1：%2").arg(path, message));
    }
    // The key is only checked when the file is first read.
    char* err = nullptr;
    if (sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, &err) != SQLITE_OK) {
        sqlite3_free(err);
        sqlite3_close(db);
        throw Error(QStringLiteral("无法打开数据库 %1：数据库密码不对或文件不是本系统的数据库。").arg(path));
    }
    sqlite3_busy_timeout(db, 5000);
    m_db = db;
    m_path = path;
    m_depth = 0;
    m_rollbackOnly = false;
    ++m_generation;
    exec(QStringLiteral("pragma foreign_keys = on"));
    exec(QStringLiteral("pragma journal_mode = delete"));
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

void Connection::fail(const QString& what) const
{
    throw Error(what + QStringLiteral("：") + lastError());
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
    if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK)
        fail(QStringLiteral("SQL 语句错误 [%1]").arg(sql));
    if (!stmt)
        throw Error(QStringLiteral("SQL 语句为空"));
    m_statements.insert(sql, stmt);
    return stmt;
}

void Connection::exec(const QString& sql)
{
    if (!m_db)
        throw Error(QStringLiteral("数据库没有打开"));
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString message = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        throw Error(QStringLiteral("数据库错误：") + message);
    }
}

qint64 Connection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Connection::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

Transaction::Transaction(Connection& connection) : m_connection(connection)
{
    if (m_connection.m_depth == 0) {
        m_connection.exec(QStringLiteral("begin immediate"));
        m_connection.m_rollbackOnly = false;
    }
    ++m_connection.m_depth;
}

Transaction::~Transaction()
{
    if (m_done || !m_connection.isOpen())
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
    if (!m_connection.isOpen())
        throw Error(QStringLiteral("数据库没有打开"));
    if (--m_connection.m_depth > 0)
        return;
    if (m_connection.m_rollbackOnly) {
        sqlite3_exec(m_connection.m_db, "rollback", nullptr, nullptr, nullptr);
        m_connection.m_rollbackOnly = false;
        throw Error(QStringLiteral("操作没有完成，所做的更改已撤销。"));
    }
    if (sqlite3_exec(m_connection.m_db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString message = m_connection.lastError();
        sqlite3_exec(m_connection.m_db, "rollback", nullptr, nullptr, nullptr);
        throw Error(QStringLiteral("数据库错误：") + message);
    }
}

} // namespace data
