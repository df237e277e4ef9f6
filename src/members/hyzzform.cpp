/*
 * Moves money from one stored-value card to another. PrepareTransfer has to run first, because the
 * giver's number and balance are kept in the two labels and read back from there on OK. Typing a
 * receiver's number looks up his name at once. OK then checks password, amount and receiver, asks
 * for confirmation, writes the transfer, and refreshes the transfer and member lists before
 * closing.
 */
#include "members/hyzzform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "members/hyglform.h"
#include "members/memberrecords.h"
#include "members/storedvalue.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QDoubleSpinBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ThyzzForm::ThyzzForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hyzzForm"));
    setWindowTitle(QStringLiteral("储值卡转帐"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Label7 = admin::valueLabel(this, QStringLiteral("Label7"), Qt::blue);
    Label8 = admin::valueLabel(this, QStringLiteral("Label8"), Qt::red);
    Edit1 = admin::passwordBox(this, QStringLiteral("Edit1"));
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    Edit3->setReadOnly(true);
    admin::placeFields(grid, 1,
                       {{QStringLiteral("转帐编号："), Label7},
                        {QStringLiteral("当前余额："), Label8},
                        {QStringLiteral("转帐密码："), Edit1},
                        {QStringLiteral("转帐金额："), CurrencyEdit1},
                        {QStringLiteral("接收转帐人编号："), Edit2},
                        {QStringLiteral("接收转帐人姓名："), Edit3}});
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    // textChanged also fires when code changes the text, so clearing Edit2 in PrepareTransfer runs
    // the lookup too; it returns early on an empty number.
    connect(Edit2, &QLineEdit::textChanged, this, &ThyzzForm::Edit2Change);
    ui::EnterAsTab::install(this);
    resize(320, 240);
}

void ThyzzForm::PrepareTransfer(const QString& number, double balance)
{
    Label7->setText(number);
    // BitBtn1Click takes this text back as the limit for the amount, so the user is held to the
    // balance he sees.
    Label8->setText(members::shortestText(core::roundMoney(balance)));
    for (QLineEdit* box : {Edit1, Edit2, Edit3})
        box->clear();
    CurrencyEdit1->setValue(0);
}

void ThyzzForm::Edit2Change()
{
    // The old name goes first, so a number that is unknown or only half typed never stands beside
    // the name of another card.
    Edit3->clear();
    const QString number = Edit2->text().trimmed();
    if (number.isEmpty())
        return;
    ui::guarded([&] {
        const members::CardRow card = members::ReadCard(*zorvexDMForm, number);
        if (card.found)
            Edit3->setText(card.name);
    });
}

void ThyzzForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    const QString giver = Label7->text();
    members::CardRow giving;
    // The giver's card is read afresh on each OK, so the password is checked against the one
    // stored now. An error or a missing card ends here with the dialog open.
    if (!ui::guarded([&] { giving = members::ReadCard(dm, giver); }) || !giving.found)
        return;
    if (!members::cardPasswordMatches(giving.password, Edit1->text())) {
        ui::warning(QStringLiteral("转帐密码不正确，请重新输入！"));
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    const double amount = CurrencyEdit1->value();
    const double balance = Label8->text().toDouble();
    if (core::toCents(amount) <= 0) {
        admin::refuse(CurrencyEdit1, QStringLiteral("请输入转帐金额！"), QMessageBox::Warning);
        return;
    }
    // Amounts are compared as cents because doubles carry tiny errors: 0.1 + 0.2 is greater than
    // 0.3 as a double, though both mean 30 cents. The whole balance may be transferred, since only
    // a larger amount is refused.
    if (core::toCents(amount) > core::toCents(balance)) {
        admin::refuse(CurrencyEdit1, QStringLiteral("转帐金额不能大于转帐余额！"), QMessageBox::Warning);
        return;
    }
    const QString receiver = Edit2->text().trimmed();
    if (receiver.isEmpty()) {
        admin::refuse(Edit2, QStringLiteral("请输入接收转帐的编号！"), QMessageBox::Warning);
        return;
    }
    // Member numbers ignore ASCII case, as the database compares them: "a01" is the card "A01".
    if (members::sameMemberNumber(receiver, giver)) {
        admin::refuse(Edit2, QStringLiteral("接收转帐的编号不能和转帐编号相同！"), QMessageBox::Warning);
        return;
    }
    members::CardRow receiving;
    if (!ui::guarded([&] { receiving = members::ReadCard(dm, receiver); }))
        return;
    const double receiverBalance = receiving.found ? receiving.balance : 0;
    if (!ui::confirm(QStringLiteral("确定转帐吗？")))
        return;
    // The confirmation can stay open for any length of time, so the receiver's card is read again
    // afterwards. The test of its kind below uses this second reading.
    if (!ui::guarded([&] { receiving = members::ReadCard(dm, receiver); }) || !receiving.found)
        return;
    if (receiving.kind != members::kStoredValueCard) {
        admin::refuse(Edit2, QStringLiteral("接收编号非储值卡，不能接收转帐！"), QMessageBox::Warning);
        return;
    }
    members::Transfer transfer;
    transfer.giverNumber = giver;
    transfer.giverName = giving.name;
    transfer.giverBalanceShown = balance;
    transfer.receiverNumber = receiver;
    transfer.receiverName = Edit3->text().trimmed();
    transfer.receiverBalance = receiverBalance;
    transfer.amount = amount;
    // Without a login window the operator is recorded as an empty text.
    transfer.handler = app::forms().LoginForm ? app::forms().LoginForm->CurrentOperator : QString();
    transfer.at = core::now();
    // When the write fails, the dialog stays open with its entries, and neither the lists nor the
    // success message are reached.
    if (!ui::runAction(dm.mainADOC, [&] { members::WriteTransfer(dm, transfer); }))
        return;
    ThyglForm* management = app::forms().hyglForm;
    // Both lists are refreshed before the message, so they already show the new transfer and
    // balances behind it.
    management->ShowTodaysTransfers();
    management->ReopenMembers();
    ui::warning(QStringLiteral("会员转帐成功！"));
    accept();
}

void ThyzzForm::BitBtn2Click()
{
    reject();
}
