/*
 * Gives the stock tests short helpers that put rows directly into the tables and read them back.
 * The add and set helpers go around the windows and the stock logic, so each writes just its own
 * table: a detail line moves no stock, and a store's quantity does not change the goods total. A
 * test must therefore store every row its case needs, and refresh data sets that are already open.
 * Default times fall on 2026-01-15. After the action, stockOf, totalOf and the snapshots show what
 * the database holds, and expectMessage checks what the user was told.
 */
#pragma once

#include "support/dbtest.h"

#include "data/query.h"

#include <QStringList>

#include <ostream>

// Texts in failure output as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace stocktest {

// A fresh database with helpers for goods, stock rows, document lines and whole-table snapshots.
class StockTest : public test::DbTest
{
protected:
    // A goods item; stocked items can be put on documents.
    void addGoods(const QString& code, const QString& name, double cost = 0, bool stocked = true, double stock = 0,
                  double alarm = 0, const QString& category = QStringLiteral("基础类"))
    {
        // The cost is also stored as the preset price. The stock goes into the item's total only,
        // so a query by store finds nothing until setStock adds a row.
        insert("商品信息", {{"项目编码", code},
                            {"项目类别", category},
                            {"项目名称", name},
                            {"单位", "个"},
                            {"单位成本", cost},
                            {"计费方式", "预设单价"},
                            {"预设单价", cost},
                            {"当前库存", stock},
                            {"进货标记", stocked ? 1 : 0},
                            {"允许兑换", 0},
                            {"兑换积分", 0},
                            {"销售总数", 0},
                            {"报警库存", alarm}});
    }
    void addStore(const QString& code, const QString& name)
    {
        insert("仓库信息", {{"仓库编号", code}, {"仓库名称", name}});
    }
    void addSupplier(const QString& code, const QString& name)
    {
        // The contact fields are stored as empty text, not as null.
        insert(
            "供货商",
            {{"单位编号", code}, {"单位名称", name}, {"联系人", ""}, {"联系电话", ""}, {"联系地址", ""}, {"备注", ""}});
    }
    void setStock(const QString& code, const QString& store, double quantity)
    {
        // This inserts and never updates, so call it once for each item and store. The total in
        // 商品信息 stays as it was, which lets a test give the two different values and see which one
        // a window shows.
        insert("商品库存", {{"项目编码", code}, {"仓库名称", store}, {"数量", quantity}});
    }
    // A line of the document being edited; the amount is the caller's.
    void addLine(const QString& code, const QString& name, double price, double quantity, double amount,
                 const QString& time = QStringLiteral("2026-01-15 09:30:00"))
    {
        // Price times quantity is not checked against the amount, so a test can store a rounded
        // one. A data set already open on 临时货单 shows the line only after a refresh.
        insert("临时货单", {{"项目编码", code},
                            {"项目名称", name},
                            {"单位", "个"},
                            {"单价", price},
                            {"数量", quantity},
                            {"金额", amount},
                            {"当前时间", time}});
    }
    // A saved document header (and nothing else).
    void addHeader(const QString& number, const QString& type, const QString& partner, double payable = 0,
                   double paid = 0, double receivable = 0, double received = 0,
                   const QString& date = QStringLiteral("2026-01-15 00:00:00"),
                   const QString& registered = QStringLiteral("2026-01-15 09:00:00"))
    {
        // The four amounts are independent and default to 0; a purchase usually needs the first
        // two, a return the last two.
        insert("单据汇总", {{"日期", date},
                            {"单号", number},
                            {"类型", type},
                            {"单位名称", partner},
                            {"经手员工", "超级用户"},
                            {"应付帐款", payable},
                            {"已付帐款", paid},
                            {"应收帐款", receivable},
                            {"已收帐款", received},
                            {"记录人", "超级用户"},
                            {"登记时间", registered},
                            {"备注", ""}});
    }
    void addDetail(const QString& number, const QString& type, const QString& code, const QString& name,
                   double quantity, double amount, const QString& partner,
                   const QString& time = QStringLiteral("2026-01-15 09:30:00"))
    {
        // The amount is for the whole line and the unit price is derived from it: 5 pieces for 10
        // give 2. A quantity of 0 gives a price of 0 instead of a division by zero. No header is
        // needed for the line.
        insert("单据明细", {{"货单编号", number},
                            {"单据类型", type},
                            {"项目编码", code},
                            {"项目名称", name},
                            {"单位", "个"},
                            {"单价", quantity == 0 ? 0 : amount / quantity},
                            {"数量", quantity},
                            {"金额", amount},
                            {"时间", time},
                            {"单位名称", partner}});
    }
    // The store row's quantity; null when the store has no row of the item.
    QVariant stockOf(const QString& code, const QString& store)
    {
        data::Query q(dm().mainADOC, "select [数量] from [商品库存] where [项目编码]=:c and [仓库名称]=:s");
        q.bind("c", code);
        q.bind("s", store);
        q.open();
        // Null keeps a missing row apart from a row with quantity 0, which would look alike if
        // this returned a double.
        return q.hasRow() ? q.field(0) : QVariant();
    }
    double totalOf(const QString& code)
    {
        // Reads the stored total, not the sum of the store rows, so a test can tell whether the
        // two were moved together. The item must exist, because the first row is read without a
        // check.
        data::Query q(dm().mainADOC, "select [当前库存] from [商品信息] where [项目编码]=:c");
        q.bind("c", code);
        q.open();
        return q.field(0).toDouble();
    }
    // Every row of a table as text, in table order.
    QString snapshot(const QString& table)
    {
        // The order by rowid makes two snapshots comparable as plain text. A table name cannot be
        // a bound parameter, so it is placed into the SQL; pass only fixed names.
        data::Query q(dm().mainADOC, QStringLiteral("select * from [%1] order by rowid").arg(table));
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next()) {
            QStringList values;
            // Null and empty text look the same here, so a change from one to the other does not
            // show in a snapshot.
            for (int c = 0; c < q.columnCount(); ++c)
                values << q.field(c).toString();
            rows << values.join('|');
        }
        return rows.join('\n');
    }
    QString snapshotAll()
    {
        // Taken before and after an action, two equal results show that it changed none of these
        // tables. Each part starts with its table's name, so a difference can be traced. A new
        // table that documents write to has to be added to the list.
        QStringList all;
        for (const char* table : {"进货单号", "退货单号", "调拨单号", "损溢单号", "单据汇总", "单据明细", "商品库存",
                                  "商品信息", "临时货单"})
            all << QString::fromUtf8(table) + ":\n" + snapshot(QString::fromUtf8(table));
        return all.join("\n");
    }
    // The only message shown: its text and icon, under "提示信息".
    void expectMessage(const QString& text, QMessageBox::Icon icon, const QString& caption = QStringLiteral("提示信息"))
    {
        // Taking the messages also clears them, so a later call sees only what was shown since.
        // Messages left over from an earlier step make the count wrong.
        const QList<ui::ShownMessage> shown = messages().take();
        // A fatal failure leaves only this helper, and the calling test goes on. It must come
        // before shown[0] is read, since the list may be empty.
        ASSERT_EQ(shown.size(), 1) << test::texts(shown).join(" | ").toStdString();
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].caption, caption);
        EXPECT_EQ(shown[0].icon, icon);
    }
};

} // namespace stocktest
