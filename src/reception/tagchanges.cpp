/*
 * Rewrites the rows that tie a hand tag or room to its open bill. The bill and charge rows to
 * change are picked by [结帐标志]=0 or by the number of an open line found that way. SwapRoom and
 * LetRoomGo both start from OpenRoomLine, whose line number leads on to the commission record
 * through [标记编号]. The swaps look for the open bill or line before their first write, which is what
 * lets them return false with nothing changed.
 */
#include "reception/tagchanges.h"

#include "board/minutetick.h"
#include "data/datamodule.h"
#include "reception/linenames.h"
#include "reception/statements.h"

namespace reception {

RoomLine OpenRoomLine(TzorvexDMForm& dm, const QString& room)
{
    data::Query q(dm.mainADOC, QStringLiteral("select [编号],[帐单号],[手牌号],[消费数量],[项目单价] from [顾客消费] "
                                              "where [消费项目]=:xfxm and [结帐标志]=0 order by [编号] desc limit 1"));
    q.bind(QStringLiteral("xfxm"), roomLine(room));
    q.open();
    RoomLine line;
    if (!q.hasRow())
        return line;
    line.id = q.integer(QStringLiteral("编号"));
    line.bill = q.text(QStringLiteral("帐单号"));
    line.tag = q.text(QStringLiteral("手牌号"));
    line.quantity = q.real(QStringLiteral("消费数量"));
    line.unitPrice = q.real(QStringLiteral("项目单价"));
    return line;
}

void SetItemState(TzorvexDMForm& dm, const QString& number, const QString& state)
{
    execute(dm.mainADOC, QStringLiteral("update [手牌房间] set [状态]=:zt where [编号]=:bh"),
            {{QStringLiteral("zt"), state}, {QStringLiteral("bh"), number}});
}

bool SwapTag(TzorvexDMForm& dm, const QString& oldTag, const QString& newTag)
{
    data::Connection& c = dm.mainADOC;
    // The bill number has to be read before the updates, because afterwards no open row carries
    // the old tag. Should there be several open rows, the first by rowid supplies it.
    const QVariant bill =
        lookup(c, QStringLiteral("select [帐单号] from [顾客开单] where [手牌号]=:sph and [结帐标志]=0 order by rowid"),
               {{QStringLiteral("sph"), oldTag}});
    if (bill.isNull())
        return false;
    const QVariantMap tags{{QStringLiteral("newsph"), newTag}, {QStringLiteral("oldsph"), oldTag}};
    execute(c, QStringLiteral("update [顾客开单] set [手牌号]=:newsph where [手牌号]=:oldsph and [结帐标志]=0"), tags);
    execute(c, QStringLiteral("update [顾客消费] set [手牌号]=:newsph where [手牌号]=:oldsph and [结帐标志]=0"), tags);
    QVariantMap commission = tags;
    commission.insert(QStringLiteral("zdh"), bill);
    // The bill number takes the place of the settled flag here: commission records of earlier
    // bills that used the same tag keep it.
    execute(c, QStringLiteral("update [员工提成] set [手牌号]=:newsph where [手牌号]=:oldsph and [帐单号]=:zdh"),
            commission);
    SetItemState(dm, oldTag, kFree);
    SetItemState(dm, newTag, kOccupied);
    return true;
}

bool SwapRoom(TzorvexDMForm& dm, const QString& oldRoom, const QString& newRoom)
{
    data::Connection& c = dm.mainADOC;
    const RoomLine line = OpenRoomLine(dm, oldRoom);
    if (!line.found())
        return false;
    execute(c, QStringLiteral("update [顾客消费] set [消费项目]=:xfxm where [编号]=:bh"),
            {{QStringLiteral("xfxm"), roomLine(newRoom)}, {QStringLiteral("bh"), line.id}});
    // The commission record must carry the same name as the charge line, because LetRoomGo later
    // looks it up by both room name and line number.
    execute(c, QStringLiteral("update [员工提成] set [服务项目]=:fwxm where [标记编号]=:bjbh"),
            {{QStringLiteral("fwxm"), roomLine(newRoom)}, {QStringLiteral("bjbh"), line.id}});
    // The information panel and the next opening read the guests from the room's row.
    data::Query old(c, QStringLiteral("select [来宾手牌],[人数] from [手牌房间] where [编号]=:bh"));
    old.bind(QStringLiteral("bh"), oldRoom);
    old.open();
    // Guests and count are taken from the old room before its row is emptied below. If that row is
    // missing, the new room gets an empty text and 0.
    const QVariant guests = old.hasRow() ? old.fieldByName(QStringLiteral("来宾手牌")) : QVariant(QString());
    const QVariant count = old.hasRow() ? old.fieldByName(QStringLiteral("人数")) : QVariant(0);
    execute(c, QStringLiteral("update [手牌房间] set [状态]=:zt,[来宾手牌]=:lbsp,[人数]=:rs where [编号]=:bh"),
            {{QStringLiteral("zt"), kOccupied},
             {QStringLiteral("lbsp"), guests},
             {QStringLiteral("rs"), count},
             {QStringLiteral("bh"), newRoom}});
    execute(c, QStringLiteral("update [手牌房间] set [状态]=:zt,[来宾手牌]=:lbsp,[人数]=:rs where [编号]=:bh"),
            {{QStringLiteral("zt"), kFree},
             {QStringLiteral("lbsp"), QString()},
             {QStringLiteral("rs"), 0},
             {QStringLiteral("bh"), oldRoom}});
    return true;
}

bool ChangeRegistration(TzorvexDMForm& dm, const QString& tag, double deposit, const QString& remark)
{
    // The result is true when the update changed at least one row, so writing the same deposit and
    // remark again to an open bill still counts as success.
    return execute(dm.mainADOC,
                   QStringLiteral("update [顾客开单] set [押金金额]=:yjje,[备注]=:bz where [手牌号]=:sph and "
                                  "[结帐标志]=0"),
                   {{QStringLiteral("yjje"), deposit}, {QStringLiteral("bz"), remark}, {QStringLiteral("sph"), tag}}) >
           0;
}

void LetRoomGo(TzorvexDMForm& dm, const QString& room)
{
    data::Connection& c = dm.mainADOC;
    const RoomLine line = OpenRoomLine(dm, room);
    // found() is not tested: without an open line the id is 0, the statements run with that
    // number, and control still reaches the state change at the end.
    execute(c, QStringLiteral("update [顾客消费] set [计费方式]=:xfxm where [编号]=:bh"),
            {{QStringLiteral("xfxm"), kChargeStopped}, {QStringLiteral("bh"), line.id}});
    // The name and the line number together pick the attendant of this charge, not one from an
    // earlier use of the room. A null result becomes an empty text, which means there is nobody to
    // free.
    const QString technician =
        lookup(c, QStringLiteral("select [技师编号] from [员工提成] where [服务项目]=:fwxm and [标记编号]=:bjbh"),
               {{QStringLiteral("fwxm"), roomLine(room)}, {QStringLiteral("bjbh"), line.id}})
            .toString();
    if (!technician.isEmpty())
        board::ReleaseTechnician(dm, technician);
    SetItemState(dm, room, kFree);
}

} // namespace reception
