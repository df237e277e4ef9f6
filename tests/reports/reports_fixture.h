/*
 * Gives report tests short helpers that write rows into the tables the reports read, and one that
 * reads rows back as text. The add helpers fill the columns a test rarely cares about with fixed
 * values and store the rest as passed, without checking that amounts agree with each other or that
 * a line has its bill. What the figures mean together is therefore up to the calling test. The
 * last helper makes a work table fail part-way through being filled.
 */
#pragma once

#include "support/dbtest.h"

#include <QStringList>

#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace test {

// Rows of the tables the reports read, written as checkout, reception and the stock windows
// write them; dates as stored ("yyyy-MM-dd HH:mm:ss", a day alone at 00:00:00).
class ReportsTest : public DbTest
{
protected:
    // Callers name only the fields they need, and the others keep their defaults. Designated
    // initializers must follow the order of declaration, so moving a field here can stop existing
    // calls from compiling.
    struct Bill
    {
        QString number;
        QString day = QStringLiteral("2026-01-15");
        QString time = QStringLiteral("10:00:00");
        QString state = QStringLiteral("已结帐");
        double consumed = 0;
        double discount = 0;
        double received = 0;
        double signedOff = 0;
        double cash = 0;
        double card = 0;
        double voucher = 0;
        double credit = 0;
        QString cashier = QStringLiteral("超级用户");
        QString kind = QStringLiteral("现金");
    };
    // The day is stored twice: alone at midnight as the payment date, and joined with the time as
    // the payment time, such as "2026-01-15 11:00:00". Arrival is fixed at 08:00 on the same day,
    // so an earlier payment time would put payment before arrival.
    void addBill(const Bill& b)
    {
        insert(QStringLiteral("结帐单"), {{"帐单号", b.number},
                                          {"手牌号", "A01"},
                                          {"押金", 0},
                                          {"消费金额", b.consumed},
                                          {"优惠金额", b.discount},
                                          {"实收金额", b.received},
                                          {"签单/抹零", b.signedOff},
                                          {"签单人", "*"},
                                          {"收款方式", b.kind},
                                          {"现金", b.cash},
                                          {"储值卡", b.card},
                                          {"代金券", b.voucher},
                                          {"信用卡", b.credit},
                                          {"收款日期", b.day + " 00:00:00"},
                                          {"收款时间", b.day + " " + b.time},
                                          {"进店时间", b.day + " 08:00:00"},
                                          {"收款人", b.cashier},
                                          {"结帐状态", b.state},
                                          {"信用卡号", "*"},
                                          {"会员编号", "*"},
                                          {"会员姓名", "*"},
                                          {"结帐备注", "*"}});
    }
    // A settled line booked at `booked` and settled at `settled` (by default the booking time).
    void addLine(const QString& bill, const QString& item, const QVariant& quantity, double amount,
                 const QString& booked = QStringLiteral("2026-01-15 10:00:00"), const QString& settled = {})
    {
        // The amount is the total of the line and goes unchanged into both the price and the
        // amount due. Quantity is not multiplied in: 2 at 12.5 adds 12.5 to a sum, not 25.
        insert(QStringLiteral("结帐清单"), {{"帐单号", bill},
                                            {"手牌号", "A01"},
                                            {"消费项目", item},
                                            {"项目单价", amount},
                                            {"打折比例", 1},
                                            {"消费数量", quantity},
                                            {"应收金额", amount},
                                            {"入帐时间", booked},
                                            {"消费结束时间", settled.isEmpty() ? booked : settled},
                                            {"记帐人", "超级用户"},
                                            {"服务生", "*"}});
    }
    // The preset price is fixed at 0 and the category is the same for all goods, so only cost and
    // number sold can set items apart in figures.
    void addGoods(const QString& code, const QString& name, double cost, double sold = 0)
    {
        insert(QStringLiteral("商品信息"), {{"项目编码", code},
                                            {"项目类别", "基础类"},
                                            {"项目名称", name},
                                            {"单位成本", cost},
                                            {"预设单价", 0},
                                            {"销售总数", sold}});
    }
    // One commission record: kind 1 by amount, any other by ratio.
    void addCommission(const QString& number, const QString& name, int kind, double price, double quantity, double rate,
                       const QString& time = QStringLiteral("2026-01-15 10:00:00"), double discount = 1)
    {
        // The rate is stored as given and its meaning depends on the kind: 0.1 is a tenth of the
        // takings by ratio, while 15 is a sum of money by amount.
        insert(QStringLiteral("员工提成"), {{"技师编号", number},
                                            {"技师姓名", name},
                                            {"服务项目", "足疗"},
                                            {"提成比例", rate},
                                            {"数量", quantity},
                                            {"消费金额", price},
                                            {"打折比例", discount},
                                            {"提成类型", "轮单"},
                                            {"提成类别", kind},
                                            {"服务时间", time}});
    }
    // An income ("收入", amount positive) or expense ("费用", stored negative) record of a day.
    void addRecord(const QString& day, const QString& name, const QString& kind, double amount,
                   const QString& note = {})
    {
        // The sign is not adjusted to the kind, so the caller must pass an expense as negative,
        // such as -300.
        insert(QStringLiteral("费用收入"), {{"日期", day + " 00:00:00"},
                                            {"项目名称", name},
                                            {"项目类型", kind},
                                            {"金额", amount},
                                            {"经办人", "超级用户"},
                                            {"操作员", "超级用户"},
                                            {"备注", note}});
    }
    void addType(const QString& catalogue, const QString& name, const QString& note = {})
    {
        // The catalogue is the table name itself; it must have these two columns.
        insert(catalogue, {{"类型名称", name}, {"附加说明", note}});
    }
    // The rows of a table or statement, each its columns joined by "|", numbers in shortest form.
    QStringList rows(const QString& sql)
    {
        // Rows come in the order the statement yields them, so a test that compares whole lists
        // needs an "order by" wherever order matters.
        data::Query q(dm().mainADOC, sql);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next()) {
            QStringList cells;
            for (int c = 0; c < q.columnCount(); ++c) {
                const QVariant v = q.field(c);
                // Twelve significant digits hide binary rounding: 0.1 + 0.2 reads "0.3", and 30.0
                // reads "30". From 1e12 upwards the text switches to exponent form. Other types
                // use their own text, and a null becomes an empty cell.
                cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 12) : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // A trigger that fails the next insert into a work table once `rows` rows are in it, so that a
    // rebuild breaks off half-way.
    void breakInsertsAfter(const QString& table, int rows)
    {
        // The count is taken before the new row goes in: with rows = 3, three single inserts into
        // an empty table pass and the fourth fails. Rows already present count too. Abort undoes
        // only the failing statement, so earlier rows stay unless the caller rolls back its
        // transaction. The trigger name is fixed, so a second call on the same database fails
        // while the first trigger exists.
        exec(QStringLiteral("create trigger fail_half before insert on [%1] when (select count(*) from [%1])>=%2 "
                            "begin select raise(abort, 'disk full'); end")
                 .arg(table)
                 .arg(rows));
    }
};

} // namespace test
