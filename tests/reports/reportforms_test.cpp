/*
 * Seeds one day of business in the database, prints fifteen reports through the buttons of their
 * windows and compares the printed labels with sums worked out by hand from the seeded rows. SetUp
 * inserts the rows first and then clicks the windows through, so the tests start from lists that
 * can hold them. Each print must leave one preview, which is deleted before the report is read
 * back from its form. A second test narrows one list by cashier and then to nothing, and checks
 * that the report follows. All expected figures hang on the amounts in SetUp, so changing one
 * there means reworking the sums.
 */
#include "windows_fixture.h"

#include "reports/bkxfmxform.h"
#include "reports/bkxfmxreportform.h"
#include "reports/cwzhglform.h"
#include "reports/fwstccxform.h"
#include "reports/fysrhzreportform.h"
#include "reports/fysrmxreportform.h"
#include "reports/grxfmxreportform.h"
#include "reports/jyqkreportform.h"
#include "reports/jzdcxform.h"
#include "reports/jzdcxreportform.h"
#include "reports/ryybbreportform.h"
#include "reports/skmxreportform.h"
#include "reports/spxfhzreportform.h"
#include "reports/spxfmxreportform.h"
#include "reports/spxftjform.h"
#include "reports/symxcxform.h"
#include "reports/ygtcmxreportform.h"
#include "reports/ygtctjreportform.h"
#include "reports/ysyfhzreportform.h"
#include "reports/yybbform.h"
#include "reports/yycxform.h"
#include "reports/yyybbreportform.h"

#include "board/mainform.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <functional>

namespace {

using test::WindowsTest;

// Collects the label texts of one band in item order, passing over items of other kinds. A report
// without the band and a band without labels both give an empty list, so an expected {} cannot
// tell the two apart.
QStringList labelsOf(const print::Report& report, print::BandKind kind)
{
    QStringList out;
    if (const print::Band* band = report.findBand(kind)) {
        for (const print::Item& item : band->items) {
            if (item.kind == print::Item::Kind::Label)
                out << item.text;
        }
    }
    return out;
}

class ReportFormsTest : public WindowsTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run before the first insert, which needs the database it
        // prepares.
        WindowsTest::SetUp();
        insert("操作人员", {{"操作人员", "甲"}, {"操作密码", ""}});
        // The amounts balance by hand: 120 = 20 discount + 100 cash here, and 60.5 = 60 card + 0.5
        // signed off in the next bill. Together they give the 180.50, 20.00, 100.00 and 0.50 of
        // the receipts summary.
        addBill({.number = "ZD202601150001", .consumed = 120, .discount = 20, .received = 100, .cash = 100});
        addBill({.number = "ZD202601150002",
                 .time = "11:00:00",
                 .state = "挂帐",
                 .consumed = 60.5,
                 .signedOff = 0.5,
                 .card = 60,
                 .cashier = "甲",
                 .kind = "储值卡"});
        // The lines of this bill come to 68 + 12.5 = 80.50, not to its 120. The difference shows
        // which table a report adds up: 180.50 comes from the bills, while 141.00 = 80.50 + 60.5
        // comes from the lines.
        addLine("ZD202601150001", "桑拿", 1, 68, "2026-01-15 09:00:00");
        addLine("ZD202601150001", "可乐", 2, 12.5, "2026-01-15 09:30:00");
        addLine("ZD202601150002", "足疗", 1, 60.5, "2026-01-15 10:00:00");
        // This open item, with settlement flag 0, is the only source of the 30.00 expected for
        // guests still in the house. It must stay out of the 141.00 expected for those who have
        // left.
        insert("顾客消费", {{"帐单号", "KD1"},
                            {"手牌号", "A08"},
                            {"消费项目", "茶水"},
                            {"项目单价", 15},
                            {"消费数量", 2},
                            {"消费金额", 30},
                            {"消费时间", "2026-01-15 09:00:00"},
                            {"结帐标志", 0}});
        // By ratio: 100 * 2 * 0.1 = 20. The next two records are by amount and give 15 and 12.5,
        // so the commission total is 47.50. The detail sheet of 王芳 alone shows 200 + 88 = 288.00
        // in takings and 20 + 15 = 35.00 in commission.
        addCommission("01", "王芳", 2, 100, 2, 0.1, "2026-01-15 09:00:00");
        addCommission("01", "王芳", 1, 88, 1, 15, "2026-01-15 10:00:00");
        addCommission("02", "李娜", 1, 60, 1, 12.5, "2026-01-15 10:30:00");
        addType("费用项目", "工资", "员工工资");
        // An expense is stored negative, so the finance total is a plain sum: -300 + 80.25 =
        // -219.75.
        addRecord("2026-01-15", "工资", "费用", -300, "一月");
        addRecord("2026-01-15", "租金", "收入", 80.25);
        insert("单据汇总", {{"日期", "2026-01-15 00:00:00"},
                            {"单号", "JH1"},
                            {"类型", "进货"},
                            {"单位名称", "甲商行"},
                            {"应付帐款", 200},
                            {"已付帐款", 150},
                            {"应收帐款", 0},
                            {"已收帐款", 0},
                            {"备注", "首批"}});
        // Answers dialogs with Rejected while the clicks below run, so that none waits for a user.
        // It is a local object, so its effect ends with SetUp and does not reach the test bodies.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        // The clicks come after the inserts because a list filled earlier would lack the seeded
        // rows.
        TyycxForm* hub = app::forms().yycxForm;
        hub->fcShapeBtn1Click();
        hub->fcShapeBtn2Click();
        hub->fcShapeBtn3Click();
        hub->fcShapeBtn4Click();
        hub->fcShapeBtn5Click();
        hub->fcShapeBtn7Click();
        app::forms().mainForm->ToolButton10Click();
        app::forms().fwstccxForm->SpeedButton2Click();
        app::forms().cwzhglForm->SpeedButton7Click();
        app::forms().cwzhglForm->SpeedButton10Click();
    }
};

TEST_F(ReportFormsTest, EachReportPrintsItsTitleLabelsAndTheDatabasesSums)
{
    auto* receipts = app::forms().symxcxForm;
    auto* bills = app::forms().jzdcxForm;
    auto* guests = app::forms().bkxfmxForm;
    auto* takings = app::forms().yybbForm;
    auto* goods = app::forms().spxftjForm;
    auto* commissions = app::forms().fwstccxForm;
    auto* finance = app::forms().cwzhglForm;
    // One print run: the click that starts it, the form that then holds the report, and the labels
    // expected in its title and summary bands. Texts are compared as whole lists, so order, count
    // and even empty labels matter.
    struct Case
    {
        const char* picture;
        std::function<void()> print;
        reports::ListReportForm* form;
        QStringList title; // title, then the labels under it
        QStringList summary;
        // Portrait unless a case says otherwise; only the first case sets it to true.
        bool landscape = false;
    };
    // The match is exact, including the four trailing spaces, and holds only while the program's
    // clock reads ten o'clock on the seeded day.
    const QString printed = "打印时间：2026-01-15 10:00:00    ";
    const Case cases[] = {
        {"skmx",
         [&] { receipts->SpeedButton4Click(); },
         app::forms().skmxreportForm,
         {"收款员收款明细", "收款起始时间：2026-01-15 00:00:00", "收款终止时间：2026-01-15 23:59:59",
          "注：储值卡消费金额不包含在实收金额中，签单金额已包含在优惠金额中！"},
         {"合计：", "180.50", "20.00", "100.00", "0.50", "100.00", "60.00", "0.00", "0.00", "----", "----", "----"},
         true},
        {"jzdcx",
         [&] { bills->SpeedButton5Click(); },
         app::forms().jzdcxreportForm,
         {"结帐状态表"},
         {"合计：", "----", "0.00", "180.50", "100.00", "----", "----"}},
        {"grxfmx",
         [&] { receipts->SpeedButton3Click(); },
         app::forms().grxfmxreportForm,
         {"个人消费明细"},
         {"合计：", "----", "----", "----", "80.50", "----", "----", "----", "----", "----"}},
        {"bkxfmx_in",
         [&] { guests->SpeedButton3Click(); },
         app::forms().bkxfmxreportForm,
         {"在店宾客消费明细"},
         {"合计：", "----", "----", "----", "30.00", "----", "----", "----", "----", "----"}},
        {"bkxfmx_out",
         [&] { guests->SpeedButton6Click(); },
         app::forms().bkxfmxreportForm,
         {"离店宾客消费明细"},
         {"合计：", "----", "----", "----", "141.00", "----", "----", "----", "----", "----"}},
        {"ryybb",
         [&] { takings->SpeedButton2Click(); },
         app::forms().ryybbreportForm,
         {"日营业报表", "起始时间：2026-01-15 00:00:00", "终止时间：2026-01-15 23:59:59"},
         {"合计：", "----", "----", "----", "180.50", "20.00", "100.00", "0.50", "----"}},
        {"yyybb",
         [&] { takings->SpeedButton5Click(); },
         app::forms().yyybbreportForm,
         {"月营业报表", "起始时间：2026-01-15", "终止时间：2026-01-15"},
         {"合计：", "180.50", "20.00", "100.00", "0.50", "100.00", "60.00", "0.00", "0.00"}},
        {"spxfhz",
         [&] { goods->SpeedButton2Click(); },
         app::forms().spxfhzreportForm,
         {"商品消费汇总表", "统计时间：2026-01-15 00:00:00 至 2026-01-15 23:59:59", ""},
         {"合计：", "4", "--------", "141.00"}},
        {"spxfmx",
         [&] { goods->SpeedButton5Click(); },
         app::forms().spxfmxreportForm,
         {"商品消费明细表", "统计时间：2026-01-15 00:00:00 至 2026-01-15 23:59:59", ""},
         {"合计：", "----", "----", "----", "141.00", "----", "----"}},
        {"fysrhz",
         [&] { finance->N1Click(); },
         app::forms().fysrhzreportForm,
         {"费用及收入统计表", "统计日期：2026-01-15 至 2026-01-15", printed},
         {"金额合计：", "-219.75", "", ""}},
        {"fysrmx",
         [&] { finance->N2Click(); },
         app::forms().fysrmxreportForm,
         {"费用及收入明细表", "统计日期：2026-01-15 至 2026-01-15", printed},
         {"金额合计：", "0.00", "", "", ""}},
        {"jyqk",
         [&] { finance->SpeedButton3Click(); },
         app::forms().jyqkreportForm,
         {"经营情况统计表", "统计日期：2026-01-15 至 2026-01-15", printed},
         {}},
        {"ysyfhz",
         [&] { finance->SpeedButton8Click(); },
         app::forms().ysyfhzreportForm,
         {"应收应付汇总表", "统计日期：2026-01-15 至 2026-01-15", printed},
         {"合计", "--------", "----", "200.00", "150.00", "0.00", "0.00", "------------------"}},
        {"ygtctj",
         [&] { commissions->SpeedButton4Click(); },
         app::forms().ygtctjreportForm,
         {"服务生提成统计表", "起始时间：2026-01-15 00:00:00", "终止时间：2026-01-15 23:59:59"},
         {"合计：", "", "47.50"}},
        {"ygtcmx",
         [&] { commissions->SpeedButton3Click(); },
         app::forms().ygtcmxreportForm,
         {"王芳（01）提成明细表"},
         {"合计：", "----", "----", "288.00", "----", "35.00"}},
    };
    const QString folder = QStringLiteral(LANYUE_PICTURE_DIR);
    // Saving an image does not create missing folders, so the folder must exist before the first
    // picture is written.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Case& c : cases) {
        // Two cases share bkxfmxreportForm, so each report has to be checked straight after its
        // own print, before the next one replaces it.
        c.print();
        ASSERT_EQ(previews().size(), 1) << c.picture;
        // Clears the preview so that the next case counts from zero; left open, it would make the
        // second case find two.
        qDeleteAll(previews());
        const std::shared_ptr<print::Report> report = c.form->report();
        EXPECT_EQ(labelsOf(*report, print::BandKind::Title), c.title) << c.picture;
        EXPECT_EQ(labelsOf(*report, print::BandKind::Summary), c.summary) << c.picture;
        // A page counts as landscape only when it is strictly wider than high.
        EXPECT_EQ(report->pageSize().width() > report->pageSize().height(), c.landscape) << c.picture;
        // The picture is named after the case, for example reports_skmx.png, so names must differ
        // or a later case overwrites an earlier one.
        EXPECT_TRUE(report->toImage(0, 100).save(folder + QStringLiteral("/reports_%1.png").arg(c.picture)));
    }
}

// A report follows the filter on screen: its lines and its sums are those of the rows shown.
TEST_F(ReportFormsTest, AFilteredListPrintsOnlyItsRowsAndTheirSums)
{
    auto* receipts = app::forms().symxcxForm;
    // Only the second bill carries this cashier; the first has the default one. A combo box that
    // is not editable ignores a text missing from its list, so the name must be on offer for the
    // filter to take effect.
    receipts->ComboBox1->setCurrentText("甲");
    receipts->SpeedButton1Click();
    receipts->SpeedButton4Click();
    qDeleteAll(previews());
    const std::shared_ptr<print::Report> report = app::forms().skmxreportForm->report();
    EXPECT_EQ(report->rowCount(), 1);
    // mid(1, 3) skips the caption and takes consumed, discount and received. The bill was paid by
    // card, so received is 0.00 although 60.50 was consumed.
    EXPECT_EQ(labelsOf(*report, print::BandKind::Summary).mid(1, 3), QStringList({"60.50", "0.00", "0.00"}));

    // An empty list still prints its title, headings and a summary of zeros.
    receipts->ComboBox1->setCurrentText("所有收银员");
    // Neither seeded bill was paid by voucher, so this filter leaves no rows. The cashier filter
    // is widened first, so the payment kind alone empties the list.
    receipts->ComboBox2->setCurrentText("代金券");
    receipts->SpeedButton1Click();
    // No print click comes before this call: the form is asked directly and must answer from the
    // list as it now stands, not with the report printed above.
    const std::shared_ptr<print::Report> empty = app::forms().skmxreportForm->report();
    EXPECT_EQ(empty->rowCount(), 0);
    EXPECT_EQ(empty->pageCount(), 1);
    EXPECT_EQ(labelsOf(*empty, print::BandKind::Summary).at(1), "0.00");
}

} // namespace
