/*
 * Asks for an amount and books it as a payment or a collection on the document header that is
 * current in the shared query. The opener has to set PayMode and the blank captions before showing
 * the dialog. Confirming runs the booking in one transaction, refreshes the header query and
 * closes the dialog; cancelling writes nothing.
 */
#include "stock/yfysform.h"

#include "data/datamodule.h"
#include "stock/documents.h"
#include "stock/stockwidgets.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TyfysForm::TyfysForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("yfysForm"));
    setWindowTitle(QStringLiteral("应付应收"));
    auto* grid = new QGridLayout(this);
    Label1 = stockui::label(this, QStringLiteral("货单编号："), QStringLiteral("Label1"));
    Label2 = stockui::label(this, {}, QStringLiteral("Label2"));
    Label3 = stockui::label(this, {}, QStringLiteral("Label3"));
    Label4 = stockui::label(this, {}, QStringLiteral("Label4"));
    Label5 = stockui::label(this, {}, QStringLiteral("Label5"));
    for (QLabel* value : {Label4, Label5})
        value->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    CurrencyEdit1 = stockui::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label4, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label5, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(CurrencyEdit1, 2, 1);
    auto* row = new QHBoxLayout;
    BitBtn1 = stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = stockui::button(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    row->addStretch();
    row->addWidget(BitBtn1);
    row->addWidget(BitBtn2);
    grid->addLayout(row, 3, 0, 1, 2);
    connect(BitBtn1, &QPushButton::clicked, this, &TyfysForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TyfysForm::BitBtn2Click);
    // The filter is a child of the dialog and goes away with it.
    ui::EnterAsTab::install(this);
}

void TyfysForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Dataset& headers = dm.ADOQ_djhz;
    // With the initial PayMode of 0 this block is skipped, and the dialog is accepted without
    // booking anything.
    if (PayMode == stock::kPayMode || PayMode == stock::kCollectMode) {
        // With no current header there is nothing to book on, and the dialog stays open.
        if (!headers.hasRow())
            return;
        const qint64 rowid = headers.rowid();
        const double amount = CurrencyEdit1->value();
        // On failure runAction has already shown the error; the dialog stays open with the amount
        // still in it.
        if (!ui::runAction(dm.mainADOC, [&] { stock::AddPayment(dm, rowid, PayMode, amount); }))
            return;
        // The header grid shows the new total at once.
        ui::guarded([&] { headers.refresh(); });
    }
    // Reached even when the refresh fails, because the booking is committed by then.
    accept();
}

void TyfysForm::BitBtn2Click()
{
    reject();
}
