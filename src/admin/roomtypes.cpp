/*
 * Stores room and hand-tag types, adds tags in batches and keeps the goods table in line with
 * rooms. A room is present twice: as a [手牌房间] row and as a goods item whose code is the room
 * number and whose category is the type name. saveType relies on that link to reprice what addTags
 * wrote. The writing functions open no transaction themselves, so a caller that needs all or
 * nothing must supply one. A returned BoardChange tells the caller what to refresh after the
 * commit.
 */
#include "admin/roomtypes.h"

#include "admin/statements.h"
#include "data/money.h"
#include "data/query.h"

namespace admin {

QString typeEntry(const TypeName& type)
{
    return type.name + QStringLiteral("(") + type.nature + QStringLiteral(")");
}

QList<TypeName> typeNames(data::Connection& connection)
{
    data::Query q(connection, QStringLiteral("select [项目名称],[项目性质] from [房间类型] order by rowid"));
    QList<TypeName> types;
    for (q.open(); !q.eof(); q.next())
        types.append({q.text(QStringLiteral("项目名称")), q.text(QStringLiteral("项目性质"))});
    return types;
}

// The same two codes are written out in the SQL of saveType; change both places together.
bool isReservedGoods(const QString& code)
{
    return code == QStringLiteral("001") || code == QStringLiteral("002");
}

bool isReservedCategory(const QString& name)
{
    return name == QStringLiteral("基础类") || name == QStringLiteral("服务类");
}

bool reservedRoomTypeName(const TypeName& type)
{
    // Hand-tag types are exempt because they get no goods category, so sharing a name does no
    // harm.
    return type.isRoom() && isReservedCategory(type.name);
}

BoardChange saveType(data::Connection& connection, const RoomType& row, qint64 id)
{
    // One map serves every statement below, and each uses just the names it needs; the category
    // lookup, for example, reads :mc alone. The three amounts are rounded here so that the type
    // row and the goods prices get the same figure.
    QVariantMap values = {{QStringLiteral("mc"), row.type.name},
                          {QStringLiteral("xz"), row.type.nature},
                          {QStringLiteral("jffs"), row.billing},
                          {QStringLiteral("rs"), row.capacity},
                          {QStringLiteral("zdxf"), core::roundMoney(row.minimumCharge)},
                          {QStringLiteral("qtfj"), core::roundMoney(row.dayPrice)},
                          {QStringLiteral("cyf"), core::roundMoney(row.extraPersonFee)},
                          {QStringLiteral("xfyz"), row.bathFee},
                          {QStringLiteral("myz"), row.freeBath},
                          {QStringLiteral("bh"), id}};
    if (id == 0) {
        execute(connection,
                QStringLiteral("insert into [房间类型] ([项目名称],[项目性质],[计费方式],[容纳人数],[最低消费],"
                               "[全天房价],[超员费],[消费浴资],[免浴资]) "
                               "values (:mc,:xz,:jffs,:rs,:zdxf,:qtfj,:cyf,:xfyz,:myz)"),
                values);
        // The category is counted first, so an existing one of that name is neither duplicated nor
        // altered.
        if (row.type.isRoom() &&
            lookUp(connection, QStringLiteral("select count(*) from [商品类别] where [商品类别]=:mc"), values)
                    .toLongLong() == 0)
            execute(
                connection,
                QStringLiteral("insert into [商品类别] ([商品类别],[是否需要服务生提供服务]) values (:mc,'不需要')"),
                values);
        return {BoardChange::Kind::NewTypeTab, row.type};
    }
    execute(connection,
            QStringLiteral("update [房间类型] set [项目名称]=:mc,[项目性质]=:xz,[计费方式]=:jffs,[容纳人数]=:rs,"
                           "[最低消费]=:zdxf,[全天房价]=:qtfj,[超员费]=:cyf,[消费浴资]=:xfyz,[免浴资]=:myz "
                           "where [编号]=:bh"),
            values);
    if (row.type.isRoom()) {
        // The category of a type named like a system one holds other goods: only the rooms follow.
        const QString rooms = reservedRoomTypeName(row.type)
                                  ? QStringLiteral(" and [项目编码] in (select [编号] from [手牌房间] where [名称]=:mc "
                                                   "and [性质]=:xz) and [项目编码] not in ('001','002')")
                                  : QString();
        // For an ordinary type the added condition is empty and its whole category takes the new
        // price and billing. For a room type named "基础类" the condition limits the update to codes
        // that are room numbers of this type, and leaves out 001 and 002.
        execute(connection,
                QStringLiteral("update [商品信息] set [计费方式]=:jffs,[预设单价]=:qtfj where [项目类别]=:mc") + rooms,
                values);
    }
    // The default kind is None: a modified type asks for no board change from here.
    return {};
}

qint64 batchSize(qint64 first, qint64 last)
{
    // Both ends count, so 5 to 5 is 1 and 1 to 10000 is 10000. The 64-bit type matters: 0 to
    // 2147483647 gives 2147483648, which an int can't hold.
    return last - first + 1;
}

QStringList batchNumbers(qint64 first, qint64 last, const QString& mark, bool markFirst)
{
    QStringList numbers;
    // The size is clamped before the cast to int: a reversed range reserves 0 and an oversized one
    // reserves kMaxBatch. This limits the reservation, not the loop, so callers must check the
    // batch size first.
    numbers.reserve(int(qBound<qint64>(0, batchSize(first, last), kMaxBatch)));
    // A 64-bit counter can step past the largest int, so the loop also ends when last is that
    // value.
    for (qint64 i = first; i <= last; ++i)
        numbers << (markFirst ? mark + QString::number(i) : QString::number(i) + mark);
    return numbers;
}

BoardChange addTags(data::Connection& connection, const TypeName& type, const QStringList& numbers, const QString& area)
{
    data::Query tag(connection,
                    QStringLiteral("insert into [手牌房间] ([编号],[名称],[性质],[状态],[所在区域],[来宾手牌],[人数]) "
                                   "values (:bh,:mc,:xz,'可供',:qy,'',0)"));
    // These three values are the same for the whole batch; the loop binds the number alone.
    tag.bind(QStringLiteral("mc"), type.name);
    tag.bind(QStringLiteral("xz"), type.nature);
    tag.bind(QStringLiteral("qy"), area);
    for (const QString& number : numbers) {
        tag.bind(QStringLiteral("bh"), number);
        // A duplicate number fails here after earlier rows were inserted, so undoing them is up to
        // the caller's transaction.
        tag.execSQL();
    }
    if (type.isRoom()) {
        // A room is also a goods item, so that it can be booked as consumption. No room type of
        // that name: the item is still written, unpriced and without time billing.
        data::Query price(connection, QStringLiteral("select [计费方式],[全天房价] from [房间类型] "
                                                     "where [项目名称]=:mc and [项目性质]='包间'"));
        // The nature is fixed in the SQL, so a hand-tag type of the same name can't supply the
        // price.
        price.bind(QStringLiteral("mc"), type.name);
        price.open();
        data::Query goods(connection,
                          QStringLiteral("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],"
                                         "[单位成本],[计费方式],[预设单价],[当前库存],[进货标记],[允许兑换],"
                                         "[兑换积分],[销售总数],[报警库存]) "
                                         "values (:bm,:lb,:mc,'',0,:jffs,:dj,0,0,0,0,0,0)"));
        goods.bind(QStringLiteral("lb"), type.name);
        // The price row is read once, before the loop, and applies to every room of the batch.
        goods.bind(QStringLiteral("jffs"), price.hasRow() ? price.text(QStringLiteral("计费方式")) : QString());
        goods.bind(QStringLiteral("dj"), price.hasRow() ? price.real(QStringLiteral("全天房价")) : 0.0);
        for (const QString& number : numbers) {
            // The code equals the room number, which is what saveType matches on. Room "A8"
            // becomes item A8 with the name "A8包间".
            goods.bind(QStringLiteral("bm"), number);
            goods.bind(QStringLiteral("mc"), number + kRoomNature);
            goods.execSQL();
        }
    }
    return {BoardChange::Kind::TypeTab, type};
}

void changeTag(data::Connection& connection, qint64 id, const QString& number, const TypeName& type,
               const QString& area)
{
    // The row is found by its ID because the number is itself one of the columns rewritten. The
    // goods table isn't touched here.
    execute(connection,
            QStringLiteral("update [手牌房间] set [编号]=:bh,[名称]=:mc,[性质]=:xz,[所在区域]=:qy where [ID]=:id"),
            {{QStringLiteral("bh"), number},
             {QStringLiteral("mc"), type.name},
             {QStringLiteral("xz"), type.nature},
             {QStringLiteral("qy"), area},
             {QStringLiteral("id"), id}});
}

} // namespace admin
