/*
 * Builds a new encrypted database in two stages. A raw SQLite handle sets the key, before any
 * other statement, and runs the schema in one transaction; once it is closed, Connection reopens
 * the file to upgrade the schema and store the first password. An Error in either stage deletes
 * the file before it reaches the caller.
 */
#include "data/provision.h"

#include "data/connection.h"
#include "data/password.h"
#include "data/query.h"
#include "data/schemaupgrade.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>

// Q_INIT_RESOURCE does not work inside a namespace, so this stays at global scope.
static void initSchemaResource()
{
    // Resources of a static library are not registered by themselves.
    Q_INIT_RESOURCE(schema);
}

namespace data {

QString schemaSql()
{
    initSchemaResource();
    QFile file(QStringLiteral(":/data/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("找不到数据库结构文件"));
    return QString::fromUtf8(file.readAll());
}

void provisionDatabase(const QString& path, const QByteArray& key, const QString& adminPassword)
{
    // Comes before any creation, because the failure paths below delete path and must not meet a
    // database that was there already.
    if (QFileInfo::exists(path))
        throw Error(QStringLiteral("数据库文件已经存在，不会覆盖：%1").arg(path));
    if (key.isEmpty())
        throw Error(QStringLiteral("数据库密码不能为空"));
    const QString schema = schemaSql();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        // SQLite can hand back a handle even when opening fails, so it is closed here; closing
        // null does nothing.
        sqlite3_close(db);
        QFile::remove(path);
        throw Error(QStringLiteral("无法创建数据库 %1：%2").arg(path, message));
    }
    auto failWith = [&](const QString& message) {
        sqlite3_close(db);
        QFile::remove(path);
        throw Error(QStringLiteral("无法创建数据库 %1：%2").arg(path, message));
    };
    if (sqlite3_key(db, key.constData(), key.size()) != SQLITE_OK)
        failWith(QString::fromUtf8(sqlite3_errmsg(db)));
    char* err = nullptr;
    const QByteArray script = QByteArray("begin;\n") + schema.toUtf8() + QByteArray("\ncommit;");
    if (sqlite3_exec(db, script.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString message = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        failWith(message);
    }
    sqlite3_close(db);

    // The first password goes in through the ordinary layer, as a hash.
    try {
        // Lives inside the try, so it is destroyed before the handler removes the file.
        Connection connection;
        connection.open(path, key);
        upgradeSchema(connection);
        Query update(connection, QStringLiteral("update [操作人员] set [操作密码]=:czmm where [操作人员]='超级用户'"));
        update.bind(QStringLiteral("czmm"), hashPassword(adminPassword));
        update.execSQL();
        connection.close();
    } catch (const Error&) {
        QFile::remove(path);
        throw;
    }
}

} // namespace data
