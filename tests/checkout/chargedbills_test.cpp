// Bills charged to members and settled later: the reload into the cashier window, the window that
// lists, searches and prints them, and the permission of settling them on every way in.
#include "checkout_window_fixture.h"

#include "checkout/chargedbills.h"
#include "checkout/gzdjzform.h"
#include "checkout/gzdreportform.h"
#include "checkout/syjzform.h"
#include "print/ruledtable.h"
#include "reports/yycxform.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// Builds one insert from a column-to-value map. Column names and placeholders are collected in the
// same pass, and the later bind loop walks the same unchanged map, so the n-th column, :pn and its
// value stay together whatever order the caller wrote them in. An empty map would give an insert
// without columns, so callers pass at least one value.
void insertRow(TzorvexDMForm& dm, const QString& table, const QVariantMap& values)
{
    // Table and column names cannot be bound as parameters, so they are spliced into the text in
    // brackets; this also lets names such as 签单/抹零 pass. Values go through bind.
    QStringList columns;
    QStringList params;
    int i = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it, ++i) {
        columns << "[" + it.key() + "]";
        params << QStringLiteral(":p%1").arg(i);
    }
    data::Query q(dm.mainADOC,
                  QStringLiteral("insert into [%1] (%2) values (%3)").arg(table, columns.join(','), params.join(',')));
    i = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it, ++i)
        q.bind(QStringLiteral("p%1").arg(i), it.value());
    q.execSQL();
}

// A charged bill as the settlement leaves it: deposit 0, the member's number and name.
void chargeBill(TzorvexDMForm& dm, const QString& number, const QString& tag, const QString& member,
                const QString& name, double total, double discount)
{
    // The amounts paid stay 0 and 结帐状态 is 挂帐, which is what puts the bill on the charged list. The
    // times lie on the day before the fixture's clock, and 收款人 前台 differs from the user who
    // settles later, so a test can tell that settling rewrote it.
    insertRow(dm, "结帐单",
              {{"帐单号", number},
               {"手牌号", tag},
               {"押金", 0},
               {"消费金额", total},
               {"优惠金额", discount},
               {"实收金额", 0},
               {"签单/抹零", 0},
               {"签单人", "*"},
               {"收款方式", "现金"},
               {"现金", 0},
               {"储值卡", 0},
               {"代金券", 0},
               {"信用卡", 0},
               {"收款日期", "2026-01-14 00:00:00"},
               {"收款时间", "2026-01-14 21:00:00"},
               {"进店时间", "2026-01-14 18:00:00"},
               {"收款人", "前台"},
               {"结帐状态", "挂帐"},
               {"信用卡号", "*"},
               {"会员编号", member},
               {"会员姓名", name},
               {"结帐备注", "*"}});
}

// The amount is a separate argument and is not worked out from price, rate and quantity, so a test
// can store a figure that rounding would change, such as 280.125. The two times differ as well:
// the reload is expected to bring back 19:00, the 入帐时间, as 消费时间.
void settledLine(TzorvexDMForm& dm, const QString& number, const QString& tag, const QString& item, double price,
                 double rate, double quantity, double amount)
{
    insertRow(dm, "结帐清单",
              {{"帐单号", number},
               {"手牌号", tag},
               {"消费项目", item},
               {"项目单价", price},
               {"打折比例", rate},
               {"消费数量", quantity},
               {"应收金额", amount},
               {"入帐时间", "2026-01-14 19:00:00"},
               {"消费结束时间", "2026-01-14 21:00:00"},
               {"记帐人", "前台"},
               {"服务生", "T01"}});
}

// Tests the reload without any window: one charged bill, its two lines and the member it was
// charged to.
class ChargedReload : public test::CheckoutTest
{
protected:
    void seed() override
    {
        CheckoutTest::seed();
        // Sets a minimum that no line or bill total equals, so that a reloaded minimum of 100 can
        // come from nowhere but the type of tag A01.
        exec("update [房间类型] set [最低消费]=100 where [项目名称]='普通'");
        // Goods and room rates differ on purpose: the reloaded rate text is expected to be 0.85,
        // the goods rate, and not 0.9.
        insert("会员等级", {{"会员等级", "金卡"}, {"商品打折", 0.85}, {"房间费打折", 0.9}});
        addMember("M01", "张三", "折扣卡", 0, "金卡");
        chargeBill(dm(), "ZD202601140001", "A01", "M01", "张三", 300, 30);
        settledLine(dm(), "ZD202601140001", "A01", "可乐", 10, 1, 2, 20);
        // The two lines add up to 20 + 280.125 = 300.125 while the bill says 300. A reload that
        // summed the lines again, rather than taking the bill's own total, would show up in the
        // figures.
        settledLine(dm(), "ZD202601140001", "A01", "最低消费补差", 280.125, 1, 1, 280.125);
    }
    // Finds a bill in the charged list and converts it while the dataset stands on it, since
    // chargedRowOf takes the dataset and not a row number. A bill that isn't listed is reported as
    // a failure, but the test goes on with an empty row.
    checkout::ChargedListRow rowOf(const QString& number)
    {
        data::Dataset& list = dm().ADODS_gzd;
        // Closing first makes the query run again, so the row reflects what the test has changed
        // by SQL since the last call.
        list.close();
        list.open();
        for (; !list.eof(); list.next())
            if (list.text("帐单号") == number)
                return checkout::chargedRowOf(list);
        ADD_FAILURE() << "not listed: " << number.toStdString();
        return {};
    }
};

TEST_F(ChargedReload, TheBillComesBackAsChargedWithItsLinesAsStored)
{
    // A line left over from an earlier bill. It must be gone after the reload, which is why the
    // column check below expects exactly two rows.
    exec("insert into [临时结帐单] ([编号],[手牌号],[消费项目]) values (7,'A09','前一张单')");
    const checkout::ChargedBill c = checkout::ReloadChargedBill(dm(), rowOf("ZD202601140001"));
    const checkout::BuiltBill& b = c.bill;
    EXPECT_EQ(b.number, "ZD202601140001");
    EXPECT_EQ(b.tagLabel, "A01");
    EXPECT_EQ(b.checkoutTag, "A01");
    EXPECT_EQ(b.checkoutSource, 1);
    EXPECT_TRUE(b.guestBillNo.isEmpty());
    EXPECT_FALSE(b.entryTime.isValid()) << "EntryTime keeps what it had";
    EXPECT_EQ(b.lines, 2);
    EXPECT_DOUBLE_EQ(b.figures.minimum, 100) << "the minimum of the tag's type";
    EXPECT_DOUBLE_EQ(b.figures.total, 300);
    EXPECT_DOUBLE_EQ(b.figures.deposit, 0);
    // The bill's own discount is kept: 300 - 30 = 270 to collect. The member's 0.85 is shown as
    // the rate but is not applied to the total again.
    EXPECT_DOUBLE_EQ(b.figures.discount, 30);
    EXPECT_DOUBLE_EQ(b.figures.toCollect, 270);
    EXPECT_DOUBLE_EQ(b.figures.due(), 270);
    EXPECT_EQ(b.figures.rateText(), "0.85");
    EXPECT_EQ(c.caption(), "A01  消费清单  合计：300.00");
    EXPECT_EQ(c.nameLabel(), "张三(折扣卡)");
    EXPECT_EQ(c.memberNumber, "M01");
    EXPECT_EQ(c.level, "金卡");

    // Copied as stored: [编号] 0 frees no technician, amounts not rounded again.
    EXPECT_EQ(column("select [编号]||'|'||[手牌号]||'|'||[消费项目]||'|'||[项目单价]||'|'||[打折比例]||'|'||"
                     "[消费数量]||'|'||[消费金额]||'|'||[服务生]||'|'||[消费时间]||'|'||[记帐人] "
                     "from [临时结帐单] order by rowid"),
              QStringList({"0|A01|可乐|10.0|1.0|2.0|20.0|T01|2026-01-14 19:00:00|前台",
                           "0|A01|最低消费补差|280.125|1.0|1.0|280.125|T01|2026-01-14 19:00:00|前台"}));
    EXPECT_FALSE(dm().ADODS_tmpjzd.isOpen()) << "the caller reopens the cashier grid";
}

// Reloads the same bill while the member's card changes underneath it. Kind, level and balance are
// read from the member as it is now, whereas the name and the amounts come from the bill.
TEST_F(ChargedReload, TheCardKindDecidesHowTheBillIsPaid)
{
    struct Case
    {
        const char* what;
        QString kind;   // of member M01 now; empty: the member is gone
        QString level;  // of member M01
        QString name;   // Label21
        QString rate;   // Label24
        double card;    // CurrencyEdit2
        QString change; // Label28
        QString account;
        QString accountText;
        QString payment;
        checkout::PaymentMode mode;
    };
    // 折扣卡 alone leads to cash: nothing is taken from the card, so the change starts at 0 - 270 =
    // -270.00. The other kinds, and a missing member, put the full 270 on the card and leave 0.00.
    // 银卡 has no row in 会员等级, so its rate reads 无.
    const Case cases[] = {
        {"discount card", "折扣卡", "金卡", "张三(折扣卡)", "0.85", 0, "-270.00", "当前积分：", "100", "宾客支付：",
         checkout::PaymentMode::Cash},
        {"stored-value card", "储值卡", "金卡", "张三(储值卡)", "0.85", 270, "0.00", "卡内余额：", "512.50",
         "扣除储值：", checkout::PaymentMode::StoredValue},
        {"another kind pays by stored value", "贵宾卡", "银卡", "张三(贵宾卡)", "无", 270, "0.00", "卡内余额：",
         "512.50", "扣除储值：", checkout::PaymentMode::StoredValue},
        {"the member is gone", "", "", "张三()", "无", 270, "0.00", "卡内余额：", "0.00", "扣除储值：",
         checkout::PaymentMode::StoredValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting the member can't be undone by the update in the other branch, so the case with
        // the empty kind has to stay last in the table.
        if (c.kind.isEmpty())
            exec("delete from [会员信息]");
        else
            exec(QStringLiteral("update [会员信息] set [会员卡类型]='%1',[会员等级]='%2',[储值卡余额]=512.5")
                     .arg(c.kind, c.level));
        // The lines of the previous pass are still in 临时结帐单 here, so each pass also reloads over
        // an earlier reload. The row is fetched again too.
        const checkout::ChargedBill b = checkout::ReloadChargedBill(dm(), rowOf("ZD202601140001"));
        EXPECT_EQ(b.nameLabel(), c.name);
        EXPECT_EQ(b.bill.figures.rateText(), c.rate);
        EXPECT_DOUBLE_EQ(b.cardDebit(), c.card);
        EXPECT_EQ(b.changeText(), c.change);
        EXPECT_EQ(b.accountCaption(), c.account);
        EXPECT_EQ(b.accountText(), c.accountText);
        EXPECT_EQ(b.paymentCaption(), c.payment);
        EXPECT_EQ(b.mode(), c.mode);
    }
    // The type, and with it the minimum of 100, is reached through the tag's row on the board.
    // Without that row the reload still succeeds and falls back to 0.
    exec("delete from [手牌房间] where [编号]='A01'");
    EXPECT_DOUBLE_EQ(checkout::ReloadChargedBill(dm(), rowOf("ZD202601140001")).bill.figures.minimum, 0)
        << "a tag no longer on the board has no minimum";
}

// Drives the charged-bills window through its click handlers, with modal dialogs answered by a
// script so that no test waits for a user.
class ChargedWindow : public test::CheckoutWindowTest
{
protected:
    void seed() override
    {
        CheckoutWindowTest::seed();
        struct Bill
        {
            const char* number;
            const char* tag;
            const char* member;
            const char* name;
            double total;
            double discount;
        };
        // Bill numbers and member numbers are in different orders, so a list sorted by member
        // can't be mistaken for one in insertion order. The names carry the search traps: 张12
        // shares its digits with M12, and 五折50% and a_b contain the SQL wildcards as plain
        // characters.
        const Bill bills[] = {
            {"ZD202601140001", "A01", "M12", "王五", 300, 30},  {"ZD202601140002", "A02", "M03", "张12", 120, 0},
            {"ZD202601140003", "A03", "M04", "五折50%", 80, 8}, {"ZD202601140004", "A04", "M05", "a_b", 60.5, 0.5},
            {"ZD202601140005", "A01", "M06", "赵六", 45, 0},
        };
        for (const Bill& b : bills) {
            chargeBill(dm(), b.number, b.tag, b.member, b.name, b.total, b.discount);
            settledLine(dm(), b.number, b.tag, "可乐", 10, 1, 1, 10);
        }
        // A second line for M03's bill, the first in member order, so the lines grid has more than
        // one row to show on opening. Its lines come to 98 while the bill says 120; the windows
        // are expected to show 120.
        settledLine(dm(), "ZD202601140002", "A02", "足疗", 88, 1, 1, 88);
        // Settled bills are not listed.
        chargeBill(dm(), "ZD202601140006", "A02", "M01", "已结", 99, 0);
        // chargeBill writes 挂帐, so the status has to be changed afterwards to get a settled bill.
        exec("update [结帐单] set [结帐状态]='已结帐' where [帐单号]='ZD202601140006'");
        // All are named 会员, unlike the names on their bills, so a window showing 张12 or 王五 must
        // have taken the name from the bill.
        for (const char* m : {"M12", "M03", "M04", "M05", "M06"})
            addMember(m, "会员", "折扣卡", 0);
    }
    TgzdjzForm* window() { return app::forms().gzdjzForm; }
    // Opens the window from the main menu; the cashier leaves it open to look at.
    void open()
    {
        // The script supplies the dialog's result without the window's done being run, so the list
        // stays open and filled after this returns. A test that needs the effects of leaving calls
        // done itself.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        board()->N23Click();
        ASSERT_EQ(script.shown(), QStringList{"gzdjzForm"});
    }
    // Member numbers in list order. Rows are read by index and not by stepping with next, because
    // the current row decides which bill is shown and settled.
    QStringList listed()
    {
        data::Dataset& list = dm().ADODS_gzd;
        QStringList out;
        for (int r = 0; r < list.recordCount(); ++r)
            out << list.value(r, list.columnIndex("会员编号")).toString();
        return out;
    }
    // The lines grid's content as "bill item". Including the bill number proves that the lines
    // belong to the selected bill, since 可乐 occurs on each of them.
    QStringList lines()
    {
        data::Query& q = dm().ADOQ_jzqdcx;
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.value(r, q.columnIndex("帐单号")).toString() + " " +
                       q.value(r, q.columnIndex("消费项目")).toString();
        return out;
    }
    void search(const QString& text)
    {
        window()->Edit1->setText(text);
        window()->SpeedButton1Click();
    }
    // Selects a row the way a mouse click would: the current index must move first, because the
    // handler loads the lines of the bill that is then current.
    void clickRow(int row)
    {
        QTableView* grid = window()->DBGrid1;
        grid->setCurrentIndex(grid->model()->index(row, 0));
        window()->DBGrid1CellClick();
    }
};

TEST_F(ChargedWindow, TheMenuOpensTheChargedBillsByMemberWithTheFirstBillsLines)
{
    // Text left from an earlier use; opening has to clear it, or the box would show a search that
    // the full list doesn't reflect.
    window()->Edit1->setText("旧的");
    open();
    EXPECT_EQ(listed(), QStringList({"M03", "M04", "M05", "M06", "M12"}));
    // The first bill by member is M03's, number ZD202601140002, so its two lines appear without
    // any click.
    EXPECT_EQ(lines(), QStringList({"ZD202601140002 可乐", "ZD202601140002 足疗"}));
    EXPECT_EQ(window()->Edit1->text(), "");
    EXPECT_EQ(dm().ADODS_gzd.pageSize(), data::Query::kDefaultPageSize) << "the list grows with the business";
    EXPECT_EQ(window()->DBGrid1->model()->columnCount(), 10);
    EXPECT_EQ(window()->DBGrid1->columnWidth(2), 90);
    EXPECT_EQ(window()->DBGrid2->columnWidth(7), 120);

    // Row 4 is M12, the last by member although its bill number is the lowest.
    clickRow(4);
    EXPECT_EQ(lines(), QStringList({"ZD202601140001 可乐"}));
    // Saving an image does not create missing directories, so the path is made first.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(window()->grab().save(LANYUE_PICTURE_DIR "/charged-bills-window.png"));

    // Leaving the window closes both datasets, which open does not do by itself.
    window()->done(QDialog::Rejected);
    EXPECT_FALSE(dm().ADODS_gzd.isOpen());
    EXPECT_FALSE(dm().ADOQ_jzqdcx.isOpen());
}

// Each case searches from the same open window, so every search must replace the previous one and
// not narrow it further.
TEST_F(ChargedWindow, SearchingMatchesTheMemberNumberOrNameLiterally)
{
    open();
    struct Case
    {
        const char* typed;
        QStringList members;
        const char* firstLines;
    };
    // " 12 " finds M12 by number and M03 by its name 张12 once the blanks are trimmed. "m0" finds
    // M03 to M06, so case is ignored. "%" and "_" match one member each; taken as wildcards they
    // would have matched all five.
    const Case cases[] = {
        {" 12 ", {"M03", "M12"}, "ZD202601140002 可乐"}, // number or name, blanks ignored
        {"%", {"M04"}, "ZD202601140003 可乐"},           // no wildcard
        {"_", {"M05"}, "ZD202601140004 可乐"},
        {"m0", {"M03", "M04", "M05", "M06"}, "ZD202601140002 可乐"},
        {"无此人", {}, nullptr},
        {"", {"M03", "M04", "M05", "M06", "M12"}, "ZD202601140002 可乐"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        search(c.typed);
        EXPECT_EQ(listed(), c.members);
        // For an empty result value(0) yields an empty string instead of failing, which matches
        // the nullptr in the case table.
        EXPECT_EQ(lines().value(0), c.firstLines ? QString(c.firstLines) : QString());
        EXPECT_TRUE(dm().ADOQ_jzqdcx.isOpen()) << "the lines grid keeps its columns";
    }

    // 刷新 drops the search; the typed text stays.
    search("M12");
    window()->SpeedButton3Click();
    EXPECT_EQ(listed().size(), 5);
    EXPECT_EQ(window()->Edit1->text(), "M12");

    // Leaving drops the search for the next opening.
    search("M12");
    window()->done(QDialog::Rejected);
    EXPECT_FALSE(dm().ADODS_gzd.isFiltered());
    open();
    EXPECT_EQ(listed().size(), 5);
}

// The report is built from the filtered list, so M12's bill of 300 with discount 30 must be
// missing from the totals.
TEST_F(ChargedWindow, ThePrintedListIsWhatTheSearchLeftWithItsTotals)
{
    open();
    search("M0");
    const auto report = app::forms().gzdreportForm->BuildReport();
    EXPECT_EQ(report->rowCount(), 4);
    EXPECT_EQ(report->pageSize(), print::a4Portrait());
    const print::Band* summary = report->findBand(print::BandKind::Summary);
    ASSERT_NE(summary, nullptr);
    QStringList foot;
    for (const print::Item& item : summary->items)
        foot << item.text;
    // The four bills left add up to 120 + 80 + 60.5 + 45 = 305.50, with discounts 0 + 8 + 0.5 + 0
    // = 8.50. Columns that have no meaningful sum carry dashes.
    EXPECT_EQ(foot, QStringList({"合计：", "----", "----", "----", "0.00", "305.50", "8.50", "0.00", "----", "----"}));
    const print::Band* title = report->findBand(print::BandKind::Title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->items.value(0).text, "挂   帐   单");

    EXPECT_NE(window()->findChild<QObject*>("SpeedButton4"), nullptr);
    window()->SpeedButton4Click();
    ASSERT_EQ(previews().size(), 1);
    EXPECT_EQ(previews().first()->report().rowCount(), 4);
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(report->toImage(0, 100).save(LANYUE_PICTURE_DIR "/charged-bills.png"));

    search("无此人");
    EXPECT_EQ(app::forms().gzdreportForm->BuildReport()->pageCount(), 1) << "printed even when empty";
}

TEST_F(ChargedWindow, AManyPagedListPrintsEveryBillAndSumsInSql)
{
    // Member numbers run from N000 to N449, and no seeded number or name contains an N, so
    // searching for "N" separates exactly these 450 bills from the five seeded ones. They get no
    // lines, as the list and its report need none.
    for (int i = 0; i < 450; ++i)
        chargeBill(dm(), QStringLiteral("ZD20260113%1").arg(i, 4, 10, QChar('0')), "A01",
                   QStringLiteral("N%1").arg(i, 3, 10, QChar('0')), "批量", 10.01, 0);
    open();
    data::Dataset& list = dm().ADODS_gzd;
    // 450 + 5 = 455. Both the dataset and the grid's model must report the full number of rows,
    // not just those fetched so far.
    EXPECT_EQ(list.recordCount(), 455);
    EXPECT_EQ(window()->DBGrid1->model()->rowCount(), 455);
    search("N");
    EXPECT_EQ(list.recordCount(), 450);
    const auto report = app::forms().gzdreportForm->BuildReport();
    EXPECT_EQ(report->rowCount(), 450);
    EXPECT_GT(report->pageCount(), 1);
    int headings = 0;
    // Counts the column headings actually placed. One per page is expected, so the count must
    // equal the page count, however many pages the layout takes.
    for (const print::Placement& p : report->layout())
        headings += p.kind == print::BandKind::ColumnHeader;
    EXPECT_EQ(headings, report->pageCount()) << "the headings on every page";
    QStringList foot;
    for (const print::Item& item : report->findBand(print::BandKind::Summary)->items)
        foot << item.text;
    // Column 5 is the amount spent: 450 × 10.01 = 4504.50. A sum over part of the list would fall
    // short.
    EXPECT_EQ(foot.value(5), "4504.50");
}

TEST_F(ChargedWindow, SettlingShowsTheBillInTheCashierWindowsChargedMode)
{
    // Gives one member a stored-value card with enough on it for the 270 due, so that both ways of
    // paying occur in this test. It must run before the bill is picked, because the card is read
    // at reload.
    exec("update [会员信息] set [会员卡类型]='储值卡',[储值卡余额]=500 where [会员编号]='M12'");
    open();
    TsyjzForm* cashier = app::forms().syjzForm;
    QStringList seen;
    // The labels are read inside the script, while the cashier window is being shown, since that
    // is when its charged mode is in force. The second settlement overwrites what the first one
    // recorded.
    ui::ModalScript script([&](QDialog* d) {
        if (d == cashier)
            seen = QStringList{cashier->windowTitle(),
                               cashier->Label17->text(),
                               cashier->Label18->text(),
                               cashier->Label20->text(),
                               cashier->Label21->text(),
                               cashier->Label22->text(),
                               cashier->Label24->text(),
                               cashier->Label25->text(),
                               cashier->Label27->text(),
                               cashier->Label8->text() + cashier->Label23->text(),
                               cashier->Label14->text(),
                               QString::number(cashier->CurrencyEdit1->value()),
                               QString::number(cashier->CurrencyEdit2->value()) +
                                   (cashier->CurrencyEdit2->isReadOnly() ? " read-only" : " editable"),
                               cashier->Label28->text(),
                               cashier->Edit1->text() + (cashier->Edit1->isEnabled() ? " enabled" : " disabled"),
                               cashier->CheckBox2->isEnabled() ? "挂帐 enabled" : "挂帐 disabled",
                               cashier->SettlingChargedBill ? "charged" : "not charged",
                               cashier->CheckoutTagNo + " " + QString::number(cashier->CheckoutSource),
                               cashier->Panel9->text(),
                               QString::number(dm().ADODS_tmpjzd.recordCount())};
        return int(QDialog::Rejected);
    });
    // M03's bill: 120 with no discount, so 120 is due, the card amount starts at 0 and can be
    // edited, and the change begins at 0 - 120 = -120.00.
    clickRow(0); // a discount card pays in cash
    window()->SpeedButton2Click();
    expectNoMessage();
    EXPECT_EQ(script.shown(), QStringList{"syjzForm"});
    EXPECT_EQ(seen, QStringList({"挂帐单结帐",
                                 "ZD202601140002",
                                 "A02",
                                 "120.00",
                                 "张12(折扣卡)",
                                 "普通",
                                 "无",
                                 "120.00",
                                 "0.00",
                                 "当前积分：100",
                                 "宾客支付：",
                                 "120",
                                 "0 editable",
                                 "-120.00",
                                 "M03 disabled",
                                 "挂帐 disabled",
                                 "charged",
                                 "A02 1",
                                 "A02  消费清单  合计：120.00",
                                 "2"}));

    // M12's bill: 300 - 30 = 270, all taken from the card's 500 in a read-only field, leaving
    // 0.00. The double click must lead to the same window as the button used above.
    clickRow(4); // a stored-value card pays the whole amount
    window()->DBGrid1DblClick();
    EXPECT_EQ(seen, QStringList({"挂帐单结帐",
                                 "ZD202601140001",
                                 "A01",
                                 "300.00",
                                 "王五(储值卡)",
                                 "普通",
                                 "无",
                                 "270.00",
                                 "30.00",
                                 "卡内余额：500.00",
                                 "扣除储值：",
                                 "270",
                                 "270 read-only",
                                 "0.00",
                                 "M12 disabled",
                                 "挂帐 disabled",
                                 "charged",
                                 "A01 1",
                                 "A01  消费清单  合计：300.00",
                                 "1"}));
}

TEST_F(ChargedWindow, ASettledBillLeavesTheListTheSearchKept)
{
    open();
    search("M0");
    ASSERT_EQ(listed(), QStringList({"M03", "M04", "M05", "M06"}));
    TsyjzForm* cashier = app::forms().syjzForm;
    bool settle = false;
    // One script serves both visits: the flag decides whether the cashier pays or just leaves.
    // Returning d->result() hands back whatever the button handler has set, so the caller sees a
    // real settlement and not a pretended one.
    ui::ModalScript script([&](QDialog* d) {
        if (d == cashier && settle) {
            // Pays the exact amount due, 120 for M03's bill, in the field that starts at 0 for a
            // discount card.
            cashier->CurrencyEdit2->setValue(cashier->CurrencyEdit1->value());
            cashier->BitBtn1Click();
        }
        return d->result();
    });

    // Left without settling: the list stays as it was.
    clickRow(1);
    window()->SpeedButton2Click();
    EXPECT_EQ(listed(), QStringList({"M03", "M04", "M05", "M06"}));

    settle = true;
    clickRow(0);
    window()->SpeedButton2Click();
    EXPECT_EQ(test::texts(messages().take()), QStringList{"确定要结帐吗？"});
    EXPECT_EQ(scalar("select [结帐状态]||' '||[现金]||' '||[收款人] from [结帐单] where [帐单号]='ZD202601140002'")
                  .toString(),
              "已结帐 120.0 超级用户");
    // The search for M0 must survive the reread: without it M12 would appear as well.
    EXPECT_EQ(listed(), QStringList({"M04", "M05", "M06"})) << "read again under the same search";
    // The settled bill stood first, so the next one, M04's, takes its place and its lines have to
    // be loaded without a click.
    EXPECT_EQ(lines(), QStringList{"ZD202601140003 可乐"});
    EXPECT_EQ(previews().size(), 1) << "the receipt";
}

TEST_F(ChargedWindow, NothingListedNothingHappens)
{
    exec("update [结帐单] set [结帐状态]='已结帐'");
    exec("insert into [临时结帐单] ([消费项目]) values ('前一张单')");
    // The permission is withheld although no refusal is expected: with an empty list the handlers
    // must return before they ask for it.
    logInAs("收银员", {{"已挂帐单结帐", false}});
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    // Called directly because this user would be turned away at the menu.
    checkout::OpenChargedBillsWindow();
    EXPECT_TRUE(dm().ADOQ_jzqdcx.isOpen());
    EXPECT_EQ(dm().ADOQ_jzqdcx.columnCount(), 11) << "the lines grid shows its columns";
    EXPECT_EQ(dm().ADOQ_jzqdcx.recordCount(), 0);
    window()->SpeedButton2Click();
    window()->DBGrid1DblClick();
    window()->DBGrid1CellClick();
    expectNoMessage();
    // The line of another bill is still there, so none of the handlers started a reload, which
    // would have replaced it.
    EXPECT_EQ(column("select [消费项目] from [临时结帐单]"), QStringList{"前一张单"});
}

TEST_F(ChargedWindow, SettlingNeedsItsPermissionOnEveryWayIn)
{
    // Marks the temporary table: a refused settlement must leave this line alone, so permission
    // has to be asked before the reload.
    exec("insert into [临时结帐单] ([消费项目]) values ('前一张单')");
    const QString refusal = "对不起，您无权进行已挂帐单结帐操作！";
    // May query charged bills but not settle them, which tells the two permissions apart: the menu
    // asks for the settling one, the query hub for the other.
    logInAs("查询员", {{"已挂帐单结帐", false}, {"挂帐单查询", true}});
    {
        // The script has its own scope, so the windows it records are not mixed with those of the
        // next way in.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        board()->N23Click();
        expectHint(refusal, QMessageBox::Critical);
        EXPECT_TRUE(script.shown().isEmpty());
    }
    // The query hub opens the window behind its own 挂帐单查询; settling still asks.
    {
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        app::forms().yycxForm->fcShapeBtn8Click();
        expectNoMessage();
        EXPECT_EQ(script.shown(), QStringList{"gzdjzForm"});
    }
    // Runs the button and the double click through the same checks. No script is active here,
    // since a refusal must come before the cashier window is shown.
    for (void (TgzdjzForm::*settle)() : {&TgzdjzForm::SpeedButton2Click, &TgzdjzForm::DBGrid1DblClick}) {
        (window()->*settle)();
        expectHint(refusal, QMessageBox::Critical);
        EXPECT_EQ(column("select [消费项目] from [临时结帐单]"), QStringList{"前一张单"});
    }
    // Looking and printing need no more than opening did.
    search("M12");
    window()->SpeedButton4Click();
    expectNoMessage();
    EXPECT_EQ(previews().size(), 1);

    logInAs("领班", {{"已挂帐单结帐", true}});
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    window()->SpeedButton2Click();
    expectNoMessage();
    EXPECT_EQ(script.shown(), QStringList{"syjzForm"});
    // With the permission granted the reload goes ahead and the marker line is replaced by the
    // bill's own.
    EXPECT_EQ(column("select [消费项目] from [临时结帐单]"), QStringList{"可乐"});
}

} // namespace
