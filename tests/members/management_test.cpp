// Member management: the launcher, the searches and filters of the five tabs, and every list
// printed as the tab holds it.
#include "members_fixture.h"

#include "board/mainform.h"
#include "members/dhspjlreportform.h"
#include "reports/grxfmxreportform.h"
#include "members/hyczhzreportform.h"
#include "members/hyglform.h"
#include "members/hyxfqkreportform.h"
#include "members/hyxxreportform.h"
#include "members/hyzzhzreportform.h"
#include "print/report.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

using test::MembersWindowTest;

// What a band prints, item by item: labels, the fields of row, and the sums over every row.
QStringList printed(const print::Report& report, print::BandKind kind, int row = -1)
{
    // Evaluates a band without painting it. A missing band gives an empty list. Item kinds other
    // than the three handled here add nothing, so positions such as at(6) in the tests count only
    // labels, expressions and sums, in band order.
    QStringList out;
    const print::Band* band = report.findBand(kind);
    if (!band)
        return out;
    print::Context context;
    context.rows = report.rows();
    context.row = row;
    // The range covers the whole report whatever row is asked for, so sums are grand totals.
    // Without rows, last is -1 and the range is empty.
    context.first = 0;
    context.last = report.rowCount() - 1;
    for (const print::Item& item : band->items) {
        switch (item.kind) {
        case print::Item::Kind::Label:
            out << item.text;
            break;
        case print::Item::Kind::Expression:
            out << item.expression(context);
            break;
        case print::Item::Kind::Sum:
            // A sum without its own format is printed as a bare number.
            out << (item.format ? item.format(context.sum(item.column)) : QString::number(context.sum(item.column)));
            break;
        default:
            break;
        }
    }
    return out;
}

void savePicture(const print::Report& report, const QString& name)
{
    // QImage::save does not create folders, so the directory has to exist first.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(report.toImage(0, 150).save(QStringLiteral(LANYUE_PICTURE_DIR "/%1.png").arg(name)));
}

class ManagementTest : public MembersWindowTest
{
protected:
    void seed() override
    {
        // The order matters to the tests, which pick levels by position in the box: 0 is every
        // level, 1 is 金卡 and 2 is 银卡.
        addLevel("金卡", 0);
        addLevel("银卡", 0);
        // Two members carry "_" and "%" in their names, the wildcards of SQL LIKE, to show that
        // searches take them literally. The balances 100.5, 20 and 1 add up to 121.5, the base of
        // the totals expected later, so a change here changes those numbers too.
        addMember("M001", "张三", {{"储值卡余额", 100.5}, {"累计消费金额", 300}, {"当前积分", 12}});
        addMember("M002", "张_三", {{"会员等级", "银卡"}, {"储值卡余额", 20}, {"当前积分", 3}});
        addMember("M003", "李四%", {{"会员等级", "银卡"}});
        addMember("x100", "Wang", {{"储值卡余额", 1}});
        // Of these five bills the first three belong to members and fall on 2026-01-15. The fourth
        // has "*" in place of a member, and the fifth is dated a day earlier, so neither may show
        // in the list for that day.
        bill("ZD202601150001", "M001", "张三", "已结帐", 88, "2026-01-15 09:00:00");
        bill("ZD202601150002", "M002", "张_三", "挂帐", 40, "2026-01-15 09:30:00");
        bill("ZD202601150003", "M001", "张三", "充值卡充值", 500, "2026-01-15 09:40:00");
        bill("ZD202601150004", "*", "*", "已结帐", 66, "2026-01-15 09:50:00");
        bill("ZD202601140001", "M001", "张三", "已结帐", 10, "2026-01-14 20:00:00");
        // The line agrees with its bill: 11 pieces at 8 with a discount factor of 1 make 88.
        insert("结帐清单", {{"帐单号", "ZD202601150001"},
                            {"手牌号", "008"},
                            {"消费项目", "可乐"},
                            {"项目单价", 8},
                            {"打折比例", 1},
                            {"消费数量", 11},
                            {"应收金额", 88},
                            {"入帐时间", "2026-01-15 08:00:00"}});
        // One transfer recorded from both sides, -30 for the giver and 30 for the receiver.
        for (const auto& [no, name, kind, amount] :
             {std::tuple{"M001", "张三", "转出", -30.0}, std::tuple{"M002", "张_三", "转入", 30.0}})
            insert("会员转帐", {{"会员编号", no},
                                {"会员姓名", name},
                                {"转帐类型", kind},
                                {"转帐金额", amount},
                                {"转帐时间", "2026-01-15 08:10:00"},
                                {"经手人", "超级用户"}});
        // Paid and credited amounts differ, 400 against 500, so a report that mixed up the two
        // columns would show it.
        insert("会员充值", {{"会员编号", "M001"},
                            {"会员姓名", "张三"},
                            {"充值时间", "2026-01-15 09:40:00"},
                            {"本次充值金额", 400},
                            {"折兑后金额", 500},
                            {"收款人", "超级用户"}});
        insert("会员充值", {{"会员编号", "x100"},
                            {"会员姓名", "Wang"},
                            {"充值时间", "2026-01-15 09:45:00"},
                            {"本次充值金额", 10},
                            {"折兑后金额", 10},
                            {"收款人", "超级用户"}});
        insert("兑换商品记录", {{"会员编号", "M002"},
                                {"会员姓名", "张_三"},
                                {"兑换时间", "2026-01-15 09:00:00"},
                                {"项目编码", "A"},
                                {"项目名称", "毛巾"},
                                {"兑换数量", 2},
                                {"兑换分数", 60},
                                {"剩余积分", 3}});
    }
    // Adds a bill whose amounts follow from one number: 1 is taken off and the rest received, so
    // 40 gives 40, 1 and 39. Nothing is paid from the stored-value card.
    void bill(const QString& no, const QString& member, const QString& name, const QString& state, double amount,
              const QString& time)
    {
        insert("结帐单", {{"帐单号", no},
                          {"手牌号", "008"},
                          {"消费金额", amount},
                          {"优惠金额", 1},
                          {"实收金额", amount - 1},
                          {"储值卡", 0},
                          {"收款时间", time},
                          {"结帐状态", state},
                          {"会员编号", member},
                          {"会员姓名", name}});
    }
    void SetUp() override
    {
        MembersWindowTest::SetUp();
        // The form is borrowed from f, so the base SetUp has to run first.
        g = f->hyglForm;
        // Answers the modal dialogs with Accepted, so that the click below returns instead of
        // waiting for a user. It also records which dialogs were shown.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Accepted); });
        // Leaves another tab in front, so that finding tab 0 afterwards proves the launcher resets
        // it.
        g->PageControl1->setCurrentIndex(3);
        f->mainForm->ToolButton5Click();
        ASSERT_EQ(script.shown(), QStringList({"hyglForm"}));
    }
    TzorvexDMForm& d() { return *zorvexDMForm; }
    ThyglForm* g = nullptr;
};

TEST_F(ManagementTest, TheLauncherOpensEveryListOnToday)
{
    EXPECT_EQ(g->PageControl1->currentIndex(), 0);
    QStringList levels;
    for (int i = 0; i < g->ComboBox1->count(); ++i)
        levels << g->ComboBox1->itemText(i);
    EXPECT_EQ(levels, QStringList({"所有等级", "金卡", "银卡"}));
    EXPECT_EQ(column(d().ADODS_hyxx, "会员编号"), QStringList({"M001", "M002", "M003", "x100"}));
    EXPECT_EQ(column(d().ADOQ_hyxf, "帐单号"), QStringList({"ZD202601150001", "ZD202601150002", "ZD202601150003"}))
        << "today's bills of members only";
    EXPECT_EQ(d().ADOQ_hyzz.recordCount(), 2);
    EXPECT_EQ(d().ADOQ_hycz.recordCount(), 2);
    EXPECT_EQ(d().ADOQ_dhspjl.recordCount(), 1);
    EXPECT_EQ(g->MaskEdit7->text(), "00:00:00");
    EXPECT_EQ(g->MaskEdit8->text(), "23:59:59");
    EXPECT_EQ(g->ComboBox2->currentText(), "全部转帐记录");
    // The tool button stands after 预订管理 and before 商品管理.
    QStringList tools;
    for (QAction* a : f->mainForm->ToolBar1->actions())
        if (QWidget* b = f->mainForm->ToolBar1->widgetForAction(a))
            tools << b->objectName();
    const qsizetype five = tools.indexOf("ToolButton5");
    // Separators have widgets too, so being exactly one place further means that nothing stands
    // between the two buttons. If ToolButton5 were absent its index would be -1, which no index
    // plus one can equal.
    EXPECT_EQ(five, tools.indexOf("ToolButton2") + 1);
    EXPECT_LT(five, tools.indexOf("ToolButton9"));
    EXPECT_EQ(f->mainForm->ToolButton5->text(), "会员管理");
    QDir().mkpath(LANYUE_PICTURE_DIR);
    g->resize(1000, 560);
    EXPECT_TRUE(g->grab().save(LANYUE_PICTURE_DIR "/member_management.png"));
    // Closing the form has to close its lists too, which the next line checks for three of them.
    g->FormClose();
    EXPECT_FALSE(d().ADODS_hyxx.isOpen() || d().ADOQ_hyxf.isOpen() || d().ADOQ_dhspjl.isOpen());
}

TEST_F(ManagementTest, TheMemberSearchTakesTheTextLiterallyAndTheLevelExactly)
{
    // Each case sets both the text and the level, so none depends on the one before. As wildcards
    // "_" and "%" would match every name, but each finds only the one member whose name contains
    // it. "wANG" finds Wang because ASCII case is ignored, and an empty text leaves the choice to
    // the level.
    struct Case
    {
        const char* name;
        int level; // index in the level box
        QStringList found;
    } cases[] = {
        {"张", 0, {"M001", "M002"}},
        {"张", 2, {"M002"}},
        {"_", 0, {"M002"}},
        {"%", 0, {"M003"}},
        {"wANG", 0, {"x100"}},
        {"", 2, {"M002", "M003"}},
        {"", 0, {"M001", "M002", "M003", "x100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->Edit1->setText(QString::fromUtf8(c.name));
        g->ComboBox1->setCurrentIndex(c.level);
        g->SpeedButton8Click();
        EXPECT_EQ(column(d().ADODS_hyxx, "会员编号"), c.found);
    }
    // The list prints what the search left, with its sums.
    g->Edit1->setText("张");
    g->ComboBox1->setCurrentIndex(0);
    g->SpeedButton8Click();
    const auto report = f->hyxxreportForm->report();
    EXPECT_EQ(report->rowCount(), 2);
    EXPECT_EQ(printed(*report, print::BandKind::Detail, 1),
              QStringList(
                  {"M002", "张_三", "男", "1980-05-01", "139", "储值卡", "20.00", "0.00", "银卡", "3", "2025-01-01"}));
    // Sums of the two members found: balances 100.5 + 20, spending 300 + 0 and points 12 + 3.
    // Columns without a sum print dashes.
    EXPECT_EQ(
        printed(*report, print::BandKind::Summary),
        QStringList({"合计栏：", "----", "----", "----", "----", "----", "120.50", "300.00", "----", "15", "----"}));
    EXPECT_EQ(printed(*report, print::BandKind::Title), QStringList({"会员信息表"}));
    savePicture(*report, "member_list");
    g->SpeedButton9Click();
    // One preview comes from the button alone: calling report() before it opened none.
    EXPECT_EQ(previews().size(), 1);
}

TEST_F(ManagementTest, APrintReadsEveryPageOnceAndTheGridKeepsItsPagesAndRow)
{
    {
        // One transaction for 450 inserts spares SQLite a commit for each. It ends before the list
        // is reopened.
        data::Transaction many(dm().mainADOC);
        // Numbers are padded to three digits, N000 to N449, so they sort as text in counting
        // order, between M003 and x100.
        for (int i = 0; i < 450; ++i)
            addMember(QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), "批量", {{"储值卡余额", 1}});
        many.commit();
    }
    g->ReopenMembers();
    data::Dataset& list = d().ADODS_hyxx;
    ASSERT_EQ(list.pageSize(), data::Query::kDefaultPageSize);
    // Parks the cursor far from the start. Building the report goes through all 454 rows and must
    // put back both this row and the page size.
    list.setRow(300);
    const QString selected = list.text("会员编号");
    const auto report = f->hyxxreportForm->report();
    EXPECT_EQ(report->rowCount(), 454);
    // The seventh item is the balance: 121.5 from the seeded members plus 1 for each of the 450
    // new ones.
    EXPECT_EQ(printed(*report, print::BandKind::Summary).at(6), "571.50");
    EXPECT_EQ(list.row(), 300);
    EXPECT_EQ(list.text("会员编号"), selected);
    EXPECT_EQ(list.pageSize(), data::Query::kDefaultPageSize);
    // The grid still reads every row right, first page or not.
    QStringList numbers;
    // Reads by row index from first to last, which would show rows left in the wrong place after
    // the print. Index 3 comes right after M001 to M003, hence N000, and index 300 is N297.
    for (int r = 0; r < list.recordCount(); ++r)
        numbers << list.value(r, 0).toString();
    EXPECT_EQ(numbers.size(), 454);
    EXPECT_EQ(numbers.at(0), "M001");
    EXPECT_EQ(numbers.at(3), "N000");
    EXPECT_EQ(numbers.at(300), selected);
    EXPECT_EQ(numbers.last(), "x100");
}

TEST_F(ManagementTest, TheBillsTabSearchesNumberOrNameAndFiltersByState)
{
    // Matches the member numbers M001 and M002 in spite of the lower case, which gives the three
    // bills of the day.
    g->Edit2->setText("m00");
    g->SpeedButton11Click();
    EXPECT_EQ(d().ADOQ_hyxf.recordCount(), 3);
    // The underscore is literal here too, so 张三 does not match and only the bill of 张_三 is left.
    g->Edit2->setText("张_");
    g->SpeedButton11Click();
    EXPECT_EQ(column(d().ADOQ_hyxf, "帐单号"), QStringList({"ZD202601150002"}));
    // The text is emptied first, so that the state filters below work on all three bills.
    g->Edit2->clear();
    g->SpeedButton11Click();
    struct Case
    {
        QAction* entry;
        QStringList bills;
    } cases[] = {{g->N3, {"ZD202601150002"}},
                 {g->N6, {"ZD202601150003"}},
                 {g->N2, {"ZD202601150001"}},
                 {g->N4, {}},
                 {g->N1, {"ZD202601150001", "ZD202601150002", "ZD202601150003"}}};
    // The entries run one after another without a reset, so each must replace the filter before
    // it. If they added up, the second would find nothing, since no bill is both 挂帐 and 充值卡充值.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry->text().toStdString());
        c.entry->trigger();
        EXPECT_EQ(column(d().ADOQ_hyxf, "帐单号"), c.bills);
    }
    // Narrowed to the charged bills, the print sums only theirs; the period is the boxes' now.
    g->N3->trigger();
    // No search follows the new date, so the list still holds the one charged bill while the
    // heading already shows the new start.
    g->DateEdit1->setDate(QDate(2026, 1, 1));
    g->SpeedButton14Click();
    ThyxfqkreportForm* form = f->hyxfqkreportForm;
    EXPECT_EQ(form->QRLabel16, "统计时间：2026-01-01 00:00:00 至 2026-01-15 23:59:59");
    EXPECT_EQ(form->QRLabel17, "制表人：超级用户");
    const auto report = form->report();
    EXPECT_EQ(report->rowCount(), 1);
    // The only row is the bill of 40, with 1 taken off, 0 from the card and 39 received.
    EXPECT_EQ(printed(*report, print::BandKind::Summary),
              QStringList({"合计：", "----", "----", "40.00", "1.00", "0.00", "39.00", "----", "----"}));
    EXPECT_EQ(printed(*report, print::BandKind::Title),
              QStringList({"会员消费情况", form->QRLabel16, form->QRLabel17}));
    savePicture(*report, "member_bills");
    g->SpeedButton12Click();
    // Three and not four: the member's bill of 14 January stays out, although the start box was
    // set to 1 January above.
    EXPECT_EQ(d().ADOQ_hyxf.recordCount(), 3) << "刷新 drops the filter";
}

TEST_F(ManagementTest, ListingABillsLinesPrintsThemAndATopUpHasNone)
{
    // The button lists the bill on the query's current row, so the row has to be chosen first.
    select(d().ADOQ_hyxf, "帐单号", "ZD202601150001");
    g->SpeedButton13Click();
    TgrxfmxreportForm* form = f->grxfmxreportForm;
    auto report = form->report();
    ASSERT_EQ(report->rowCount(), 1);
    EXPECT_EQ(
        printed(*report, print::BandKind::Detail, 0),
        QStringList({"可乐", "8.00", "1", "11", "88.00", "2026-01-15 08:00:00", "008", "", "", "ZD202601150001"}));
    // The fifth item is the amount. mid gives an empty list when there are too few items, so a
    // short band fails the comparison, where at(4) would assert.
    EXPECT_EQ(printed(*report, print::BandKind::Summary).mid(4, 1), QStringList({"88.00"}));
    savePicture(*report, "member_bill_lines");
    EXPECT_EQ(previews().size(), 1);

    select(d().ADOQ_hyxf, "帐单号", "ZD202601150003");
    g->SpeedButton13Click();
    report = form->report();
    // The same form now serves a second bill and must show none of the lines of the first. With no
    // rows the sum still prints, as 0.00.
    EXPECT_EQ(report->rowCount(), 0);
    EXPECT_EQ(printed(*report, print::BandKind::Summary).mid(4, 1), QStringList({"0.00"}));
    savePicture(*report, "member_bill_lines_empty");
    // No list of bills: nothing at all.
    g->N4->trigger();
    // Previews from the two clicks are closed first, so the last check sees only what the next
    // call opens. With the bill list filtered to nothing there is no current bill, and the call
    // returns null.
    closePreviews();
    EXPECT_EQ(form->PreviewSelectedBill(d().ADOQ_hyxf), nullptr);
    EXPECT_TRUE(previews().isEmpty());
}

TEST_F(ManagementTest, TransfersFilterByKindAndNamePrintSignedWithoutTotals)
{
    g->ComboBox2->setCurrentIndex(1); // 转出记录
    g->SpeedButton15Click();
    // Of the two halves of the transfer only the giver's remains.
    EXPECT_EQ(column(d().ADOQ_hyzz, "会员编号"), QStringList({"M001"}));
    g->ComboBox2->setCurrentIndex(0);
    g->Edit3->setText("M00"); // the transfer search looks in the name only
    g->SpeedButton15Click();
    // Both member numbers contain M00, so a search that looked at numbers would have found two
    // rows.
    EXPECT_EQ(d().ADOQ_hyzz.recordCount(), 0);
    g->Edit3->setText("_");
    g->SpeedButton15Click();
    EXPECT_EQ(column(d().ADOQ_hyzz, "会员编号"), QStringList({"M002"}));
    g->Edit3->clear();
    g->SpeedButton15Click();
    g->SpeedButton16Click();
    const auto report = f->hyzzhzreportForm->report();
    EXPECT_FALSE(report->hasBand(print::BandKind::Summary));
    // The fourth item is the amount. Its sign is kept in print, so -30.00 and 30.00 tell giver
    // from receiver.
    EXPECT_EQ(printed(*report, print::BandKind::Detail, 0).at(3), "-30.00");
    EXPECT_EQ(printed(*report, print::BandKind::Detail, 1).at(3), "30.00");
    EXPECT_TRUE(f->hyzzhzreportForm->QRLabel2.startsWith("统计时间：2026-01-15 00:00:00"));
    savePicture(*report, "member_transfers");
}

TEST_F(ManagementTest, TopUpsAndRedemptionsSearchNumberOrNameAndPrint)
{
    g->Edit4->setText("X1");
    g->SpeedButton17Click();
    // The capital X finds x100 by its number, again without regard to case.
    EXPECT_EQ(column(d().ADOQ_hycz, "会员编号"), QStringList({"x100"}));
    g->Edit4->setText("张");
    g->SpeedButton17Click();
    g->SpeedButton18Click();
    auto report = f->hyczhzreportForm->report();
    // Only the top-up of 张三 is left: 400 paid and 500 credited. The 10 of Wang must not enter the
    // sums.
    EXPECT_EQ(printed(*report, print::BandKind::Summary),
              QStringList({"合计：", "----", "----", "400.00", "500.00", "----"}));
    savePicture(*report, "member_topups");

    g->Edit5->setText("m002");
    g->SpeedButton19Click();
    EXPECT_EQ(d().ADOQ_dhspjl.recordCount(), 1);
    g->SpeedButton21Click();
    report = f->dhspjlreportForm->report();
    // The search went by member number, and its one redemption gives 2 pieces for 60 points.
    EXPECT_EQ(printed(*report, print::BandKind::Summary),
              QStringList({"合计：", "----", "----", "----", "----", "2", "60", "----"}));
    savePicture(*report, "member_redemptions");
    // A period with nothing in it prints the headings and sums of 0.
    g->DateEdit7->setDate(QDate(2025, 1, 1));
    g->DateEdit8->setDate(QDate(2025, 1, 2));
    // The new dates reach the list only through this search, and the report is fetched again after
    // it.
    g->SpeedButton19Click();
    report = f->dhspjlreportForm->report();
    EXPECT_EQ(report->rowCount(), 0);
    EXPECT_EQ(printed(*report, print::BandKind::Summary),
              QStringList({"合计：", "----", "----", "----", "----", "0", "0", "----"}));
    // The column headings must print even though there is no row beneath them.
    EXPECT_EQ(printed(*report, print::BandKind::ColumnHeader).first(), "会员编号");
    savePicture(*report, "member_redemptions_empty");
}

} // namespace
