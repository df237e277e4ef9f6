// The voucher register: ranges, refusals, edits, the period search, deletion and the menu gate.
#include "members_fixture.h"

#include "board/mainform.h"
#include "members/djqglform.h"
#include "members/ffdjqform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>

namespace {

using test::MembersWindowTest;

// Opens the voucher list before each test and issues vouchers through the dialog, so the tests
// also cover how typed text becomes rows.
class VoucherTest : public MembersWindowTest
{
protected:
    void SetUp() override
    {
        MembersWindowTest::SetUp();
        w = f->djqglForm;
        ASSERT_TRUE(w->PrepareList());
    }
    // Issues a range through 发放 as a user would type it.
    void issue(const QString& first, const QString& last, double face, const QString& note = {})
    {
        // The boxes are filled inside the callback because the dialog is modal; the click below
        // returns only after it has closed.
        ui::ModalScript script([&](QDialog*) {
            TffdjqForm* d = f->ffdjqForm;
            d->Edit1->setText(first);
            d->Edit2->setText(last);
            d->CurrencyEdit1->setValue(face);
            d->Edit3->setText(note);
            d->BitBtn1Click();
            return d->result();
        });
        w->SpeedButton1Click();
    }
    // Reads the open list, not the table, so it shows what the current filter lets through and
    // whether the list was refreshed after a write.
    QStringList numbers() { return column(zorvexDMForm->ADODS_djq, "代金券编号"); }
    TdjqglForm* w = nullptr;
};

TEST_F(VoucherTest, RangesRepeatNumbersDropLeadingZerosAndMayHoldOneNumber)
{
    issue("101", "103", 50);
    EXPECT_EQ(numbers(), QStringList({"101", "102", "103"}));
    // 102 and 103 are issued a second time. Numbers are not unique, so a row cannot be identified
    // by its number alone.
    issue("102", "104", 20, "  新年  ");
    EXPECT_EQ(numbers(), QStringList({"101", "102", "103", "102", "103", "104"}));
    // The text is turned into a whole number, so "007" is stored as 7; equal ends give a range of
    // one.
    issue("007", "007", 10);
    EXPECT_EQ(numbers().last(), "7");
    EXPECT_EQ(count("代金券"), 7);
    // Every row of a range carries the dialog's values: the note trimmed, "*" for none.
    EXPECT_EQ(rowsOf("代金券").first(), "1|101|50|2026-01-15 10:00:00|有效|*");
    EXPECT_EQ(rowsOf("代金券").at(3), "4|102|20|2026-01-15 10:00:00|有效|新年");
}

TEST_F(VoucherTest, RefusalsComeInOrderAndWriteNothing)
{
    // Several rows are wrong in more than one way, which fixes the order of the checks: "9" to "5"
    // with a face of 0 must complain about the range, not the amount. A blank " " counts as empty.
    struct Case
    {
        const char* first;
        const char* last;
        double face;
        const char* message;
        QMessageBox::Icon icon;
        const char* focus;
    } cases[] = {
        {" ", "5", 10, "代金券起始编号不能为空！", QMessageBox::Critical, "Edit1"},
        {"1", "", 0, "代金券终止编号不能为空！", QMessageBox::Critical, "Edit2"},
        {"9", "5", 0, "代金券起始编号不能大于终止编号！", QMessageBox::Warning, "Edit1"},
        {"1", "5", 0, "票面金额不能为零！", QMessageBox::Critical, "CurrencyEdit1"},
    };
    TffdjqForm* d = f->ffdjqForm;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QString focused;
        ui::ModalScript script([&](QDialog*) {
            d->Edit1->setText(QString::fromUtf8(c.first));
            d->Edit2->setText(QString::fromUtf8(c.last));
            d->CurrencyEdit1->setValue(c.face);
            d->BitBtn1Click();
            // Focus is read while the dialog is still open, since it should have moved to the box
            // at fault. The null check covers a dialog where nothing has focus.
            focused = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            return int(QDialog::Rejected);
        });
        w->SpeedButton1Click();
        expectHint(QString::fromUtf8(c.message), c.icon);
        EXPECT_EQ(focused, QString::fromUtf8(c.focus));
    }
    // A number beyond a 32-bit integer is a conversion error.
    issue("1", "99999999999", 10);
    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains("整数")) << shown[0].text.toStdString();
    EXPECT_EQ(count("代金券"), 0);
}

TEST_F(VoucherTest, AnEditKeepsTheNumberAndAnEmptyNoteStaysEmpty)
{
    issue("7", "8", 50, "旧");
    // Picks the second of two rows, so that an edit reaching the wrong voucher would show in the
    // comparison below.
    select(zorvexDMForm->ADODS_djq, "代金券编号", 8);
    TffdjqForm* d = f->ffdjqForm;
    ui::ModalScript script([&](QDialog*) {
        EXPECT_FALSE(d->Edit1->isEnabled());
        EXPECT_EQ(d->Edit1->text(), "8");
        EXPECT_EQ(d->Edit3->text(), "旧");
        EXPECT_EQ(d->CurrencyEdit1->value(), 50);
        EXPECT_EQ(d->MaskEdit1->text(), "10:00:00");
        d->Edit1->setText("99"); // cannot reach the row: the box is disabled and ignored
        d->CurrencyEdit1->setValue(80);
        d->ComboBox1->setCurrentText("无效");
        // A new voucher without a note gets "*", but a note cleared in an edit is stored as an
        // empty string.
        d->Edit3->clear();
        d->DateEdit1->setDate(QDate(2026, 1, 10));
        d->MaskEdit1->setText("08:30:00");
        d->BitBtn1Click();
        return d->result();
    });
    w->DBGrid1DblClick();
    // Date and time come from separate boxes and are joined into one value. Voucher 7 must be
    // unchanged.
    EXPECT_EQ(rowsOf("代金券"),
              QStringList({"1|7|50|2026-01-15 10:00:00|有效|旧", "2|8|80|2026-01-10 08:30:00|无效|"}));
    // A face value of 0 is refused in an edit too.
    ui::ModalScript zero([&](QDialog*) {
        d->CurrencyEdit1->setValue(0);
        d->BitBtn1Click();
        return int(QDialog::Rejected);
    });
    w->SpeedButton2Click();
    expectHint("票面金额不能为零！", QMessageBox::Critical);
}

TEST_F(VoucherTest, ThePeriodTakesBothEndsAndOutlivesANewRange)
{
    // The times lie one second outside and exactly on each end of today, so a bound that is off by
    // one second changes the count.
    for (const char* when :
         {"2026-01-14 23:59:59", "2026-01-15 00:00:00", "2026-01-15 23:59:59", "2026-01-16 00:00:00"})
        insert("代金券",
               {{"代金券编号", 1}, {"票面金额", 10}, {"发放时间", when}, {"是否有效", "有效"}, {"说明", "*"}});
    // The rows were inserted straight into the table, so the list has to be opened again to see
    // them.
    w->ReopenList();
    EXPECT_EQ(zorvexDMForm->ADODS_djq.recordCount(), 4) << "the list opens on every voucher";
    w->SpeedButton4Click(); // the default boxes: today
    EXPECT_EQ(column(zorvexDMForm->ADODS_djq, "发放时间"), QStringList({"2026-01-15 00:00:00", "2026-01-15 23:59:59"}));
    // Issued today, the new voucher joins the two already in the period, making 3. A dropped
    // filter would show all 5.
    issue("5", "5", 10);
    EXPECT_EQ(zorvexDMForm->ADODS_djq.recordCount(), 3) << "the filter stays after a new range";
}

TEST_F(VoucherTest, DeletionAsksFirstAndTheMenuIsGated)
{
    issue("1", "2", 10);
    // The answer is set beforehand because the question comes up during the click. After Cancel
    // both vouchers must remain.
    messages().answer(QMessageBox::Cancel);
    w->SpeedButton3Click();
    const QList<ui::ShownMessage> asked = messages().take();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, "确定删除该代金券信息吗？");
    EXPECT_EQ(asked[0].caption, "删除");
    EXPECT_EQ(count("代金券"), 2);
    // Selects the second voucher explicitly, so the remaining "1" proves that the selected row was
    // deleted and not simply the first.
    select(zorvexDMForm->ADODS_djq, "代金券编号", 2);
    w->SpeedButton3Click();
    messages().take();
    EXPECT_EQ(numbers(), QStringList({"1"}));

    logInRefused("收银员", "代金券管理");
    // Closes the window at once if it opens, and records that it did. An empty record after the
    // refusal shows that the right is checked before anything is shown.
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    f->mainForm->N24Click();
    expectHint("对不起，您无权进行代金券管理！", QMessageBox::Critical);
    EXPECT_TRUE(script.shown().isEmpty());
    // Switches the operator directly, without a login, so the same menu entry is now let through.
    f->LoginForm->CurrentOperator = QStringLiteral("超级用户");
    f->mainForm->N24Click();
    EXPECT_EQ(script.shown(), QStringList({"djqglForm"}));
}

} // namespace
