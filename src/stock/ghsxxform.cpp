/*
 * Keeps two linked grids: suppliers above, the documents of the current supplier below. Opening,
 * search, a row click and a confirmed deletion all end in loadCurrentDocuments(), which takes the
 * name from the current row and has LoadDocuments() rebind and reopen the lower query. Both
 * queries belong to the data module, and the supplier query also feeds the printed list, so a
 * search made here narrows the printout too. Adding and changing go through the shared TghsxxsForm
 * dialog, which is filled here before it is shown and reopens the supplier query itself.
 */
#include "stock/ghsxxform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "stock/ghsxxreportform.h"
#include "stock/ghsxxsform.h"
#include "stock/partners.h"
#include "stock/stockwidgets.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Needs a live data module; FormClose() tests the pointer first because it can run without one.
TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

// Code or name containing the text: one bound condition over both, kept apart by a character no
// one can type into the box.
const QString kCodeOrName = QStringLiteral("(ifnull([单位编号],'')||char(1)||ifnull([单位名称],''))");
// Bound in place of a name when no supplier is current: it matches no real name, so the query
// still opens and the grid keeps its columns.
const QString kNoRow = QStringLiteral("XXXYYYZZZ");

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TghsxxForm::TghsxxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ghsxxForm"));
    setWindowTitle(QStringLiteral("供货商信息"));
    resize(860, 560);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    SpeedButton1 = toolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("增加"));
    SpeedButton2 = toolButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("修改"));
    SpeedButton3 = toolButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("删除"));
    Edit1 = stockui::textBox(this, QStringLiteral("Edit1"));
    BitBtn1 = stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    BitBtn3 = stockui::button(this, QStringLiteral("BitBtn3"), QStringLiteral("打印"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(stockui::label(this, QStringLiteral("单位编号/名称：")));
    row->addWidget(Edit1);
    row->addWidget(BitBtn1);
    row->addWidget(BitBtn3);
    layout->addLayout(row);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    GroupBox1 = new QGroupBox(QStringLiteral("供货商信息"), splitter);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* top = new QVBoxLayout(GroupBox1);
    DBGrid1 = stockui::grid(GroupBox1, QStringLiteral("DBGrid1"), &dm().ADODS_ghs);
    top->addWidget(DBGrid1);
    GroupBox2 = new QGroupBox(QStringLiteral("往来帐务"), splitter);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* bottom = new QVBoxLayout(GroupBox2);
    DBGrid2 = stockui::grid(GroupBox2, QStringLiteral("DBGrid2"), &dm().ADOQ_djhzxx);
    // The cast relies on stockui::grid() having given the table a DatasetModel.
    qobject_cast<ui::DatasetModel*>(DBGrid2->model())
        ->setMoneyColumns({QStringLiteral("应付帐款"), QStringLiteral("已付帐款"), QStringLiteral("应收帐款"),
                           QStringLiteral("已收帐款")});
    bottom->addWidget(DBGrid2);
    splitter->addWidget(GroupBox1);
    splitter->addWidget(GroupBox2);
    layout->addWidget(splitter, 1);
    dm().ADOQ_djhzxx.setPageSize(data::Query::kDefaultPageSize);

    connect(SpeedButton1, &QToolButton::clicked, this, &TghsxxForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TghsxxForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TghsxxForm::SpeedButton3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TghsxxForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TghsxxForm::BitBtn3Click);
    connect(DBGrid1, &QTableView::clicked, this, &TghsxxForm::DBGrid1CellClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TghsxxForm::DBGrid1DblClick);
}

void TghsxxForm::LayoutSuppliers()
{
    ui::setColumnWidths(DBGrid1, {80, 120, 80, 100, 120, 160});
}

// The name is bound while the query is closed, so the reopened one runs with the new value. An
// empty name with none unset is bound as it stands; only none selects the placeholder.
void TghsxxForm::LoadDocuments(const QString& name, bool none)
{
    data::Query& documents = dm().ADOQ_djhzxx;
    documents.close();
    documents.bind(QStringLiteral("dwmc"), none ? kNoRow : name);
    documents.open();
    ui::setColumnWidths(DBGrid2, {70, 90, 50, 90, 70, 70, 70, 70, 70, 70, 120, 150});
}

// An empty or closed supplier list clears the lower grid instead of leaving the previous
// supplier's documents there.
void TghsxxForm::loadCurrentDocuments()
{
    data::Dataset& suppliers = dm().ADODS_ghs;
    const bool any = suppliers.isOpen() && suppliers.hasRow();
    LoadDocuments(any ? suppliers.text(QStringLiteral("单位名称")) : QString(), !any);
}

// The filter is dropped before the query opens, so a search from an earlier visit can't hide
// suppliers behind the now empty search box. Returns false when guarded() reports a failure.
bool TghsxxForm::PrepareSuppliers()
{
    Edit1->clear();
    return ui::guarded([&] {
        data::Dataset& suppliers = dm().ADODS_ghs;
        suppliers.close();
        suppliers.clearFilter();
        suppliers.open();
        LayoutSuppliers();
        loadCurrentDocuments();
    });
}

// The condition runs over code and name joined by char(1): for code 12 and name 34 the text 2
// finds the row, but 23 does not, as it would span the two. Blank input removes the filter and
// brings every supplier back. The documents are reloaded last because the current row may have
// changed or gone.
void TghsxxForm::BitBtn1Click()
{
    const QString text = Edit1->text().trimmed();
    ui::guarded([&] {
        data::Dataset& suppliers = dm().ADODS_ghs;
        if (text.isEmpty())
            suppliers.clearFilter();
        else
            suppliers.setFilter({{kCodeOrName, data::Query::Condition::Contains, text}});
        if (suppliers.isOpen())
            suppliers.refresh();
        else
            suppliers.open();
        loadCurrentDocuments();
    });
}

void TghsxxForm::DBGrid1CellClick()
{
    ui::guarded([&] { loadCurrentDocuments(); });
}

// The dialog is one shared instance, so the texts of its last use are cleared and the code box,
// which SpeedButton2Click() disables, is enabled again.
void TghsxxForm::SpeedButton1Click()
{
    TghsxxsForm* dialog = app::forms().ghsxxsForm;
    for (QLineEdit* box : {dialog->Edit1, dialog->Edit2, dialog->Edit3, dialog->Edit4, dialog->Edit5})
        box->clear();
    dialog->Memo1->clear();
    dialog->IsNew = true;
    dialog->Edit1->setEnabled(true);
    ui::showModal(dialog);
}

void TghsxxForm::SpeedButton2Click()
{
    data::Dataset& suppliers = dm().ADODS_ghs;
    if (!suppliers.isOpen() || !suppliers.hasRow())
        return;
    // The reserved supplier is recognised by its code, not its name; deletion makes the same test.
    if (suppliers.text(QStringLiteral("单位编号")) == stock::kReservedCode) {
        ui::warning(QStringLiteral("普通供货商是系统保留名称，不能被修改！"));
        return;
    }
    TghsxxsForm* dialog = app::forms().ghsxxsForm;
    dialog->Edit1->setText(suppliers.text(QStringLiteral("单位编号")));
    dialog->Edit2->setText(suppliers.text(QStringLiteral("单位名称")));
    dialog->Edit3->setText(suppliers.text(QStringLiteral("联系人")));
    dialog->Edit4->setText(suppliers.text(QStringLiteral("联系电话")));
    dialog->Edit5->setText(suppliers.text(QStringLiteral("联系地址")));
    dialog->Memo1->setPlainText(suppliers.text(QStringLiteral("备注")));
    dialog->IsNew = false;
    // The code is the key by which the dialog's update finds the row, so it can't be edited; a
    // changed code would update another supplier or none.
    dialog->Edit1->setEnabled(false);
    ui::showModal(dialog);
}

void TghsxxForm::DBGrid1DblClick()
{
    SpeedButton2Click();
}

void TghsxxForm::SpeedButton3Click()
{
    data::Dataset& suppliers = dm().ADODS_ghs;
    if (!suppliers.isOpen() || !suppliers.hasRow())
        return;
    if (suppliers.text(QStringLiteral("单位编号")) == stock::kReservedCode) {
        ui::warning(QStringLiteral("普通供货商是系统保留名称，不能被删除！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("删除该供货商其往来业务明细将一并删除，确定删除吗？")))
        return;
    // The row is identified before the action starts, so the deletion doesn't depend on where the
    // list stands while it runs.
    const qint64 rowid = suppliers.rowid();
    const bool deleted = ui::runAction(dm().mainADOC, [&] { stock::DeleteSupplier(dm(), rowid); });
    // The supplier list is read again only after a successful deletion; the documents are reloaded
    // either way, for the row that is current by then.
    ui::guarded([&] {
        if (deleted)
            suppliers.refresh();
        loadCurrentDocuments();
    });
}

void TghsxxForm::BitBtn3Click()
{
    ui::guarded([] { app::forms().ghsxxreportForm->QuickRep1Preview(); });
}

// At shutdown the data module may already be gone, and dm() would then dereference null. Clearing
// the filter keeps this search out of the next use of the shared query.
void TghsxxForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    dm().ADODS_ghs.clearFilter();
    dm().ADODS_ghs.close();
    dm().ADOQ_djhzxx.close();
}

// accept(), reject() and closing the visible window all pass through done(), so the queries are
// released on each of these ways out.
void TghsxxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
