/*
 * Takes a top-up for a member's stored-value card, writes it and previews a slip for it.
 * PrepareTopUp must run before the dialog is shown; the checkout enters through
 * PrepareCheckoutTopUp, which checks the permission and reads the card first. TopUpSource
 * remembers where the dialog was opened from, and BitBtn1Click uses it to decide whether the
 * balance is written and which display is updated. The labels are working storage as well as
 * display: the number, name, balance and ratio are read back from them.
 */
#include "members/hyczform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "app/gate.h"
#include "app/loginform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "members/hyczreportform.h"
#include "members/hyglform.h"
#include "members/storedvalue.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QDoubleSpinBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

ThyczForm::ThyczForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hyczForm"));
    setWindowTitle(QStringLiteral("会员储值卡充值"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Label7 = admin::valueLabel(this, QStringLiteral("Label7"), Qt::blue);
    Label8 = admin::valueLabel(this, QStringLiteral("Label8"), Qt::blue);
    Label9 = admin::valueLabel(this, QStringLiteral("Label9"), Qt::red);
    Label10 = admin::valueLabel(this, QStringLiteral("Label10"), Qt::red);
    Label10->setText(QStringLiteral("1"));
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = admin::moneyBox(this, QStringLiteral("CurrencyEdit2"));
    admin::placeFields(grid, 1,
                       {{QStringLiteral("会员卡编号："), Label7},
                        {QStringLiteral("持卡人姓名："), Label8},
                        {QStringLiteral("储值卡余额："), Label9},
                        {QStringLiteral("本次充值金额："), CurrencyEdit1},
                        {QStringLiteral("折对现金比例："), Label10},
                        {QStringLiteral("折对现金金额："), CurrencyEdit2}});
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    connect(CurrencyEdit1, &QDoubleSpinBox::valueChanged, this, &ThyczForm::CurrencyEdit1Change);
    ui::EnterAsTab::install(this);
    resize(300, 240);
    FormCreate();
}

void ThyczForm::FormCreate()
{
    TopUpSource = 0;
}

bool ThyczForm::PrepareTopUp(const QString& number, const QString& name, double balance, int source)
{
    double ratio = 1;
    // The ratio is read before any field changes, so a database error leaves the form as it was.
    if (!ui::guarded([&] { ratio = members::ReadConversionRatio(*zorvexDMForm); }))
        return false;
    Label7->setText(number);
    Label8->setText(name);
    Label9->setText(core::formatMoney(balance));
    // The label is the only place the ratio is kept, and CurrencyEdit1Change parses it back, so
    // its text has to stay a plain number.
    Label10->setText(members::shortestText(ratio));
    CurrencyEdit1->setValue(0);
    // Zeroing the first box recalculates this one only if the first box's value changes, because
    // Qt sends no valueChanged otherwise; hence the explicit zero.
    CurrencyEdit2->setValue(0);
    TopUpSource = source;
    // A label left from an earlier checkout is forgotten, so a top-up from elsewhere cannot write
    // to it.
    if (source != kFromCheckout)
        m_checkoutBalance = nullptr;
    return true;
}

bool ThyczForm::PrepareCheckoutTopUp(const QString& memberNumber, QLabel* balanceLabel)
{
    if (!CheckFunctionPermission(QStringLiteral("会员充值")))
        return false;
    const QString number = memberNumber.trimmed();
    members::CardRow card;
    if (!ui::guarded([&] { card = members::ReadCard(*zorvexDMForm, number); }))
        return false;
    if (!card.found) {
        ui::warning(QStringLiteral("没有此会员，请查看会员输入是否有误！"));
        return false;
    }
    if (!PrepareTopUp(number, card.name, card.balance, kFromCheckout))
        return false;
    // Stored only once the preparation has succeeded; BitBtn1Click later puts the new balance into
    // this label of the caller's.
    m_checkoutBalance = balanceLabel;
    return true;
}

void ThyczForm::CurrencyEdit1Change()
{
    // Each change of the amount recalculates the converted sum and replaces whatever that box
    // held.
    CurrencyEdit2->setValue(members::convertedAmount(CurrencyEdit1->value(), Label10->text().toDouble()));
}

void ThyczForm::BitBtn1Click()
{
    if (core::toCents(CurrencyEdit1->value()) == 0) {
        admin::refuse(CurrencyEdit1, QStringLiteral("请输入充值金额！"), QMessageBox::Warning);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    members::TopUp topUp;
    topUp.memberNumber = Label7->text();
    topUp.memberName = Label8->text();
    topUp.balanceShown = Label9->text().toDouble();
    topUp.paid = CurrencyEdit1->value();
    topUp.credited = CurrencyEdit2->value();
    // The write is told to update the card's balance only for top-ups opened from the member list
    // or the checkout.
    topUp.writeBalance = TopUpSource == kFromMembers || TopUpSource == kFromCheckout;
    topUp.cashier = app::forms().LoginForm ? app::forms().LoginForm->CurrentOperator : QString();
    // The time is taken once, so the record and the slip carry the same moment.
    topUp.at = core::now();
    members::TopUpResult result;
    // On failure the dialog stays open, and neither the displays nor the slip are touched.
    if (!ui::runAction(dm.mainADOC, [&] { result = members::WriteTopUp(dm, topUp); }))
        return;

    ThyglForm* management = app::forms().hyglForm;
    if (TopUpSource == kFromMembers)
        management->ReopenMembers();
    else if (TopUpSource == kFromCheckout && m_checkoutBalance)
        m_checkoutBalance->setText(core::formatMoney(result.newBalance));
    // Today's top-ups are shown anew whatever the source, since each successful write adds to
    // them.
    management->ShowTodaysTopUps();
    ui::warning(QStringLiteral("充值成功！当前卡内总金额为：") + core::formatMoney(result.newBalance));

    ThyczreportForm* slip = app::forms().hyczreportForm;
    // The slip is filled from the values passed to the write and the balance it returned, and this
    // has to be done before the preview is built.
    slip->QRLabel9 = topUp.memberNumber;
    slip->QRLabel10 = topUp.memberName;
    slip->QRLabel11 = topUp.at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    slip->QRLabel12 = core::formatMoney(core::roundMoney(topUp.paid));
    slip->QRLabel13 = core::formatMoney(core::roundMoney(topUp.credited));
    slip->QRLabel14 = core::formatMoney(result.newBalance);
    slip->QRLabel15 = topUp.cashier;
    slip->QuickRep1Preview();
    accept();
}

void ThyczForm::BitBtn2Click()
{
    reject();
}
