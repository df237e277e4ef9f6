// Settling from the cashier window: "直接结帐" and the combined payment, their refusals, what the
// board and its counters show afterwards in both modes, and the checkout receipt.
#include "cashier_fixture.h"

#include <QDir>
#include <QGroupBox>

namespace {

using checkout::BuildScope;

// Each test opens a bill, calls the window's handlers directly in place of clicks, then reads the
// messages, the tables and the board. The whole first bill is the usual start: 222 in total, a
// deposit of 50, so 172 to collect. Answers to questions are queued before the press that asks
// them; where none is queued, the tests count on the question going through as OK.
class CashierSettle : public test::CashierTest
{
protected:
    // Nothing of the bill was written: no checkout row, the open bills and the cards as they were.
    void expectNothingWritten()
    {
        // The bill's header and its lines live in two tables, so a half-written settlement would
        // show in one of these counts.
        EXPECT_EQ(count("结帐单"), 0);
        EXPECT_EQ(count("结帐清单"), 0);
        EXPECT_EQ(count("顾客开单", "[结帐标志]<>0"), 0);
        // Balance, spending and points as the fixture sets them. A test that changes M01's balance
        // first can't use this helper and checks the tables itself.
        EXPECT_EQ(member("M01"), "500.0 1000.0 100");
        EXPECT_TRUE(dm().ADODS_tmpjzd.isOpen()) << "the window stays open";
    }
    // Takes an SQL expression, usually several columns joined with ||. The query has no filter, so
    // it is meant for tests that leave a single row; one null column makes the joined text null,
    // which reads as an empty string.
    QString billRow(const QString& columns)
    {
        return scalar(QStringLiteral("select %1 from [结帐单]").arg(columns)).toString();
    }
    TlhjzForm* combined() { return app::forms().lhjzForm; }
    // Opens the combined payment and plays it; false when it did not open.
    bool payCombined(const std::function<void(TlhjzForm*)>& play)
    {
        test::Dialogs dialogs;
        dialogs.on("lhjzForm", [&](QDialog* d) {
            play(static_cast<TlhjzForm*>(d));
            return d->result();
        });
        cashier()->BitBtn2Click();
        // The top-up offer may show its window over the combined payment.
        return dialogs.shown().value(0) == "lhjzForm";
    }
};

// The confirmation is asked first and the checks follow it, which is why each refusal below comes
// second in the list of messages. The cases run from the cancelled question through 挂帐 and cash to
// the stored-value card.
TEST_F(CashierSettle, DirectRefusalsComeBeforeAnyWrite)
{
    // Cancel at the confirmation.
    openWholeFirstBill();
    // More than the 172 due, so the cancelled confirmation is the one thing that can stop this
    // settlement.
    cashier()->CurrencyEdit2->setValue(200);
    messages().answer(QMessageBox::Cancel);
    cashier()->BitBtn1Click();
    expectMessage("确定要结帐吗？", QMessageBox::Question);
    expectNothingWritten();

    // 挂帐 needs a member; 免费 does not.
    cashier()->CheckBox2->setChecked(true);
    cashier()->BitBtn1Click();
    EXPECT_EQ(test::texts(messages().take()), QStringList({"确定要结帐吗？", "请输入要挂帐的会员编号后再选择挂帐！"}));
    expectNothingWritten();
    cashier()->CheckBox2->setChecked(false);

    // Cash below the amount to collect; exactly the amount passes (see the settlements below).
    cashier()->CurrencyEdit2->setValue(171.99);
    cashier()->BitBtn1Click();
    EXPECT_EQ(test::texts(messages().take()), QStringList({"确定要结帐吗？", "付款金额不足，不能结帐！"}));
    expectNothingWritten();

    // A card that does not cover the bill: the top-up is offered; OK shows the top-up window for
    // the member, closed here without crediting, Cancel shows nothing. Neither settles.
    exec("update [会员信息] set [储值卡余额]=171.99 where [会员编号]='M01'");
    openWholeFirstBill();
    ASSERT_TRUE(enterMember("M01"));
    test::Dialogs dialogs;
    // Filled by the handler each time the top-up window opens. Three entries at the end therefore
    // also prove that it opened once in the two rounds.
    QStringList prepared;
    dialogs.on("hyczForm", [&](QDialog* d) {
        auto* w = static_cast<ThyczForm*>(d);
        prepared << w->Label7->text() << w->Label9->text() << QString::number(w->TopUpSource);
        return int(QDialog::Rejected);
    });
    for (QMessageBox::StandardButton answer : {QMessageBox::Ok, QMessageBox::Cancel}) {
        // Two answers for one press, used in order: the first confirms the settlement, the second
        // replies to the top-up offer.
        messages().answer(QMessageBox::Ok);
        messages().answer(answer);
        cashier()->BitBtn1Click();
        const QList<ui::ShownMessage> shown = messages().take();
        // An assertion rather than an expectation, since the next lines index the second message.
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[1].text, "储值卡余额不足，不能结帐，要充值吗？");
        EXPECT_EQ(shown[1].icon, QMessageBox::Question);
    }
    EXPECT_EQ(dialogs.shown(), QStringList({"hyczForm"}));
    EXPECT_EQ(prepared, QStringList({"M01", "171.99", "2"}));
    EXPECT_EQ(count("结帐单"), 0);
    EXPECT_EQ(scalar("select [储值卡余额] from [会员信息] where [会员编号]='M01'").toDouble(), 171.99);
}

// M01 holds 100 against 172 to collect. The first press ends in a top-up of 100 and no settlement;
// the second, on the same open window, settles from the 200 now on the card and leaves 28.
TEST_F(CashierSettle, ATopUpFromTheShortCardRefreshesTheBalanceAndTheBillThenSettles)
{
    exec("update [会员信息] set [储值卡余额]=100 where [会员编号]='M01'");
    openWholeFirstBill();
    ASSERT_TRUE(enterMember("M01"));
    // Empties the queue, so that the list compared below holds just what the settlement press
    // shows.
    messages().take();
    {
        test::Dialogs dialogs;
        dialogs.on("hyczForm", [&](QDialog* d) {
            auto* w = static_cast<ThyczForm*>(d);
            w->CurrencyEdit1->setValue(100);
            w->CurrencyEdit2->setValue(100);
            w->BitBtn1Click();
            return d->result();
        });
        cashier()->BitBtn1Click();
        EXPECT_EQ(test::texts(messages().take()), QStringList({"确定要结帐吗？", "储值卡余额不足，不能结帐，要充值吗？",
                                                               "充值成功！当前卡内总金额为：200.00"}));
        EXPECT_EQ(dialogs.shown(), QStringList({"hyczForm"}));
    }
    closePreviews(); // the top-up slip
    // The label moved from 100 to 200 without the member being entered again: the window reread
    // the card after the top-up.
    EXPECT_EQ(cashier()->Label23->text(), "200.00");
    // A top-up is stored in the same table as the bills and told apart by its state, so a plain
    // row count would mistake it for a settlement.
    EXPECT_EQ(count("结帐单", "[结帐状态]='充值卡充值'"), 1);
    EXPECT_EQ(count("结帐单", "[结帐状态]<>'充值卡充值'"), 0) << "the offer itself settles nothing";
    EXPECT_TRUE(dm().ADODS_tmpjzd.isOpen());

    // The refreshed balance now covers the bill.
    cashier()->BitBtn1Click();
    expectMessage("确定要结帐吗？", QMessageBox::Question);
    // Filtered by state, because the top-up's row is in this table as well.
    EXPECT_EQ(scalar("select [储值卡] from [结帐单] where [结帐状态]='已结帐'").toDouble(), 172);
    EXPECT_EQ(scalar("select [储值卡余额] from [会员信息] where [会员编号]='M01'").toDouble(), 28);
}

// The right to top up is checked after the offer has been accepted. An operator without it still
// sees the offer, then the refusal, and the window never opens.
TEST_F(CashierSettle, AnOperatorRefusedTopUpsGetsNoTopUpWindowFromTheCheckout)
{
    exec("update [会员信息] set [储值卡余额]=100 where [会员编号]='M01'");
    exec("insert into [操作人员]([操作人员],[操作密码]) values('收银员','')");
    // A permission value of 0 is a refusal for that operator and function.
    exec("insert into [工作人员操作权限]([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
         "values('收银员','会员','会员充值',0)");
    // Permissions are looked up for the operator logged in, so the name has to match the rows just
    // inserted.
    app::forms().LoginForm->CurrentOperator = QStringLiteral("收银员");
    openWholeFirstBill();
    ASSERT_TRUE(enterMember("M01"));
    messages().take();
    test::Dialogs dialogs;
    cashier()->BitBtn1Click();
    EXPECT_EQ(test::texts(messages().take()), QStringList({"确定要结帐吗？", "储值卡余额不足，不能结帐，要充值吗？",
                                                           "对不起，您无权进行会员充值操作！"}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(count("结帐单"), 0);
}

// The whole bill covers A01 and A02. Settling it frees A01 and room 101, while A02 turns to
// reserved because a booking waits for it. On the tag board that makes 2 occupied, 1 free and 1
// reserved out of 4; on the room board, 1 occupied and 1 free out of 2.
TEST_F(CashierSettle, AfterTheCommitTheBoardFollowsInEachModeThenTheReceiptAndTheWindowCloses)
{
    reserve("A02");
    const struct
    {
        int mode;
        QStringList before, after; // total, 占用, 可供, 预订, 停用
        // Expected picture index by board number: 0 is free, 1 occupied, 2 reserved.
        QMap<QString, int> pictures;
    } cases[] = {
        // Hand tags: A01 free, A02 reserved; the room is not on this board.
        {1, {"4", "4", "0", "0", "0"}, {"4", "2", "1", "1", "0"}, {{"A01", 0}, {"A02", 2}, {"A03", 1}}},
        // Rooms: 101 free; the tags are not on this board.
        {2, {"2", "2", "0", "0", "0"}, {"2", "1", "1", "0", "0"}, {{"101", 0}, {"102", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each mode starts over from an unsettled bill, and the booking is made again for it.
        fresh();
        reserve("A02");
        // The position pressed selects the board: 0 shows the hand tags, 400 the rooms.
        board()->Image1MouseDown(c.mode == 1 ? 0 : 400);
        EXPECT_EQ(counters(), c.before);
        openWholeFirstBill();
        cashier()->CurrencyEdit2->setValue(172);
        cashier()->BitBtn1Click();
        expectMessage("确定要结帐吗？", QMessageBox::Question);
        // The cash column holds the 172 handed over plus the deposit of 50 already in the till,
        // which makes 222.
        EXPECT_EQ(billRow("[结帐状态]||' '||[现金]"), "已结帐 222.0");
        EXPECT_EQ(counters(), c.after);
        for (auto it = c.pictures.cbegin(); it != c.pictures.cend(); ++it)
            EXPECT_EQ(picture(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(cashier()->result(), QDialog::Accepted);
        EXPECT_FALSE(dm().ADODS_tmpjzd.isOpen());
        ASSERT_EQ(previews().size(), 1);
        EXPECT_EQ(app::forms().jzdreportForm->QRLabel5, "结帐单号：ZD202601150001");
        // Closed within the round, so that the next one again counts exactly one preview.
        closePreviews();
    }
}

// A database error in the middle of the save has to undo the whole settlement. The board, the
// window's amounts and the receipt must not run ahead of a commit that never came.
TEST_F(CashierSettle, AFailedSettlementLeavesBoardAndWindowAsTheyWere)
{
    // The trigger fails the insert of the 啤酒 line. In SQLite, raise(abort) undoes just the
    // statement that failed, so whatever earlier statements of the settlement wrote disappears
    // only if the transaction is rolled back.
    exec("create temp trigger injected_fault before insert on [结帐清单] when new.[消费项目]='啤酒' "
         "begin select raise(abort, 'injected fault'); end");
    openWholeFirstBill();
    const QStringList before = counters();
    cashier()->CurrencyEdit2->setValue(172);
    cashier()->BitBtn1Click();
    EXPECT_EQ(test::texts(messages().take()),
              QStringList({"确定要结帐吗？", "要保存的数据与数据库的规则不符，没有保存！"}));
    expectNothingWritten();
    EXPECT_EQ(counters(), before);
    EXPECT_EQ(picture("A01"), 1);
    EXPECT_TRUE(previews().isEmpty());
    // Index 4 is the amount to collect. It still reads 172.00, so the cashier can try again.
    EXPECT_EQ(amounts()[4], "172.00");
}

// Pressing settle with a number still in the member box enters that member first. A failed lookup
// stops there, before the confirmation is even asked.
TEST_F(CashierSettle, AMemberNumberTypedIsEnteredBeforeTheSettlement)
{
    openWholeFirstBill();
    cashier()->Edit1->setText("X99");
    cashier()->BitBtn1Click();
    expectMessage("没有此会员，请查看会员输入是否有误！");
    expectNothingWritten();

    // A discount card's entry starts the cash handed over from nothing: the cashier sees the new
    // amount before paying.
    cashier()->Edit1->setText("M02");
    // Set before the press, yet gone by the time the cash is checked: entering M02 during the
    // press clears it, so the 172 typed here counts as nothing.
    cashier()->CurrencyEdit2->setValue(172);
    cashier()->BitBtn1Click();
    EXPECT_EQ(test::texts(messages().take()), QStringList({"确定要结帐吗？", "付款金额不足，不能结帐！"}));
    // The refusal for the cash doesn't take the member out again.
    EXPECT_EQ(cashier()->Label21->text(), "李四(折扣卡)");
    expectNothingWritten();

    // The bill is opened anew because a member, once entered, stays for that bill.
    openWholeFirstBill();
    // The blank in front is dropped before the lookup.
    cashier()->Edit1->setText(" M01");
    cashier()->BitBtn1Click();
    expectMessage("确定要结帐吗？", QMessageBox::Question);
    EXPECT_EQ(billRow("[会员编号]||' '||[会员姓名]||' '||[储值卡]"), "M01 张三 172.0");
    // The card pays 172 and falls from 500 to 328. Spending grows by the full 222, deposit
    // included, and the points by 22.
    EXPECT_EQ(member("M01"), "328.0 1222.0 122");
}

// The card's amount must be derived from the bill at the time of settling, not kept from when the
// member was entered. Toggling a box and discounting a line both change the bill in between.
TEST_F(CashierSettle, StoredValueSettlementTakesWhatTheBillAsks)
{
    allowLineDiscounts();
    openWholeFirstBill();
    ASSERT_TRUE(enterMember("M01"));
    // Ticked and unticked, then a line discounted: the card still pays the bill's amount.
    cashier()->CheckBox4->setChecked(true);
    cashier()->CheckBox4->setChecked(false);
    data::Dataset& lines = dm().ADODS_tmpjzd;
    // Leaves the dataset on the 足疗 line, since the discount applies to the current line.
    for (lines.first(); lines.text("消费项目") != "足疗"; lines.next()) {
    }
    cashier()->N1Click();
    cashier()->Edit3->setText("0.5");
    cashier()->BitBtn5Click();
    cashier()->BitBtn1Click();
    expectMessage("确定要结帐吗？", QMessageBox::Question);
    // Half of the 88 for 足疗 takes 44 off: 222 becomes 178, and less the deposit of 50 the card
    // pays 128. The 50 in the cash column is the deposit.
    EXPECT_EQ(billRow("[结帐状态]||' '||[收款方式]||' '||[储值卡]||' '||[现金]"), "已结帐 储值卡 128.0 50.0");
    // 500 less 128 is 372, spending grows by 178, and the points by 17, the tens of 178 without
    // the rest.
    EXPECT_EQ(member("M01"), "372.0 1178.0 117");
    EXPECT_EQ(app::forms().jzdreportForm->QRLabel14, "卡内余额：372.00") << "read after the debit";
}

// Settling a bill already charged has a permission of its own. Both ways to pay check it before
// the confirmation, so the refusal is the one message shown.
TEST_F(CashierSettle, ChargedBillsNeedTheirPermissionAtTheWindowToo)
{
    insert("操作人员", {{"操作人员", "收银员"}, {"操作密码", ""}});
    insert("工作人员操作权限", {{"操作人员", "收银员"}, {"系统功能名称", "已挂帐单结帐"}, {"操作权限", 0}});
    app::forms().LoginForm->CurrentOperator = "收银员";
    openWholeFirstBill();
    // This flag makes the window ask for the charged-bill permission.
    cashier()->SettlingChargedBill = true;
    // Enough cash, so that the permission alone decides.
    cashier()->CurrencyEdit2->setValue(172);
    cashier()->BitBtn1Click();
    expectMessage("对不起，您无权进行已挂帐单结帐操作！", QMessageBox::Critical);
    EXPECT_FALSE(payCombined([](TlhjzForm*) {}));
    expectMessage("对不起，您无权进行已挂帐单结帐操作！", QMessageBox::Critical);
    expectNothingWritten();
}

// Charging stores the bill with nothing received. Paying it later turns that same row into a
// settled one, under its old number, rather than adding a second.
TEST_F(CashierSettle, AChargedBillIsSettledLaterThroughTheWindow)
{
    openWholeFirstBill();
    ASSERT_TRUE(enterMember("M02"));
    cashier()->CheckBox2->setChecked(true);
    cashier()->BitBtn1Click();
    expectMessage("确定要结帐吗？", QMessageBox::Question);
    EXPECT_EQ(billRow("[帐单号]||' '||[结帐状态]||' '||[实收金额]"), "ZD202601150001 挂帐 0.0");
    closePreviews();

    // The charged bill back in the window, its member fixed, as the charged-bill list reloads it.
    checkout::BuiltBill charged;
    charged.number = "ZD202601150001";
    charged.tagLabel = "A01";
    charged.checkoutTag = "A01";
    // The whole 222 is due this time: the bill is handed over without a deposit to take off.
    charged.figures.total = 222;
    charged.figures.toCollect = 222;
    cashier()->prepareBill(charged);
    cashier()->SettlingChargedBill = true;
    cashier()->Edit1->setText("M02");
    cashier()->Edit1->setEnabled(false);
    checkout::MemberCard card = checkout::LookUpCheckoutMember(dm(), "M02", core::today()).card;
    cashier()->showCard(card);
    QStringList settled;
    // The signal carries the bill's number, and the list would show a second emission as well as a
    // missing one.
    QObject::connect(cashier(), &TsyjzForm::chargedBillSettled, [&](const QString& n) { settled << n; });
    cashier()->CurrencyEdit2->setValue(222);
    cashier()->BitBtn1Click();
    expectMessage("确定要结帐吗？", QMessageBox::Question);
    EXPECT_EQ(settled, QStringList({"ZD202601150001"}));
    // Still one row: the charged bill was updated in place.
    EXPECT_EQ(count("结帐单"), 1);
    EXPECT_EQ(billRow("[结帐状态]||' '||[现金]||' '||[会员姓名]"), "已结帐 222.0 李四");
    EXPECT_EQ(app::forms().jzdreportForm->QRLabel5, "结帐单号：ZD202601150001");
    EXPECT_EQ(member("M02"), "0.0 1222.0 122") << "the spending is booked when the bill is paid";
}

// The combined payment opens only when something is left to collect, and the form it shows depends
// on who pays.
TEST_F(CashierSettle, CombinedPaymentOpening)
{
    // The deposit covers the bill: A03's 88 against a deposit of 88.
    exec("update [顾客开单] set [押金金额]=88 where [手牌号]='A03'");
    open(BuildScope::WholeBill, "A03");
    EXPECT_FALSE(payCombined([](TlhjzForm*) {}));
    expectMessage("押金已足够支付消费金额，不用采取联合结帐！");

    openWholeFirstBill();
    // Ticking this box brings the amount to collect to zero while the deposit stays at 50. The
    // same refusal follows, so it goes by what is left to collect.
    cashier()->CheckBox3->setChecked(true);
    EXPECT_FALSE(payCombined([](TlhjzForm*) {}));
    expectMessage("押金已足够支付消费金额，不用采取联合结帐！");
    cashier()->CheckBox3->setChecked(false);

    // A guest paying cash: the card box stays off.
    EXPECT_TRUE(payCombined([](TlhjzForm* w) {
        EXPECT_FALSE(w->CheckBox4->isEnabled());
        EXPECT_EQ(core::formatMoney(w->CurrencyEdit1->value()), "172.00");
        // The amount boxes stay closed until their check box is ticked.
        for (QDoubleSpinBox* box : {w->CurrencyEdit2, w->CurrencyEdit3, w->CurrencyEdit4, w->CurrencyEdit5})
            EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(w->Edit1->isEnabled());
    }));

    // A stored-value member with a deposit is asked first; Cancel opens nothing.
    ASSERT_TRUE(enterMember("M01"));
    // The answer belongs to the deposit question, which is asked before the window opens.
    messages().answer(QMessageBox::Cancel);
    EXPECT_FALSE(payCombined([](TlhjzForm*) {}));
    expectMessage("采用储值卡联合结帐时，押金必须被加回到结算金额中！\n是否将押金加回到结算金额中？",
                  QMessageBox::Question);
    EXPECT_TRUE(payCombined([](TlhjzForm* w) { EXPECT_TRUE(w->CheckBox4->isEnabled()); }));
    messages().take();
    expectNothingWritten();
}

// One visit to the combined window, where each step builds on the boxes the previous one left. The
// refusals come in a fixed order after the confirmation: the sum, the credit card number, then the
// card balance.
TEST_F(CashierSettle, CombinedFillInAndRefusals)
{
    openWholeFirstBill();
    ASSERT_TRUE(enterMember("M01"));
    messages().take();
    exec("update [会员信息] set [储值卡余额]=100 where [会员编号]='M01'");
    // The member was entered with 500, so the label is brought down along with the table; the
    // shown and the stored balance agree at 100.
    cashier()->Label23->setText("100.00");
    EXPECT_TRUE(payCombined([&](TlhjzForm* w) {
        messages().take(); // the deposit question, answered OK
        // Each box ticked takes what the others leave.
        w->CheckBox2->setChecked(true);
        EXPECT_EQ(core::formatMoney(w->CurrencyEdit3->value()), "172.00");
        w->CurrencyEdit3->setValue(30);
        w->CheckBox1->setChecked(true);
        EXPECT_EQ(core::formatMoney(w->CurrencyEdit2->value()), "142.00");
        // 172 less 30 and 142 leaves nothing for the third box.
        w->CheckBox3->setChecked(true);
        EXPECT_EQ(core::formatMoney(w->CurrencyEdit4->value()), "0.00");
        EXPECT_TRUE(w->Edit1->isEnabled());
        w->Edit1->setText("6222");
        w->CheckBox3->setChecked(false);
        EXPECT_FALSE(w->Edit1->isEnabled());
        EXPECT_EQ(w->Edit1->text(), "");
        // Unticking drops this box's 30 and doesn't hand it to the others, which leaves 142 on the
        // form.
        w->CheckBox2->setChecked(false);
        EXPECT_FALSE(w->CurrencyEdit3->isEnabled());
        EXPECT_EQ(core::formatMoney(w->CurrencyEdit3->value()), "0.00");

        // 142 of 172: the parts must add up to the cent.
        w->BitBtn3Click();
        EXPECT_EQ(test::texts(messages().take()),
                  QStringList({"确定要结帐吗？", "付款金额不等于结算金额，请重新输入！"}));
        // The rest on a credit card without its number.
        w->CheckBox3->setChecked(true);
        w->Edit1->setText("   ");
        w->BitBtn3Click();
        EXPECT_EQ(test::texts(messages().take()), QStringList({"确定要结帐吗？", "请填写信用卡卡号！"}));
        // The card's part beyond its balance of 100: the top-up offer, then nothing.
        w->CheckBox3->setChecked(false);
        w->CheckBox1->setChecked(false);
        // With the other boxes cleared, the stored-value card takes the full 172, which its
        // balance of 100 can't cover.
        w->CheckBox4->setChecked(true);
        EXPECT_EQ(core::formatMoney(w->CurrencyEdit5->value()), "172.00");
        w->BitBtn3Click();
        EXPECT_EQ(test::texts(messages().take()),
                  QStringList({"确定要结帐吗？", "储值卡余额不足，不能结帐，要充值吗？"}));
        EXPECT_EQ(app::forms().hyczForm->Label7->text(), "M01") << "the top-up window was prepared";
        EXPECT_EQ(app::forms().hyczForm->TopUpSource, ThyczForm::kFromCheckout);
        // Cancel at the confirmation.
        messages().answer(QMessageBox::Cancel);
        w->BitBtn3Click();
        EXPECT_EQ(test::texts(messages().take()), QStringList({"确定要结帐吗？"}));
        w->BitBtn4Click();
    }));
    EXPECT_EQ(count("结帐单"), 0);
    EXPECT_EQ(scalar("select [储值卡余额] from [会员信息] where [会员编号]='M01'").toDouble(), 100);
    EXPECT_TRUE(dm().ADODS_tmpjzd.isOpen()) << "取消 leaves the cashier window open";
}

// Cash of 100 and 72 from the card make up the 172. The save closes the combined window and the
// cashier window behind it, and unlike the direct settlement it opens no preview.
TEST_F(CashierSettle, CombinedSettlementClosesBothWindowsWithoutAReceipt)
{
    openWholeFirstBill();
    ASSERT_TRUE(enterMember("M01"));
    const QStringList before = counters();
    EXPECT_TRUE(payCombined([&](TlhjzForm* w) {
        messages().take();
        w->CheckBox1->setChecked(true);
        // Ticking filled in the whole 172; lowering it to 100 leaves 72 for the next box.
        w->CurrencyEdit2->setValue(100);
        w->CheckBox4->setChecked(true);
        EXPECT_EQ(core::formatMoney(w->CurrencyEdit5->value()), "72.00");
        w->Edit2->setText(" 周末 ");
        w->BitBtn3Click();
        expectMessage("确定要结帐吗？", QMessageBox::Question);
    }));
    EXPECT_EQ(combined()->result(), QDialog::Accepted);
    EXPECT_EQ(cashier()->result(), QDialog::Accepted);
    EXPECT_FALSE(dm().ADODS_tmpjzd.isOpen());
    EXPECT_TRUE(previews().isEmpty());
    // Cash is the 100 paid plus the deposit of 50, so the deposit column is 0. The remark is
    // stored without its blanks.
    EXPECT_EQ(billRow("[收款方式]||' '||[现金]||' '||[储值卡]||' '||[押金]||' '||[结帐备注]"),
              "联合 150.0 72.0 0.0 周末");
    // The card loses just its own part of 72, while spending and points count the full 222.
    EXPECT_EQ(member("M01"), "428.0 1222.0 122");
    EXPECT_EQ(counters(), QStringList({before[0], "2", "2", "0", "0"}));
}

// The same form serves for a list printed before the save and for the receipt after it. The first
// has to work out the remaining balance, 500 less 172; the second reads it from the card.
TEST_F(CashierSettle, TheReceiptBeforeAndAfterTheSave)
{
    exec("update [用户信息] set [用户名称]='澜岳休闲会馆',[联系电话]='0571-88886666',[联系地址]='西湖路1号'");
    openWholeFirstBill();
    ASSERT_TRUE(enterMember("M01"));
    // The list printed before the save: the card balance less what the bill will take.
    cashier()->BitBtn3Click();
    TjzdreportForm* receipt = app::forms().jzdreportForm;
    EXPECT_EQ(QStringList({receipt->QRLabel1, receipt->QRLabel3, receipt->QRLabel5, receipt->QRLabel6,
                           receipt->QRLabel11, receipt->QRLabel12, receipt->QRLabel13, receipt->QRLabel14,
                           receipt->QRLabel15, receipt->QRLabel2, receipt->QRLabel25, receipt->QRLabel27}),
              QStringList({"澜岳休闲会馆", "宾客姓名：张三\\M01", "结帐单号：ZD202601150001", "收 银 员：超级用户",
                           "合计：222.00", "优惠：0.00", "实收：172.00", "卡内余额：328.00", "电话：0571-88886666",
                           "地址：西湖路1号", "收银时间：26-01-15 10:00", "押金：50.00"}));
    EXPECT_EQ(previews().size(), 1);
    EXPECT_EQ(count("结帐单"), 0);

    std::shared_ptr<print::Report> report = receipt->BuildReport();
    // The width is fixed and the height grows with the bill: 6 for each of its 6 lines on top of
    // 76, so 112.
    EXPECT_EQ(report->pageSize(), QSizeF(58, 6 * 6 + 76));
    EXPECT_EQ(report->pageCount(), 1);
    const QImage page = report->toImage(0, 300);
    // Saving an image doesn't create missing folders.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(page.save(LANYUE_PICTURE_DIR "/checkout_receipt.png"));
    closePreviews();

    // A top-up takes the next number meanwhile: the receipt shows the number the bill got.
    insert("结帐单", {{"帐单号", "ZD202601150001"},
                      {"手牌号", "*"},
                      {"收款日期", "2026-01-15 00:00:00"},
                      {"结帐状态", "充值卡充值"}});
    cashier()->BitBtn1Click();
    expectMessage("确定要结帐吗？", QMessageBox::Question);
    // The window's label keeps the number it was opened with, so the receipt can't take its number
    // from there.
    EXPECT_EQ(cashier()->Label17->text(), "ZD202601150001");
    EXPECT_EQ(receipt->QRLabel5, "结帐单号：ZD202601150002");
    EXPECT_EQ(receipt->QRLabel14, "卡内余额：328.00");
    // The lines' dataset was closed by the settlement, and the receipt still has its six rows
    // because it keeps its own.
    EXPECT_EQ(receipt->rowCount(), 6);
}

// With no lines the height falls back to the fixed 76, and the page and its summary band are still
// produced.
TEST_F(CashierSettle, AReceiptWithoutLinesOrMember)
{
    exec("delete from [临时结帐单]");
    TjzdreportForm* receipt = app::forms().jzdreportForm;
    checkout::ReceiptTexts texts;
    texts.guest = "宾客姓名：普通宾客";
    receipt->fill(texts);
    dm().ADODS_tmpjzd.open();
    receipt->setRows(dm().ADODS_tmpjzd);
    // Closed before the report is built: the report works from what setRows took over, not from
    // the open dataset.
    dm().ADODS_tmpjzd.close();
    const std::shared_ptr<print::Report> report = receipt->BuildReport();
    EXPECT_EQ(report->pageSize(), QSizeF(58, 76));
    EXPECT_EQ(report->pageCount(), 1);
    EXPECT_TRUE(report->hasBand(print::BandKind::Summary));
}

} // namespace
