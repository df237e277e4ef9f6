/*
 * Keeps operators, their hashed passwords and their permission rows in step with the database.
 * Switches pile up in memory by list row, and write sends them out by rowid. Adding an operator
 * and writing switches each run in a transaction, while the other functions issue a single
 * statement. Passwords go through hashPassword on the way in and verifyPassword on the way back.
 */
#include "admin/operators.h"

#include "data/connection.h"
#include "data/password.h"
#include "data/query.h"

namespace admin {

void PermissionToggles::toggle(int row, qint64 rowid, bool stored)
{
    // A pending value is the opposite of the stored one, so a second toggle needs no new value.
    // With stored false, the first call records true and the second removes the entry.
    if (m_changes.contains(row))
        m_changes.remove(row);
    else
        m_changes.insert(row, {rowid, !stored});
}

bool PermissionToggles::shown(int row, bool stored) const
{
    const auto it = m_changes.constFind(row);
    return it == m_changes.cend() ? stored : it->value;
}

void PermissionToggles::write(data::Connection& connection) const
{
    if (m_changes.isEmpty())
        return;
    data::Transaction transaction(connection);
    // One statement serves all changes; both parameters are bound again for each row.
    data::Query update(connection, QStringLiteral("update [工作人员操作权限] set [操作权限]=:qx where rowid=:id"));
    for (const Change& change : m_changes) {
        update.bind(QStringLiteral("qx"), change.value);
        update.bind(QStringLiteral("id"), change.rowid);
        update.execSQL();
    }
    transaction.commit();
}

void insertOperator(data::Connection& connection, const QString& name, const QString& password)
{
    // Covers both inserts, so an operator isn't committed without his permission rows.
    data::Transaction transaction(connection);
    data::Query add(connection, QStringLiteral("insert into [操作人员] ([操作人员],[操作密码]) values (:czry,:czmm)"));
    add.bind(QStringLiteral("czry"), name);
    add.bind(QStringLiteral("czmm"), data::hashPassword(password));
    add.execSQL();
    // The catalogue is copied inside the database, with 0 as the permission of each row.
    data::Query rights(
        connection,
        QStringLiteral("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                       "select :czry,[系统功能类别],[系统功能名称],0 from [操作权限集合表] order by rowid"));
    rights.bind(QStringLiteral("czry"), name);
    rights.execSQL();
    transaction.commit();
}

void deletePermissions(data::Connection& connection, const QString& name)
{
    data::Query del(connection, QStringLiteral("delete from [工作人员操作权限] where [操作人员]=:czry"));
    del.bind(QStringLiteral("czry"), name);
    del.execSQL();
}

void setOperatorPassword(data::Connection& connection, const QString& name, const QString& password)
{
    data::Query update(connection, QStringLiteral("update [操作人员] set [操作密码]=:czmm where [操作人员]=:czry"));
    update.bind(QStringLiteral("czmm"), data::hashPassword(password));
    update.bind(QStringLiteral("czry"), name);
    // A name with no row changes nothing and raises no error here.
    update.execSQL();
}

bool checkOperatorPassword(data::Connection& connection, const QString& name, const QString& typed)
{
    data::Query q(connection, QStringLiteral("select [操作密码] from [操作人员] where [操作人员]=:czry"));
    q.bind(QStringLiteral("czry"), name);
    q.open();
    if (q.isEmpty())
        return false;
    // The column holds a hash, so the typed text can't be compared with it directly.
    return data::verifyPassword(q.text(QStringLiteral("操作密码")), typed);
}

} // namespace admin
