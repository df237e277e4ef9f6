/*
 * Removes a settings row together with the rows that refer to it, as a run of SQL statements with
 * named values. Dependent rows go first and the row that names them last. Nothing here opens a
 * transaction or catches an error, so a run that stops half way is left to the caller to undo.
 * Deletes that reach goods through a category spare the codes 001 and 002.
 */
#include "admin/cascades.h"

#include "admin/statements.h"

namespace admin {

namespace {

// Binds the name as :mc and the nature as :xz; the type statements below rely on these two names.
QVariantMap typeValues(const TypeName& type)
{
    return {{QStringLiteral("mc"), type.name}, {QStringLiteral("xz"), type.nature}};
}

} // namespace

bool tagInUse(const QString& state)
{
    // typeInUse spells out the same two states in its SQL, so a change to one needs the other.
    return state == QStringLiteral("占用") || state == QStringLiteral("预订");
}

bool typeInUse(data::Connection& connection, const TypeName& type)
{
    // A look-up that yields no number converts to 0 and so reads as not in use.
    return lookUp(connection,
                  QStringLiteral("select count(*) from [手牌房间] where [性质]=:xz and [名称]=:mc "
                                 "and ([状态]='占用' or [状态]='预订')"),
                  typeValues(type))
               .toLongLong() > 0;
}

BoardChange deleteType(data::Connection& connection, qint64 id, const TypeName& type)
{
    const QVariantMap values = typeValues(type);
    const bool reserved = reservedRoomTypeName(type);
    // The rooms' own items are found through the rooms, so before they go.
    if (reserved)
        execute(connection,
                QStringLiteral("delete from [商品信息] where [项目类别]=:mc and [项目编码] in "
                               "(select [编号] from [手牌房间] where [名称]=:mc and [性质]=:xz) "
                               "and [项目编码] not in ('001','002')"),
                values);
    execute(connection, QStringLiteral("delete from [手牌房间] where [性质]=:xz and [名称]=:mc"), values);
    // These three deletes match on the name alone. For a reserved name they would empty a category
    // that other goods share, so that case is handled above, room by room.
    if (type.isRoom() && !reserved) {
        execute(connection, QStringLiteral("delete from [提成设置] where [项目类别]=:mc"), values);
        execute(connection, QStringLiteral("delete from [商品类别] where [商品类别]=:mc"), values);
        execute(connection,
                QStringLiteral("delete from [商品信息] where [项目类别]=:mc and [项目编码] not in ('001','002')"),
                values);
    }
    execute(connection, QStringLiteral("delete from [房间类型] where [编号]=:bh"), {{QStringLiteral("bh"), id}});
    return {BoardChange::Kind::Rebuild, type};
}

BoardChange deleteTag(data::Connection& connection, qint64 id, const QString& number, const TypeName& type)
{
    // A room's number doubles as the code of its goods item, which is how the item is found.
    if (type.isRoom() && !isReservedGoods(number))
        execute(connection, QStringLiteral("delete from [商品信息] where [项目编码]=:bm"),
                {{QStringLiteral("bm"), number}});
    execute(connection, QStringLiteral("delete from [手牌房间] where [ID]=:id"), {{QStringLiteral("id"), id}});
    return {BoardChange::Kind::TypeTab, type};
}

void deleteCategory(data::Connection& connection, const QString& name)
{
    const QVariantMap values = {{QStringLiteral("lb"), name}};
    execute(connection,
            QStringLiteral("delete from [商品信息] where [项目类别]=:lb and [项目编码] not in ('001','002')"), values);
    execute(connection, QStringLiteral("delete from [商品类别] where [商品类别]=:lb"), values);
}

void deleteTechnician(data::Connection& connection, const QString& number)
{
    const QVariantMap values = {{QStringLiteral("bh"), number}};
    execute(connection, QStringLiteral("delete from [技师排班] where [技师编号]=:bh"), values);
    execute(connection, QStringLiteral("delete from [技师] where [编号]=:bh"), values);
}

void deleteScheme(data::Connection& connection, const QString& name)
{
    const QVariantMap values = {{QStringLiteral("famc"), name}};
    execute(connection, QStringLiteral("delete from [优惠明细] where [方案名称]=:famc"), values);
    execute(connection, QStringLiteral("delete from [优惠方案] where [方案名称]=:famc"), values);
}

} // namespace admin
