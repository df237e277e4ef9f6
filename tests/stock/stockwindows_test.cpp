// Current stock, cost analysis, stock alarm and the goods hub.
#include "windows_fixture.h"

#include "admin/xtszform.h"
#include "board/mainform.h"
#include "stock/cbfxform.h"
#include "stock/dqkccxform.h"
#include "stock/kcbjform.h"
#include "stock/spglform.h"

#include "stock/bsbyform.h"
#include "stock/cgjhform.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

using stocktest::StockWindowTest;

// The stored values differ on purpose: 101 has a total of 12.5 but 0 in 二号库, so a test can tell
// which number the window shows.
class StockQueryTest : public StockWindowTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, because the window and the database used below come from it.
        StockWindowTest::SetUp();
        w = f->dqkccxForm;
        insert("商品类别", {{"商品类别", "酒水"}, {"是否需要服务生提供服务", "不需要"}});
        addGoods("101", "可乐", 2, true, 12.5, 0, "酒水");
        addGoods("102", "果盘", 6, true, 3, 0, "基础类");
        // Not stocked but with a store row of -2, this item separates the two views: the list of
        // all stores leaves it out, the list of one store shows it.
        addGoods("103", "停售酒", 1, false, 8, 0, "酒水");
        addStore("001", "二号库");
        setStock("101", "二号库", 0);
        setStock("103", "二号库", -2);
        setStock("102", "主仓库", 3);
        addDetail("JH202601150001", "进货", "101", "可乐", 5, 10, "鲜果行", "2026-01-15 08:00:00");
        addDetail("DB202601150001", "调拨", "101", "可乐", 3, 6, "本单位", "2026-01-15 09:00:00");
        // Dated one day earlier than the other movements, so it counts only when the period is
        // extended back.
        addDetail("SY202601140001", "报损", "101", "可乐", 1, 2, "本单位", "2026-01-14 09:00:00");
        // The window is loaded last so that it sees the rows above. A fatal failure here makes the
        // framework skip the test body.
        ASSERT_TRUE(w->PrepareStock());
    }
    QStringList labels()
    {
        // The order is name, stock, then five movement sums; in these tests the third text is the
        // purchases, the fifth the transfers and the sixth the losses.
        QStringList out;
        for (QLabel* l : {w->Label14, w->Label15, w->Label16, w->Label17, w->Label18, w->Label19, w->Label20})
            out << l->text();
        return out;
    }
    TdqkccxForm* w = nullptr;
};

TEST_F(StockQueryTest, AllStoresListTheStockedGoodsAndAStoreEveryRowOfItsOwn)
{
    EXPECT_EQ(items(w->ComboBox1), QStringList({"所有仓库", "主仓库", "二号库"}));
    EXPECT_EQ(items(w->ComboBox2), QStringList({"所有项目", "基础类", "服务类", "酒水"}));
    EXPECT_EQ(column(*w->DS_spkc, "项目编码"), QStringList({"101", "102"}));
    // Value is stock times unit cost: 12.5 * 2 = 25 and 3 * 6 = 18.
    EXPECT_EQ(column(*w->DS_spkc, "库存总额"), QStringList({"25", "18"}));
    // The first row is shown without a click. The loss of the day before is outside the starting
    // period, so the sixth text is 0.00.
    EXPECT_EQ(labels(), QStringList({"可乐", "12.5", "5.00", "0.00", "3.00", "0.00", "0.00"}));

    w->ComboBox1->setCurrentText("二号库"); // queries at once
    // A single store is read through another data set, so the rows have to be checked through
    // DS_spkc, which points at the current one.
    EXPECT_EQ(w->DS_spkc, &dm().ADOQ_spkcck);
    EXPECT_EQ(column(*w->DS_spkc, "项目编码"), QStringList({"101", "103"})) << "zero, negative, not stocked";
    EXPECT_EQ(column(*w->DS_spkc, "当前库存"), QStringList({"0", "-2"}));
    EXPECT_EQ(labels(), QStringList({"可乐", "0", "5.00", "0.00", "3.00", "0.00", "0.00"}))
        << "the movements cover every store";

    w->ComboBox2->setCurrentText("酒水");
    // The blanks around the text are dropped, and the rest matches inside a name: 售 finds 停售酒.
    w->Edit1->setText(" 售 ");
    w->BitBtn1Click();
    EXPECT_EQ(column(*w->DS_spkc, "项目编码"), QStringList({"103"}));
    // Category and name stay in force when the store changes. Their only match is 103, which is
    // not stocked, so the list is empty and the labels must be cleared instead of keeping the last
    // item.
    w->ComboBox1->setCurrentText("所有仓库");
    EXPECT_TRUE(column(*w->DS_spkc, "项目编码").isEmpty()) << "category and name combine, stocked goods only";
    EXPECT_EQ(labels(), QStringList({"", "", "0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_F(StockQueryTest, AClickShowsTheItemsMovementsOfThePeriod)
{
    // The earlier start takes in the loss of January 14, so the sixth text becomes 1.00. Selecting
    // a row only moves the cursor; the labels follow when the click handler runs.
    w->DateEdit1->setDate(QDate(2026, 1, 14));
    select(dm().ADODS_spkc, "项目编码", "101");
    w->DBGrid1CellClick();
    EXPECT_EQ(labels(), QStringList({"可乐", "12.5", "5.00", "0.00", "3.00", "1.00", "0.00"}));
    w->MaskEdit2->setText("08:30:00");
    // 102 has no detail lines, so its movements must read 0.00 and not keep the numbers of 101.
    select(dm().ADODS_spkc, "项目编码", "102");
    w->DBGrid1CellClick();
    EXPECT_EQ(labels(), QStringList({"果盘", "3", "0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_F(StockWindowTest, TheCostAnalysisStartsEmptyAndFiltersTheRebuiltRows)
{
    // This old row shows whether the work table is emptied: it must survive a refused opening and
    // be gone after a permitted one.
    insert("成本分析", {{"项目编码", "旧"}});
    addGoods("201", "果盘", 6, true);
    addGoods("202", "按摩", 50, false, 0, 0, "服务类");
    // One bill line for a stocked item and one for a service, so both the category and the stocked
    // filter have a row to drop.
    for (const auto& [name, amount] : {std::pair{"果盘", 20.0}, std::pair{"按摩", 100.0}})
        insert("结帐清单", {{"消费项目", name},
                            {"项目单价", amount},
                            {"打折比例", 1},
                            {"消费数量", 1},
                            {"应收金额", amount},
                            {"入帐时间", "2026-01-15 12:00:00"}});
    // A refused operator leaves the work table as it was.
    refuse("甲", "成本分析");
    f->LoginForm->CurrentOperator = "甲";
    // Answers every dialog that opens, which would otherwise block the test. It is in place before
    // the refused click too, so the single name in shown() proves that the refusal opened no
    // window.
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    f->spglForm->BitBtn7Click();
    expectMessage("对不起，您无权进行成本分析操作！", QMessageBox::Critical);
    EXPECT_EQ(count("成本分析"), 1);
    f->LoginForm->CurrentOperator = "超级用户";
    f->spglForm->BitBtn7Click();
    EXPECT_EQ(script.shown(), QStringList({"cbfxForm"}));
    EXPECT_EQ(count("成本分析"), 0);

    TcbfxForm* w = f->cbfxForm;
    // Opening leaves the list empty; this click builds the rows from the bills.
    w->BitBtn1Click();
    EXPECT_EQ(column(dm().ADODS_cbfx, "项目编码"), QStringList({"201", "202"}));
    // A change of category filters at once, while a name typed into Edit1 takes effect with the
    // button.
    w->ComboBox1->setCurrentText("服务类");
    EXPECT_EQ(column(dm().ADODS_cbfx, "项目编码"), QStringList({"202"}));
    w->ComboBox1->setCurrentIndex(0);
    w->Edit1->setText("果");
    w->BitBtn1Click();
    EXPECT_EQ(column(dm().ADODS_cbfx, "项目编码"), QStringList({"201"}));
    // Ticking the box clears the name and keeps stocked goods only, so 202 drops out for that
    // reason and not because of the text.
    w->CheckBox1->click();
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(column(dm().ADODS_cbfx, "项目编码"), QStringList({"201"})) << "stocked goods only, name dropped";
    w->CheckBox1->click();
    EXPECT_EQ(column(dm().ADODS_cbfx, "项目编码"), QStringList({"201", "202"}));
    // The bills are of January 15, so a new calculation from the 16th would find none. 201 still
    // appears because the category only filters the rows already built.
    w->DateEdit1->setDate(QDate(2026, 1, 16));
    w->ComboBox1->setCurrentText("基础类");
    EXPECT_EQ(column(dm().ADODS_cbfx, "项目编码"), QStringList({"201"})) << "a changed period waits for 核算";
}

// The stocks of 3, 6 and 5 against an alarm level of 5 cover below, above and equal. 104 has
// nothing left but is not stocked, so it is not listed at all.
TEST_F(StockWindowTest, TheAlarmPaintsItemsAtOrBelowTheirAlarmStockRed)
{
    addGoods("101", "可乐", 2, true, 3, 5, "基础类");
    addGoods("102", "啤酒", 2, true, 6, 5, "基础类");
    addGoods("103", "果汁", 2, true, 5, 5, "服务类");
    addGoods("104", "停售", 2, false, 0, 5, "基础类");
    TkcbjForm* w = f->kcbjForm;
    ASSERT_TRUE(w->PrepareAlarm());
    EXPECT_EQ(column(dm().ADODS_kcbj, "项目编码"), QStringList({"101", "102", "103"}));
    const QColor red(255, 0, 0);
    // The handler takes a row number of the current list and returns the text colour, so no
    // painting is needed to check it.
    EXPECT_EQ(w->DBGrid1DrawColumnCell(0), red);
    EXPECT_EQ(w->DBGrid1DrawColumnCell(1), QColor(Qt::black));
    EXPECT_EQ(w->DBGrid1DrawColumnCell(2), red) << "equal to the alarm stock";

    // The box leaves only goods at or below their level. Row 1 is now 103 and no longer 102, so
    // both remaining rows must be red.
    w->CheckBox1->click();
    EXPECT_EQ(column(dm().ADODS_kcbj, "项目编码"), QStringList({"101", "103"}));
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(w->DBGrid1DrawColumnCell(r), red);
    w->ComboBox1->setCurrentText("基础类");
    EXPECT_EQ(column(dm().ADODS_kcbj, "项目编码"), QStringList({"101"}));
    w->Edit1->setText("没有");
    w->BitBtn1Click();
    EXPECT_TRUE(column(dm().ADODS_kcbj, "项目编码").isEmpty());
    w->CheckBox1->click(); // keeps the category, drops the name
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(column(dm().ADODS_kcbj, "项目编码"), QStringList({"101", "102"}));
}

TEST_F(StockWindowTest, TheHubGatesEachControlByItsCaptionAndOpensItsWindow)
{
    TspglForm* hub = f->spglForm;
    struct Control
    {
        QAbstractButton* button;
        QString window;
    };
    // The order matters: the controls are clicked in this order and the opened windows are
    // compared as a sequence.
    const QList<Control> controls = {
        {hub->BitBtn1, "cgjhForm"},       {hub->BitBtn2, "cgthForm"},      {hub->BitBtn3, "kcdbForm"},
        {hub->BitBtn4, "bsbyForm"},       {hub->BitBtn5, "djcxForm"},      {hub->BitBtn6, "dqkccxForm"},
        {hub->BitBtn7, "cbfxForm"},       {hub->BitBtn8, "kcbjForm"},      {hub->SpeedButton1, "xtszForm"},
        {hub->SpeedButton2, "ghsxxForm"}, {hub->SpeedButton3, "ckszForm"},
    };
    QStringList shown;
    {
        // The script lives in its own block so that it is gone before the second one is set up
        // below. Rejecting each dialog lets the click return and the loop go on.
        ui::ModalScript script([&](QDialog* d) {
            shown << d->objectName();
            // The page has to be checked while the dialog is open, since this button must bring up
            // the settings on that page and not on the first.
            if (d == f->xtszForm) {
                EXPECT_EQ(f->xtszForm->PageControl1->currentIndex(), 1) << "the page 商品项目设置";
            }
            return int(QDialog::Rejected);
        });
        for (const Control& c : controls)
            c.button->click();
    }
    QStringList expected;
    for (const Control& c : controls)
        expected << c.window;
    EXPECT_EQ(shown, expected);

    // An operator refused every function still opens the hub, and each control says why.
    insert("操作人员", {{"操作人员", "乙"}, {"操作密码", ""}});
    // A right is stored under the button's own caption, so changing a caption also changes the
    // right it asks for.
    for (const Control& c : controls)
        refuse("乙", c.button->text());
    f->LoginForm->CurrentOperator = "乙";
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    // The hub itself asks for no right. It is rejected at once, but its buttons can still be
    // clicked from code afterwards.
    f->mainForm->ToolButton9->click();
    EXPECT_EQ(script.shown(), QStringList({"spglForm"}));
    // Each click must give exactly one message naming the function, and expectMessage clears it
    // before the next click.
    for (const Control& c : controls) {
        c.button->click();
        expectMessage("对不起，您无权进行" + c.button->text() + "操作！", QMessageBox::Critical);
    }
    // Still only the hub, so none of the refused clicks opened a window.
    EXPECT_EQ(script.shown(), QStringList({"spglForm"}));
    // The tool button stands before 技师管理.
    const QList<QAction*> bar = f->mainForm->ToolBar1->actions();
    // If neither button is found, 0 is compared with -1 and the check fails instead of passing by
    // accident.
    int goods = -1;
    int technicians = -1;
    for (int i = 0; i < bar.size(); ++i) {
        // The bar lists actions, and the buttons are reached through the widget that belongs to
        // each action.
        QWidget* widget = f->mainForm->ToolBar1->widgetForAction(bar[i]);
        if (widget == f->mainForm->ToolButton9)
            goods = i;
        if (widget == f->mainForm->ToolButton12)
            technicians = i;
    }
    EXPECT_EQ(goods + 1, technicians);
    EXPECT_EQ(f->mainForm->ToolButton9->text(), "商品管理");
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(hub->grab().save(LANYUE_PICTURE_DIR "/stock_hub.png"));
}

TEST_F(StockWindowTest, TheDocumentWindowsAsTheyOpen)
{
    addGoods("101", "可乐", 2.5, true, 10);
    addLine("101", "可乐", 2.5, 3, 7.5);
    QDir().mkpath(LANYUE_PICTURE_DIR);
    // The casts give the list one element type, so two different windows can go through the same
    // steps.
    for (stock::DocumentWindow* w :
         {static_cast<stock::DocumentWindow*>(f->cgjhForm), static_cast<stock::DocumentWindow*>(f->bsbyForm)}) {
        ASSERT_TRUE(w->PrepareNewDocument());
        addLine("101", "可乐", 2.5, 3, 7.5);
        // The line was added behind the window's back: the data set is read again first, and then
        // LinesChanged lets the window react to it before the picture is taken.
        dm().ADODS_tmphd.refresh();
        w->LinesChanged();
        // The object name keeps the pictures apart, for example stock_cgjhForm.png.
        EXPECT_TRUE(w->grab().save(QStringLiteral(LANYUE_PICTURE_DIR "/stock_%1.png").arg(w->objectName())));
    }
}

} // namespace
