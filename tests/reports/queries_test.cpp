/*
 * Runs the searches of the report windows against a test database and compares the rows left in
 * the queries of the shared data module. A test usually adds its rows first, opens a window
 * through the hub, which presets the period to the current day, and then fills boxes and calls
 * button handlers directly. Window and test use the same query objects, so the effect of a click
 * is read from dm() rather than from the grid. One test loads thousands of lines to reach both
 * ways of reading a long result.
 */
#include "windows_fixture.h"

#include "reports/bkxfmxform.h"
#include "reports/fwstccxform.h"
#include "reports/jzdcxform.h"
#include "reports/spxftjform.h"
#include "reports/symxcxform.h"
#include "reports/ygtcmxreportform.h"
#include "reports/yybbform.h"
#include "reports/yycxform.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using test::WindowsTest;

class QueriesTest : public WindowsTest
{
protected:
    // Opens a hub window as its button does, the window left prepared (not shown).
    void open(void (TyycxForm::*click)())
    {
        // The script answers the dialog at once, so the click returns instead of waiting for a
        // person, and the window's queries stay open for the test.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        (app::forms().yycxForm->*click)();
    }
};

TEST_F(QueriesTest, ReceiptsNarrowByCashierAndKindAndRefreshShowsThePeriodAgain)
{
    insert("操作人员", {{"操作人员", "甲"}, {"操作密码", ""}});
    addBill({.number = "ZD1", .time = "00:00:00", .cashier = "甲"});
    addBill({.number = "ZD2", .time = "09:00:00", .cashier = "甲", .kind = "储值卡"});
    addBill({.number = "ZD3", .time = "10:00:00", .state = "充值卡充值"});
    addBill({.number = "ZD4", .time = "23:59:59", .cashier = "甲", .kind = "联合"});
    // ZD5 and ZD6 lie one second before and one second after the day, while ZD1 and ZD4 sit
    // exactly on its two bounds.
    addBill({.number = "ZD5", .day = "2026-01-14", .time = "23:59:59", .cashier = "甲"});
    addBill({.number = "ZD6", .day = "2026-01-16", .time = "00:00:00", .cashier = "甲"});
    open(&TyycxForm::fcShapeBtn1Click);
    TsymxcxForm* w = app::forms().symxcxForm;
    data::Query& bills = dm().ADOQ_jzd;
    EXPECT_EQ(column(bills, "帐单号"), QStringList({"ZD1", "ZD2", "ZD3", "ZD4"})) << "both bounds count";

    struct Case
    {
        const char* cashier;
        const char* kind;
        QStringList expected;
    };
    // Cashier and kind must both match. 甲 with 现金 leaves ZD1 alone, since ZD2 and ZD4 were paid
    // another way; 超级用户 with 联合 finds nothing, because the one 联合 bill is 甲's.
    for (const Case& c : {Case{"甲", "所有方式", {"ZD1", "ZD2", "ZD4"}}, Case{"所有收银员", "现金", {"ZD1", "ZD3"}},
                          Case{"甲", "现金", {"ZD1"}}, Case{"超级用户", "联合", {}}}) {
        w->ComboBox1->setCurrentText(QString::fromUtf8(c.cashier));
        w->ComboBox2->setCurrentText(QString::fromUtf8(c.kind));
        w->SpeedButton1Click();
        EXPECT_EQ(column(bills, "帐单号"), c.expected) << c.cashier << " " << c.kind;
    }
    // 刷新 shows the period of the last 查询 again, whatever the boxes say now.
    w->DateEdit1->setDate(QDate(2026, 1, 1));
    // Had the new start date been used, ZD5 of 14 January would have joined the list.
    w->SpeedButton2Click();
    EXPECT_EQ(column(bills, "帐单号"), QStringList({"ZD1", "ZD2", "ZD3", "ZD4"}));
    w->reject();
    // Closing the window must also drop the filter, because the query belongs to the data module
    // and outlives the window.
    EXPECT_FALSE(bills.isOpen());
    EXPECT_FALSE(bills.isFiltered());
}

TEST_F(QueriesTest, BillQuerySearchesNumbersLiterallyAndStatesReplaceTheSearch)
{
    addBill({.number = "ZD202601150012"});
    addBill({.number = "ZD202601151201", .state = "挂帐"});
    // The underscore is part of the number, so a search for it can tell a literal match from a
    // wildcard that would match any character.
    addBill({.number = "ZD2026011500_1", .state = "挂帐"});
    addBill({.number = "ZD202601150099", .state = "充值卡充值"});
    open(&TyycxForm::fcShapeBtn3Click);
    TjzdcxForm* w = app::forms().jzdcxForm;
    data::Query& bills = dm().ADOQ_jzdcx;
    struct Case
    {
        const char* search;
        QStringList expected;
    };
    // The search text is trimmed and matched anywhere in the number, so " 12 " finds both ...0012
    // and ...1201. As wildcards "_" and "%" would find all four bills; taken literally they find
    // one and none. A lone quote must not break the filter, and an empty box lists everything, in
    // text order with '_' after the digits.
    for (const Case& c :
         {Case{" 12 ", {"ZD202601150012", "ZD202601151201"}}, Case{"_", {"ZD2026011500_1"}}, Case{"%", {}},
          Case{"'", {}}, Case{"", {"ZD202601150012", "ZD202601150099", "ZD2026011500_1", "ZD202601151201"}}}) {
        w->Edit1->setText(QString::fromUtf8(c.search));
        w->SpeedButton1Click();
        EXPECT_EQ(column(bills, "帐单号"), c.expected) << c.search;
    }
    // A state replaces the number search; 刷新 clears both; a new 查询 drops the state.
    w->Edit1->setText("12");
    w->SpeedButton1Click();
    w->N2Click();
    // The first of these two numbers does not contain the 12 still being searched for, so the
    // state has replaced the search rather than narrowed it.
    EXPECT_EQ(column(bills, "帐单号"), QStringList({"ZD2026011500_1", "ZD202601151201"}));
    w->N5Click();
    EXPECT_EQ(column(bills, "帐单号"), QStringList{"ZD202601150099"}) << "top-ups alone";
    w->SpeedButton3Click();
    EXPECT_EQ(bills.recordCount(), 4);
    w->N1Click();
    w->Edit1->clear();
    w->SpeedButton1Click();
    EXPECT_EQ(bills.recordCount(), 4);
}

TEST_F(QueriesTest, ListOfLinesPreviewsTheSelectedBillAndNothingOnAnEmptyList)
{
    open(&TyycxForm::fcShapeBtn1Click);
    TsymxcxForm* receipts = app::forms().symxcxForm;
    receipts->SpeedButton3Click();
    TjzdcxForm* query = app::forms().jzdcxForm;
    // This window was not opened through the hub in this test, so its handler also has to cope
    // with a list that was never prepared.
    query->SpeedButton4Click();
    EXPECT_TRUE(previews().isEmpty()) << "an empty list previews nothing";

    addBill({.number = "ZD1"});
    addBill({.number = "ZD2", .time = "11:00:00"});
    addLine("ZD2", "可乐", 1, 5);
    addLine("ZD2", "桑拿", 1, 68);
    addLine("ZD1", "雪碧", 1, 4);
    // The bills were added after the window opened, so the search must run again before there is a
    // row to click.
    receipts->SpeedButton1Click();
    // Rows count from 0, so this selects the second bill, ZD2, and then presses the list button.
    clickRow(receipts->DBGrid1, 1, receipts, &TsymxcxForm::SpeedButton3Click);
    ASSERT_EQ(previews().size(), 1);
    const print::Report& report = previews().first()->report();
    // The two lines of ZD2. The 雪碧 line of ZD1 would make it three if the preview ignored the
    // selected row.
    ASSERT_EQ(report.rowCount(), 2);
    EXPECT_EQ(report.rows()->value(1, "消费项目"), "桑拿");
}

TEST_F(QueriesTest, GuestConsumptionFiltersBothPages)
{
    for (const auto& [tag, item] : {std::pair{"A01", "桑拿"}, std::pair{"B12", "足疗"}, std::pair{"B13", "可乐"}})
        insert("顾客消费", {{"帐单号", "KD1"}, {"手牌号", tag}, {"消费项目", item}, {"结帐标志", 0}});
    // Already settled, so it must not appear among the guests in the house, although its tag also
    // matches the search for b1 below.
    insert("顾客消费", {{"帐单号", "KD0"}, {"手牌号", "B14"}, {"消费项目", "桑拿"}, {"结帐标志", 1}});
    addBill({.number = "ZD1"});
    addBill({.number = "ZD2", .state = "挂帐"});
    // Booked on the 14th but checked out on the 15th, so it counts. The 可乐 line of ZD2 is the
    // reverse: booked on the 15th, checked out on the 16th, and left out.
    addLine("ZD1", "可乐", 1, 5, "2026-01-14 22:00:00", "2026-01-15 09:00:00");
    addLine("ZD2", "桑拿", 1, 68, "2026-01-15 09:00:00", "2026-01-15 10:00:00");
    addLine("ZD2", "可乐", 1, 5, "2026-01-15 09:00:00", "2026-01-16 10:00:00");
    open(&TyycxForm::fcShapeBtn2Click);
    TbkxfmxForm* w = app::forms().bkxfmxForm;
    TzorvexDMForm& d = dm();

    EXPECT_EQ(column(d.ADODS_zdxf, "手牌号"), QStringList({"A01", "B12", "B13"}));
    w->Edit1->setText("b1");
    w->SpeedButton1Click();
    // Lower-case b1 finds upper-case tags: the search ignores ASCII case.
    EXPECT_EQ(column(d.ADODS_zdxf, "手牌号"), QStringList({"B12", "B13"}));
    // Switches the search from the tag to the item name, so 拿 finds 桑拿.
    w->ComboBox1->setCurrentIndex(1);
    w->Edit1->setText("拿");
    w->SpeedButton1Click();
    EXPECT_EQ(column(d.ADODS_zdxf, "手牌号"), QStringList{"A01"});
    w->SpeedButton2Click();
    EXPECT_EQ(d.ADODS_zdxf.recordCount(), 3);

    // Page 2 selects by the checkout time of the lines.
    EXPECT_EQ(column(d.ADOQ_ldxf, "消费项目"), QStringList({"可乐", "桑拿"}));
    struct Case
    {
        int state;
        int by;
        const char* key;
        QStringList expected;
    };
    // In the first number 0 is all states, 1 已结帐 and 2 挂帐; in the second 0 searches the bill
    // number and 1 the item name. The conditions add up: 挂帐 with 可 finds nothing, because the 可乐
    // line of ZD2 lies outside the period.
    for (const Case& c : {Case{2, 0, "", {"桑拿"}}, Case{1, 0, "", {"可乐"}}, Case{0, 0, "2", {"桑拿"}},
                          Case{2, 1, "可", {}}, Case{0, 1, "可", {"可乐"}}, Case{3, 0, "", {}}}) {
        w->ComboBox2->setCurrentIndex(c.state);
        w->ComboBox3->setCurrentIndex(c.by);
        w->Edit2->setText(QString::fromUtf8(c.key));
        w->SpeedButton4Click();
        EXPECT_EQ(column(d.ADOQ_ldxf, "消费项目"), c.expected) << c.state << " " << c.by << " " << c.key;
    }
    w->reject();
    EXPECT_FALSE(d.ADODS_zdxf.isOpen());
    EXPECT_FALSE(d.ADOQ_ldxf.isFiltered());
}

TEST_F(QueriesTest, DailyPageNarrowsByStateAndThePerDatePageRebuilds)
{
    addBill({.number = "ZD1", .received = 10});
    addBill({.number = "ZD2", .state = "挂帐", .consumed = 30, .received = 0});
    addBill({.number = "ZD3", .day = "2026-01-14", .received = 5});
    open(&TyycxForm::fcShapeBtn7Click);
    TyybbForm* w = app::forms().yybbForm;
    TzorvexDMForm& d = dm();
    w->RadioButton3->setChecked(true);
    w->SpeedButton1Click();
    // Of today's two bills ZD2 is the one in state 挂帐.
    EXPECT_EQ(column(d.ADOQ_ryybb, "帐单号"), QStringList{"ZD2"});
    w->DateEdit3->setDate(QDate(2026, 1, 14));
    w->RadioButton6->setChecked(true);
    w->SpeedButton4Click();
    EXPECT_EQ(column(d.ADODS_yyybb, "结算日期"), QStringList({"2026-01-14 00:00:00", "2026-01-15 00:00:00"}));
    // One row per date, earliest first. ZD2 received 0, so the 15th comes to the 10 of ZD1.
    EXPECT_EQ(column(d.ADODS_yyybb, "实收金额"), QStringList({"5", "10"}));
    w->SpeedButton3Click();
    EXPECT_FALSE(d.ADOQ_ryybb.isOpen());
    EXPECT_FALSE(d.ADODS_yyybb.isOpen());
}

TEST_F(QueriesTest, GoodsDetailPageFiltersByName)
{
    addLine("ZD1", "可乐", 1, 5, "2026-01-15 09:00:00");
    addLine("ZD1", "雪碧", 1, 4, "2026-01-15 09:00:00");
    // The minimum charge is a booked line but not goods, so it must be missing from the detail
    // list below.
    addLine("ZD1", "最低消费", 1, 100, "2026-01-15 09:00:00");
    open(&TyycxForm::fcShapeBtn5Click);
    TspxftjForm* w = app::forms().spxftjForm;
    EXPECT_EQ(column(dm().ADOQ_spxfmx, "消费项目"), QStringList({"可乐", "雪碧"}));
    w->Edit2->setText("雪");
    w->SpeedButton4Click();
    EXPECT_EQ(column(dm().ADOQ_spxfmx, "消费项目"), QStringList{"雪碧"});
    // The summary page has its own name box. The 雪 still typed for the detail page must not affect
    // it.
    w->Edit1->setText("可");
    w->SpeedButton1Click();
    EXPECT_EQ(column(dm().ADODS_spxfhz, "消费项目"), QStringList{"可乐"});
}

TEST_F(QueriesTest, LongResultsShowTheSameLinesWhicheverWayTheyAreRead)
{
    // Enough bills of one state and lines of one name that they are read by time and tested line by
    // line; a state and a name few hold are read from their bills and their names. Either way
    // the page holds the period's lines in time order, the same rows as a plain filter finds.
    {
        // One transaction spares more than ten thousand inserts a commit each. The block around it
        // ends the transaction before the windows start to read.
        data::Transaction t(dm().mainADOC);
        for (int i = 0; i < 2100; ++i) {
            const QString number = QStringLiteral("ZD%1").arg(i, 5, 10, QLatin1Char('0'));
            // Bills 3, 703 and 1403 are 挂帐, three out of 2100, which makes that state the rare
            // one.
            const QString state = i % 700 == 3 ? QStringLiteral("挂帐") : QStringLiteral("已结帐");
            addBill({.number = number, .state = state});
            // Times run from 08:00:00 to 08:33:18 in steps of two seconds and start over after
            // 1000 bills, so bills i and i+1000 share a time and rowid has to settle their order.
            const QString at =
                QDateTime(QDate(2026, 1, 15), QTime(8, 0)).addSecs(2 * (i % 1000)).toString("yyyy-MM-dd HH:mm:ss");
            // Together 浴资 matches 7700 of the 8403 lines: 6300 of 男浴资 and 1400 of 女浴资. 可乐 has 700
            // and Ab_拿铁 three.
            for (int k = 0; k < 3; ++k)
                addLine(number, QStringLiteral("男浴资"), 1, 5, at);
            addLine(number, i % 3 == 0 ? QStringLiteral("可乐") : QStringLiteral("女浴资"), 1, 5, at);
            if (i % 900 == 0)
                addLine(number, QStringLiteral("Ab_拿铁"), 1, 5, at);
        }
        t.commit();
    }
    // The yardstick is a plain join that knows nothing of the two ways of reading. The condition
    // is spliced into the text, and "1" lets every state through.
    auto expected = [&](const QString& where) {
        QStringList out;
        data::Query q(dm().mainADOC, "select l.[帐单号] from [结帐清单] l join [结帐单] b on b.[帐单号]=l.[帐单号] "
                                     "where l.[消费结束时间]>='2026-01-15 08:10:00' and l.[消费结束时间]<="
                                     "'2026-01-15 23:59:59' and " +
                                         where + " order by l.[消费结束时间], l.rowid");
        for (q.open(); !q.eof(); q.next())
            out << q.text("帐单号");
        return out;
    };
    open(&TyycxForm::fcShapeBtn2Click);
    TbkxfmxForm* guests = app::forms().bkxfmxForm;
    TzorvexDMForm& d = dm();
    // A start inside the data: of each run of 1000 bills the first 300 fall before 08:10:00 and
    // have to be cut off.
    guests->MaskEdit1->setText("08:10:00");
    guests->Edit2->clear();
    for (const auto& [index, state] : {std::pair{1, "已结帐"}, std::pair{2, "挂帐"}}) {
        SCOPED_TRACE(state);
        guests->ComboBox2->setCurrentIndex(index);
        guests->SpeedButton4Click();
        const QStringList want = expected(QStringLiteral("b.[结帐状态]='%1'").arg(QString::fromUtf8(state)));
        // Two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(want.isEmpty());
        EXPECT_EQ(column(d.ADOQ_ldxf, "帐单号"), want);
        // A report's count and sum, taken the way a long period takes them, agree with the rows.
        const QVector<double> sums = d.ADOQ_ldxf.totalsCounting({"应收金额"});
        EXPECT_EQ(d.ADOQ_ldxf.recordCount(), want.size());
        // Each line was added with an amount of 5, so the sum follows from the number of rows.
        EXPECT_DOUBLE_EQ(sums.value(0), 5.0 * want.size());
        // Equal rows alone would not show which way was taken. The common state has to be read by
        // time and the rare one from its bills, so both stay covered.
        EXPECT_EQ(d.ADOQ_ldxf.sql(), index == 1 ? TzorvexDMForm::kLdxfByTime : TzorvexDMForm::kLdxfFromBills);
        guests->SpeedButton5Click(); // 刷新: every state of the period again
        EXPECT_EQ(column(d.ADOQ_ldxf, "帐单号"), expected("1"));
    }
    guests->reject();

    open(&TyycxForm::fcShapeBtn5Click);
    TspxftjForm* goods = app::forms().spxftjForm;
    goods->MaskEdit3->setText("08:10:00");
    // The goods page selects by booking time, where the guest page above uses the checkout time.
    // In the pattern a backslash makes the next '_' or '%' literal.
    auto expectedItems = [&](const QString& like) {
        QStringList out;
        data::Query q(dm().mainADOC, "select [消费项目] from [结帐清单] where [入帐时间]>='2026-01-15 08:10:00' and "
                                     "[入帐时间]<='2026-01-15 23:59:59' and [消费项目] like :k escape '\\' "
                                     "order by [入帐时间], rowid");
        q.bind("k", like);
        for (q.open(); !q.eof(); q.next())
            out << q.text("消费项目");
        return out;
    };
    // Each pair holds the text as typed and the pattern it must be equal to. b_拿 finds Ab_拿铁
    // despite the case, whereas b%拿 finds nothing, so its list and its sum are both empty.
    for (const auto& [name, like] : {std::pair{"浴资", "%浴资%"}, std::pair{"b_拿", "%b\\_拿%"},
                                     std::pair{"b%拿", "%b\\%拿%"}, std::pair{"可乐", "%可乐%"}}) {
        SCOPED_TRACE(name);
        goods->Edit2->setText(QString::fromUtf8(name));
        goods->SpeedButton4Click();
        const QStringList items = expectedItems(QString::fromUtf8(like));
        EXPECT_EQ(column(d.ADOQ_spxfmx, "消费项目"), items);
        EXPECT_DOUBLE_EQ(d.ADOQ_spxfmx.totalsCounting({"应收金额"}).value(0), 5.0 * items.size());
        EXPECT_EQ(d.ADOQ_spxfmx.recordCount(), items.size());
        // The choice depends on how many lines hold the name: 浴资 is common enough to be read by
        // time, while the 700 lines of 可乐 are still read by name.
        EXPECT_EQ(d.ADOQ_spxfmx.sql(),
                  QString(name) == "浴资" ? TzorvexDMForm::kSpxfmxByTime : TzorvexDMForm::kSpxfmxByName);
    }
}

TEST_F(QueriesTest, CommissionsFilterByNameAndTheDetailFollowsTheLastChosenTechnician)
{
    addCommission("01", "王芳", 1, 0, 1, 10, "2026-01-15 09:00:00");
    addCommission("02", "李娜", 1, 0, 1, 20, "2026-01-15 09:30:00");
    addCommission("03", "王丽", 1, 0, 2, 15, "2026-01-15 10:00:00");
    // The two records of 王丽 use different rules: 2 times 15 makes 30, and a tenth of 100 makes 10.
    // These are the two amounts expected in the detail list.
    addCommission("03", "王丽", 2, 100, 1, 0.1, "2026-01-15 11:00:00");
    open(&TyycxForm::fcShapeBtn4Click);
    TfwstccxForm* w = app::forms().fwstccxForm;
    TzorvexDMForm& d = dm();

    w->Edit1->setText("王");
    w->SpeedButton1Click();
    EXPECT_EQ(column(d.ADODS_ygtchz, "技师编号"), QStringList({"01", "03"}));
    EXPECT_EQ(column(d.ADODS_ygtcmx, "提成金额"), QStringList{"10"}) << "the first listed technician";
    clickRow(w->DBGrid1, 1, w, &TfwstccxForm::DBGrid1CellClick);
    EXPECT_EQ(column(d.ADODS_ygtcmx, "提成金额"), QStringList({"30", "10"}));

    // The keyboard moves to another technician: the detail list and its title stay with 王丽.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, 0));
    w->SpeedButton3Click();
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(app::forms().ygtcmxreportForm->QRLabel1, "王丽（03）提成明细表");

    w->SpeedButton2Click();
    EXPECT_EQ(d.ADODS_ygtchz.recordCount(), 3) << "刷新 ignores the name";
    EXPECT_EQ(w->Edit1->text(), "王");
    w->Edit1->setText("没有");
    w->SpeedButton1Click();
    // 刷新 kept the text in the box without applying it, so it takes a new search to empty the list.
    EXPECT_EQ(d.ADODS_ygtchz.recordCount(), 0);
    EXPECT_EQ(d.ADODS_ygtcmx.recordCount(), 0) << "no technician, no detail";
    w->SpeedButton3Click();
    // The one preview is still the earlier one.
    EXPECT_EQ(previews().size(), 1) << "列清单 without detail does nothing";

    // A time that does not read stops with the error and leaves both lists.
    w->SpeedButton2Click();
    w->MaskEdit2->setText("24:00:00");
    w->SpeedButton2Click();
    expectMessage("'2026-01-15 24:00:00' is not a valid date and time", QMessageBox::Critical);
    EXPECT_EQ(count("员工提成汇总"), 3);
}

} // namespace
