#pragma once

#include "support/dbtest.h"

#include "../checkout/printers.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "data/clock.h"
#include "print/vornpreviewform.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QVariantMap>

namespace test {

// A fresh database with the rows the member windows read, and readers of what they wrote.
class MembersTest : public DbTest
{
protected:
    // A member; extra overrides the defaults (a permanent stored-value card in use, no password).
    void addMember(const QString& number, const QString& name, const QVariantMap& extra = {})
    {
        QVariantMap row{{"会员编号", number},
                        {"会员姓名", name},
                        {"性别", "男"},
                        {"会员卡类型", "储值卡"},
                        {"储值卡余额", 0},
                        {"储值卡打折", 0},
                        {"会员等级", "金卡"},
                        {"当前积分", 0},
                        {"消费积分", 1},
                        {"累计消费金额", 0},
                        {"密码", ""},
                        {"生日", QDate(1980, 5, 1)},
                        {"电话", "139"},
                        {"登记日期", QDate(2025, 1, 1)},
                        {"当前状态", "可用"},
                        {"永久会员", 1},
                        {"有效日期", QDate(2027, 1, 1)},
                        {"备注", ""},
                        {"照片", ""}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            row.insert(it.key(), it.value());
        insert("会员信息", row);
    }
    void addLevel(const QString& name, int initialPoints)
    {
        insert("会员等级", {{"会员等级", name},
                            {"初始积分", initialPoints},
                            {"商品打折", 1},
                            {"房间费打折", 1},
                            {"限制使用", 0},
                            {"限制次数", 0}});
    }
    // A redeemable goods item.
    void addGoods(const QString& code, const QString& name, int points, bool stocked, double stock = 0,
                  bool redeemable = true)
    {
        insert("商品信息", {{"项目编码", code},
                            {"项目类别", "基础类"},
                            {"项目名称", name},
                            {"预设单价", 10},
                            {"当前库存", stock},
                            {"进货标记", stocked ? 1 : 0},
                            {"允许兑换", redeemable ? 1 : 0},
                            {"兑换积分", points},
                            {"销售总数", 0}});
    }
    void setStoreStock(const QString& code, const QString& store, double quantity)
    {
        insert("商品库存", {{"项目编码", code}, {"仓库名称", store}, {"数量", quantity}});
    }
    // The store's quantity of an item; null when it has no row.
    QVariant storeStock(const QString& code, const QString& store = QStringLiteral("主仓库"))
    {
        data::Query q(dm().mainADOC, "select [数量] from [商品库存] where [项目编码]=:c and [仓库名称]=:s");
        q.bind("c", code);
        q.bind("s", store);
        q.open();
        return q.hasRow() ? q.field(0) : QVariant();
    }
    double totalStock(const QString& code) { return valueOf("商品信息", "当前库存", "项目编码", code).toDouble(); }
    // One column of the member's row.
    QVariant member(const QString& number, const QString& column)
    {
        return valueOf("会员信息", column, "会员编号", number);
    }
    QVariant valueOf(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key)
    {
        data::Query q(
            dm().mainADOC,
            QStringLiteral("select [%1] from [%2] where [%3]=:k order by rowid").arg(column, table, keyColumn));
        q.bind("k", key);
        q.open();
        return q.hasRow() ? q.field(0) : QVariant();
    }
    // A statement that fails when the condition holds: a fault in the middle of an action.
    void failBefore(const QString& event, const QString& table, const QString& when = QStringLiteral("1"))
    {
        exec(QStringLiteral("create temp trigger injected_fault before %1 on [%2] when %3 "
                            "begin select raise(abort, 'injected fault'); end")
                 .arg(event, table, when));
    }
    // Every row of a table as "a|b|c" texts, in table order: for comparing whole tables.
    QStringList rowsOf(const QString& table)
    {
        data::Query q(dm().mainADOC, QStringLiteral("select * from [%1] order by rowid").arg(table));
        q.open();
        QStringList out;
        for (; !q.eof(); q.next()) {
            QStringList values;
            for (int c = 0; c < q.columnCount(); ++c)
                values << q.field(c).toString();
            out << values.join('|');
        }
        return out;
    }
    QDateTime at() const { return QDateTime(QDate(2026, 1, 15), QTime(10, 0, 0)); }
};

// Every window of the program, the super user logged in; previews are closed after each test.
class MembersWindowTest : public MembersTest
{
protected:
    virtual void seed() {}
    void SetUp() override
    {
        MembersTest::SetUp();
        seed();
        app::forms().createAll();
        f = &app::forms();
        f->LoginForm->CurrentOperator = QStringLiteral("超级用户");
    }
    void TearDown() override
    {
        closePreviews();
        app::forms().destroyAll();
        MembersTest::TearDown();
    }
    // An operator refused one function, logged in.
    void logInRefused(const QString& name, const QString& function)
    {
        insert("操作人员", {{"操作人员", name}, {"操作密码", ""}});
        insert("工作人员操作权限",
               {{"操作人员", name}, {"系统功能类别", "会员"}, {"系统功能名称", function}, {"操作权限", 0}});
        f->LoginForm->CurrentOperator = name;
    }
    // The values of one column of an open query, in its order.
    static QStringList column(const data::Query& q, const QString& name)
    {
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.value(r, q.columnIndex(name)).toString();
        return out;
    }
    // Puts a query on the first row whose column holds value.
    static void select(data::Query& q, const QString& name, const QVariant& value)
    {
        for (int r = 0; r < q.recordCount(); ++r) {
            if (q.value(r, q.columnIndex(name)) == value) {
                q.setRow(r);
                return;
            }
        }
        ADD_FAILURE() << "no row with " << name.toStdString() << " = " << value.toString().toStdString();
    }
    app::Forms* f = nullptr;
};

} // namespace test
