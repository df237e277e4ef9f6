// The four document windows with the goods picker and the line editor.
#include "windows_fixture.h"

#include "stock/bsbyform.h"
#include "stock/cgjhform.h"
#include "stock/cgjhxgspform.h"
#include "stock/cgjhzjspform.h"
#include "stock/cgthform.h"
#include "stock/kcdbform.h"
#include "stock/spglform.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using stocktest::StockWindowTest;

// Plays a whole user session against the four document windows: a ModalScript handler receives the
// dialog being shown, presses its buttons and returns the dialog's result. The windows share one
// table of current lines, 临时货单, which the picker fills from its own list in 临时新增货单. That sharing
// lets a test put lines in with addLine and then have whichever window it prepared save them.
class DocumentWindowTest : public StockWindowTest
{
protected:
    // Goods 103 is marked as not stocked, so it would show up in a picker that ignored the mark.
    // The last argument is the overall quantity: 101 starts at 10 without a balance in any store,
    // which is why buying 4.5 later gives 14.5 overall but 4.5 in 主仓库.
    void SetUp() override
    {
        StockWindowTest::SetUp();
        addGoods("101", "可乐", 2.5, true, 10);
        addGoods("102", "果汁", 0.25, true, 0);
        addGoods("103", "停售", 1, false, 0);
        addStore("001", "二号库");
    }
    // Opens a window from the hub's button; the script plays the user while it is shown.
    void openFromHub(QPushButton* button, const std::function<void(QDialog*)>& play)
    {
        // The script must exist before the click, since click() comes back after the dialog has
        // closed. For the same reason `play` can be held by reference: it is used up before this
        // function returns.
        ui::ModalScript script([&](QDialog* d) {
            play(d);
            return int(QDialog::Rejected);
        });
        button->click();
    }
    // In the picker: puts a line of code at price × quantity on the pick list through the editor.
    void pick(const QString& code, double price, const QString& quantity)
    {
        TcgjhzjspForm* picker = f->cgjhzjspForm;
        select(dm().ADODS_jhsp, "项目编码", code);
        // The row is selected first and clicked second, because the click acts on the current row.
        // Price and quantity are typed after it, so that nothing the click fills in can replace
        // them.
        picker->DBGrid1CellClick();
        picker->CurrencyEdit1->setValue(price);
        picker->Edit2->setText(quantity);
        picker->BitBtn1Click(); // the editor: confirmed by the script
    }
    // A script for the picker and editor: picks what `lines` gives, then hands the list over.
    ui::ModalScript::Handler picking(const std::function<void()>& lines)
    {
        // `lines` is copied into the handler, as the handler runs long after picking() has
        // returned and a reference to the parameter would dangle.
        return [this, lines](QDialog* d) {
            // The handler is entered again while lines() is still running: pick() presses the
            // picker's button, that opens the editor, and the editor arrives here as `d`. Without
            // this branch the nested call would start picking again instead of confirming the
            // line.
            if (d == f->cgjhxgspForm) {
                f->cgjhxgspForm->BitBtn1Click();
                return int(QDialog::Accepted);
            }
            lines();
            f->cgjhzjspForm->BitBtn2Click();
            return int(QDialog::Accepted);
        };
    }
    // A failed ASSERT leaves just this helper, not the test that called it, so the test runs on
    // with the failure recorded.
    void prepare(stock::DocumentWindow* w) { ASSERT_TRUE(w->PrepareNewDocument()); }
};

TEST_F(DocumentWindowTest, OpeningFromTheHubStartsAnEmptyDocumentWithTodaysNumber)
{
    // The next number is counted from 进货单号: no document header exists here, yet 0002 in this table
    // leads to 0003 in the window.
    insert("进货单号", {{"开单日期", QDate(2026, 1, 15)}, {"单据号", "JH202601150002"}});
    // A line left over from an earlier document; opening the window has to clear it.
    addLine("999", "上一张单据的行", 1, 1, 1);
    insert("操作人员", {{"操作人员", "张三"}, {"操作密码", ""}});
    // The expectations sit inside a handler that would be skipped silently if no dialog opened.
    // The flag turns that case into a failure.
    bool shown = false;
    openFromHub(f->spglForm->BitBtn1, [&](QDialog* d) {
        shown = true;
        ASSERT_EQ(d, f->cgjhForm);
        TcgjhForm* w = f->cgjhForm;
        EXPECT_EQ(w->windowTitle(), "采购进货");
        EXPECT_EQ(w->Label3->text(), "JH202601150003");
        EXPECT_EQ(w->Edit1->text(), "普通供货商");
        EXPECT_EQ(items(w->ComboBox1), QStringList({"主仓库", "二号库"}));
        EXPECT_EQ(w->ComboBox1->currentText(), "主仓库");
        EXPECT_EQ(items(w->ComboBox2), QStringList({"超级用户", "张三"}));
        EXPECT_EQ(w->ComboBox2->currentText(), "超级用户");
        EXPECT_EQ(w->DateEdit1->date(), QDate(2026, 1, 15));
        EXPECT_EQ(count("临时货单"), 0);
        EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 0);
        EXPECT_FALSE(w->Panel5->isVisible());
        for (QPushButton* b : {w->BitBtn1, w->BitBtn2, w->BitBtn3, w->BitBtn4, w->BitBtn5})
            EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(w->BitBtn1->text(), "添加采购商品");
    });
    EXPECT_TRUE(shown);

    // The write-off window starts on a loss in the first store; the transfer with no destination.
    openFromHub(f->spglForm->BitBtn4, [&](QDialog*) {
        // Numbers run separately for each kind of document: purchases have reached 0003 while
        // write-offs and transfers still begin at 0001.
        EXPECT_EQ(f->bsbyForm->Label3->text(), "SY202601150001");
        EXPECT_EQ(f->bsbyForm->ComboBox1->currentText(), "报损");
        EXPECT_EQ(f->bsbyForm->Label1->text(), "商品报损");
        EXPECT_EQ(f->bsbyForm->ComboBox2->currentText(), "主仓库");
    });
    openFromHub(f->spglForm->BitBtn3, [&](QDialog*) {
        EXPECT_EQ(f->kcdbForm->Label3->text(), "DB202601150001");
        // ComboBox1 is the destination and ComboBox2 the source. Leaving the destination unset
        // makes the operator choose one, and saving is refused until that is done.
        EXPECT_EQ(f->kcdbForm->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f->kcdbForm->ComboBox2->currentText(), "主仓库");
    });

    // An operator who is not listed opens with no handler chosen.
    f->LoginForm->CurrentOperator = "李四";
    openFromHub(f->spglForm->BitBtn2, [&](QDialog*) { EXPECT_EQ(f->cgthForm->ComboBox2->currentIndex(), -1); });
}

TEST_F(DocumentWindowTest, PickerAndEditorKeepTheTotalTheSumOfTheLines)
{
    TcgjhForm* w = f->cgjhForm;
    prepare(w);
    {
        // One handler serves both dialogs. The checks run when the picker appears, before anything
        // has been picked, so they see its opening state.
        ui::ModalScript script(picking([&] {
            TcgjhzjspForm* picker = f->cgjhzjspForm;
            EXPECT_EQ(picker->BitBtn1->text(), "采购");
            EXPECT_EQ(picker->Panel4->text(), "商品采购清单");
            EXPECT_EQ(picker->CallerKind, 1);
            EXPECT_EQ(column(dm().ADODS_jhsp, "项目编码"), QStringList({"101", "102"})) << "stocked goods only";
            EXPECT_DOUBLE_EQ(picker->CurrencyEdit1->value(), 2.5) << "the first item's unit cost";
            EXPECT_EQ(picker->Label2->text(), "可乐");
            pick("101", 2.5, "3");
            pick("102", 0.25, "0.5");
            pick("101", 0.75, "0.5"); // the same item again is a line of its own
            // The lines are still on the pick list here; they reach the document when the handler
            // presses BitBtn2 after this function.
            EXPECT_EQ(dm().ADODS_tmpxzhd.recordCount(), 3);
        }));
        w->BitBtn1Click();
    }
    // Amounts are rounded to cents with halves going to the even digit: 0.25 × 0.5 = 0.125 becomes
    // 0.12, while 0.75 × 0.5 = 0.375 becomes 0.38. The total adds the rounded amounts, 7.5 + 0.12
    // + 0.38 = 8.0.
    EXPECT_EQ(column(dm().ADODS_tmphd, "金额"), QStringList({"7.5", "0.12", "0.38"}));
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 8.0);
    EXPECT_DOUBLE_EQ(w->CurrencyEdit2->value(), 8.0) << "the paid box follows the total";

    // The operator pays less; a changed line puts the paid box back on the new total.
    w->CurrencyEdit2->setValue(5);
    // The editor works on the current row, so the line of 3 at 2.5 has to be made current first.
    dm().ADODS_tmphd.setRow(0);
    {
        ui::ModalScript script([&](QDialog* d) {
            EXPECT_EQ(d, f->cgjhxgspForm);
            TcgjhxgspForm* editor = f->cgjhxgspForm;
            EXPECT_EQ(editor->EditMode, 2);
            EXPECT_EQ(editor->Edit1->text(), "3");
            EXPECT_DOUBLE_EQ(editor->OldAmount, 7.5);
            // Only the quantity changes. At the kept price of 2.5 the line becomes 10, and the
            // total goes from 8.0 to 8.0 - 7.5 + 10 = 10.5.
            editor->Edit1->setText("4");
            editor->BitBtn1Click();
            return int(QDialog::Accepted);
        });
        w->BitBtn2Click();
    }
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 10.5);
    EXPECT_DOUBLE_EQ(w->CurrencyEdit2->value(), 10.5);

    // Deleting asks first; Cancel keeps the line.
    dm().ADODS_tmphd.setRow(1);
    // The queued answer serves one question. The second click below has none queued and is
    // confirmed, so the same line is deleted then.
    messages().answer(QMessageBox::Cancel);
    w->BitBtn3Click();
    expectMessage("确定删除本记录吗？", QMessageBox::Question, "删除");
    EXPECT_EQ(count("临时货单"), 3);
    w->BitBtn3Click();
    expectMessage("确定删除本记录吗？", QMessageBox::Question, "删除");
    EXPECT_EQ(count("临时货单"), 2);
    // 10.5 less the deleted 0.12. Summing unrounded amounts would give 10.375 here, so this value
    // shows that the rounded ones are used.
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 10.38);

    // The picker's save with an empty pick list leaves the total alone.
    {
        ui::ModalScript script(picking([] {}));
        w->BitBtn1Click();
    }
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 10.38);

    // Typed last, because a change of lines would have put the paid box back on the total.
    w->CurrencyEdit2->setValue(8);
    w->Edit2->setText(" 月初 ");
    w->BitBtn5Click();
    expectMessage("确定保存进货单吗？", QMessageBox::Question);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The remark is saved trimmed, with the store appended after a semicolon. The paid amount is
    // the 8 typed in, not the total of 10.38.
    EXPECT_EQ(scalar("select [单号]||'|'||[应付帐款]||'|'||[已付帐款]||'|'||[备注] from [单据汇总]"),
              "JH202601150001|10.38|8.0|月初;进货仓库:主仓库");
    // What is left of goods 101 is the edited line of 4 and the second line of 0.5. The store had
    // no balance before, so it ends at 4.5.
    EXPECT_EQ(stockOf("101", "主仓库"), 4.5);
    EXPECT_DOUBLE_EQ(totalOf("101"), 14.5);
}

TEST_F(DocumentWindowTest, ThePickersSearchMatchesCodeOrNameLiterallyAndEachOpeningStartsAfresh)
{
    addGoods("110", "O'Neil果汁", 3, true);
    addGoods("120", "50%酒", 4, true);
    TcgjhzjspForm* picker = f->cgjhzjspForm;
    // Called directly, so the picker is prepared without being shown. The document kind sets its
    // captions and CallerKind.
    ASSERT_TRUE(picker->PreparePicker(stock::DocumentKind::Loss));
    EXPECT_EQ(picker->BitBtn1->text(), "报损");
    EXPECT_EQ(picker->Panel4->text(), "商品报损清单");
    EXPECT_EQ(picker->CallerKind, 3);
    struct Case
    {
        QString text;
        QStringList codes;
        QString name;
    };
    // The quote, percent and underscore would break or widen a search pasted into SQL as it
    // stands. Here % finds just the name that contains it, and _ finds nothing instead of matching
    // any character. "01" finds 101 but not 110, and the blanks around 果汁 are dropped.
    for (const Case& c :
         {Case{"01", {"101"}, "可乐"}, Case{" 果汁 ", {"102", "110"}, "果汁"}, Case{"'", {"110"}, "O'Neil果汁"},
          Case{"%", {"120"}, "50%酒"}, Case{"_", {}, ""}, Case{"", {"101", "102", "110", "120"}, "可乐"}}) {
        // Setting the text is enough to run the search; no button is pressed. The label then
        // follows the first row found and is empty when there is none.
        picker->Edit1->setText(c.text);
        EXPECT_EQ(column(dm().ADODS_jhsp, "项目编码"), c.codes) << c.text.toStdString();
        EXPECT_EQ(picker->Label2->text(), c.name) << c.text.toStdString();
        EXPECT_EQ(picker->Edit2->text(), "1");
    }
    // With nothing shown the pick button does nothing.
    picker->Edit1->setText("没有");
    // Nothing should open. The script is there to record a dialog that did, and to close it so
    // that the test cannot hang.
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    picker->BitBtn1Click();
    EXPECT_TRUE(script.shown().isEmpty());
    // The next opening drops the search and the pick list left by the last one.
    insert("临时新增货单", {{"项目编码", "101"}, {"金额", 1}});
    ASSERT_TRUE(picker->PreparePicker(stock::DocumentKind::Transfer));
    EXPECT_TRUE(picker->Edit1->text().isEmpty());
    // The four stocked goods are back, which shows that clearing the box also ran the search
    // again.
    EXPECT_EQ(dm().ADODS_jhsp.recordCount(), 4);
    EXPECT_EQ(count("临时新增货单"), 0);
    EXPECT_EQ(picker->Panel4->text(), "库存调拨清单");
}

TEST_F(DocumentWindowTest, TheEditorRefusesAQuantityThatIsNoNumberAndTheReturnTotalFollowsItsLines)
{
    TcgthForm* w = f->cgthForm;
    prepare(w);
    addLine("101", "可乐", 2, 5, 10);
    // addLine writes to the table behind the window's back. The dataset has to be read again
    // before LinesChanged can bring the total up to date.
    dm().ADODS_tmphd.refresh();
    w->LinesChanged();
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 10);
    {
        ui::ModalScript script([&](QDialog*) {
            TcgjhxgspForm* editor = f->cgjhxgspForm;
            EXPECT_EQ(editor->EditMode, 3);
            editor->Edit1->setText("-");
            editor->BitBtn1Click();
            // Checked inside the handler, while the editor is still in use: the refused input must
            // not have set an accepting result.
            EXPECT_NE(editor->result(), QDialog::Accepted) << "the editor stays open";
            // Taking the messages here also empties the list, so the refusal is not counted
            // against a later check.
            const auto shown = messages().take();
            EXPECT_EQ(test::texts(shown), QStringList({"“商品数量”中的“-”不是有效的数值！"}));
            editor->Edit1->setText("");
            editor->CurrencyEdit1->setValue(12);
            editor->BitBtn1Click(); // an empty quantity is 1
            return int(QDialog::Accepted);
        });
        w->BitBtn2Click();
    }
    // The empty quantity counts as 1, so the amount is 12 × 1 = 12 and replaces the earlier 10.
    EXPECT_EQ(snapshot("临时货单"), "101|可乐|个|12|1|12|2026-01-15 09:30:00");
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 12);
    // A transfer line changes no total: the transfer window has none.
    prepare(f->kcdbForm);
    addLine("101", "可乐", 2, 5, 10);
    dm().ADODS_tmphd.refresh();
    {
        ui::ModalScript script([&](QDialog*) {
            EXPECT_EQ(f->cgjhxgspForm->EditMode, 4);
            f->cgjhxgspForm->BitBtn1Click();
            return int(QDialog::Accepted);
        });
        // Double-clicking a line opens the editor just as the change button does. The line is
        // confirmed unchanged here; what matters is which window the editor reports back to.
        f->kcdbForm->DBGrid1DblClick();
    }
    EXPECT_DOUBLE_EQ(w->CurrencyEdit1->value(), 12) << "the return window's total is not moved";
}

TEST_F(DocumentWindowTest, RefusalsComeBeforeAnythingIsWritten)
{
    // An empty document.
    prepare(f->cgjhForm);
    f->cgjhForm->BitBtn5Click();
    expectMessage("货单内容不能为空！", QMessageBox::Critical);
    // A transfer without a destination is refused before its lines are looked at.
    prepare(f->kcdbForm);
    // The document has no destination and no lines, so both refusals would apply. The message that
    // appears shows which check comes first.
    f->kcdbForm->BitBtn5Click();
    expectMessage("调入仓库不能为空！", QMessageBox::Critical);
    f->kcdbForm->ComboBox1->setCurrentIndex(1);
    f->kcdbForm->BitBtn5Click();
    expectMessage("货单内容不能为空！", QMessageBox::Critical);
    // Cancel at the question writes nothing.
    addLine("101", "可乐", 2, 5, 10);
    messages().answer(QMessageBox::Cancel);
    f->kcdbForm->BitBtn5Click();
    expectMessage("确定保存调拨单吗？", QMessageBox::Question);
    // Counts cannot be negative, so a sum of 0 means that each table is empty. 调拨单号 is among them:
    // a cancelled save uses up no number.
    EXPECT_EQ(count("单据汇总") + count("调拨单号") + count("商品库存"), 0);
    // Without the permission the window does not open.
    refuse("甲", "库存调拨");
    f->LoginForm->CurrentOperator = "甲";
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    f->spglForm->BitBtn3Click();
    expectMessage("对不起，您无权进行库存调拨操作！", QMessageBox::Critical);
    EXPECT_TRUE(script.shown().isEmpty());
    // Preparing a document clears 临时货单. The line added above is still there, so the permission was
    // checked before any preparation.
    EXPECT_EQ(count("临时货单"), 1) << "the refused opening touched nothing";
}

TEST_F(DocumentWindowTest, TransfersAndWriteOffsSaveTheirKindAndStores)
{
    setStock("101", "主仓库", 10);
    TkcdbForm* t = f->kcdbForm;
    prepare(t);
    t->ComboBox1->setCurrentText("二号库");
    addLine("101", "可乐", 2, 3, 6);
    t->BitBtn5Click();
    expectMessage("确定保存调拨单吗？", QMessageBox::Question);
    // Three units move from 主仓库 to 二号库: 10 becomes 7 there and 3 here. The overall quantity stays
    // at 10, because a transfer changes where goods are, not how many there are.
    EXPECT_EQ(stockOf("101", "二号库"), 3.0);
    EXPECT_EQ(stockOf("101", "主仓库"), 7.0);
    EXPECT_DOUBLE_EQ(totalOf("101"), 10);
    // The operator's remark is empty, so the saved text begins with the semicolon. The partner is
    // the centre itself, and nothing is owed.
    EXPECT_EQ(scalar("select [备注]||'|'||[单位名称]||'|'||[应付帐款] from [单据汇总] where [类型]='调拨'"),
              ";从主仓库调入二号库|本单位|0.0");

    TbsbyForm* w = f->bsbyForm;
    prepare(w);
    w->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(w->Label1->text(), "商品报溢");
    addLine("101", "可乐", 2, 2, 4);
    w->BitBtn5Click();
    expectMessage("确定保存损溢单吗？", QMessageBox::Question);
    EXPECT_EQ(scalar("select [单号]||'|'||[类型]||'|'||[备注] from [单据汇总] where [类型]='报溢'"),
              "SY202601150001|报溢|;报溢仓库:主仓库");
    // A gain adds its 2 units to the 7 left by the transfer.
    EXPECT_EQ(stockOf("101", "主仓库"), 9.0);
    // The same window is prepared again after saving a gain, to show that the kind is reset while
    // the number moves on.
    prepare(w);
    EXPECT_EQ(w->Label1->text(), "商品报损") << "each opening starts on a loss";
    EXPECT_EQ(w->Label3->text(), "SY202601150002") << "losses and gains share one count";
}

TEST_F(DocumentWindowTest, AFailedSaveKeepsTheWindowAndItsLinesAndLeavesTheNumberUnused)
{
    TcgjhForm* w = f->cgjhForm;
    prepare(w);
    addLine("101", "可乐", 2, 5, 10);
    addLine("102", "果汁", 1, 1, 1);
    // The trigger lets the first line in and aborts on the second. The failure thus comes in the
    // middle of the save, when there is already something to roll back.
    exec("create trigger fail_line before insert on [单据明细] when (select count(*) from [单据明细])>=1 "
         "begin select raise(abort, 'full'); end");
    w->BitBtn5Click();
    const auto shown = messages().take();
    // The first message is the question, the second the error. The size has to be asserted, since
    // shown[1] is read next.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_EQ(count("临时货单"), 2);
    // The number table is part of the same transaction as header, lines and stock, so the number
    // given up here is free for the next try.
    EXPECT_EQ(count("单据汇总") + count("单据明细") + count("进货单号") + count("商品库存"), 0);
    EXPECT_DOUBLE_EQ(totalOf("101"), 10);
    exec("drop trigger fail_line");
    // The window is not prepared again: the retry uses the lines and the number it kept. The
    // overall quantity then rises once, from 10 to 15.
    w->BitBtn5Click();
    expectMessage("确定保存进货单吗？", QMessageBox::Question);
    EXPECT_EQ(scalar("select group_concat([单号]) from [单据汇总]"), "JH202601150001");
    EXPECT_DOUBLE_EQ(totalOf("101"), 15) << "moved once";
}

TEST_F(DocumentWindowTest, TheSupplierIsChosenFromTheCatalogue)
{
    addSupplier("101", "鲜果行");
    TcgthForm* w = f->cgthForm;
    prepare(w);
    w->SpeedButton1Click();
    // The window itself is not shown in this test, so isVisible would be false either way.
    // isVisibleTo asks whether the panel would appear if the window did.
    EXPECT_TRUE(w->Panel5->isVisibleTo(w));
    select(dm().ADODS_ghs, "单位编号", "101");
    // Choosing a supplier does three things at once: it fills the box, hides the panel and closes
    // the dataset.
    w->DBGrid2DblClick();
    EXPECT_EQ(w->Edit1->text(), "鲜果行");
    EXPECT_FALSE(w->Panel5->isVisibleTo(w));
    EXPECT_FALSE(dm().ADODS_ghs.isOpen());
    // Clicking the supplier box is the other way into the panel; BitBtn8 leaves it without a
    // choice.
    w->Edit1Click();
    w->BitBtn8Click();
    EXPECT_EQ(w->Edit1->text(), "鲜果行") << "取消 keeps the supplier";
    addLine("101", "可乐", 2, 5, 10);
    // Needed because addLine bypasses the window. The received box follows the total, so both
    // amounts are saved as 10.
    w->LinesChanged();
    w->BitBtn5Click();
    expectMessage("确定保存退货单吗？", QMessageBox::Question);
    EXPECT_EQ(scalar("select [单位名称]||'|'||[应收帐款]||'|'||[已收帐款] from [单据汇总]"), "鲜果行|10.0|10.0");
    EXPECT_EQ(scalar("select [单位名称] from [单据明细]"), "鲜果行");
    // A return may take a store below zero: there was no balance, and 5 units go out.
    EXPECT_EQ(stockOf("101", "主仓库"), -5.0);
}

} // namespace
