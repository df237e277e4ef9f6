/*
 * Row-level reads and writes on bills, board items and hourly tariffs, with no decisions about
 * when they are due. Two of the reads, readBoardItem and openBillOf, go through query objects that
 * belong to the data module and are shared with its other users; the remaining functions make a
 * local query for each call.
 */
#include "reception/billrows.h"

#include "data/datamodule.h"
#include "data/money.h"
#include "reception/linenames.h"

namespace reception {

void insertOpenBill(TzorvexDMForm& dm, const QString& tag, double deposit, const QString& bill,
                    const QDateTime& arrived, const QString& remark)
{
    data::Query q(
        dm.mainADOC,
        QStringLiteral("insert into [顾客开单] ([手牌号],[押金金额],[消费金额],[帐单号],[进店日期],[进店时间],"
                       "[备注],[结帐标志],[宾客姓名],[离店时间],[当前状态],[结帐单号]) "
                       "values (:sph,:yjje,0,:zdh,:jdrq,:jdsj,:bz,0,:bkxm,:lksj,:dqzt,:jzdh)"));
    q.bind(QStringLiteral("sph"), tag);
    q.bind(QStringLiteral("yjje"), core::roundMoney(deposit));
    q.bind(QStringLiteral("zdh"), bill);
    // Date and time columns are both filled from arrived, so they cannot disagree about the day.
    q.bind(QStringLiteral("jdrq"), arrived.date());
    q.bind(QStringLiteral("jdsj"), arrived);
    q.bind(QStringLiteral("bz"), remark);
    q.bind(QStringLiteral("bkxm"), kNone);
    // An invalid QVariant stands for no departure time yet.
    q.bind(QStringLiteral("lksj"), QVariant());
    q.bind(QStringLiteral("dqzt"), kBillOpen);
    q.bind(QStringLiteral("jzdh"), kNone);
    q.execSQL();
}

BoardItemRow readBoardItem(TzorvexDMForm& dm, const QString& number)
{
    data::Query& q = dm.ADOQ_spfjbhxx;
    // The shared query may still be open from an earlier use, so it is closed before the new
    // number is bound, and closed again once the row has been copied out.
    q.close();
    q.bind(QStringLiteral("bh"), number);
    q.open();
    BoardItemRow row;
    // The fields are read whether or not a row came back; found is what tells a missing item from
    // one with empty columns.
    row.found = q.hasRow();
    row.name = q.text(QStringLiteral("名称"));
    row.nature = q.text(QStringLiteral("性质"));
    row.state = q.text(QStringLiteral("状态"));
    row.guestTags = q.text(QStringLiteral("来宾手牌"));
    row.guestCount = int(q.integer(QStringLiteral("人数")));
    q.close();
    return row;
}

void setBoardItemStateRow(TzorvexDMForm& dm, const QString& number, const QString& state)
{
    data::Query q(dm.mainADOC, QStringLiteral("update [手牌房间] set [状态]=:zt where [编号]=:bh"));
    q.bind(QStringLiteral("zt"), state);
    q.bind(QStringLiteral("bh"), number);
    q.execSQL();
}

QString openBillOf(TzorvexDMForm& dm, const QString& tag)
{
    data::Query& q = dm.ADOQ_gkkdsph;
    q.close();
    q.bind(QStringLiteral("sph"), tag);
    q.open();
    // A row whose bill number is empty looks the same to the caller as no row.
    const QString bill = q.hasRow() ? q.text(QStringLiteral("帐单号")) : QString();
    q.close();
    return bill;
}

double tariffUnitPrice(TzorvexDMForm& dm, const QString& tariff)
{
    data::Query q(dm.mainADOC, QStringLiteral("select [单位价格(元)] from [钟点计费] where [包厢计费类型]=:jffs"));
    q.bind(QStringLiteral("jffs"), tariff);
    q.open();
    // A result of 0 can also mean a tariff that is priced at 0.
    return q.hasRow() ? q.field(0).toDouble() : 0.0;
}

} // namespace reception
