/*
 * Gives each checkout test a database with a small, fixed set of rows and a stopped clock, plus
 * helpers that write bills, lines and members and read results back as text. SetUp prepares the
 * database and then calls the virtual seed, so a derived fixture adds its rows by overriding seed
 * and calling the base version first. The helpers write straight to the tables and bypass the code
 * under test. Expected figures in the tests depend on the values set here, so changing one can
 * break tests that never mention it.
 */
#pragma once

#include "checkout/billbuilding.h"
#include "checkout/settlement.h"
#include "data/clock.h"
#include "data/money.h"
#include "data/query.h"
#include "printers.h"
#include "support/dbtest.h"

#include <QFile>
#include <QStringList>

namespace test {

// A centre with a few tags, a room, goods and technicians. The clock stands at 2026-01-15 10:00.
class CheckoutTest : public DbTest
{
protected:
    // The database must be open before seed runs. As seed is virtual, the most derived version is
    // called, once per test.
    void SetUp() override
    {
        DbTest::SetUp();
        seed();
    }

    // A new database file with the fixture's rows, for each case of a table that writes.
    void fresh()
    {
        // The file is closed before it is removed and must be gone before the copy, because
        // QFile::copy refuses to overwrite an existing file.
        dm().closeDatabase();
        QFile::remove(databaseFile());
        ASSERT_TRUE(QFile::copy(templateFile(), databaseFile()));
        // The copy takes over the template's permissions, so writing is enabled explicitly before
        // the file is opened.
        QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        dm().openDatabase(databaseFile(), kTestKey);
        // A case may have moved the clock, so it is put back along with the data.
        core::setNow(QDateTime(QDate(2026, 1, 15), QTime(10, 0, 0)));
        seed();
    }

    virtual void seed()
    {
        exec("insert into [房间类型] ([项目名称],[项目性质]) values ('普通','手牌'),('豪华间','包间')");
        for (const char* tag : {"A01", "A02", "A03", "A04"})
            addTag(tag, "普通", "手牌", "占用");
        addTag("101", "豪华间", "包间", "占用");
        // Ties room 101 to tag A01 with two guests, while 102 stays without a guest tag, so both
        // situations are available.
        exec("update [手牌房间] set [来宾手牌]='A01',[人数]=2 where [编号]='101'");
        addTag("102", "豪华间", "包间", "占用");
        // 可乐 and 啤酒 are stocked (啤酒 has no row in the main store yet); 足疗 is a service.
        exec("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[预设单价],[当前库存],[进货标记],[销售总数]) "
             "values ('C01','基础类','可乐',10,50,1,5),('C02','服务类','足疗',88,0,0,0),"
             "('C03','基础类','啤酒',8,0,1,0),('101','基础类','101包间',100,0,0,0)");
        // 可乐 is in two stores, 50 and 7, so a test can see which one a sale was taken from.
        exec("insert into [商品库存] ([项目编码],[仓库名称],[数量]) values ('C01','主仓库',50),('C01','二号仓',7)");
        // The tag a technician is serving is held inside the text, as in 正在为A01:, so one is busy
        // for A01 and the other for A03.
        exec("insert into [技师] ([编号],[姓名],[当前状态],[当前服务对象]) values "
             "('T01','小李','忙','正在为A01:做足疗服务'),('T02','小王','忙','正在为A03:做足疗服务')");
    }

    // The entry time must be written as "yyyy-MM-dd HH:mm:ss", because its first ten characters
    // become the date: "2026-01-15 08:00:00" gives 进店日期 "2026-01-15 00:00:00".
    void openBill(const QString& tag, const QString& bill, double deposit,
                  const QString& entered = QStringLiteral("2026-01-15 08:00:00"))
    {
        insert("顾客开单", {{"手牌号", tag},
                            {"押金金额", deposit},
                            {"消费金额", 0},
                            {"帐单号", bill},
                            {"进店日期", entered.left(10) + " 00:00:00"},
                            {"进店时间", entered},
                            {"备注", ""},
                            {"结帐标志", 0}});
    }

    // The amount is price times quantity at rate 1, so 足疗 at 88 for 2 is stored as 176. The result
    // of the insert is returned so that a commission can refer to the line.
    qint64 addLine(const QString& bill, const QString& tag, const QString& item, double price, double quantity,
                   const QString& mode = QString(), const QString& waiter = QStringLiteral("*"))
    {
        return insert("顾客消费", {{"帐单号", bill},
                                   {"手牌号", tag},
                                   {"消费项目", item},
                                   {"项目单价", price},
                                   {"打折比例", 1},
                                   {"消费数量", quantity},
                                   {"消费金额", price * quantity},
                                   {"消费时间", "2026-01-15 09:00:00"},
                                   {"服务生", waiter},
                                   {"记帐人", "前台"},
                                   {"计费方式", mode},
                                   {"结帐标志", 0}});
    }

    // The line goes into 标记编号, so addLine has to come first and its result be passed in.
    void addCommission(qint64 line, const QString& technician, const QString& tag, const QString& bill)
    {
        insert("员工提成", {{"技师编号", technician},
                            {"技师姓名", "技师"},
                            {"服务项目", "足疗"},
                            {"标记编号", line},
                            {"手牌号", tag},
                            {"帐单号", bill}});
    }

    // Each member starts with 100 points and 1000 spent in total; tests that show the points of a
    // discount card expect that 100.
    void addMember(const QString& number, const QString& name, const QString& kind, double balance,
                   const QString& level = QStringLiteral("普通"), int earnsPoints = 1)
    {
        insert("会员信息", {{"会员编号", number},
                            {"会员姓名", name},
                            {"会员卡类型", kind},
                            {"储值卡余额", balance},
                            {"储值卡打折", 1},
                            {"会员等级", level},
                            {"当前积分", 100},
                            {"消费积分", earnsPoints},
                            {"累计消费金额", 1000},
                            {"密码", ""},
                            {"当前状态", "可用"},
                            {"永久会员", 1}});
    }

    // The room is held until 20:00, ten hours after the fixture's clock.
    void reserve(const QString& number, const QString& state = QStringLiteral("预订中"))
    {
        insert("预订包间", {{"预订状态", state}, {"房间编号", number}, {"保留时间", "2026-01-15 20:00:00"}});
    }

    QString state(const QString& number)
    {
        data::Query q(dm().mainADOC, "select [状态] from [手牌房间] where [编号]=:bh");
        q.bind("bh", number);
        q.open();
        return q.text("状态");
    }

    // The request the cashier window would make for a built bill, paid in cash.
    static checkout::SettlementRequest requestFor(const checkout::BuiltBill& bill)
    {
        // Fields not set here keep their defaults. A bill counts as whole when its label is the
        // many-tags marker and not a single tag.
        checkout::SettlementRequest r;
        r.figures = bill.figures;
        r.cashier = QStringLiteral("收银员");
        r.checkoutSource = bill.checkoutSource;
        r.guestBillNo = bill.guestBillNo;
        r.checkoutTag = bill.checkoutTag;
        r.wholeBill = bill.tagLabel == checkout::kManyTags;
        r.entryTime = bill.entryTime;
        return r;
    }

    // One row of a table as "column=value" texts, for comparing every column at once.
    QStringList row(const QString& sql)
    {
        // Reads the first row of the result, so the query should select exactly one.
        data::Query q(dm().mainADOC, sql);
        q.open();
        QStringList out;
        for (int c = 0; c < q.columnCount(); ++c)
            out << q.columns().at(c) + QLatin1Char('=') + q.field(c).toString();
        return out;
    }
    // The first column of each row, in the query's order, so a test that compares lists needs an
    // order by.
    QStringList column(const QString& sql)
    {
        data::Query q(dm().mainADOC, sql);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field(0).toString();
        return out;
    }
};

} // namespace test
