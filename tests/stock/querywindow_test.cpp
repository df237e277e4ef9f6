// The document query: periods, filters, reopening each kind, payments and red rows.
#include "windows_fixture.h"

#include "data/clock.h"
#include "stock/bsbyform.h"
#include "stock/cgjhform.h"
#include "stock/cgthform.h"
#include "stock/djcxform.h"
#include "stock/kcdbform.h"
#include "stock/spglform.h"
#include "stock/yfysform.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using stocktest::StockWindowTest;

// Runs the query window over a small set of documents made in SetUp. Its first page lists headers
// with the lines of the current one; its second lists lines with the header of the current one.
// Selecting a row in the dataset does not stand for a user's click, so tests that need the details
// call DBGrid1CellClick after select.
class QueryWindowTest : public StockWindowTest
{
protected:
    // The data is chosen so that mistakes show. B2 is stored before A1 to reveal a missing sort,
    // aXb would match a_b if _ were a wildcard, and times at 00:00:00 and 23:59:59 lie on the
    // edges of a day. The first purchase has 20 unpaid, the second nothing, and the return has 20
    // uncollected.
    void SetUp() override
    {
        StockWindowTest::SetUp();
        w = f->djcxForm;
        addStore("001", "二号库");
        addHeader("JH202601150001", "进货", "鲜果行", 100, 80);
        addDetail("JH202601150001", "进货", "B2", "50%果汁", 2, 5, "鲜果行", "2026-01-15 08:00:00");
        addDetail("JH202601150001", "进货", "A1", "O'Neil", 1, 95, "鲜果行", "2026-01-15 08:01:00");
        addHeader("JH202601150002", "进货", "鲜果行", 30, 30);
        addHeader("TH202601150001", "退货", "鲜果行", 0, 0, 20, 0);
        addDetail("TH202601150001", "退货", "C3", "a_b", 4, 20, "鲜果行", "2026-01-15 23:59:59");
        addHeader("DB202601150001", "调拨", "本单位");
        addHeader("SY202601150001", "报溢", "本单位");
        addHeader("JH202601140001", "进货", "鲜果行", 9, 0, 0, 0, "2026-01-14 00:00:00");
        addDetail("JH202601140001", "进货", "A1", "aXb", 1, 9, "鲜果行", "2026-01-14 12:00:00");
        exec("update [单据汇总] set [经手员工]='老王', [备注]='到货;进货仓库:二号库' where [单号]='JH202601150001'");
    }
    // Preparing the window runs the first query, so a test must insert its extra rows before
    // calling this or query again afterwards.
    void open() { ASSERT_TRUE(w->PrepareQuery()); }
    QStringList numbers() { return column(dm().ADOQ_djhz, "单号"); }
    QStringList lineNames() { return column(dm().ADOQ_djmx, "项目名称"); }

    TdjcxForm* w = nullptr;
};

TEST_F(QueryWindowTest, OpeningShowsTodaysDocumentsAndLinesAndTheirDetails)
{
    open();
    // Sorted by number as text, so the prefix decides first and the transfer leads the list.
    EXPECT_EQ(numbers(),
              QStringList({"DB202601150001", "JH202601150001", "JH202601150002", "SY202601150001", "TH202601150001"}));
    EXPECT_EQ(column(dm().ADOQ_djhzmx, "项目编码"), QStringList({}))
        << "the first header, a transfer, has no lines here";
    EXPECT_EQ(lineNames(), QStringList({"O'Neil", "50%果汁", "a_b"})) << "by number, then item code";
    // The current line is O'Neil, so the header shown for it is that of the first purchase.
    EXPECT_EQ(column(dm().ADOQ_djhzdh, "单号"), QStringList({"JH202601150001"}));
    EXPECT_EQ(w->MaskEdit1->text(), "00:00:00");
    EXPECT_EQ(w->MaskEdit2->text(), "23:59:59");
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);

    // Makes the purchase current; the click then loads its lines, sorted by item code and not in
    // the order they were stored.
    select(dm().ADOQ_djhz, "单号", "JH202601150001");
    w->DBGrid1CellClick();
    EXPECT_EQ(column(dm().ADOQ_djhzmx, "项目名称"), QStringList({"O'Neil", "50%果汁"}));

    // The end day's documents are in; an end before the start gives nothing.
    w->DateEdit1->setDate(QDate(2026, 1, 14));
    w->DateEdit2->setDate(QDate(2026, 1, 14));
    // With both dates on the 14th, the purchase stamped 00:00:00 is found and nothing from the
    // 15th slips in.
    w->BitBtn1Click();
    EXPECT_EQ(numbers(), QStringList({"JH202601140001"}));
    w->DateEdit1->setDate(QDate(2026, 1, 16));
    w->BitBtn1Click();
    EXPECT_TRUE(numbers().isEmpty());
    // The lines of the previously current header must not stay behind when the list is empty.
    EXPECT_EQ(dm().ADOQ_djhzmx.recordCount(), 0);
}

TEST_F(QueryWindowTest, FiltersAreBoundAndMatchQuotesPercentAndUnderscoreLiterally)
{
    open();
    // The blanks are trimmed. The purchase of the 14th matches JH as well but lies outside the
    // period, so two numbers remain.
    w->Edit1->setText(" JH ");
    w->BitBtn1Click();
    EXPECT_EQ(numbers(), QStringList({"JH202601150001", "JH202601150002"}));
    w->ComboBox1->setCurrentText("退货"); // runs the query at once, the number text kept
    EXPECT_TRUE(numbers().isEmpty());
    w->Edit1->clear();
    // This kind is already chosen, so setting it again changes nothing and starts no query. The
    // button press below is what applies the cleared number.
    w->ComboBox1->setCurrentText("退货");
    w->BitBtn1Click();
    EXPECT_EQ(numbers(), QStringList({"TH202601150001"}));

    // The second page has dates of its own. Starting a day earlier brings in aXb, which the
    // underscore case needs as its counterexample.
    w->DateEdit3->setDate(QDate(2026, 1, 14));
    struct Case
    {
        QString text;
        QStringList names;
    };
    // Each sign finds just the name that contains it, and o'n finds O'Neil, so case is ignored.
    // The empty text gives every line in the period, ordered by document number first: the 14th,
    // then the 15th, then the return.
    for (const Case& c : {Case{"%", {"50%果汁"}}, Case{"_", {"a_b"}}, Case{"'", {"O'Neil"}}, Case{"o'n", {"O'Neil"}},
                          Case{"", {"aXb", "O'Neil", "50%果汁", "a_b"}}}) {
        w->Edit2->setText(c.text);
        w->BitBtn7Click();
        EXPECT_EQ(lineNames(), c.names) << c.text.toStdString();
    }
    // As on the first page, choosing a kind runs the query at once. The name box is empty after
    // the last case, so the kind alone decides.
    w->ComboBox2->setCurrentText("退货");
    EXPECT_EQ(lineNames(), QStringList({"a_b"}));
    EXPECT_EQ(column(dm().ADOQ_djhzdh, "单号"), QStringList({"TH202601150001"}));
    // The return's line is stamped 23:59:59, so an end one second earlier drops it, and the header
    // shown beside it goes too.
    w->MaskEdit2->setText("23:59:58");
    w->BitBtn7Click();
    EXPECT_TRUE(lineNames().isEmpty()) << "the end time counts";
    EXPECT_EQ(dm().ADOQ_djhzdh.recordCount(), 0);
}

TEST_F(QueryWindowTest, ReopeningShowsEachKindInItsWindowWithItsButtonsDisabled)
{
    // The handler can be shown in the box only if he is among the operators; the first purchase
    // names him.
    insert("操作人员", {{"操作人员", "老王"}, {"操作密码", ""}});
    // Gives the write-off and the transfer a line each, so that the count of copied lines compared
    // below is not simply zero against zero.
    addDetail("SY202601150001", "报溢", "A1", "O'Neil", 1, 1, "本单位");
    addDetail("DB202601150001", "调拨", "A1", "O'Neil", 3, 3, "本单位");
    open();
    struct Case
    {
        QString number;
        QDialog* window;
    };
    const QList<Case> cases = {{"JH202601150001", f->cgjhForm},
                               {"TH202601150001", f->cgthForm},
                               {"DB202601150001", f->kcdbForm},
                               {"SY202601150001", f->bsbyForm}};
    for (const Case& c : cases) {
        select(dm().ADOQ_djhz, "单号", c.number);
        w->DBGrid1CellClick();
        QStringList shown;
        ui::ModalScript script([&](QDialog* d) {
            shown << d->objectName();
            // The cast relies on the four windows sharing the DocumentWindow base, which also
            // holds the number, the date and the five buttons.
            auto* doc = static_cast<stock::DocumentWindow*>(d);
            EXPECT_EQ(doc->Label3->text(), c.number);
            EXPECT_EQ(doc->DateEdit1->date(), QDate(2026, 1, 15));
            for (QPushButton* b : {doc->BitBtn1, doc->BitBtn2, doc->BitBtn3, doc->BitBtn4, doc->BitBtn5})
                EXPECT_FALSE(b->isEnabled()) << c.number.toStdString();
            EXPECT_EQ(count("临时货单"), dm().ADOQ_djhzmx.recordCount());
            return int(QDialog::Rejected);
        });
        w->BitBtn2Click();
        // Compares the full list, so a wrong window, no window or a second dialog would fail
        // alike.
        EXPECT_EQ(shown, QStringList({c.window->objectName()}));
    }
    // The purchase: its supplier, remark, handler, total and then its own paid amount.
    select(dm().ADOQ_djhz, "单号", "JH202601150001");
    w->DBGrid1CellClick();
    {
        ui::ModalScript script([&](QDialog*) {
            TcgjhForm* p = f->cgjhForm;
            EXPECT_EQ(p->Edit1->text(), "鲜果行");
            EXPECT_EQ(p->Edit2->text(), "到货;进货仓库:二号库");
            EXPECT_EQ(p->ComboBox2->currentText(), "老王");
            EXPECT_EQ(p->ComboBox1->currentText(), "主仓库") << "the store lives in the remark only";
            EXPECT_DOUBLE_EQ(p->CurrencyEdit1->value(), 100);
            // The paid box follows the total when the total changes. The saved 80 must therefore
            // be put in after the 100, or the box would show 100.
            EXPECT_DOUBLE_EQ(p->CurrencyEdit2->value(), 80);
            EXPECT_FALSE(p->Panel5->isVisibleTo(p));
            // The stored lines arrive sorted by item code, with their own times kept. The price
            // agrees with amount over quantity: 5 / 2 = 2.5.
            EXPECT_EQ(snapshot("临时货单"), "A1|O'Neil|个|95|1|95|2026-01-15 08:01:00\n"
                                            "B2|50%果汁|个|2.5|2|5|2026-01-15 08:00:00");
            p->DBGrid1DblClick(); // no editor while the buttons are disabled
            return int(QDialog::Rejected);
        });
        w->BitBtn2Click();
        // The list would also hold the editor if the double click had opened it.
        EXPECT_EQ(script.shown(), QStringList({"cgjhForm"}));
    }
    // The return: receivable and received; a handler who is no operator leaves the box empty.
    select(dm().ADOQ_djhz, "单号", "TH202601150001");
    w->DBGrid1CellClick();
    {
        ui::ModalScript script([&](QDialog*) {
            EXPECT_DOUBLE_EQ(f->cgthForm->CurrencyEdit1->value(), 20);
            EXPECT_DOUBLE_EQ(f->cgthForm->CurrencyEdit2->value(), 0);
            EXPECT_EQ(f->cgthForm->ComboBox2->currentText(), "超级用户");
            return int(QDialog::Rejected);
        });
        w->BitBtn2Click();
    }
    // Names a handler who is not an operator. The header grid still holds the old row, so the
    // query is run again before reopening.
    exec("update [单据汇总] set [经手员工]='离职者' where [单号]='DB202601150001'");
    w->BitBtn1Click();
    select(dm().ADOQ_djhz, "单号", "DB202601150001");
    w->DBGrid1CellClick();
    {
        ui::ModalScript script([&](QDialog*) {
            // The source falls back to the first store, while the destination and the handler are
            // left unset.
            EXPECT_EQ(f->kcdbForm->ComboBox2->currentText(), "主仓库");
            EXPECT_EQ(f->kcdbForm->ComboBox1->currentIndex(), -1);
            EXPECT_EQ(f->kcdbForm->ComboBox3->currentIndex(), -1);
            return int(QDialog::Rejected);
        });
        w->BitBtn2Click();
    }
    select(dm().ADOQ_djhz, "单号", "SY202601150001");
    {
        ui::ModalScript script([&](QDialog*) {
            // The kind box follows the document reopened: a gain selects the second entry and
            // changes the caption with it.
            EXPECT_EQ(f->bsbyForm->ComboBox1->currentIndex(), 1);
            EXPECT_EQ(f->bsbyForm->Label1->text(), "商品报溢");
            return int(QDialog::Rejected);
        });
        w->BitBtn2Click();
    }
    // The next document from the hub starts empty with every button.
    ASSERT_TRUE(f->bsbyForm->PrepareNewDocument());
    // Reopening disabled this button on the same window object, so a new document has to enable it
    // again.
    EXPECT_TRUE(f->bsbyForm->BitBtn5->isEnabled());
    EXPECT_EQ(count("临时货单"), 0);
}

TEST_F(QueryWindowTest, PaymentsAndCollectionsAndTheRedRowsOfOpenBalances)
{
    open();
    // Besides returning the row's index, this makes the row current. Later calls drop the index
    // and use it just to choose the document for the buttons.
    auto rowOf = [&](const QString& number) {
        select(dm().ADOQ_djhz, "单号", number);
        return dm().ADOQ_djhz.row();
    };
    const QColor red(255, 0, 0);
    // Red marks a balance that is not settled: 80 paid of 100 here, and 0 collected of 20 on the
    // next line. A transfer owes nothing on either side and stays black.
    EXPECT_EQ(w->DBGrid1DrawColumnCell(rowOf("JH202601150001")), red);
    EXPECT_EQ(w->DBGrid1DrawColumnCell(rowOf("TH202601150001")), red);
    EXPECT_EQ(w->DBGrid1DrawColumnCell(rowOf("JH202601150002")), QColor(Qt::black)) << "paid in full";
    EXPECT_EQ(w->DBGrid1DrawColumnCell(rowOf("DB202601150001")), QColor(Qt::black));

    struct Refusal
    {
        QString number;
        QPushButton* button;
        QString text;
    };
    // BitBtn3 pays purchases and BitBtn4 collects on returns. The last two cases press the wrong
    // one of the pair on a document that does have an open balance.
    for (const Refusal& r : {Refusal{"DB202601150001", w->BitBtn3, "本项目无需付款！"},
                             Refusal{"SY202601150001", w->BitBtn4, "本项目无需收款！"},
                             Refusal{"JH202601150001", w->BitBtn4, "本项目无需收款！"},
                             Refusal{"TH202601150001", w->BitBtn3, "本项目无需付款！"}}) {
        rowOf(r.number);
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        r.button->click();
        expectMessage(r.text, QMessageBox::Warning);
        EXPECT_TRUE(script.shown().isEmpty());
    }

    // Paying part of a purchase: the dialog shows the balance; the row stays red until paid.
    rowOf("JH202601150001");
    // Runs one visit to the payment dialog. The check comes first, so it sees the balance before
    // an amount is typed, and the dialog's own result is passed back so that the caller learns
    // whether it was confirmed.
    auto pay = [&](QPushButton* button, double amount, bool confirm, const std::function<void(TyfysForm*)>& check) {
        ui::ModalScript script([&](QDialog* d) {
            auto* dialog = static_cast<TyfysForm*>(d);
            check(dialog);
            dialog->CurrencyEdit1->setValue(amount);
            confirm ? dialog->BitBtn1Click() : dialog->BitBtn2Click();
            return dialog->result();
        });
        button->click();
    };
    // The balance is 100 - 80 = 20. Paying 15.5 brings the paid amount to 95.5, which still leaves
    // the row red.
    pay(w->BitBtn3, 15.5, true, [](TyfysForm* d) {
        EXPECT_EQ(d->windowTitle(), "应付帐款");
        EXPECT_EQ(d->Label4->text(), "JH202601150001");
        EXPECT_EQ(d->Label5->text(), "20.00");
        EXPECT_EQ(d->Label2->text(), "应付帐款：");
        EXPECT_EQ(d->Label3->text(), "本次付款：");
        EXPECT_EQ(d->PayMode, 1);
    });
    EXPECT_DOUBLE_EQ(dm().ADOQ_djhz.real("已付帐款"), 95.5) << "the grid shows the new total at once";
    EXPECT_EQ(w->DBGrid1DrawColumnCell(dm().ADOQ_djhz.row()), red);
    // Neither a cancelled 99 nor a confirmed 0 may change what has been paid; the stored 95.5 is
    // read back from the table after both.
    pay(w->BitBtn3, 99, false, [](TyfysForm*) {});
    pay(w->BitBtn3, 0, true, [](TyfysForm*) {});
    EXPECT_DOUBLE_EQ(scalar("select [已付帐款] from [单据汇总] where [单号]='JH202601150001'").toDouble(), 95.5);
    // The remaining 100 - 95.5 = 4.5 settles the purchase, and the row turns black.
    pay(w->BitBtn3, 4.5, true, [](TyfysForm* d) { EXPECT_EQ(d->Label5->text(), "4.50"); });
    EXPECT_EQ(w->DBGrid1DrawColumnCell(dm().ADOQ_djhz.row()), QColor(Qt::black));
    // Paid in full still opens the dialog; a further amount makes it red again.
    pay(w->BitBtn3, 1, true, [](TyfysForm* d) { EXPECT_EQ(d->Label5->text(), "0.00"); });
    // The paid amount is now 101 against 100. Red therefore means that the two differ, not merely
    // that something is still owed.
    EXPECT_EQ(w->DBGrid1DrawColumnCell(dm().ADOQ_djhz.row()), red);

    rowOf("TH202601150001");
    // A collection uses the same dialog with other captions and PayMode 2, and adds to 已收帐款
    // instead of 已付帐款.
    pay(w->BitBtn4, 20, true, [](TyfysForm* d) {
        EXPECT_EQ(d->windowTitle(), "应收账款");
        EXPECT_EQ(d->Label2->text(), "应收帐款：");
        EXPECT_EQ(d->Label3->text(), "本次收款：");
        EXPECT_EQ(d->PayMode, 2);
    });
    EXPECT_DOUBLE_EQ(scalar("select [已收帐款] from [单据汇总] where [单号]='TH202601150001'").toDouble(), 20);
}

TEST_F(QueryWindowTest, TheHubOpensTheQueryOnlyWithItsPermission)
{
    refuse("甲", "单据查询");
    f->LoginForm->CurrentOperator = "甲";
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    f->spglForm->BitBtn5Click();
    expectMessage("对不起，您无权进行单据查询操作！", QMessageBox::Critical);
    EXPECT_TRUE(script.shown().isEmpty());
    f->LoginForm->CurrentOperator = "超级用户";
    f->spglForm->BitBtn5Click();
    // The same script covers both attempts, so a single entry also confirms that the refused one
    // opened nothing.
    EXPECT_EQ(script.shown(), QStringList({"djcxForm"}));
}

} // namespace
