/*
 * Keeps a temporary pick list in the database and turns it into redemption records, stock
 * movements and a new points total. The list is cleared, filled line by line and then redeemed;
 * redeeming reads it but does not empty it, so clearing is a separate call. Deleting a record runs
 * the same steps backwards: points and stock return, then the record goes. Both of these
 * multi-table changes run in a transaction, and share one helper for the stock.
 */
#include "members/redemption.h"

#include "data/datamodule.h"
#include "data/query.h"
#include "stock/stockadjust.h"

namespace members {

namespace {

// Takes a redeemed quantity out of the main store, or puts it back, when the item is stocked.
void moveRedeemedStock(TzorvexDMForm& dm, const QString& code, qint64 change)
{
    // The change is signed: negative when goods are redeemed, positive when a record is deleted.
    // An unknown code or an item whose stock flag is false moves nothing, and neither case is an
    // error.
    data::Query& item = dm.ADOQ_xmbmxx;
    item.close();
    item.bind(QStringLiteral("xmbm"), code);
    item.open();
    const bool stocked = item.hasRow() && !item.isFalse(QStringLiteral("进货标记"));
    // The flag is read into a local first, so the shared query is closed before the stock
    // adjustment runs.
    item.close();
    if (stocked)
        stock::AdjustStoreStock(dm, code, stock::kMainStore, double(change), true);
}

} // namespace

void ClearPickList(TzorvexDMForm& dm)
{
    // The displayed dataset reads the table being emptied, so it is closed first; the caller must
    // open it again to show the list.
    dm.ADODS_tmpdhsp.close();
    data::Query clear(dm.mainADOC, QStringLiteral("delete from [临时兑换商品]"));
    clear.execSQL();
}

bool PickListHasName(TzorvexDMForm& dm, const QString& name)
{
    // The binary collation makes the comparison exact: names that differ in case count as
    // different items.
    data::Query q(dm.mainADOC,
                  QStringLiteral("select count(*) from [临时兑换商品] where [项目名称]=:xmmc collate binary"));
    q.bind(QStringLiteral("xmmc"), name);
    q.open();
    return q.field(0).toLongLong() > 0;
}

qint64 AddToPickList(TzorvexDMForm& dm, const QString& code, const QString& name, qint64 quantity, qint64 pointsPerUnit)
{
    // 3 pieces at 200 points give 600. The line stores this product, so a later change of the
    // item's rate does not alter it.
    const qint64 points = quantity * pointsPerUnit;
    data::Query insert(dm.mainADOC,
                       QStringLiteral("insert into [临时兑换商品] ([项目编码],[项目名称],[数量],[兑换积分]) "
                                      "values (:xmbm,:xmmc,:sl,:dhjf)"));
    insert.bind(QStringLiteral("xmbm"), code);
    insert.bind(QStringLiteral("xmmc"), name);
    insert.bind(QStringLiteral("sl"), quantity);
    insert.bind(QStringLiteral("dhjf"), points);
    insert.execSQL();
    return points;
}

qint64 RemoveFromPickList(TzorvexDMForm& dm, qint64 rowid)
{
    // The points are read before the row is deleted, and one transaction makes the returned figure
    // belong to the row removed. The caller can subtract it from a running total.
    data::Transaction transaction(dm.mainADOC);
    data::Query line(dm.mainADOC, QStringLiteral("select [兑换积分] from [临时兑换商品] where rowid=:id"));
    line.bind(QStringLiteral("id"), rowid);
    line.open();
    const qint64 points = line.field(0).toLongLong();
    data::Query remove(dm.mainADOC, QStringLiteral("delete from [临时兑换商品] where rowid=:id"));
    remove.bind(QStringLiteral("id"), rowid);
    remove.execSQL();
    transaction.commit();
    return points;
}

qint64 Redeem(TzorvexDMForm& dm, const QString& memberNumber, const QString& memberName, qint64 memberPoints,
              const QDateTime& at)
{
    // Records, stock and points are committed together, so a failure midway cannot leave goods
    // taken out without the points being charged.
    data::Transaction transaction(dm.mainADOC);
    struct Line
    {
        QString code;
        QString name;
        qint64 quantity = 0;
        qint64 points = 0;
    };
    QList<Line> lines;
    {
        // The list is read completely into memory and its query ends with this block, before the
        // loop starts writing records and stock.
        data::Query pick(
            dm.mainADOC,
            QStringLiteral("select [项目编码],[项目名称],[数量],[兑换积分] from [临时兑换商品] order by rowid"));
        pick.open();
        for (; !pick.eof(); pick.next())
            lines.append({pick.text(QStringLiteral("项目编码")), pick.text(QStringLiteral("项目名称")),
                          pick.integer(QStringLiteral("数量")), pick.integer(QStringLiteral("兑换积分"))});
    }
    // One statement is reused for all lines, with its eight parameters bound anew each time.
    data::Query record(dm.mainADOC,
                       QStringLiteral("insert into [兑换商品记录] ([会员编号],[会员姓名],[兑换时间],[项目编码],"
                                      "[项目名称],[兑换数量],[兑换分数],[剩余积分]) values (:hybh,:hyxm,"
                                      ":dhsj,:xmbm,:xmmc,:dhsl,:dhfs,:syjf)"));
    // The running remainder: 1000 points with lines of 300 and 200 write records showing 700 and
    // 500, and 500 is returned. Nothing here stops it going below zero, so the caller must have
    // checked that the points suffice.
    qint64 left = memberPoints;
    for (const Line& line : lines) {
        record.bind(QStringLiteral("hybh"), memberNumber);
        record.bind(QStringLiteral("hyxm"), memberName);
        record.bind(QStringLiteral("dhsj"), at);
        record.bind(QStringLiteral("xmbm"), line.code);
        record.bind(QStringLiteral("xmmc"), line.name);
        record.bind(QStringLiteral("dhsl"), line.quantity);
        record.bind(QStringLiteral("dhfs"), line.points);
        record.bind(QStringLiteral("syjf"), left - line.points);
        record.execSQL();
        moveRedeemedStock(dm, line.code, -line.quantity);
        left -= line.points;
    }
    // Writes the total outright instead of subtracting in SQL, so the points passed in must be the
    // member's current ones. An empty list writes that figure back unchanged.
    data::Query points(dm.mainADOC, QStringLiteral("update [会员信息] set [当前积分]=:dqjf where [会员编号]=:hybh"));
    points.bind(QStringLiteral("dqjf"), left);
    points.bind(QStringLiteral("hybh"), memberNumber);
    points.execSQL();
    transaction.commit();
    return left;
}

void DeleteRedemption(TzorvexDMForm& dm, qint64 id)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query row(
        dm.mainADOC,
        QStringLiteral("select [会员编号],[项目编码],[兑换数量],[兑换分数] from [兑换商品记录] where [编号]=:bh"));
    row.bind(QStringLiteral("bh"), id);
    row.open();
    // A record that is already gone is no error: nothing is changed, and points are not given back
    // twice.
    if (!row.hasRow()) {
        transaction.commit();
        return;
    }
    const QString member = row.text(QStringLiteral("会员编号"));
    const QString code = row.text(QStringLiteral("项目编码"));
    const qint64 quantity = row.integer(QStringLiteral("兑换数量"));
    const qint64 used = row.integer(QStringLiteral("兑换分数"));
    row.close();

    data::Query current(dm.mainADOC, QStringLiteral("select [当前积分] from [会员信息] where [会员编号]=:hybh"));
    current.bind(QStringLiteral("hybh"), member);
    current.open();
    // For a deleted member the 0 is harmless, because the update below then matches no row; the
    // stock is still returned.
    const qint64 points = current.hasRow() ? current.integer(QStringLiteral("当前积分")) : 0;
    current.close();
    data::Query update(dm.mainADOC, QStringLiteral("update [会员信息] set [当前积分]=:dqjf where [会员编号]=:hybh"));
    // Adds to the points read just now, not to the remainder in the record, so later redemptions
    // stay counted: 500 now plus 300 from the record gives 800.
    update.bind(QStringLiteral("dqjf"), points + used);
    update.bind(QStringLiteral("hybh"), member);
    update.execSQL();

    moveRedeemedStock(dm, code, quantity);

    // Done in the same transaction as the refunds, so a record cannot survive its own refund and
    // be refunded again.
    data::Query remove(dm.mainADOC, QStringLiteral("delete from [兑换商品记录] where [编号]=:bh"));
    remove.bind(QStringLiteral("bh"), id);
    remove.execSQL();
    transaction.commit();
}

} // namespace members
