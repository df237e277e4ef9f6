/*
 * Asks how much of a consumption line to return and books it through ReturnLine. The line's
 * details come in through the public fields, which the opener fills after construction. A refused
 * quantity or a failed write leaves the dialog open; success refreshes the lines window and
 * accepts.
 */
#include "reception/gktcform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "data/datamodule.h"
#include "reception/linechanges.h"
#include "reception/zjxfform.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace reception;

TgktcForm::TgktcForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gktcForm"));
    setWindowTitle(QStringLiteral("退单窗口"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* caption = new QLabel(QStringLiteral("退单数量："), this);
    caption->setObjectName(QStringLiteral("Label1"));
    Edit1 = admin::numberBox(this, QStringLiteral("Edit1"), QStringLiteral("退单数量"), true);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    grid->addWidget(caption, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label3, 1, 0, 1, 2);
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    ui::EnterAsTab::install(this);
    // Clears the line's details, so values for them must be set after the constructor has
    // finished.
    FormCreate();
}

void TgktcForm::FormCreate()
{
    BillNo.clear();
    HandTagNo.clear();
    ItemName.clear();
    Waiter.clear();
    BillingMode.clear();
    UnitPrice = 0;
    ReturnableQty = 0;
    LineId = 0;
}

void TgktcForm::BitBtn1Click()
{
    double quantity = 0;
    // Text that does not convert to a number stops here, with the dialog still open.
    if (!ui::guarded([&] { quantity = admin::numberOf(Edit1); }))
        return;
    // "0.0" or "." read as no quantity at all, not as a return of nothing.
    if (quantity <= 0) {
        admin::refuse(Edit1, kReturnQuantityMissing, QMessageBox::Critical);
        return;
    }
    // With 3 returnable, 2 passes and 4 is refused with a message built from the 3.
    if (quantityExceeds(quantity, ReturnableQty)) {
        admin::refuse(Edit1, returnTooLargeMessage(ReturnableQty), QMessageBox::Warning);
        return;
    }
    LineReturn r;
    r.bill = BillNo;
    r.tag = HandTagNo;
    r.item = ItemName;
    r.unitPrice = UnitPrice;
    r.waiter = Waiter;
    r.billingMode = BillingMode;
    r.line = LineId;
    // Handed over positive, as typed, although the return ends up as a negative line.
    r.quantity = quantity;
    // Without a login window the operator's name stays empty and the return is still booked.
    if (const TLoginForm* login = app::forms().LoginForm)
        r.operatorName = login->CurrentOperator;
    TzorvexDMForm& dm = *zorvexDMForm;
    if (!ui::runAction(dm.mainADOC, [&] { ReturnLine(dm, r); }))
        return;
    // The lines window may not exist. It is reloaded only after a successful write, so that it
    // shows the return.
    if (TzjxfForm* lines = app::forms().zjxfForm)
        lines->ReopenLines();
    accept();
}

void TgktcForm::BitBtn2Click()
{
    reject();
}
