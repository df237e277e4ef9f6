/*
 * Shows the store list and lets the user add, rename or delete a store. PrepareStores opens
 * ADODS_ckxx and must succeed before the list is of use. Adding and changing share one TckszsForm,
 * told apart by IsNew; that dialog writes the row and reopens the dataset itself, so nothing is
 * refreshed here after it closes. The store with the reserved code can be neither changed nor
 * deleted.
 */
#include "stock/ckszform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "stock/ckszsform.h"
#include "stock/partners.h"
#include "stock/stockwidgets.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

} // namespace

TckszForm::TckszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ckszForm"));
    setWindowTitle(QStringLiteral("仓库设置"));
    resize(360, 320);
    auto* layout = new QHBoxLayout(this);
    DBGrid1 = stockui::grid(this, QStringLiteral("DBGrid1"), &dm().ADODS_ckxx);
    layout->addWidget(DBGrid1, 1);
    auto* buttons = new QVBoxLayout;
    BitBtn1 = stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("添加"));
    BitBtn2 = stockui::button(this, QStringLiteral("BitBtn2"), QStringLiteral("修改"));
    BitBtn3 = stockui::button(this, QStringLiteral("BitBtn3"), QStringLiteral("删除"));
    BitBtn4 = stockui::button(this, QStringLiteral("BitBtn4"), QStringLiteral("关闭"));
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &TckszForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TckszForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TckszForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TckszForm::BitBtn4Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TckszForm::DBGrid1DblClick);
}

// Public because TckszsForm calls it too, after it has closed and reopened the dataset.
void TckszForm::LayoutStores()
{
    ui::setColumnWidths(DBGrid1, {75, 100});
}

bool TckszForm::PrepareStores()
{
    return ui::guarded([&] {
        // Closing first makes open() read the stores afresh even if the dataset was left open.
        dm().ADODS_ckxx.close();
        dm().ADODS_ckxx.open();
        LayoutStores();
    });
}

void TckszForm::BitBtn1Click()
{
    TckszsForm* dialog = app::forms().ckszsForm;
    dialog->Edit1->clear();
    dialog->Edit2->clear();
    // The dialog object is reused and BitBtn2Click disables this box, so without this line a new
    // store could get no code after an earlier change.
    dialog->Edit1->setEnabled(true);
    dialog->IsNew = true;
    ui::showModal(dialog);
}

void TckszForm::BitBtn2Click()
{
    data::Dataset& stores = dm().ADODS_ckxx;
    if (!stores.isOpen() || !stores.hasRow())
        return;
    // The check comes before the dialog opens, and double clicks are covered because they are
    // routed through this method.
    if (stores.text(QStringLiteral("仓库编号")) == stock::kReservedCode) {
        ui::warning(QStringLiteral("主仓库是系统保留名称，不能被修改！"));
        return;
    }
    TckszsForm* dialog = app::forms().ckszsForm;
    dialog->Edit1->setText(stores.text(QStringLiteral("仓库编号")));
    dialog->Edit2->setText(stores.text(QStringLiteral("仓库名称")));
    // The code is the key by which the update finds its row, so it is locked and only the name can
    // change.
    dialog->Edit1->setEnabled(false);
    dialog->IsNew = false;
    ui::showModal(dialog);
}

void TckszForm::DBGrid1DblClick()
{
    BitBtn2Click();
}

void TckszForm::BitBtn3Click()
{
    data::Dataset& stores = dm().ADODS_ckxx;
    if (!stores.isOpen() || !stores.hasRow())
        return;
    if (stores.text(QStringLiteral("仓库编号")) == stock::kReservedCode) {
        ui::warning(QStringLiteral("主仓库是系统保留名称，不能被删除！"));
        return;
    }
    // The question comes after the checks, so it is asked only for a row that may be deleted.
    if (!ui::confirm(QStringLiteral("删除后将不能恢复，真的要删除？")))
        return;
    // Only the store's row goes: its stock rows stay under its name.
    ui::guarded([&] { stores.remove(); });
}

void TckszForm::BitBtn4Click()
{
    reject();
}

void TckszForm::FormClose()
{
    // Guards against the data module being gone already when the dialog closes.
    if (zorvexDMForm)
        dm().ADODS_ckxx.close();
}

void TckszForm::done(int result)
{
    // All ways of closing the dialog meet in done(), so the dataset is released here and not in
    // the button's slot.
    FormClose();
    QDialog::done(result);
}
