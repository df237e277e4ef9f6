/*
 * Maps an SQLite result code to the sentence a user is shown, in two passes: a few extended codes
 * with wording of their own, then the primary code they belong to. A code neither pass knows gets
 * a general sentence with its number.
 */
#include "data/error.h"

#include <sqlcipher/sqlite3.h>

namespace data {

QString userMessage(int code)
{
    // Must come first, since the mask below folds these codes into the broader constraint and
    // read-only cases.
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return QStringLiteral("要保存的编号已经存在，不能重复！");
    case SQLITE_READONLY_DBMOVED:
        return QStringLiteral("数据库文件已被移动或删除，不能写入！");
    default:
        break;
    }
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff gives 5,
    // SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("数据库正在被其他程序或工作站使用，请稍后再试！");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("要保存的数据与数据库的规则不符，没有保存！");
    case SQLITE_READONLY:
        return QStringLiteral("数据库文件是只读的，不能写入！请检查文件的权限。");
    case SQLITE_CANTOPEN:
        return QStringLiteral("数据库文件或它所在的文件夹不能写入，操作没有完成！");
    case SQLITE_FULL:
        return QStringLiteral("磁盘已满，数据没有保存！");
    case SQLITE_IOERR:
        return QStringLiteral("读写数据库文件时出错（磁盘或文件系统故障），操作没有完成！");
    case SQLITE_NOTADB:
        return QStringLiteral("数据库密码不对或文件不是本系统的数据库！");
    case SQLITE_CORRUPT:
        return QStringLiteral("数据库文件已损坏，操作没有完成！");
    case SQLITE_NOMEM:
        return QStringLiteral("内存不足，操作没有完成！");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("没有访问数据库文件的权限！");
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_TOOBIG:
        return QStringLiteral("数据的类型或大小不符，没有保存！");
    case SQLITE_ERROR:
        return QStringLiteral("数据库语句出错，操作没有完成！");
    default:
        return QStringLiteral("数据库操作失败（错误代码 %1），操作没有完成！").arg(code);
    }
}

} // namespace data
