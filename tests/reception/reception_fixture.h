#pragma once

#include "support/dbtest.h"

#include "data/clock.h"

#include <QVariantMap>

namespace test {

// A fresh database with the catalogue rows that opening a bill reads, and readers of what it
// wrote.
class ReceptionTest : public DbTest
{
protected:
    // A hand-tag or room type; extra overrides the defaults (no billing, no charges, no bath fee).
    void addType(const QString& name, const QString& nature, const QVariantMap& extra = {})
    {
        QVariantMap row{{"项目名称", name}, {"项目性质", nature}, {"计费方式", ""},   {"容纳人数", 0}, {"最低消费", 0},
                        {"全天房价", 0},    {"超员费", 0},        {"消费浴资", "无"}, {"免浴资", 0}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            row.insert(it.key(), it.value());
        insert("房间类型", row);
    }
    void setPresetPrice(const QString& code, double price)
    {
        data::Query q(dm().mainADOC, "update [商品信息] set [预设单价]=:p where [项目编码]=:c");
        q.bind("p", price);
        q.bind("c", code);
        q.execSQL();
    }
    void addTariff(const QString& name, double unitPrice)
    {
        insert("钟点计费", {{"包厢计费类型", name}, {"计费单位(分钟)", 60}, {"单位价格(元)", unitPrice}});
    }
    void addOpenBill(const QString& tag, const QString& bill, double deposit = 0)
    {
        insert("顾客开单", {{"手牌号", tag},
                            {"押金金额", deposit},
                            {"消费金额", 0},
                            {"帐单号", bill},
                            {"进店日期", core::today()},
                            {"进店时间", core::now()},
                            {"结帐标志", 0}});
    }
    void addReservation(const QString& number, const QString& guest, const QString& arrival,
                        const QString& state = "预订中")
    {
        insert("预订包间", {{"预订状态", state},
                            {"房间编号", number},
                            {"宾客姓名", guest},
                            {"联系电话", "139"},
                            {"预抵时间", arrival}});
    }
    QString stateOf(const QString& number)
    {
        data::Query q(dm().mainADOC, "select [状态] from [手牌房间] where [编号]=:n");
        q.bind("n", number);
        q.open();
        return q.text("状态");
    }
    // The lines of a tag as "name price×quantity=amount billing", in booking order.
    QStringList linesOf(const QString& tag)
    {
        data::Query q(dm().mainADOC, "select [帐单号],[消费项目],[项目单价],[消费数量],[消费金额],[计费方式] "
                                     "from [顾客消费] where [手牌号]=:t order by [编号]");
        q.bind("t", tag);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << QStringLiteral("%1 %2×%3=%4 %5")
                       .arg(q.text("消费项目"))
                       .arg(q.real("项目单价"))
                       .arg(q.real("消费数量"))
                       .arg(q.real("消费金额"))
                       .arg(q.text("计费方式"))
                       .trimmed();
        return out;
    }
    // A statement that fails when the condition holds for a new row of the table: a fault in the
    // middle of an action.
    void failInsertInto(const QString& table, const QString& when)
    {
        exec(QStringLiteral("create temp trigger injected_fault before insert on [%1] when %2 "
                            "begin select raise(abort, 'injected fault'); end")
                 .arg(table, when));
    }
    QDateTime at() const { return QDateTime(QDate(2026, 1, 15), QTime(10, 0, 0)); }
};

} // namespace test
