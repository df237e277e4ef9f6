// Each printed list's labels and sums, rendered to PNG for a reviewer to look at.
#include "windows_fixture.h"

#include "data/money.h"
#include "print/report.h"
#include "stock/cbfxform.h"
#include "stock/cbfxreportform.h"
#include "stock/cgjhform.h"
#include "stock/cgjhreportform.h"
#include "stock/costanalysis.h"
#include "stock/djcxform.h"
#include "stock/djhzreportform.h"
#include "stock/djmxreportform.h"
#include "stock/dqkccxform.h"
#include "stock/dqkcreportform.h"
#include "stock/ghsxxform.h"
#include "stock/ghsxxreportform.h"
#include "stock/kcbjform.h"
#include "stock/kcbjreportform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>

namespace {

using stocktest::StockWindowTest;

// The texts are evaluated straight from the report's items and compared exactly; the PNG only has
// to be non-empty and saved, since its look is left to the eye.
class ReportTest : public StockWindowTest
{
protected:
    // The texts a band prints, in the order of its items: labels, sums over every row, computed
    // texts (of no row).
    static QStringList texts(const print::Report& report, print::BandKind kind)
    {
        QStringList out;
        // A report without this band gives an empty list, so the comparison in the test fails with
        // both lists printed instead of crashing on a null pointer.
        const print::Band* band = report.findBand(kind);
        if (!band)
            return out;
        // The context spans every row, so a Sum item covers the whole report and not one page.
        // With no rows, last is -1 and the range is empty, which the empty document shows as "0"
        // and "0.00".
        print::Context context;
        context.rows = report.rows();
        context.first = 0;
        context.last = report.rowCount() - 1;
        // Only Label and Sum items add a text, and items of another kind take no place in the
        // result. Positions used with mid() in the tests therefore count labels and sums together,
        // in item order.
        for (const print::Item& item : band->items) {
            if (item.kind == print::Item::Kind::Label)
                out << item.text;
            else if (item.kind == print::Item::Kind::Sum)
                out << item.format(context.sum(item.column));
        }
        return out;
    }
    // The detail texts of one row.
    static QStringList row(const print::Report& report, int r)
    {
        // The row number counts from 0 and must exist, and the report must have a Detail band,
        // because the result of findBand is used without a check. Only Expression items are
        // evaluated, each against the context's current row.
        QStringList out;
        print::Context context;
        context.rows = report.rows();
        context.row = r;
        for (const print::Item& item : report.findBand(print::BandKind::Detail)->items) {
            if (item.kind == print::Item::Kind::Expression)
                out << item.expression(context);
        }
        return out;
    }
    // The name becomes part of the file name, so each call needs its own name or it overwrites an
    // earlier picture.
    static void savePicture(const print::Report& report, const QString& name)
    {
        // mkpath also succeeds when the directory is already there, so no test depends on another
        // having made it. LANYUE_PICTURE_DIR must be a string literal, because it is joined to the
        // file name at compile time below.
        QDir().mkpath(LANYUE_PICTURE_DIR);
        const QImage page = report.toImage(0, 96);
        EXPECT_FALSE(page.isNull());
        EXPECT_TRUE(page.save(QStringLiteral(LANYUE_PICTURE_DIR "/stock_%1.png").arg(name)));
    }
};

// Prints the same document twice, first without lines and then with two, and fetches the report
// again after each click on BitBtn4.
TEST_F(ReportTest, TheDocumentReportPrintsTheUnsavedLinesWithTheirSums)
{
    addGoods("101", "可乐", 2.5);
    TcgjhForm* w = f->cgjhForm;
    ASSERT_TRUE(w->PrepareNewDocument());
    // Without lines it still prints its title, column titles and summary.
    w->BitBtn4Click();
    TcgjhreportForm* form = f->cgjhreportForm;
    auto empty = form->report();
    EXPECT_EQ(empty->rowCount(), 0);
    // The fifth and sixth texts are the sums of quantity and amount; over no rows they keep their
    // own formats, "0" and "0.00".
    EXPECT_EQ(texts(*empty, print::BandKind::Summary),
              QStringList({"合计栏：", "--------", "----", "----", "0", "0.00", "制 表 人：超级用户",
                           "制表时间：2026-01-15 10:00:00    "}));
    savePicture(*empty, "document_empty");

    // The amounts are stored as given and not worked out again: 0.25 times 0.5 is 0.125, but the
    // line holds 0.12, and that is what the report prints and adds up.
    addLine("101", "可乐", 2.5, 3, 7.5);
    addLine("102", "果汁", 0.25, 0.5, 0.12);
    // The lines went straight into the table, so the open data set has to be read again before the
    // window can print them.
    dm().ADODS_tmphd.refresh();
    w->DateEdit1->setDate(QDate(2026, 1, 16)); // the number shown stays today's preview
    w->BitBtn4Click();
    auto report = form->report();
    EXPECT_EQ(texts(*report, print::BandKind::Title),
              QStringList({"采购进货单据", "填单日期：2026-01-16", "货单编号：JH202601150001    "}));
    EXPECT_EQ(texts(*report, print::BandKind::ColumnHeader),
              QStringList({"项目编码", "项目名称", "单位", "单价", "数量", "金额"}));
    // Row 1 is the second line added. Price and quantity print without padding, as "0.25" and
    // "0.5".
    EXPECT_EQ(row(*report, 1), QStringList({"102", "果汁", "个", "0.25", "0.5", "0.12"}));
    // Quantity is 3 + 0.5 = 3.5 and amount is 7.5 + 0.12 = 7.62.
    EXPECT_EQ(texts(*report, print::BandKind::Summary).mid(4, 2), QStringList({"3.5", "7.62"}));
    EXPECT_EQ(report->pageSize(), print::a4Portrait());
    EXPECT_EQ(report->margins(), QMarginsF(18, 10, 18, 10));
    savePicture(*report, "document");
    EXPECT_EQ(count("单据汇总"), 0) << "printing writes nothing";
}

// Three headers of different kinds and two detail lines are stored, so the sums reveal which rows
// each list took from its grid.
TEST_F(ReportTest, TheQueryListsPrintTheFilteredGrids)
{
    addHeader("JH202601150001", "进货", "鲜果行", 100, 80);
    addHeader("TH202601150001", "退货", "鲜果行", 0, 0, 20.5, 0);
    addHeader("DB202601150001", "调拨", "本单位");
    addDetail("JH202601150001", "进货", "101", "可乐", 5, 10, "鲜果行", "2026-01-15 08:00:00");
    addDetail("TH202601150001", "退货", "101", "可乐", 2, 4.25, "鲜果行", "2026-01-15 09:00:00");
    TdjcxForm* w = f->djcxForm;
    ASSERT_TRUE(w->PrepareQuery());
    // The filter is chosen before printing, and the header report must follow it. Only the
    // purchase remains, so the sums are 100.00 and 80.00, and the 20.5 of the return is absent
    // from the third amount.
    w->ComboBox1->setCurrentText("进货");
    w->BitBtn6Click();
    auto headers = f->djhzreportForm->report();
    EXPECT_EQ(texts(*headers, print::BandKind::Title),
              QStringList({"单据信息报表", "查询日期：2026-01-15 至 2026-01-15", "打印时间：2026-01-15 10:00:00    "}));
    EXPECT_EQ(headers->rowCount(), 1) << "the kind filter of the grid";
    EXPECT_EQ(texts(*headers, print::BandKind::Summary), QStringList({"合计", "------", "----", "--------", "------",
                                                                      "100.00", "80.00", "0.00", "0.00", "------"}));
    EXPECT_EQ(row(*headers, 0).first(), "2026-01-15");
    savePicture(*headers, "document_list");

    // The line list is not narrowed by the kind chosen for the headers. It holds both the purchase
    // and the return, so quantity is 5 + 2 = 7 and amount is 10 + 4.25 = 14.25.
    w->BitBtn9Click();
    auto lines = f->djmxreportForm->report();
    EXPECT_EQ(texts(*lines, print::BandKind::Title).first(), "商品明细查询报表");
    EXPECT_EQ(texts(*lines, print::BandKind::ColumnHeader),
              QStringList({"货单编号", "类型", "项目编码", "项目名称", "单位", "单价", "数量", "金额", "发生时间"}));
    EXPECT_EQ(texts(*lines, print::BandKind::Summary).mid(6, 2), QStringList({"7", "14.25"}));
    savePicture(*lines, "line_list");
}

// One set of goods feeds the stock, alarm and cost lists, so their sums can be checked against
// each other. The rows are stored before the Prepare calls, which load the windows.
TEST_F(ReportTest, TheCatalogueAndStockListsPrintWhatTheirWindowsShow)
{
    // The category needs its own row to be offered in ComboBox2, where it is chosen further down.
    insert("商品类别", {{"商品类别", "酒水"}, {"是否需要服务生提供服务", "不需要"}});
    addGoods("101", "可乐", 2.5, true, 4, 5, "酒水");
    addGoods("102", "果盘", 6, true, 10, 5, "基础类");
    addSupplier("001", "鲜果行");

    ASSERT_TRUE(f->ghsxxForm->PrepareSuppliers());
    auto suppliers = f->ghsxxreportForm->report();
    EXPECT_EQ(texts(*suppliers, print::BandKind::Title).first(), "供货商信息");
    EXPECT_EQ(texts(*suppliers, print::BandKind::ColumnHeader),
              QStringList({"单位编号", "单位名称", "联系人", "联系电话", "联系地址", "备注信息"}));
    // One supplier is added here, yet two are listed, so the expected count includes a row this
    // test did not add.
    EXPECT_EQ(suppliers->rowCount(), 2);
    savePicture(*suppliers, "suppliers");

    TdqkccxForm* stock = f->dqkccxForm;
    ASSERT_TRUE(stock->PrepareStock());
    // Only 101 is in this category, which leaves a stock of 4 worth 4 * 2.5 = 10.00. The 10 pieces
    // of 102 must not be counted.
    stock->ComboBox2->setCurrentText("酒水");
    stock->BitBtn3Click();
    auto current = f->dqkcreportForm->report();
    EXPECT_EQ(texts(*current, print::BandKind::Title),
              QStringList({"当前库存报表", "仓库名称：所有仓库", "打印时间：2026-01-15 10:00:00    "}));
    EXPECT_EQ(texts(*current, print::BandKind::Summary),
              QStringList({"合计栏：", "--------", "----", "----", "4", "10.00"}));
    savePicture(*current, "current_stock");

    TkcbjForm* alarm = f->kcbjForm;
    // Without a filter the alarm list holds both goods, even 102, whose stock of 10 is above its
    // alarm level of 5. The sums are 4 + 10 = 14 in stock, 5 + 5 = 10 for the alarm levels and 4 *
    // 2.5 + 10 * 6 = 70.00 in value.
    ASSERT_TRUE(alarm->PrepareAlarm());
    alarm->BitBtn3Click();
    auto alarmList = f->kcbjreportForm->report();
    EXPECT_EQ(texts(*alarmList, print::BandKind::Title),
              QStringList({"库存报警商品", "", "打印时间：2026-01-15 10:00:00    "}));
    EXPECT_EQ(texts(*alarmList, print::BandKind::Summary),
              QStringList({"合计栏：", "--------", "----", "14", "10", "----", "70.00"}));
    savePicture(*alarmList, "stock_alarm");

    // A bill line is tied to its goods by name, here two pieces of 102. Cost is 2 * 6 = 12.00,
    // income 20.00 and the difference 8.00.
    insert("结帐清单", {{"消费项目", "果盘"},
                        {"项目单价", 10},
                        {"打折比例", 1},
                        {"消费数量", 2},
                        {"应收金额", 20},
                        {"入帐时间", "2026-01-15 12:00:00"}});
    TcbfxForm* cost = f->cbfxForm;
    ASSERT_TRUE(cost->PrepareCostAnalysis());
    // BitBtn1 works out the rows and BitBtn3 prints them. The order matters, because the analysis
    // has no rows until it has been calculated.
    cost->BitBtn1Click();
    cost->BitBtn3Click();
    auto costList = f->cbfxreportForm->report();
    EXPECT_EQ(texts(*costList, print::BandKind::Title),
              QStringList({"成本分析报表", "统计日期：2026-01-15 至 2026-01-15", "打印时间：2026-01-15 10:00:00    "}));
    EXPECT_EQ(texts(*costList, print::BandKind::Summary),
              QStringList({"合计栏：", "--------", "----", "----", "----", "2", "12.00", "20.00", "8.00"}));
    savePicture(*costList, "cost_analysis");
}

} // namespace
