#include "checkout/showbill.h"

#include "app/forms.h"
#include "checkout/syjzform.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

void showCheckoutBill(const checkout::BuiltBill& bill)
{
    if (TsyjzForm* cashier = app::forms().syjzForm)
        cashier->showBill(bill);
}

void showChargedBill(const checkout::ChargedBill& charged)
{
    TsyjzForm* cashier = app::forms().syjzForm;
    if (!cashier)
        return;
    // Filled as any bill, then the charged bill's own: the member it was charged to, who cannot
    // change and is not priced again, and no charging it a second time.
    cashier->prepareBill(charged.bill);
    cashier->setWindowTitle(QStringLiteral("挂帐单结帐"));
    cashier->SettlingChargedBill = true;
    cashier->Panel9->setText(charged.caption());
    cashier->Edit1->setText(charged.memberNumber);
    cashier->Edit1->setEnabled(false);
    cashier->CheckBox2->setEnabled(false);
    cashier->Label21->setText(charged.nameLabel());
    cashier->Label22->setText(charged.level);
    cashier->Label8->setText(charged.accountCaption());
    cashier->Label23->setText(charged.accountText());
    cashier->Label14->setText(charged.paymentCaption());
    cashier->CurrencyEdit2->setReadOnly(!charged.discountCard());
    cashier->CurrencyEdit2->setValue(charged.cardDebit());
    // The stored-value mode follows the amount to collect; the change is shown from both boxes.
    cashier->CurrencyEdit1Change();
    ui::showModal(cashier);
}
