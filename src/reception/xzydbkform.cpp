/*
 * Shows the rows of the shared dataset ADODS_xzydbk as a tick list and has the ticked ones taken
 * up on confirmation. A click on a box posts the new tick straight into the dataset, so the
 * confirm step passes no row list of its own. Nothing here opens the dataset; confirming and
 * rejecting both close it through FormClose.
 */
#include "reception/xzydbkform.h"

#include "admin/catalogue.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "reception/bookings.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/panels.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString kTicked = QStringLiteral("选中要开单的宾客");
}

TxzydbkForm::TxzydbkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xzydbkForm"));
    setWindowTitle(QStringLiteral("此包间预订情况"));
    resize(440, 260);

    Panel2 = ui::titlePanel(this, "Panel2", QStringLiteral("已预订此包间的宾客"));

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    if (zorvexDMForm)
        ui::bindGrid(DBGrid1, &zorvexDMForm->ADODS_xzydbk);
    PaintGridCell* look = applyGridLook(DBGrid1);
    look->setCheckBoxColumns({0});
    connect(DBGrid1, &QTableView::clicked, this, &TxzydbkForm::DBGrid1CellClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel2);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Both));
}

void TxzydbkForm::DBGrid1CellClick(const QModelIndex& index)
{
    data::Dataset& offered = zorvexDMForm->ADODS_xzydbk;
    // Column 0 is the check box column set in the constructor; a click in another column changes
    // nothing.
    if (!index.isValid() || index.column() != 0 || !offered.isOpen() || offered.isEmpty())
        return;
    ui::guarded([&] {
        // The clicked row must become current first, because the tick is read and written on the
        // current row.
        offered.setRow(index.row());
        const bool ticked = offered.flag(kTicked);
        offered.edit();
        offered.setField(kTicked, !ticked);
        offered.post();
    });
}

void TxzydbkForm::BitBtn1Click()
{
    // If the action fails, the window and its dataset stay open with the ticks in place.
    if (!ui::runAction(zorvexDMForm->mainADOC, [] { reception::takeUpTickedBookings(*zorvexDMForm); }))
        return;
    FormClose();
    accept();
}

void TxzydbkForm::BitBtn2Click()
{
    reject();
}

void TxzydbkForm::reject()
{
    FormClose();
    QDialog::reject();
}

void TxzydbkForm::FormClose()
{
    if (zorvexDMForm)
        zorvexDMForm->ADODS_xzydbk.close();
}
