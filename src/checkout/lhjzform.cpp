/*
 * Divides one amount over four kinds of payment and settles the bill with that split. prepare()
 * has to run before each showing, since it resets the ticks and amounts and sets the sum to
 * settle. Ticking a kind offers it the remainder, and split() gathers the widgets into one value.
 * Confirming checks that value, puts it into the request taken from the cashier window and calls
 * SettleBill. The cashier window also supplies the balance for the check and receives the result.
 */
#include "checkout/lhjzform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "checkout/syjzform.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TlhjzForm::TlhjzForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("lhjzForm"));
    setWindowTitle(QStringLiteral("联合结帐方式"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("结算金额："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setReadOnly(true);
    top->addWidget(Label1);
    top->addWidget(CurrencyEdit1);
    layout->addLayout(top);

    GroupBox1 = new QGroupBox(QStringLiteral("请选择结帐方式并输入金额"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    CheckBox1 = admin::checkBox(GroupBox1, QStringLiteral("CheckBox1"), QStringLiteral("用现金支付"));
    CheckBox2 = admin::checkBox(GroupBox1, QStringLiteral("CheckBox2"), QStringLiteral("代金券支付"));
    CheckBox3 = admin::checkBox(GroupBox1, QStringLiteral("CheckBox3"), QStringLiteral("信用卡支付"));
    CheckBox4 = admin::checkBox(GroupBox1, QStringLiteral("CheckBox4"), QStringLiteral("储值卡支付"));
    CurrencyEdit2 = admin::moneyBox(GroupBox1, QStringLiteral("CurrencyEdit2"));
    CurrencyEdit3 = admin::moneyBox(GroupBox1, QStringLiteral("CurrencyEdit3"));
    CurrencyEdit4 = admin::moneyBox(GroupBox1, QStringLiteral("CurrencyEdit4"));
    CurrencyEdit5 = admin::moneyBox(GroupBox1, QStringLiteral("CurrencyEdit5"));
    Edit1 = admin::textBox(GroupBox1, QStringLiteral("Edit1"));
    // The three arrays run in parallel: index i joins a tick box, its amount and its unit text in
    // one grid row, so their order has to agree.
    QCheckBox* boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    QDoubleSpinBox* amounts[] = {CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5};
    const char* units[] = {"元", "元", "元，卡号：", "元"};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(boxes[i], i, 0);
        grid->addWidget(amounts[i], i, 1);
        auto* unit = new QLabel(QString::fromUtf8(units[i]), GroupBox1);
        // Rows 0 to 3 give the names Label2 to Label5; Label1 and Label6 belong to captions
        // outside the group.
        unit->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        grid->addWidget(unit, i, 2);
    }
    // Row 2 is the credit card row, whose unit text ends with the caption for this card number
    // box.
    grid->addWidget(Edit1, 2, 3);
    layout->addWidget(GroupBox1);

    auto* remark = new QHBoxLayout;
    auto* remarkCaption = new QLabel(QStringLiteral("结帐备注："), this);
    remarkCaption->setObjectName(QStringLiteral("Label6"));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    remark->addWidget(remarkCaption);
    remark->addWidget(Edit2);
    layout->addLayout(remark);
    layout->addLayout(admin::okCancelRow(this, BitBtn3, BitBtn4, admin::Spare::Left));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    connect(BitBtn3, &QPushButton::clicked, this, &TlhjzForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TlhjzForm::BitBtn4Click);
    // toggled also fires when code changes the state through setChecked(), which is why prepare()
    // silences the boxes first.
    connect(CheckBox1, &QCheckBox::toggled, this, &TlhjzForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TlhjzForm::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TlhjzForm::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TlhjzForm::CheckBox4Click);
    FormCreate();
}

void TlhjzForm::FormCreate()
{
    SettlingChargedBill = false;
}

void TlhjzForm::prepare(double toSettle, bool storedValue, bool settlingChargedBill)
{
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        // Blocks the box until the end of this pass of the loop. The slots do not run, and the
        // lines below reset the amounts and the card number directly.
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    CheckBox4->setEnabled(storedValue);
    for (QDoubleSpinBox* amount : {CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5}) {
        amount->setValue(0);
        amount->setEnabled(false);
    }
    Edit1->setEnabled(false);
    CurrencyEdit1->setValue(toSettle);
    Edit1->clear();
    Edit2->clear();
    SettlingChargedBill = settlingChargedBill;
}

// Takes the widgets as they stand and checks nothing; that is left to checkCombined(). The amount
// of an unticked kind is 0, because prepare() and kindToggled() set it so.
checkout::CombinedSplit TlhjzForm::split() const
{
    checkout::CombinedSplit s;
    s.cashTicked = CheckBox1->isChecked();
    s.cash = CurrencyEdit2->value();
    s.voucherTicked = CheckBox2->isChecked();
    s.voucher = CurrencyEdit3->value();
    s.creditTicked = CheckBox3->isChecked();
    s.credit = CurrencyEdit4->value();
    s.cardTicked = CheckBox4->isChecked();
    s.card = CurrencyEdit5->value();
    s.cardNumber = Edit1->text();
    s.remark = Edit2->text();
    return s;
}

void TlhjzForm::kindToggled(QCheckBox* box, QDoubleSpinBox* amount)
{
    // Setting the amount to 0 releases its share, so the next kind ticked is offered it as part of
    // the remainder.
    if (!box->isChecked()) {
        amount->setValue(0);
        amount->setEnabled(false);
        return;
    }
    // With 100.00 to settle and 30.00 in cash, ticking vouchers gives 10000 - 3000 = 7000 cents,
    // so 70.00 is filled in. Unticked kinds hold 0 and need no test of their own. Counting in
    // whole cents keeps fractions of the doubles out of the remainder.
    qint64 rest = core::toCents(CurrencyEdit1->value());
    for (QDoubleSpinBox* other : {CurrencyEdit2, CurrencyEdit3, CurrencyEdit4, CurrencyEdit5}) {
        if (other != amount)
            rest -= core::toCents(other->value());
    }
    // The figure is a proposal: the box is enabled next and can be edited, and the other amounts
    // do not follow such an edit. setValue() clamps a remainder outside the range of the box.
    amount->setValue(double(rest) / 100.0);
    amount->setEnabled(true);
}

void TlhjzForm::CheckBox1Click()
{
    kindToggled(CheckBox1, CurrencyEdit2);
}

void TlhjzForm::CheckBox2Click()
{
    kindToggled(CheckBox2, CurrencyEdit3);
}

void TlhjzForm::CheckBox3Click()
{
    kindToggled(CheckBox3, CurrencyEdit4);
    // The card number goes with the credit card tick. Clearing it on untick keeps split() from
    // carrying a number for a kind that is not used.
    Edit1->setEnabled(CheckBox3->isChecked());
    if (!CheckBox3->isChecked())
        Edit1->clear();
}

void TlhjzForm::CheckBox4Click()
{
    kindToggled(CheckBox4, CurrencyEdit5);
}

void TlhjzForm::BitBtn3Click()
{
    TsyjzForm* cashier = app::forms().syjzForm;
    if (!cashier)
        return;
    if (!ui::confirm(checkout::kConfirmSettle))
        return;
    // One snapshot is both checked and settled, so the split that passed the check is the one that
    // enters the request.
    const checkout::CombinedSplit parts = split();
    const checkout::Refusal refusal = checkout::checkCombined(parts, CurrencyEdit1->value(), cashier->balanceShown());
    // This refusal goes to the cashier window as a top-up offer instead of a warning. The dialog
    // stays open with the split unchanged, so it can be confirmed again.
    if (refusal == checkout::Refusal::BalanceTooLow) {
        cashier->offerTopUp(refusal);
        return;
    }
    if (refusal != checkout::Refusal::None) {
        ui::warning(checkout::refusalText(refusal));
        if (refusal == checkout::Refusal::CreditCardNumberMissing)
            Edit1->setFocus();
        return;
    }
    // The cashier window fills the request for the bill; only the split and the charged-bill flag
    // are replaced here.
    checkout::SettlementRequest request = cashier->settlementRequest();
    request.combined = parts;
    request.settlingChargedBill = SettlingChargedBill;
    TzorvexDMForm& dm = *zorvexDMForm;
    checkout::SettlementResult result;
    // If the action fails, the window stays open with the entries kept, and finishSettlement() is
    // not called. The result is declared outside the lambda because it is passed on afterwards.
    if (!ui::runAction(dm.mainADOC, [&] { result = checkout::SettleBill(dm, request); }))
        return;
    cashier->finishSettlement(result);
    accept();
}

void TlhjzForm::BitBtn4Click()
{
    reject();
}
