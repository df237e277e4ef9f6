// Merging bills: the chosen tags move under the main tag's bill, one (bill, tag) at a time, in
// one transaction.
#include "desk_fixture.h"

#include "reception/billmerge.h"
#include "reception/btjsform.h"

#include <QLineEdit>
#include <QTableView>

using test::DeskTest;

namespace {

class BillMergeTest : public DeskTest
{
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        // Bill A: tags 001 (main) and 002. Bill B: tags 003 and 004. Bill C: 005. A settled bill of 003.
        openBill("001", "A", 100);
        openBill("002", "A");
        openBill("003", "B", 50);
        openBill("004", "B");
        openBill("005", "C");
        // Tag 003 now has an open bill B and a settled bill OLD, so a merge that picked rows by
        // tag alone would show up as a changed OLD row.
        openBill("003", "OLD", 0, "2026-01-14 20:00:00", 1);
        // The inner addLine runs first and its result links the commission to the consumption
        // line. Tags 001 to 004 thus have rows in all three tables a merge rewrites; 005 has no
        // commission.
        for (const char* tag : {"001", "002"})
            addCommission("J1", "足疗", tag, "A", addLine("A", tag, "足疗", 88));
        for (const char* tag : {"003", "004"})
            addCommission("J2", "足疗", tag, "B", addLine("B", tag, "足疗", 88));
        addLine("C", "005", "可乐", 5);
        addLine("OLD", "003", "可乐", 5, 1);
        w = app::forms().btjsForm;
    }
    void openWindow()
    {
        test::NoDialogs none;
        board()->N22Click();
    }
    // Moves the tag's row of the left grid to the merge area as the arrow does.
    void choose(const QString& tag)
    {
        // The arrow acts on the dataset's current row, so the row is selected before the click.
        // The loop returns at once afterwards because the click takes the tag out of the list
        // being walked. A tag that is not listed is recorded as a failure and the test goes on.
        data::Dataset& left = dm().ADODS_hbq1;
        for (int r = 0; r < left.recordCount(); ++r) {
            left.setRow(r);
            if (left.text("手牌号") == tag) {
                w->SpeedButton1Click();
                return;
            }
        }
        ADD_FAILURE() << "not offered: " << tag.toStdString();
    }
    // Gives a table's tags and bills as one string, such as "001=A 002=A", sorted by the inner
    // select so that it can be compared whole. Settled rows are included, which is why 003=OLD
    // appears beside the open bill of 003.
    QString billsOf(const QString& table)
    {
        return scalar("select group_concat([手牌号]||'='||[帐单号], ' ') from (select [手牌号],[帐单号] from [" +
                      table + "] order by [手牌号], [帐单号])")
            .toString();
    }

    TbtjsForm* w = nullptr;
};

TEST_F(BillMergeTest, TheWindowOffersEveryOpenTagAndTheFirstChosenIsTheMainTag)
{
    openWindow();
    EXPECT_EQ(dm().ADODS_hbq1.recordCount(), 5);
    EXPECT_EQ(dm().ADODS_hbq1.columns(), QStringList({"帐单号", "手牌号", "进店时间"}));
    EXPECT_EQ(w->DBGrid1->columnWidth(0), 90);
    // The filter matches anywhere in the tag: "00" is part of all five tags, while "3" is found in
    // 003 alone.
    w->Edit1->setText("00");
    EXPECT_EQ(dm().ADODS_hbq1.recordCount(), 5);
    w->Edit1->setText("3");
    EXPECT_EQ(dm().ADODS_hbq1.recordCount(), 1);
    // The filter must be cleared first, since choose() can find a tag only among the rows now
    // listed.
    w->Edit1->clear();
    choose("003");
    choose("001");
    // The second tag chosen does not displace the first as main tag.
    EXPECT_EQ(w->Edit2->text(), "003");
    EXPECT_EQ(count("合并区2"), 2);
    EXPECT_EQ(count("合并区1"), 3);
    // Picking a row of the merge area makes it the main tag; removing the main tag makes the
    // then current row the main tag.
    dm().ADODS_hbq2.setRow(1);
    w->DBGrid2CellClick();
    EXPECT_EQ(w->Edit2->text(), "001");
    w->SpeedButton2Click();
    EXPECT_EQ(w->Edit2->text(), "003");
    w->SpeedButton2Click();
    EXPECT_EQ(w->Edit2->text(), "");
    EXPECT_EQ(count("合并区1"), 5);
    w->BitBtn1Click();
    expectMessage("合并区域不能为空！", QMessageBox::Critical);
    w->FormClose();
}

TEST_F(BillMergeTest, MergingMovesEachChosenTagAloneAndRecomputesNothing)
{
    openWindow();
    choose("001");
    choose("003");
    choose("005");
    ASSERT_EQ(w->Edit2->text(), "001");
    w->BitBtn1Click();
    expectMessage("合并后，主单将负责支付所有子单的消费款项！\n\n请确认，是否执行该操作？", QMessageBox::Question);
    // 004 stays on B although it shared that bill with 003: a merge takes the chosen tags, not
    // whole bills. The settled OLD row keeps its number too.
    EXPECT_EQ(billsOf("顾客开单"), "001=A 002=A 003=A 003=OLD 004=B 005=A");
    EXPECT_EQ(billsOf("顾客消费"), "001=A 002=A 003=A 003=OLD 004=B 005=A");
    EXPECT_EQ(billsOf("员工提成"), "001=A 002=A 003=A 004=B");
    // The deposit of 50 stays on the row of 003 when its bill number changes.
    EXPECT_EQ(scalar("select [押金金额] from [顾客开单] where [手牌号]='003' and [结帐标志]=0").toDouble(), 50);
    EXPECT_FALSE(dm().ADODS_hbq1.isOpen());
}

TEST_F(BillMergeTest, CancelWritesNothingAndAFailureLeavesNoHalfMerge)
{
    openWindow();
    choose("005");
    choose("003");
    choose("004");
    messages().answer(QMessageBox::Cancel);
    // QDialog's own results are 0 and 1, so a -1 that survives the click shows that the window was
    // not accepted or rejected. The same value serves the failed merge below.
    w->setResult(-1);
    w->BitBtn1Click();
    expectMessage("合并后，主单将负责支付所有子单的消费款项！\n\n请确认，是否执行该操作？", QMessageBox::Question);
    EXPECT_EQ(w->result(), -1);
    EXPECT_EQ(billsOf("顾客开单"), "001=A 002=A 003=B 003=OLD 004=B 005=C");

    // The last table of the last tag fails: everything before it is rolled back.
    exec("create trigger fail_merge before update on [员工提成] when new.[手牌号]='004' "
         "begin select raise(abort, 'disk full'); end");
    // 004 was chosen last, so by the time the trigger stops its commission update, the rows of 003
    // and the other tables of 004 have been rewritten. The three comparisons below show all of
    // that undone.
    w->BitBtn1Click();
    const QList<ui::ShownMessage> shown = messages().take();
    // The confirmation question comes first, then the failure as a critical message.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    EXPECT_EQ(billsOf("顾客开单"), "001=A 002=A 003=B 003=OLD 004=B 005=C");
    EXPECT_EQ(billsOf("顾客消费"), "001=A 002=A 003=B 003=OLD 004=B 005=C");
    EXPECT_EQ(billsOf("员工提成"), "001=A 002=A 003=B 004=B");
    EXPECT_EQ(w->result(), -1) << "the window stays for another try";
    w->FormClose();
}

TEST_F(BillMergeTest, OnlyTheMainTagOrTagsOfTheMainBillChangeNothing)
{
    // True means the merge is in order, not that a row moved: the main tag by itself and 002,
    // already on bill A, both give true. A main tag without an open bill gives a plain false
    // rather than an exception, so runAction still succeeds.
    ASSERT_TRUE(ui::runAction(dm().mainADOC, [&] {
        EXPECT_TRUE(reception::MergeBills(dm(), "001", {{"A", "001"}}));
        EXPECT_TRUE(reception::MergeBills(dm(), "001", {{"A", "001"}, {"A", "002"}}));
        EXPECT_FALSE(reception::MergeBills(dm(), "009", {{"B", "003"}})) << "a main tag without an open bill";
    }));
    EXPECT_EQ(billsOf("顾客开单"), "001=A 002=A 003=B 003=OLD 004=B 005=C");
}

} // namespace
