/*
 * Adds a further deposit to a tag's open bill and hands over its remark. The caller fills Label1
 * with the tag, CurrencyEdit1 with the deposit so far and Edit1 with the present remark, because
 * BitBtn1Click builds the new values from them. ChangeRegistration is run inside ui::runAction,
 * and its result decides whether the window closes.
 */
#include "reception/xgdjform.h"

#include "admin/catalogue.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "reception/tagchanges.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace reception;

TxgdjForm::TxgdjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xgdjForm"));
    setWindowTitle(QStringLiteral("修改登记"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    layout->addWidget(Label1);
    auto* grid = new QGridLayout;
    auto row = [&](int r, const char* name, const QString& caption, QWidget* box) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, r, 0);
        grid->addWidget(box, r, 1);
    };
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    // Read-only and out of the focus order, so tabbing goes to the further deposit and the amount
    // already paid cannot be typed over.
    CurrencyEdit1->setReadOnly(true);
    CurrencyEdit1->setFocusPolicy(Qt::NoFocus);
    CurrencyEdit2 = admin::moneyBox(this, QStringLiteral("CurrencyEdit2"));
    // A further deposit is money received: a negative one would lower the deposit without trace.
    CurrencyEdit2->setMinimum(0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    row(0, "Label2", QStringLiteral("已交押金："), CurrencyEdit1);
    row(1, "Label3", QStringLiteral("续交押金："), CurrencyEdit2);
    row(2, "Label4", QStringLiteral("备注信息："), Edit1);
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    ui::EnterAsTab::install(this);
}

void TxgdjForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    // The new total is passed, not the increment: 200 paid and 50 more give 250. With nothing
    // further to pay, the old deposit goes through again and the remark can still be changed.
    const double deposit = core::roundMoney(CurrencyEdit1->value() + CurrencyEdit2->value());
    bool changed = false;
    if (!ui::runAction(dm.mainADOC,
                       [&] { changed = ChangeRegistration(dm, Label1->text(), deposit, Edit1->text().trimmed()); }))
        return;
    // Here the action ran but found no open bill for the tag; a failed action has already returned
    // above.
    if (!changed) {
        ui::warning(QStringLiteral("此手牌未开单！"));
        return;
    }
    ui::warning(QStringLiteral("修改信息成功！"));
    accept();
}

void TxgdjForm::BitBtn2Click()
{
    reject();
}
