// The supplier and store windows and their entry dialogs.
#include "windows_fixture.h"

#include "stock/ckszform.h"
#include "stock/ckszsform.h"
#include "stock/ghsxxform.h"
#include "stock/ghsxxsform.h"
#include "stock/spglform.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using stocktest::StockWindowTest;

// Drives the supplier and store windows through their handlers and checks lists, messages and
// stored rows. SetUp inserts rows first and then calls PrepareSuppliers or PrepareStores, which
// loads the list those tests read. The save helpers fill an entry dialog, call its confirm handler
// without showing it and return the message texts, so an empty list means the entry was accepted.
// Handlers that modify or delete work on the list's current row, so a test selects a row before
// calling them.
class SupplierWindowTest : public StockWindowTest
{
protected:
    void SetUp() override
    {
        StockWindowTest::SetUp();
        w = f->ghsxxForm;
        addSupplier("001", "鲜果行");
        addSupplier("010", "O'Brien酒水");
        addSupplier("020", "粮油");
        // Both documents carry the same day and differ in the last time, 09:00 and 11:00; the
        // tests expect the return above the purchase.
        addHeader("JH202601150001", "进货", "鲜果行", 10, 0, 0, 0, "2026-01-15 00:00:00", "2026-01-15 09:00:00");
        addHeader("TH202601150001", "退货", "鲜果行", 0, 0, 5, 0, "2026-01-15 00:00:00", "2026-01-15 11:00:00");
        addDetail("JH202601150001", "进货", "101", "可乐", 5, 10, "鲜果行");
        // Called after the inserts so the list finds them. A failure here is fatal, so the test
        // body does not run on a half-prepared window.
        ASSERT_TRUE(w->PrepareSuppliers());
    }
    // Saves the dialog as the user filled it; returns the messages' texts.
    QStringList save(bool isNew, const QString& code, const QString& name)
    {
        TghsxxsForm* d = f->ghsxxsForm;
        d->IsNew = isNew;
        d->Edit1->setText(code);
        d->Edit2->setText(name);
        d->BitBtn1Click();
        // Taking the messages also empties the log, so a later expectMessage counts what came
        // after this save.
        return test::texts(messages().take());
    }
    QStringList documents() { return column(dm().ADOQ_djhzxx, "单号"); }

    TghsxxForm* w = nullptr;
};

TEST_F(SupplierWindowTest, TheListSearchesCodeOrNameAndShowsTheSuppliersOwnDocumentsNewestFirst)
{
    // Four codes although SetUp adds three: 000 is already in the fresh database.
    EXPECT_EQ(column(dm().ADODS_ghs, "单位编号"), QStringList({"000", "001", "010", "020"}));
    EXPECT_TRUE(documents().isEmpty()) << "普通供货商 has none";
    // A transfer is booked under 本单位, so it must stay out of the documents of 001.
    addHeader("DB202601150001", "调拨", "本单位");
    select(dm().ADODS_ghs, "单位编号", "001");
    w->DBGrid1CellClick();
    EXPECT_EQ(documents(), QStringList({"TH202601150001", "JH202601150001"}));

    struct Case
    {
        QString text;
        QStringList codes;
    };
    // "01" is found inside 001 and 010. The quote and "o'b" both find O'Brien酒水, whatever the
    // case. "%" is taken as a plain character and matches nothing, and blanks alone list all four.
    for (const Case& c : {Case{"01", {"001", "010"}}, Case{"'", {"010"}}, Case{"o'b", {"010"}}, Case{"%", {}},
                          Case{"  ", {"000", "001", "010", "020"}}}) {
        w->Edit1->setText(c.text);
        w->BitBtn1Click();
        EXPECT_EQ(column(dm().ADODS_ghs, "单位编号"), c.codes) << c.text.toStdString();
    }
    // No row is clicked after this search, so the search handler itself has to load the documents
    // of the first match.
    w->Edit1->setText("鲜果");
    w->BitBtn1Click();
    EXPECT_EQ(documents(), QStringList({"TH202601150001", "JH202601150001"})) << "the first supplier shown";
    w->Edit1->setText("没有");
    w->BitBtn1Click();
    EXPECT_TRUE(documents().isEmpty());
    EXPECT_EQ(dm().ADOQ_djhzxx.columnCount(), 12) << "an empty grid with its columns";
}

TEST_F(SupplierWindowTest, TheReservedSupplierIsNeitherChangedNorDeleted)
{
    // Would reject a dialog if one opened, and records it; the empty list at the end proves both
    // handlers refused before opening theirs.
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    select(dm().ADODS_ghs, "单位编号", "000");
    // Changes the stored name, not the code: the refusals below must still come, and still speak
    // of 普通供货商.
    exec("update [供货商] set [单位名称]='改过名' where [单位编号]='000'");
    w->SpeedButton2Click();
    expectMessage("普通供货商是系统保留名称，不能被修改！", QMessageBox::Warning);
    w->SpeedButton3Click();
    expectMessage("普通供货商是系统保留名称，不能被删除！", QMessageBox::Warning);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(count("供货商", "[单位编号]='000'"), 1);
}

TEST_F(SupplierWindowTest, DeletingAsksThenTakesTheSupplierWithItsDocuments)
{
    select(dm().ADODS_ghs, "单位编号", "001");
    // The queued Cancel serves one question. The second press queues nothing and goes on to
    // delete.
    messages().answer(QMessageBox::Cancel);
    w->SpeedButton3Click();
    expectMessage("删除该供货商其往来业务明细将一并删除，确定删除吗？", QMessageBox::Question);
    EXPECT_EQ(count("供货商"), 4);
    select(dm().ADODS_ghs, "单位编号", "001");
    w->SpeedButton3Click();
    expectMessage("删除该供货商其往来业务明细将一并删除，确定删除吗？", QMessageBox::Question);
    EXPECT_EQ(column(dm().ADODS_ghs, "单位编号"), QStringList({"000", "010", "020"}));
    // The sum is 0 only if both tables are empty, so the two headers and the one line from SetUp
    // are gone with the supplier.
    EXPECT_EQ(count("单据汇总") + count("单据明细"), 0);
}

TEST_F(SupplierWindowTest, TheDialogRefusesEmptyDuplicateAndReservedEntries)
{
    struct Case
    {
        bool isNew;
        QString code;
        QString name;
        QString message;
    };
    // Blanks alone count as empty, and " 001 " is compared as 001. 本单位 is refused for a new entry
    // and a modify alike, while 普通供货商 is reported as a duplicate because row 000 holds it.
    const QList<Case> cases = {
        {true, "  ", "甲", "单位编号不能为空！"},
        {true, "030", " ", "单位名称不能为空！"},
        {true, " 001 ", "新的", "重复的单位编号！"},
        {true, "030", " 本单位 ", "本单位是系统保留名称，不能使用！"},
        {false, "020", "本单位", "本单位是系统保留名称，不能使用！"},
        {true, "030", "鲜果行", "重复的单位名称！"},
        {false, "020", "普通供货商", "重复的单位名称！"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(save(c.isNew, c.code, c.name), QStringList({c.message})) << c.message.toStdString();
        EXPECT_NE(f->ghsxxsForm->result(), QDialog::Accepted);
    }
    // None of the five new entries was added, and neither modify renamed 020.
    EXPECT_EQ(count("供货商"), 4);
    EXPECT_EQ(count("供货商", "[单位名称]='粮油'"), 1);
}

TEST_F(SupplierWindowTest, SavingWritesTrimmedValuesAndShowsTheSavedSuppliersDocuments)
{
    TghsxxsForm* d = f->ghsxxsForm;
    // Set before save(), which fills the code and the name and leaves the other fields as they
    // are.
    d->Edit3->setText(" 王 ");
    d->Memo1->setPlainText(" 第一行\n第二行 ");
    EXPECT_TRUE(save(true, " 030 ", " 新果行 ").isEmpty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Trimming cuts the ends of the remark but keeps the line break inside it.
    EXPECT_EQ(scalar("select [单位编号]||'|'||[单位名称]||'|'||[联系人]||'|'||[备注] from [供货商] "
                     "where [单位编号]='030'"),
              "030|新果行|王|第一行\n第二行");
    // A modify keeps its own name, changes only its row; its documents keep the old name.
    select(dm().ADODS_ghs, "单位编号", "001");
    {
        // Runs while the dialog is open from the double-click. The code field is locked because a
        // modify finds its row by code.
        ui::ModalScript script([&](QDialog*) {
            EXPECT_FALSE(d->IsNew);
            EXPECT_FALSE(d->Edit1->isEnabled());
            EXPECT_EQ(d->Edit2->text(), "鲜果行");
            return int(QDialog::Rejected);
        });
        w->DBGrid1DblClick();
    }
    // An unchanged name must pass, so the duplicate check has to leave out the row being saved.
    EXPECT_TRUE(save(false, "001", "鲜果行").isEmpty());
    EXPECT_EQ(documents(), QStringList({"TH202601150001", "JH202601150001"}))
        << "the saved supplier's documents, whatever row the list stands on";
    // Documents are found by supplier name. After the rename nothing matches 鲜果商行, though both
    // headers still exist under 鲜果行.
    EXPECT_TRUE(save(false, "001", "鲜果商行").isEmpty());
    EXPECT_TRUE(documents().isEmpty());
    EXPECT_EQ(count("单据汇总", "[单位名称]='鲜果行'"), 2);
}

class StoreWindowTest : public StockWindowTest
{
protected:
    void SetUp() override
    {
        StockWindowTest::SetUp();
        w = f->ckszForm;
        // Added out of code order, so the expected 001 before 002 comes from sorting and not from
        // insertion.
        addStore("002", "二号库");
        addStore("001", "一号库");
        setStock("101", "二号库", 4);
        ASSERT_TRUE(w->PrepareStores());
    }
    QStringList save(bool isNew, const QString& code, const QString& name)
    {
        TckszsForm* d = f->ckszsForm;
        d->IsNew = isNew;
        d->Edit1->setText(code);
        d->Edit2->setText(name);
        d->BitBtn1Click();
        return test::texts(messages().take());
    }
    TckszForm* w = nullptr;
};

TEST_F(StoreWindowTest, StoresAreListedByCodeAndTheMainStoreIsReserved)
{
    EXPECT_EQ(column(dm().ADODS_ckxx, "仓库编号"), QStringList({"000", "001", "002"}));
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    select(dm().ADODS_ckxx, "仓库编号", "000");
    // The double-click is the way into a modify, so the refusal must come before the dialog opens.
    w->DBGrid1DblClick();
    expectMessage("主仓库是系统保留名称，不能被修改！", QMessageBox::Warning);
    w->BitBtn3Click();
    expectMessage("主仓库是系统保留名称，不能被删除！", QMessageBox::Warning);
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(StoreWindowTest, TheDialogRefusesEmptyAndDuplicateCodesAndNames)
{
    struct Case
    {
        bool isNew;
        QString code;
        QString name;
        QString message;
    };
    // " 002 " is compared as 002. 主仓库 is refused as a plain duplicate of row 000's name, and the
    // last case gives 002 the name that 001 holds.
    for (const Case& c : QList<Case>{{true, "", "三号库", "仓库编号不能为空！"},
                                     {true, "003", "  ", "仓库名称不能为空！"},
                                     {true, " 002 ", "三号库", "重复的仓库编号！"},
                                     {true, "003", " 主仓库 ", "重复的仓库名称！"},
                                     {false, "002", "一号库", "重复的仓库名称！"}}) {
        EXPECT_EQ(save(c.isNew, c.code, c.name), QStringList({c.message})) << c.message.toStdString();
    }
    EXPECT_EQ(count("仓库信息"), 3);
}

TEST_F(StoreWindowTest, ARenameOrADeletionLeavesTheStockUnderTheOldName)
{
    EXPECT_TRUE(save(false, "002", "二号库").isEmpty()) << "its own name";
    EXPECT_TRUE(save(false, "002", "新二号库").isEmpty());
    EXPECT_EQ(f->ckszsForm->result(), QDialog::Accepted);
    // Stock rows are keyed by the store's name, and the rename touches the catalogue alone, so the
    // 4 pieces stay under 二号库.
    EXPECT_EQ(stockOf("101", "二号库"), 4.0);
    EXPECT_EQ(column(dm().ADODS_ckxx, "仓库名称"), QStringList({"主仓库", "一号库", "新二号库"}));
    select(dm().ADODS_ckxx, "仓库编号", "002");
    messages().answer(QMessageBox::Cancel);
    w->BitBtn3Click();
    expectMessage("删除后将不能恢复，真的要删除？", QMessageBox::Question);
    EXPECT_EQ(count("仓库信息"), 3);
    // The cancelled deletion left 002 current, so it need not be selected again.
    w->BitBtn3Click();
    expectMessage("删除后将不能恢复，真的要删除？", QMessageBox::Question);
    EXPECT_EQ(column(dm().ADODS_ckxx, "仓库编号"), QStringList({"000", "001"}));
    EXPECT_EQ(stockOf("101", "二号库"), 4.0);
    EXPECT_TRUE(save(true, " 003 ", " 三号库 ").isEmpty());
    EXPECT_EQ(count("仓库信息", "[仓库编号]='003' and [仓库名称]='三号库'"), 1);
}

} // namespace
