// Top-ups from member management and from the checkout, and transfers between cards.
#include "members_fixture.h"

#include "members/hyczform.h"
#include "members/hyczreportform.h"
#include "members/hyglform.h"
#include "members/hyzzform.h"
#include "reception/dailynumber.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using test::MembersWindowTest;

// The tests start with S1 selected and 50 on its card, so the expected totals count from there. S2
// holds 5 and takes the transfers; D1 is a discount card, which both top-up and transfer must
// refuse. Dialogs are opened through the buttons of g, so the checks made before a dialog opens
// are tested as well.
class StoredValueTest : public MembersWindowTest
{
protected:
    void seed() override
    {
        addMember("S1", "储值客", {{"储值卡余额", 50}, {"密码", "abc"}});
        addMember("S2", "收款人", {{"储值卡余额", 5}});
        addMember("D1", "折扣客", {{"会员卡类型", "折扣卡"}});
    }
    void SetUp() override
    {
        // Has to run first: f is dereferenced right after it, and S1 must already be in the list
        // when it is selected below.
        MembersWindowTest::SetUp();
        g = f->hyglForm;
        c = f->hyczForm;
        t = f->hyzzForm;
        // A fatal failure in SetUp also keeps the test body from running, so no test goes on with
        // a window that was not prepared.
        ASSERT_TRUE(g->PrepareWindow());
        select(zorvexDMForm->ADODS_hyxx, "会员编号", "S1");
    }
    // The update has no where clause, so it changes whatever rows the settings table holds. The
    // switch is stored as 1 or 0.
    void setRatio(bool on, double ratio)
    {
        exec(QStringLiteral("update [会员设置] set [启用比例]=%1, [折对比例]=%2").arg(on ? 1 : 0).arg(ratio));
    }
    // 充值 on the selected member: pay is typed, then credited overtypes the converted amount when set.
    void topUp(double pay, std::optional<double> credited = std::nullopt)
    {
        // The script must exist before the click below: the dialog is modal, so its boxes can only
        // be filled from inside this callback while the click is still running.
        ui::ModalScript script([&](QDialog*) {
            // The payment goes in first because changing it recalculates the credited box; a
            // credited amount set before it would be overwritten.
            c->CurrencyEdit1->setValue(pay);
            if (credited)
                c->CurrencyEdit2->setValue(*credited);
            c->BitBtn1Click();
            return c->result();
        });
        g->SpeedButton4Click();
    }
    // With no bill in the table, value(0) gives an empty string, so a missing row fails the
    // comparison instead of reading past the list.
    QString bill() { return rowsOf("结帐单").value(0); }
    ThyglForm* g = nullptr;
    ThyczForm* c = nullptr;
    ThyzzForm* t = nullptr;
};

TEST_F(StoredValueTest, WithoutTheRatioATopUpCreditsWhatIsPaid)
{
    topUp(100);
    expectHint("充值成功！当前卡内总金额为：150.00");
    EXPECT_EQ(c->TopUpSource, ThyczForm::kFromMembers);
    EXPECT_EQ(c->Label10->text(), "1");
    EXPECT_EQ(member("S1", "储值卡余额").toDouble(), 150);
    // Paid and credited stand side by side, both 100 here. With a ratio of 1.2 the same payment
    // gives 100 and 120.
    EXPECT_EQ(rowsOf("会员充值"), QStringList({"S1|储值客|2026-01-15 10:00:00|100|100|超级用户"}));
    EXPECT_EQ(bill(), "ZD202601150001|*|0|100|0|100|0|*|现金|100|0|0|0|2026-01-15 00:00:00|2026-01-15 10:00:00|"
                      "2026-01-15 10:00:00|超级用户|充值卡充值|*|S1|储值客|*");
    // What follows the commit: the lists, the slip and its preview.
    EXPECT_EQ(column(zorvexDMForm->ADODS_hyxx, "储值卡余额"), QStringList({"0", "150", "5"}));
    EXPECT_EQ(zorvexDMForm->ADOQ_hycz.recordCount(), 1);
    ThyczreportForm* slip = f->hyczreportForm;
    // The slip formats for reading: amounts to two decimals and the time without seconds, while
    // the table row above holds plain 100 and the full time.
    EXPECT_EQ(QStringList({slip->QRLabel9, slip->QRLabel10, slip->QRLabel11, slip->QRLabel12, slip->QRLabel13,
                           slip->QRLabel14, slip->QRLabel15}),
              QStringList({"S1", "储值客", "2026-01-15 10:00", "100.00", "100.00", "150.00", "超级用户"}));
    EXPECT_EQ(previews().size(), 1);
    EXPECT_EQ(slip->report()->pageSize(), QSizeF(58, 69));
    // Saving an image does not create missing directories, so the folder has to be made first.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(slip->report()->toImage(0, 300).save(LANYUE_PICTURE_DIR "/topup_slip.png"));
}

TEST_F(StoredValueTest, TheRatioConvertsThePaymentAndAnOvertypedAmountIsCredited)
{
    setRatio(true, 1.2);
    ui::ModalScript script([&](QDialog*) {
        EXPECT_EQ(c->Label9->text(), "50.00");
        EXPECT_EQ(c->Label10->text(), "1.2");
        c->CurrencyEdit1->setValue(100);
        EXPECT_EQ(c->CurrencyEdit2->value(), 120);
        c->CurrencyEdit1->setValue(33.33);
        EXPECT_EQ(c->CurrencyEdit2->value(), 40) << "33.33 × 1.2 = 39.996, to the cent";
        // Returns to 100 after the rounding check, so the amount actually credited is 120 and the
        // balance becomes 50 + 120 = 170.
        c->CurrencyEdit1->setValue(100);
        c->BitBtn1Click();
        return c->result();
    });
    g->SpeedButton4Click();
    expectHint("充值成功！当前卡内总金额为：170.00");
    EXPECT_EQ(rowsOf("会员充值").value(0), "S1|储值客|2026-01-15 10:00:00|100|120|超级用户");
    // The bill carries the credited amount, the part not paid for and the payment: 120, 120 - 100
    // = 20, and 100.
    EXPECT_TRUE(bill().startsWith("ZD202601150001|*|0|120|20|100|0|*|现金|100|")) << bill().toStdString();

    closePreviews();
    // Emptying both tables makes the next rows the first again and restarts the day's bill number
    // at 0001. The member's balance is left alone, so the second top-up gives 170 + 150 = 320.
    exec("delete from [会员充值]; delete from [结帐单]");
    topUp(100, 150);
    expectHint("充值成功！当前卡内总金额为：320.00");
    EXPECT_EQ(rowsOf("会员充值").value(0), "S1|储值客|2026-01-15 10:00:00|100|150|超级用户");
    EXPECT_TRUE(bill().startsWith("ZD202601150001|*|0|150|50|100|")) << bill().toStdString();
}

TEST_F(StoredValueTest, TopUpsAndCheckoutsShareTheDaysNumbers)
{
    insert("结帐单", {{"帐单号", "ZD202601150001"}, {"收款日期", QDate(2026, 1, 15)}, {"结帐状态", "已结帐"}});
    // Yesterday's bill has the higher ending, 0007. If the day were ignored the top-up would get
    // 0008; counting only today's 0001 gives 0002.
    insert("结帐单", {{"帐单号", "ZD202601140007"}, {"收款日期", QDate(2026, 1, 14)}, {"结帐状态", "已结帐"}});
    topUp(10);
    messages().take();
    EXPECT_EQ(count("结帐单", "[帐单号]='ZD202601150002' and [结帐状态]='充值卡充值'"), 1);
    // The checkout draws its number the same way after the top-up.
    data::Transaction checkout(dm().mainADOC);
    EXPECT_EQ(reception::NextDailyNumber(dm().mainADOC, "ZD", reception::kCheckoutBills, QDate(2026, 1, 15)),
              "ZD202601150003");
}

TEST_F(StoredValueTest, RefusalsAndAFailedWriteCreditNothing)
{
    // This script stays in scope for the whole test and records the dialogs shown. The amount is
    // left untouched at zero to trigger the refusal.
    ui::ModalScript zero([&](QDialog*) {
        c->BitBtn1Click();
        return int(QDialog::Rejected);
    });
    g->SpeedButton4Click();
    expectHint("请输入充值金额！");
    select(zorvexDMForm->ADODS_hyxx, "会员编号", "D1");
    g->SpeedButton4Click();
    expectHint("非储值卡不能进行充值！");
    // One entry after two clicks: the discount card was turned away before the dialog could open.
    EXPECT_EQ(zero.shown(), QStringList({"hyczForm"}));

    select(zorvexDMForm->ADODS_hyxx, "会员编号", "S1");
    // Makes the bill's insert fail. The balance must stay at 50 and no top-up row may remain, so
    // the three writes have to succeed or fail together.
    failBefore("insert", "结帐单");
    topUp(100);
    ASSERT_EQ(messages().take().size(), 1); // the database error; no success
    EXPECT_EQ(member("S1", "储值卡余额").toDouble(), 50);
    EXPECT_EQ(count("会员充值"), 0);
    EXPECT_TRUE(previews().isEmpty());
}

TEST_F(StoredValueTest, TheCheckoutsTopUpChecksTheGateAndTheMemberAndRefreshesTheBalance)
{
    // The caller's own label is handed over by pointer and gets the new balance after a successful
    // top-up, so it must outlive the dialog's use of it.
    QLabel cashierBalance("50.00");
    // The number is passed with spaces around it and must still find S1; Label7 then shows it
    // trimmed.
    ASSERT_TRUE(c->PrepareCheckoutTopUp(" S1 ", &cashierBalance));
    EXPECT_EQ(c->TopUpSource, ThyczForm::kFromCheckout);
    EXPECT_EQ(c->Label7->text(), "S1");
    EXPECT_EQ(c->Label8->text(), "储值客");
    EXPECT_EQ(c->Label9->text(), "50.00");
    c->CurrencyEdit1->setValue(30);
    c->BitBtn1Click();
    expectHint("充值成功！当前卡内总金额为：80.00");
    EXPECT_EQ(cashierBalance.text(), "80.00");
    EXPECT_EQ(member("S1", "储值卡余额").toDouble(), 80);

    exec("delete from [会员信息] where [会员编号]='S2'");
    EXPECT_FALSE(c->PrepareCheckoutTopUp("S2", &cashierBalance));
    expectHint("没有此会员，请查看会员输入是否有误！");
    logInRefused("收银员", "会员充值");
    // S1 exists, so this refusal can only come from the missing right and not from the member
    // lookup.
    EXPECT_FALSE(c->PrepareCheckoutTopUp("S1", &cashierBalance));
    expectHint("对不起，您无权进行会员充值操作！", QMessageBox::Critical);
    // The one row is from the first top-up; the two refusals added nothing.
    EXPECT_EQ(count("会员充值"), 1);
    EXPECT_EQ(cashierBalance.text(), "80.00");
}

class TransferTest : public StoredValueTest
{
protected:
    // 转帐 from the selected member with the boxes as given; answer for the question.
    void transfer(const QString& password, double amount, const QString& receiver)
    {
        // The dialog's own result is returned, so a refused transfer is not passed off as an
        // accepted one.
        ui::ModalScript script([&](QDialog*) {
            t->Edit1->setText(password);
            t->CurrencyEdit1->setValue(amount);
            t->Edit2->setText(receiver);
            t->BitBtn1Click();
            return t->result();
        });
        g->SpeedButton5Click();
    }
};

TEST_F(TransferTest, RefusalsComeInOrder)
{
    // Each row passes the checks of the rows before it and fails the next one. The password " abc
    // " gets through despite its spaces, 50.01 is one cent over the balance of 50, and "s1" shows
    // that case is ignored when the two numbers are compared.
    struct Case
    {
        const char* password;
        double amount;
        const char* receiver;
        const char* message;
    } cases[] = {
        {"ab", 10, "S2", "转帐密码不正确，请重新输入！"},
        {" abc ", 0, "S2", "请输入转帐金额！"},
        {"abc", 50.01, "S2", "转帐金额不能大于转帐余额！"},
        {"abc", 10, " ", "请输入接收转帐的编号！"},
        {"abc", 10, "S1", "接收转帐的编号不能和转帐编号相同！"},
        {"abc", 10, "s1", "接收转帐的编号不能和转帐编号相同！"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        transfer(QString::fromUtf8(k.password), k.amount, QString::fromUtf8(k.receiver));
        expectHint(QString::fromUtf8(k.message));
    }
    EXPECT_TRUE(t->Edit1->text().isEmpty() || t->Edit1->text() == "abc");
    EXPECT_EQ(count("会员转帐"), 0);
    EXPECT_EQ(member("S1", "储值卡余额").toDouble(), 50);
}

TEST_F(TransferTest, TheWholeBalanceMovesWithTheSignsOnBothRows)
{
    ui::ModalScript script([&](QDialog*) {
        EXPECT_EQ(t->Label7->text(), "S1");
        EXPECT_EQ(t->Label8->text(), "50");
        // The receiver's name follows the number while it is typed: spaces around S2 do not
        // matter, and the unknown S9 clears the name again.
        t->Edit2->setText(" S2");
        EXPECT_EQ(t->Edit3->text(), "收款人");
        t->Edit2->setText("S9");
        EXPECT_EQ(t->Edit3->text(), "");
        t->Edit2->setText("S2 ");
        t->Edit1->setText("abc");
        // Exactly the balance is allowed, which leaves 0 on S1 and 5 + 50 = 55 on S2.
        t->CurrencyEdit1->setValue(50);
        t->BitBtn1Click();
        return t->result();
    });
    g->SpeedButton5Click();
    const QList<ui::ShownMessage> shown = messages().take();
    EXPECT_EQ(test::texts(shown), QStringList({"确定转帐吗？", "会员转帐成功！"}));
    // A transfer writes two rows with opposite signs, -50 for the giver and 50 for the receiver,
    // so together they sum to zero.
    EXPECT_EQ(rowsOf("会员转帐"), QStringList({"S1|储值客|转出|-50|2026-01-15 10:00:00|超级用户",
                                               "S2|收款人|转入|50|2026-01-15 10:00:00|超级用户"}));
    EXPECT_EQ(member("S1", "储值卡余额").toDouble(), 0);
    EXPECT_EQ(member("S2", "储值卡余额").toDouble(), 55);
    EXPECT_EQ(zorvexDMForm->ADOQ_hyzz.recordCount(), 2);
}

TEST_F(TransferTest, AnUnknownOrDiscountCardReceiverGetsNothing)
{
    transfer("abc", 10, "X9");
    EXPECT_EQ(test::texts(messages().take()), QStringList({"确定转帐吗？"})) << "ends silently after the question";
    // D1 exists but holds a discount card. Like the unknown number, it is only turned down after
    // the question has been agreed to.
    transfer("abc", 10, "D1");
    EXPECT_EQ(test::texts(messages().take()), QStringList({"确定转帐吗？", "接收编号非储值卡，不能接收转帐！"}));
    // Set before the transfer, because the question is asked while the click is running. The
    // receiver is valid this time, so only the Cancel stops the money.
    messages().answer(QMessageBox::Cancel);
    transfer("abc", 10, "S2");
    messages().take();
    EXPECT_EQ(count("会员转帐"), 0);
    EXPECT_EQ(member("S1", "储值卡余额").toDouble(), 50);
    EXPECT_EQ(member("S2", "储值卡余额").toDouble(), 5);
    select(zorvexDMForm->ADODS_hyxx, "会员编号", "D1");
    g->SpeedButton5Click();
    expectHint("非储值卡不能进行转帐！");
}

} // namespace
