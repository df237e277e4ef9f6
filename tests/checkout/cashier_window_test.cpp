// The cashier window before any settlement: the board's items that open it, member entry with
// its refusals and card passwords, 挂帐/免费/退单, line discounts and the sign-bill discount.
#include "cashier_fixture.h"

#include "data/password.h"
#include "ui/enterastab.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

using checkout::BuildScope;

// The tests open a bill, act on the window through its handlers and compare its seven amounts:
// total, discount, amount due, deposit, to collect, paid, and paid less to collect. The helpers
// prepare operators, pick an item on the board and move the lines' dataset, whose current line is
// the one a discount applies to.
class CashierWindow : public test::CashierTest
{
protected:
    // Sets the list's current item and the board's own pointer together, since no mouse press
    // takes place that could do it.
    void selectOnBoard(const QString& no)
    {
        QListWidgetItem* it = boardItem(no);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(it, nullptr) << no.toStdString();
        it->listWidget()->setCurrentItem(it);
        board()->SelectedBoardItem = it;
    }
    // The password is stored exactly as given; a caller that wants it hashed has to hash it first.
    // The map holds function names with their permission value, 0 for refused.
    void addOperator(const QString& name, const QString& password, const QVariantMap& permissions = {})
    {
        insert("操作人员", {{"操作人员", name}, {"操作密码", password}});
        for (auto it = permissions.cbegin(); it != permissions.cend(); ++it)
            insert("工作人员操作权限", {{"操作人员", name}, {"系统功能名称", it.key()}, {"操作权限", it.value()}});
    }
    // The discount rate and amount of one scratch line as a single text, such as "0.33 7.92". It
    // looks the line up by item name, so it suits items that occur once on the bill.
    QString scratchLine(const QString& item)
    {
        return scalar(QStringLiteral("select [打折比例]||' '||[消费金额] from [临时结帐单] where [消费项目]='%1'")
                          .arg(item))
            .toString();
    }
    // Makes the scratch line of that item the grid's current line.
    void chooseLine(const QString& item)
    {
        // The early return is what leaves the cursor on the line found; running to the end means
        // that the item isn't on the bill.
        data::Dataset& lines = dm().ADODS_tmpjzd;
        for (lines.first(); !lines.eof(); lines.next())
            if (lines.text("消费项目") == item)
                return;
        FAIL() << item.toStdString();
    }
};

// Both menu items check in the same order: permission, the kind of board, a selection, then the
// stored state of the tag. One of them opens the whole bill and the other just the selected tag's
// part, which the two texts at the end tell apart.
TEST_F(CashierWindow, TheBoardItemsCheckInOrderThenOpenTheWindowOnTheBill)
{
    QStringList shown;
    test::Dialogs dialogs;
    // The handler packs the window's state into one text per opening, then leaves by the cancel
    // button, so both openings can be compared afterwards.
    dialogs.on("syjzForm", [&](QDialog* d) {
        auto* w = static_cast<TsyjzForm*>(d);
        shown << w->Label17->text() + " " + w->Label18->text() + " " + w->Panel9->text() + " " + w->Edit1->text() +
                     " " + QString::number(w->DBGrid1->model()->rowCount()) + " " + w->GuestBillNo + " " +
                     w->CheckoutTagNo + " " + QString::number(w->CheckoutSource) + " " + amounts().join(",");
        EXPECT_TRUE(w->DBGrid1->isColumnHidden(0));
        // The folder has to exist before the picture is saved. The window label in the file name
        // keeps the two pictures apart.
        QDir().mkpath(LANYUE_PICTURE_DIR);
        w->grab().save(LANYUE_PICTURE_DIR "/cashier_" + w->Label18->text() + ".png");
        w->BitBtn4Click();
        return w->result();
    });

    // The gate comes first, whatever else is wrong.
    addOperator("收银员", "", {{"宾客结帐", 0}});
    app::forms().LoginForm->CurrentOperator = "收银员";
    // Nothing is selected yet, and still the refusal is about permission: that check comes before
    // the one for a selection.
    board()->N27Click();
    expectMessage("对不起，您无权进行宾客结帐操作！", QMessageBox::Critical);
    board()->N34Click();
    expectMessage("对不起，您无权进行宾客结帐操作！", QMessageBox::Critical);
    app::forms().LoginForm->CurrentOperator = "超级用户";

    // On the room board neither item acts: the selection is a room.
    board()->Image1MouseDown(400);
    selectOnBoard("101");
    board()->N27Click();
    EXPECT_TRUE(messages().take().isEmpty());
    board()->Image1MouseDown(0);

    // Room 101 was selected a moment ago, but switching boards dropped it, so the item finds no
    // guest.
    board()->N27Click();
    expectMessage("请选择要结帐的宾客！");
    // The stored state counts, not the picture.
    exec("update [手牌房间] set [状态]='可供' where [编号]='A04'");
    selectOnBoard("A04");
    board()->N34Click();
    expectMessage("不能对处于非占用状态的手牌进行此项操作！");
    EXPECT_TRUE(dialogs.shown().isEmpty());

    selectOnBoard("A02");
    board()->N27Click();
    selectOnBoard("A01");
    board()->N34Click();
    EXPECT_EQ(dialogs.shown(), QStringList({"syjzForm", "syjzForm"}));
    ASSERT_EQ(shown.size(), 2);
    // Opened from A02, yet it covers the whole bill: 6 lines for 222, less the deposit of 50
    // leaves 172. The selected tag is kept as the checkout tag, and with nothing paid the last
    // amount is -172.
    EXPECT_EQ(shown[0], "ZD202601150001 多个手牌 多个手牌 消费清单  合计：222.00 普通宾客 6 KD202601150001 A02 1 "
                        "222.00,0.00,222.00,50.00,172.00,0.00,-172.00");
    // Just A01's 3 lines for 208, with the same deposit of 50 taken off: 158. The bill number is
    // the same as before, since looking at a bill doesn't use up its number.
    EXPECT_EQ(shown[1], "ZD202601150001 A01 A01 消费清单  合计：208.00 普通宾客 3 KD202601150001 A01 1 "
                        "208.00,0.00,208.00,50.00,158.00,0.00,-158.00");
    EXPECT_FALSE(dm().ADODS_tmpjzd.isOpen()) << "取消退出 closes the lines";
    EXPECT_EQ(count("结帐单"), 0);
}

// Each case is a number the lookup turns away for a different reason. All run on one open bill, so
// a change left behind by one refusal would show in the next comparison.
TEST_F(CashierWindow, MemberRefusalsEmptyTheBoxAndLeaveTheBill)
{
    // A limit of two uses a day. The rates of 0.5 are there to be noticed: had the refused card
    // priced the bill, 可乐 would stand at 10 instead of 20.
    insert("会员等级",
           {{"会员等级", "限二"}, {"商品打折", 0.5}, {"房间费打折", 0.5}, {"限制使用", 1}, {"限制次数", 2}});
    addMember("M03", "王五", "折扣卡", 0);
    exec("update [会员信息] set [当前状态]='停用' where [会员编号]='M03'");
    addMember("M04", "赵六", "折扣卡", 0);
    // Not a permanent member, and valid up to the day before the tests' date of 2026-01-15.
    exec("update [会员信息] set [永久会员]=0,[有效日期]='2026-01-14 00:00:00' where [会员编号]='M04'");
    addMember("M05", "钱七", "储值卡", 100, "限二");
    // Two of these three rows of today count as uses, which reaches the limit exactly: at 2 of 2
    // the card is already refused.
    for (const char* state : {"已结帐", "挂帐", "充值卡充值"})
        insert("结帐单", {{"帐单号", QString("ZD%1").arg(state)},
                          {"会员编号", "M05"},
                          {"收款日期", "2026-01-15 00:00:00"},
                          {"结帐状态", state}});
    const struct
    {
        const char* number;
        const char* message;
    } cases[] = {
        {"X99", "没有此会员，请查看会员输入是否有误！"},
        {"M03", "此会员卡已经停用！"},
        {"M04", "此会员卡已经过期！"},
        {" M05 ", "此卡每天限制使用2次，今天已使用2次！"}, // the top-up does not count
    };
    openWholeFirstBill();
    const QStringList before = amounts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_FALSE(enterMember(c.number));
        expectMessage(c.message);
        EXPECT_EQ(cashier()->Edit1->text(), "");
        EXPECT_TRUE(cashier()->Edit1->isEnabled()) << "another number may be typed";
        EXPECT_EQ(cashier()->Label21->text(), "普通宾客");
        EXPECT_EQ(amounts(), before);
    }
    // The scratch table is checked as well, because the amounts on the window could be right while
    // a line had been repriced.
    EXPECT_EQ(scratchLine("可乐"), "1.0 20.0");
}

// A stored password may be a hash or plain text, and both must work. Blanks around the typed text
// are dropped while those inside it count, so "1234" with a tab passes and "12 34" doesn't.
TEST_F(CashierWindow, CardPasswordsHashedPlainAndTypedWithBlanks)
{
    const QString hash = data::hashPassword("1234");
    const struct
    {
        QString stored;
        QString typed;
        bool accepted;
    } cases[] = {
        {hash, "1234", true},     {hash, "  1234 ", true},  {hash, "4321", false}, {"1234", "1234", true},
        {"1234", "1234\t", true}, {"1234", "12 34", false}, {"abc", "ABC", false}, // the plain text compares case and
                                                                                   // all
    };
    for (const auto& c : cases) {
        // The first eight characters are enough to tell a hash from a plain password in a failure
        // message.
        SCOPED_TRACE((c.stored.left(8) + " / [" + c.typed + "]").toStdString());
        setMemberPassword("M02", c.stored);
        openWholeFirstBill();
        test::Dialogs dialogs;
        QList<ui::ShownMessage> refusals;
        dialogs.on("hymmForm", [&](QDialog* d) {
            auto* prompt = static_cast<ThymmForm*>(d);
            // The form is reused from case to case, so the box and the accepted flag must have
            // been reset since the last one.
            EXPECT_EQ(prompt->Edit1->text(), "");
            EXPECT_FALSE(prompt->PasswordAccepted);
            prompt->Edit1->setText(c.typed);
            prompt->BitBtn1Click();
            if (prompt->PasswordAccepted)
                return int(QDialog::Accepted);
            // A wrong password keeps the prompt open; the cashier gives up.
            refusals = messages().take();
            prompt->BitBtn2Click();
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(enterMember("M02"), c.accepted);
        EXPECT_EQ(dialogs.shown(), QStringList({"hymmForm"}));
        if (c.accepted) {
            EXPECT_EQ(cashier()->Label21->text(), "李四(折扣卡)");
            EXPECT_FALSE(cashier()->Edit1->isEnabled());
        } else {
            ASSERT_EQ(refusals.size(), 1);
            EXPECT_EQ(refusals[0].text, "密码错误，请重新输入！");
            EXPECT_EQ(refusals[0].icon, QMessageBox::Critical);
            // Giving up the prompt puts the guest text back, unlike a refused number, which leaves
            // the box empty.
            EXPECT_EQ(cashier()->Edit1->text(), "普通宾客");
            EXPECT_EQ(cashier()->Label21->text(), "普通宾客");
        }
    }
    // No password, no prompt.
    setMemberPassword("M02", "");
    openWholeFirstBill();
    // No handler is registered; the object is here to record that no window was shown.
    test::Dialogs none;
    EXPECT_TRUE(enterMember("M02"));
    EXPECT_TRUE(none.shown().isEmpty());
    EXPECT_NE(app::forms().hymmForm->findChild<ui::EnterAsTab*>(), nullptr);
}

// The other tests call the exit handler themselves. This one uses real clicks, keys and focus
// changes to prove that the handlers are connected to the member box.
TEST_F(CashierWindow, LeavingTheMemberBoxEntersTheMemberAndAPressOnItEmptiesIt)
{
    openWholeFirstBill();
    TsyjzForm* w = cashier();
    w->show();
    w->activateWindow();
    // Focus events reach an active window only; without the wait the box might never notice that
    // it was left.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->Edit1, Qt::LeftButton);
    EXPECT_EQ(w->Edit1->text(), "") << "the press empties 普通宾客";
    w->Edit1->setFocus();
    QTest::keyClicks(w->Edit1, "M02");
    // Moving the focus away is what enters the member; no button is pressed.
    w->Edit2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->Label21->text(), "李四(折扣卡)");
    EXPECT_FALSE(w->Edit1->isEnabled());
    // The box is disabled by now, so the press doesn't get through and the number isn't emptied.
    QTest::mouseClick(w->Edit1, Qt::LeftButton);
    EXPECT_EQ(w->Edit1->text(), "M02") << "a member once entered stays";
    w->BitBtn4Click();
}

// The same bill and the same rates with two kinds of card: the amounts to collect agree, and what
// differs is the payment. For the discount card the paid box stays at 0 and open for typing; for
// the stored-value card it is filled with 137.60 and locked.
TEST_F(CashierWindow, MemberEntryShowsTheCardAndPricesTheBillOnce)
{
    // The level both members hold, with one rate for goods and another for the room charge.
    insert("会员等级", {{"会员等级", "普通"}, {"商品打折", 0.8}, {"房间费打折", 0.9}, {"限制使用", 0}});
    const struct
    {
        const char* number;
        QStringList card; // Label21, Label8, Label23, Label14
        QStringList amounts;
        bool paidReadOnly;
    } cases[] = {
        // 可乐 16, 足疗 70.40, the room 90, 啤酒 19.20, the return -8: 187.60 due, 50 of it paid.
        {"M02",
         {"李四(折扣卡)", "当前积分：", "100", "宾客支付："},
         {"222.00", "34.40", "187.60", "50.00", "137.60", "0.00", "-137.60"},
         false},
        {"M01",
         {"张三(储值卡)", "卡内余额：", "500.00", "扣除储值："},
         {"222.00", "34.40", "187.60", "50.00", "137.60", "137.60", "0.00"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        openWholeFirstBill();
        EXPECT_TRUE(enterMember(c.number));
        TsyjzForm* w = cashier();
        EXPECT_EQ(QStringList({w->Label21->text(), w->Label8->text(), w->Label23->text(), w->Label14->text()}), c.card);
        EXPECT_EQ(amounts(), c.amounts);
        EXPECT_EQ(w->Label22->text(), "普通");
        EXPECT_EQ(w->Label24->text(), "0.8");
        EXPECT_DOUBLE_EQ(w->GoodsDiscountRate, 0.8);
        EXPECT_DOUBLE_EQ(w->RoomDiscountRate, 0.9);
        EXPECT_EQ(w->CurrencyEdit2->isReadOnly(), c.paidReadOnly);
        EXPECT_EQ(w->Panel9->text(), "多个手牌 消费清单  合计：187.60");
        EXPECT_FALSE(w->Edit1->isEnabled());
        // The grid shows the lines as repriced.
        const QAbstractItemModel* grid = w->DBGrid1->model();
        // Column 6 holds the amount of a line; 可乐 went from 20 to 16 in the grid and not just in
        // the totals.
        EXPECT_EQ(grid->data(grid->index(0, 6)).toString(), "16.00");
        // Once per bill: leaving the box again changes nothing.
        w->Edit1->setText("M01");
        EXPECT_FALSE(w->Edit1Exit());
        EXPECT_EQ(amounts(), c.amounts);
    }
}

// The three boxes exclude one another, and each brings the amount to collect and the paid amount
// to 0. Total, discount and deposit stay as they were.
TEST_F(CashierWindow, OneOfChargedFreeVoidAtATime)
{
    openWholeFirstBill();
    TsyjzForm* w = cashier();
    // Entered first to show that ticking a box clears cash already typed.
    w->CurrencyEdit2->setValue(200);
    w->CheckBox3->setChecked(true);
    EXPECT_EQ(amounts(), QStringList({"222.00", "0.00", "222.00", "50.00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(w->CurrencyEdit1->isEnabled());
    EXPECT_FALSE(w->CurrencyEdit2->isEnabled());
    // A press on another box unticks the first; ticking it from the keyboard does too.
    w->CheckBox4MouseDown();
    w->CheckBox4->setChecked(true);
    EXPECT_FALSE(w->CheckBox3->isChecked());
    w->CheckBox2->setChecked(true);
    EXPECT_FALSE(w->CheckBox4->isChecked());
    EXPECT_EQ(w->specialState(), checkout::SpecialState::Charged);
    EXPECT_EQ(core::formatMoney(w->CurrencyEdit1->value()), "0.00");
    w->CheckBox2->setChecked(false);
    // The 172 to collect comes back, but the 200 typed at the start doesn't: paid is 0 and has to
    // be entered again.
    EXPECT_EQ(amounts(), QStringList({"222.00", "0.00", "222.00", "50.00", "172.00", "0.00", "-172.00"}));
    EXPECT_TRUE(w->CurrencyEdit1->isEnabled());
    EXPECT_TRUE(w->CurrencyEdit2->isEnabled());
}

// With a stored-value card the paid amount isn't typed, so the window must set it anew whenever
// the amount to collect changes. The last three amounts show it: to collect, paid, and their
// difference, which has to stay 0.
TEST_F(CashierWindow, TheCardAmountFollowsTheAmountToCollectOnEveryChange)
{
    allowLineDiscounts();
    openWholeFirstBill();
    ASSERT_TRUE(enterMember("M01"));
    TsyjzForm* w = cashier();
    EXPECT_EQ(amounts().mid(4), QStringList({"172.00", "172.00", "0.00"}));
    w->CheckBox2->setChecked(true);
    EXPECT_EQ(amounts().mid(4), QStringList({"0.00", "0.00", "0.00"}));
    // Unticked, the card pays the bill again rather than nothing.
    w->CheckBox2->setChecked(false);
    EXPECT_EQ(amounts().mid(4), QStringList({"172.00", "172.00", "0.00"}));
    // A line discount takes the card's amount down with the bill.
    chooseLine("足疗");
    w->N1Click();
    w->Edit3->setText("0.5");
    w->BitBtn5Click();
    // Half of 88 is 44, and 172 less 44 is 128.
    EXPECT_EQ(amounts().mid(4), QStringList({"128.00", "128.00", "0.00"}));
    // So does a sign-bill discount.
    w->grantSignBill("超级用户", checkout::signBillFigures(checkout::SignBillMode::Amount, 128, 28));
    EXPECT_EQ(amounts().mid(4), QStringList({"100.00", "100.00", "0.00"}));
}

// Follows one discount panel from the refused permission through bad input to two discounts that
// add up. Input that is refused leaves the panel open, so the rate can be corrected.
TEST_F(CashierWindow, LineDiscounts)
{
    openWholeFirstBill();
    TsyjzForm* w = cashier();
    w->N1Click();
    expectMessage("您没有此打折权限！");
    // The window itself isn't shown in this test, so isVisible would be false for any panel;
    // isHidden tells whether the panel was hidden on purpose.
    EXPECT_TRUE(w->Panel4->isHidden());

    allowLineDiscounts();
    chooseLine("啤酒");
    w->N1Click();
    EXPECT_FALSE(w->Panel4->isHidden());
    w->Edit3->setText("1.5");
    w->BitBtn5Click();
    expectMessage("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！");
    EXPECT_FALSE(w->Panel4->isHidden());
    // A lone point is no number. It has a message of its own, apart from the one for a rate that
    // is too high.
    w->Edit3->setText(".");
    w->BitBtn5Click();
    expectMessage("“打折比例”中的“.”不是有效的数值！", QMessageBox::Critical);

    // 3 x 8 at 0.33 is 7.92 stored: the labels move by the 16.08 the line lost, to the cent.
    w->Edit3->setText("0.33");
    w->BitBtn5Click();
    EXPECT_TRUE(w->Panel4->isHidden());
    EXPECT_EQ(scratchLine("啤酒"), "0.33 7.92");
    // 222 less 16.08 is 205.92 due, and less the deposit of 50 that leaves 155.92 to collect.
    EXPECT_EQ(amounts(), QStringList({"222.00", "16.08", "205.92", "50.00", "155.92", "0.00", "-155.92"}));
    EXPECT_EQ(w->Panel9->text(), "多个手牌 消费清单  合计：205.92");
    EXPECT_EQ(dm().ADODS_tmpjzd.text("消费项目"), "啤酒") << "the grid stays on the line";

    // A rate of 0 makes a line free; an empty box just closes the panel.
    chooseLine("可乐");
    w->N1Click();
    w->Edit3->setText("0");
    w->BitBtn5Click();
    // The 20 of 可乐 joins the 16.08 already taken off: 36.08 in all, and 185.92 due.
    EXPECT_EQ(amounts().mid(1, 4), QStringList({"36.08", "185.92", "50.00", "135.92"}));
    w->N1Click();
    w->BitBtn5Click();
    EXPECT_TRUE(w->Panel4->isHidden());
    EXPECT_EQ(amounts().mid(1, 4), QStringList({"36.08", "185.92", "50.00", "135.92"}));
}

// Three ways to give the discount on a base of 172: an amount off, a rate, or the final amount.
// For example 20 off leaves 152, a rate of 0.8 leaves 137.60, and a final amount of 150 means 22
// off. One signer has a hashed password and the other a plain one, so both kinds are accepted
// here.
TEST_F(CashierWindow, SignBillModesAndTheSignersPassword)
{
    addOperator("领班", data::hashPassword("abc"));
    addOperator("经理", "xyz");
    const struct
    {
        const char* signer;
        const char* password;
        // A pointer to the radio button member, so that each row can name the mode to click on the
        // form it gets later.
        QRadioButton* TjdyhForm::*mode;
        const char* value;
        QStringList live; // Label9, Label10
        bool asked;       // the final amount above the base
    } cases[] = {
        {"领班", "abc", &TjdyhForm::RadioButton1, "20", {"152.00", "20.00"}, false},
        {"经理", "xyz", &TjdyhForm::RadioButton2, "0.8", {"137.60", "34.40"}, false},
        {"领班", "abc", &TjdyhForm::RadioButton3, "150", {"150.00", "22.00"}, false},
        {"经理", "xyz", &TjdyhForm::RadioButton3, "200", {"200.00", "-28.00"}, true},
        {"领班", "abc", &TjdyhForm::RadioButton1, "", {"172.00", "0.00"}, false}, // nothing off, still signed
        {"经理", "xyz", &TjdyhForm::RadioButton2, "0", {"0.00", "172.00"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.signer) + " " + c.value);
        openWholeFirstBill();
        test::Dialogs dialogs;
        dialogs.on("jdyhForm", [&](QDialog* d) {
            auto* s = static_cast<TjdyhForm*>(d);
            // The form proposes the operator logged in, while the signer may be someone else with
            // their own password.
            EXPECT_EQ(s->ComboBox1->currentText(), "超级用户");
            EXPECT_EQ(s->Label8->text(), "172.00");
            (s->*c.mode)->click();
            // This label belongs to the rate mode and is hidden in the other two.
            EXPECT_EQ(s->Label11->isHidden(), c.mode != &TjdyhForm::RadioButton2);
            s->ComboBox1->setCurrentText(c.signer);
            s->Edit1->setText(c.password);
            s->Edit3->setText(c.value);
            // Checked before the form is confirmed: the result follows the typing.
            EXPECT_EQ(QStringList({s->Label9->text(), s->Label10->text()}), c.live);
            s->BitBtn1Click();
            return s->result();
        });
        cashier()->SpeedButton1Click();
        // A final amount of 200 is above the base of 172 and makes the discount -28. That is
        // allowed, but only after a question, which goes through as OK here.
        if (c.asked) {
            EXPECT_EQ(test::texts(messages().take()), QStringList({"实际优惠金额是负数，确定优惠吗？"}));
        }
        TsyjzForm* w = cashier();
        EXPECT_EQ(w->SignBillOperator, c.signer);
        EXPECT_EQ(core::formatMoney(w->SignBillAmount), c.live[1]);
        EXPECT_EQ(core::formatMoney(w->CurrencyEdit1->value()), c.live[0]);
        EXPECT_EQ(w->Label27->text(), c.live[1]);
        // Compared in whole cents to keep rounding out of it. The discount comes off the 222: 20
        // off gives 202, and the -28 raises it to 250.
        EXPECT_EQ(core::toCents(w->Label25->text().toDouble()), 22200 - core::toCents(c.live[1].toDouble()));
        EXPECT_FALSE(w->SpeedButton1->isEnabled()) << "once per bill";
    }
    EXPECT_NE(app::forms().jdyhForm->findChild<ui::EnterAsTab*>(), nullptr);
}

// Whatever goes wrong in the signing window, the bill, the signer and the button must be as
// before. All rows use one open bill, so a discount that slipped through would show in the rows
// after it.
TEST_F(CashierWindow, SignBillRefusalsChangeNothing)
{
    addOperator("领班", data::hashPassword("abc"));
    addOperator("经理", "xyz");
    const struct
    {
        // The signer's password is compared as typed, unlike the card password, where blanks
        // around the text are dropped.
        const char* signer;
        const char* password;
        QRadioButton* TjdyhForm::*mode;
        const char* value;
        const char* message;
    } cases[] = {
        {"领班", "abd", &TjdyhForm::RadioButton1, "20", "签单密码不正确！"},
        {"经理", " xyz", &TjdyhForm::RadioButton1, "20", "签单密码不正确！"}, // as typed, blanks and all
        {"经理", "xyz", &TjdyhForm::RadioButton1, "172.01", "签单金额最多不能超过172.00！"},
        {"经理", "xyz", &TjdyhForm::RadioButton2, "1.01", "不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！"},
        {"经理", "xyz", &TjdyhForm::RadioButton3, "172.01", "实际优惠金额是负数，确定优惠吗？"}, // answered Cancel
        {"经理", "xyz", &TjdyhForm::RadioButton2, ".", "“签单打折比例”中的“.”不是有效的数值！"},
    };
    openWholeFirstBill();
    const QStringList before = amounts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        test::Dialogs dialogs;
        QList<ui::ShownMessage> shown;
        dialogs.on("jdyhForm", [&](QDialog* d) {
            auto* s = static_cast<TjdyhForm*>(d);
            (s->*c.mode)->click();
            s->ComboBox1->setCurrentText(c.signer);
            s->Edit1->setText(c.password);
            s->Edit3->setText(c.value);
            // Meant for the row with a final amount of 172.01, the one that asks a question; there
            // it turns the signing down.
            messages().answer(QMessageBox::Cancel);
            s->BitBtn1Click();
            // Taken before the form is left, so the list holds what the confirm press showed and
            // nothing else.
            shown = messages().take();
            // Just a wrong password empties its box.
            if (QString(c.message) == "签单密码不正确！") {
                EXPECT_EQ(s->Edit1->text(), "");
            }
            s->BitBtn2Click();
            return s->result();
        });
        cashier()->SpeedButton1Click();
        EXPECT_EQ(test::texts(shown), QStringList({c.message}));
        EXPECT_EQ(amounts(), before);
        EXPECT_EQ(cashier()->SignBillOperator, "");
        // The single discount per bill isn't used up by a failed attempt.
        EXPECT_TRUE(cashier()->SpeedButton1->isEnabled());
    }
}

// Entering a member prices the bill again, and the signed discount must be carried over rather
// than lost. No member level is set up here, so the lines keep their prices and the amounts have
// to come out unchanged.
TEST_F(CashierWindow, ASignBillBeforeTheMemberSurvivesTheRepricing)
{
    openWholeFirstBill();
    // 20 off the 172 to collect: 202 due, less the deposit of 50, leaves 152.
    cashier()->grantSignBill("超级用户", checkout::signBillFigures(checkout::SignBillMode::Amount, 172, 20));
    EXPECT_EQ(amounts().mid(1, 4), QStringList({"20.00", "202.00", "50.00", "152.00"}));
    ASSERT_TRUE(enterMember("M02"));
    EXPECT_EQ(amounts().mid(1, 4), QStringList({"20.00", "202.00", "50.00", "152.00"}));
    EXPECT_DOUBLE_EQ(cashier()->SignBillAmount, 20);
}

} // namespace
