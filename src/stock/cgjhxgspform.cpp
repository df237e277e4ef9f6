/*
 * Edits the price and quantity of one goods line and stores it with its amount. The opener sets
 * EditMode and the boxes before showing the dialog, and for mode 1 also ItemCode and ItemUnit.
 * Mode 1 appends a row to the pick list ADODS_tmpxzhd; modes 2 to 4 change the current row of the
 * document lines in ADODS_tmphd. After a purchase or return line is changed, the window concerned
 * is told through LinesChanged.
 */
#include "stock/cgjhxgspform.h"

#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "stock/cgjhform.h"
#include "stock/cgthform.h"
#include "stock/documents.h"
#include "stock/stockwidgets.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TcgjhxgspForm::TcgjhxgspForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cgjhxgspForm"));
    setWindowTitle(QStringLiteral("商品信息"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(260, 188);
    auto* grid = new QGridLayout(this);
    Label4 = stockui::label(this, {}, QStringLiteral("Label4"));
    CurrencyEdit1 = stockui::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    Edit1 = stockui::quantityBox(this, QStringLiteral("Edit1"));
    grid->addWidget(stockui::label(this, QStringLiteral("商品名称：")), 0, 0);
    grid->addWidget(Label4, 0, 1);
    grid->addWidget(stockui::label(this, QStringLiteral("单位成本：")), 1, 0);
    grid->addWidget(CurrencyEdit1, 1, 1);
    grid->addWidget(stockui::label(this, QStringLiteral("商品数量：")), 2, 0);
    grid->addWidget(Edit1, 2, 1);
    grid->addWidget(stockui::label(this, QStringLiteral("注：在此输入单位成本和商品数量")), 3, 0, 1, 2);
    auto* row = new QHBoxLayout;
    BitBtn1 = stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = stockui::button(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    row->addStretch();
    row->addWidget(BitBtn1);
    row->addWidget(BitBtn2);
    grid->addLayout(row, 4, 0, 1, 2);
    connect(BitBtn1, &QPushButton::clicked, this, &TcgjhxgspForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TcgjhxgspForm::BitBtn2Click);
    // editingFinished comes on Enter or when the box loses the focus, so a quantity left blank
    // turns into 1.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] {
        if (Edit1->text().isEmpty())
            Edit1->setText(QStringLiteral("1"));
    });
    ui::EnterAsTab::install(this);
}

void TcgjhxgspForm::BitBtn1Click()
{
    // The default is applied again because text set from code does not raise editingFinished, as
    // when the picker hands over an empty quantity.
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("1"));
    TzorvexDMForm& dm = *zorvexDMForm;
    double quantity = 0;
    // A quantity that cannot be read stops here: nothing is written and the dialog stays open for
    // another try.
    if (!ui::guarded([&] { quantity = stockui::quantityOf(Edit1, QStringLiteral("商品数量")); }))
        return;
    const double price = CurrencyEdit1->value();
    // The amount is stored in the row beside price and quantity, so it is worked out anew on each
    // confirmation and the three are written together.
    const double amount = stock::lineAmount(price, quantity);
    const bool written = ui::guarded([&] {
        if (EditMode == 1) {
            data::Dataset& pick = dm.ADODS_tmpxzhd;
            if (!pick.isOpen())
                pick.open();
            pick.append();
            // Code and unit come from the members the picker filled, because the dialog has no
            // boxes for them.
            pick.setField(QStringLiteral("项目编码"), ItemCode);
            pick.setField(QStringLiteral("项目名称"), Label4->text());
            pick.setField(QStringLiteral("单位"), ItemUnit);
            pick.setField(QStringLiteral("单价"), price);
            pick.setField(QStringLiteral("数量"), quantity);
            pick.setField(QStringLiteral("金额"), amount);
            pick.setField(QStringLiteral("当前时间"), core::now());
            pick.post();
        } else if (EditMode >= 2 && EditMode <= 4) {
            data::Dataset& lines = dm.ADODS_tmphd;
            if (!lines.hasRow())
                return;
            // The row changed is the one current in the shared dataset, so the opener must leave
            // the cursor on the line it wants edited.
            lines.edit();
            lines.setField(QStringLiteral("单价"), price);
            lines.setField(QStringLiteral("数量"), quantity);
            lines.setField(QStringLiteral("金额"), amount);
            lines.post();
        }
    });
    // On a failed write the dialog stays open and keeps what was typed.
    if (!written)
        return;
    // The purchase and return windows' totals are the sums of their lines.
    if (EditMode == 2)
        ui::guarded([] { app::forms().cgjhForm->LinesChanged(); });
    else if (EditMode == 3)
        ui::guarded([] { app::forms().cgthForm->LinesChanged(); });
    // Mode 1 notifies no window, because a picked line reaches the document only when the picker
    // saves its list.
    accept();
}

void TcgjhxgspForm::BitBtn2Click()
{
    reject();
}
