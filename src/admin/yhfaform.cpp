/*
 * Lets the user put together a discount scheme and stores it as one scheme row plus one row per
 * discounted goods item. prepareNew empties the boxes and the scratch table, BitBtn1Click adds
 * goods with their ratio to that table, and BitBtn2Click checks the input and copies the scratch
 * rows into the permanent tables under the scheme's name. The two grids show datasets shared
 * through zorvexDMForm, so these are opened in prepareNew and closed again in done. The goods grid
 * shows its dataset through a filter, which means that a row number in the grid is not a row
 * number in the dataset.
 */
#include "admin/yhfaform.h"

#include "admin/statements.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shows the goods whose code or name contains the search text; the price column is not searched.
class GoodsFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // The text is compared as given, so the caller trims it first. invalidateFilter makes the
    // proxy test the rows again with the new text.
    void setText(const QString& text)
    {
        m_text = text;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (m_text.isEmpty())
            return true;
        // Columns 0 and 1 are the ones BitBtn1Click reads as code and name. A match anywhere in
        // either is enough and case is ignored: the text "b0" keeps a row with the code "AB01".
        for (int column : {0, 1}) {
            const QString value = sourceModel()->index(row, column, parent).data().toString();
            if (value.contains(m_text, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

private:
    QString m_text;
};
} // namespace

// Builds the window and ties both grids to their datasets once. The lists are opened later by
// prepareNew, each time a new scheme is started.
TyhfaForm::TyhfaForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("yhfaForm"));
    setWindowTitle(QStringLiteral("按消费金额优惠"));
    auto* outer = new QHBoxLayout(this);

    auto* goods = new QGroupBox(QStringLiteral("消费项目"), this);
    auto* left = new QGridLayout(goods);
    left->addWidget(new QLabel(QStringLiteral("编码/名称："), goods), 0, 0);
    Edit1 = admin::textBox(goods, QStringLiteral("Edit1"));
    left->addWidget(Edit1, 0, 1);
    DBGrid1 = new QTableView(goods);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    left->addWidget(DBGrid1, 1, 0, 1, 2);
    left->addWidget(new QLabel(QStringLiteral("打折比例："), goods), 2, 0);
    Edit3 = admin::numberBox(goods, QStringLiteral("Edit3"), QStringLiteral("打折比例"), true);
    left->addWidget(Edit3, 2, 1);
    BitBtn1 = admin::button(goods, QStringLiteral("BitBtn1"), QStringLiteral("添加到优惠项目"));
    left->addWidget(BitBtn1, 3, 0, 1, 2);
    outer->addWidget(goods);

    auto* right = new QVBoxLayout;
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("方案名称："), this), 0, 0);
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    head->addWidget(Edit2, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("消费金额："), this), 1, 0);
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    head->addWidget(CurrencyEdit1, 1, 1);
    CheckBox1 = admin::checkBox(this, QStringLiteral("CheckBox1"), QStringLiteral("此方案仅作用于会员"));
    CheckBox2 = admin::checkBox(this, QStringLiteral("CheckBox2"), QStringLiteral("此方案仅作用于非会员"));
    head->addWidget(CheckBox1, 2, 0, 1, 2);
    head->addWidget(CheckBox2, 3, 0, 1, 2);
    right->addLayout(head);
    right->addWidget(new QLabel(QStringLiteral("(注1：达到以上消费金额后可对以下项目进行优惠)"), this));
    right->addWidget(new QLabel(QStringLiteral("(注2：不要重复添加消费金额相等的优惠方案)"), this));
    auto* items = new QGroupBox(QStringLiteral("优惠方案包含的项目"), this);
    auto* itemsLayout = new QVBoxLayout(items);
    DBGrid2 = new QTableView(items);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    itemsLayout->addWidget(DBGrid2);
    right->addWidget(items);
    auto* buttons = new QHBoxLayout;
    BitBtn2 = admin::button(this, QStringLiteral("BitBtn2"), QStringLiteral("确定"));
    BitBtn3 = admin::button(this, QStringLiteral("BitBtn3"), QStringLiteral("取消"));
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    right->addLayout(buttons);
    outer->addLayout(right);

    TzorvexDMForm& dm = *zorvexDMForm;
    // The goods list goes through a filter proxy, so its rows are mapped back to the dataset's.
    auto* model = new ui::DatasetModel(&dm.ADODS_xfyhsp, DBGrid1);
    model->setMoneyColumns({QStringLiteral("单价")});
    // Kept in a member of the base type QSortFilterProxyModel, since GoodsFilter is known only
    // inside this source. That is why done and Edit1Change cast it back before calling setText.
    m_goods = new GoodsFilter(DBGrid1);
    m_goods->setSourceModel(model);
    DBGrid1->setModel(m_goods);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // With editing off, a double click on a goods row is free to add it to the scheme.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    applyGridLook(DBGrid1);
    ui::bindGrid(DBGrid2, &dm.ADODS_tmpyhmx);
    applyGridLook(DBGrid2);
    // The widths are set again after each reopening of either list, in case the new result has
    // reset the columns.
    connect(&dm.ADODS_xfyhsp, &data::Query::reopened, this, &TyhfaForm::layoutGrids);
    connect(&dm.ADODS_tmpyhmx, &data::Query::reopened, this, &TyhfaForm::layoutGrids);

    connect(Edit1, &QLineEdit::textChanged, this, &TyhfaForm::Edit1Change);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TyhfaForm::BitBtn1Click);
    // The signal clicked is emitted for the user's clicks but not for setChecked, so the two
    // handlers can clear each other's box without setting one another off.
    connect(CheckBox1, &QCheckBox::clicked, this, &TyhfaForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TyhfaForm::CheckBox2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TyhfaForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TyhfaForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TyhfaForm::BitBtn3Click);
}

void TyhfaForm::layoutGrids()
{
    ui::setColumnWidths(DBGrid1, {80, 90, 60});
    ui::setColumnWidths(DBGrid2, {90, 90, 80});
}

// The same window serves one scheme after another, so whatever the last use left in the boxes and
// in the scratch table has to go first.
void TyhfaForm::prepareNew()
{
    // Clearing a filled Edit1 also emits textChanged, so Edit1Change resets the goods filter along
    // with it.
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        e->clear();
    CurrencyEdit1->setValue(0);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Transaction transaction(dm.mainADOC);
    dm.ADODS_xfyhsp.close();
    dm.ADODS_xfyhsp.open();
    // The scratch list is closed while its table is emptied, then opened on the empty table, so no
    // row of an earlier scheme stays in the grid.
    dm.ADODS_tmpyhmx.close();
    admin::change(QStringLiteral("delete from [临时优惠明细]"), {});
    dm.ADODS_tmpyhmx.open();
    transaction.commit();
    layoutGrids();
}

// Both accept and reject of a QDialog end here, so the cleanup also runs when the user cancels.
void TyhfaForm::done(int result)
{
    // However the window closes: no filter, both lists let go (the scratch rows wait in the table).
    Edit1->blockSignals(true);
    // The filter is emptied directly, without touching the text in Edit1; prepareNew clears the
    // box itself.
    static_cast<GoodsFilter*>(m_goods)->setText({});
    Edit1->blockSignals(false);
    zorvexDMForm->ADODS_xfyhsp.close();
    zorvexDMForm->ADODS_tmpyhmx.close();
    QDialog::done(result);
}

void TyhfaForm::Edit1Change()
{
    // A search text made of blanks alone becomes empty after trimming and shows the whole list.
    static_cast<GoodsFilter*>(m_goods)->setText(Edit1->text().trimmed());
}

// Together with CheckBox2Click this keeps at most one of the two boxes ticked. Both may be off,
// and the scheme is then saved with both flags false.
void TyhfaForm::CheckBox1Click()
{
    CheckBox2->setChecked(false);
}

void TyhfaForm::CheckBox2Click()
{
    CheckBox1->setChecked(false);
}

// Adds one goods item with the ratio from Edit3 to the scratch list, after making sure that there
// is an item, a usable ratio and no earlier entry for the same code.
void TyhfaForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    // The count is that of the filtered list, so nothing is added when the search text hides all
    // goods.
    if (!dm.ADODS_xfyhsp.isOpen() || m_goods->rowCount() == 0)
        return;
    // An empty ratio box is filled with 0 first, so numberOf has a number to read.
    admin::fillEmpty({Edit3}, QStringLiteral("0"));
    double ratio = 0;
    if (!ui::guarded([&] { ratio = admin::numberOf(Edit3); }) || admin::ratioRefused(Edit3, ratio))
        return;
    // The selected goods item, or the first one shown when none is selected.
    QModelIndex current = DBGrid1->currentIndex();
    if (!current.isValid())
        current = m_goods->index(0, 0);
    // Dataset rows are numbered without the filter. If the search leaves only dataset row 7, the
    // grid shows it as row 0, and mapToSource turns 0 back into 7.
    const int row = m_goods->mapToSource(current).row();
    const QString code = dm.ADODS_xfyhsp.value(row, 0).toString();
    const QString name = dm.ADODS_xfyhsp.value(row, 1).toString();
    bool listed = false;
    // The code is looked up in the scratch table itself, so the test does not depend on what the
    // grid shows.
    if (!ui::guarded([&] {
            listed = admin::exists(QStringLiteral("select count(*) from [临时优惠明细] where [项目编码]=:v"), code);
        }))
        return;
    if (listed) {
        admin::refuse(nullptr, QStringLiteral("此商品项目已添加！"), QMessageBox::Warning);
        return;
    }
    data::Dataset& scratch = dm.ADODS_tmpyhmx;
    ui::runAction(dm.mainADOC, [&] {
        // The append needs an open dataset, so the list is opened here if it was closed.
        if (!scratch.isOpen())
            scratch.open();
        scratch.append();
        scratch.setField(QStringLiteral("项目编码"), code);
        scratch.setField(QStringLiteral("项目名称"), name);
        scratch.setField(QStringLiteral("打折比例"), ratio);
        scratch.post();
    });
    layoutGrids();
}

// Checks the name, its uniqueness and the presence of items in that order before anything is
// written. A refusal leaves the window open with its input and scratch rows intact.
void TyhfaForm::BitBtn2Click()
{
    const QString name = Edit2->text().trimmed();
    if (admin::missing(Edit2, name, QStringLiteral("方案名称不能为空！")))
        return;
    // Both flags are used only when the guarded block succeeds, so their starting values never
    // decide the outcome.
    bool taken = false;
    bool empty = true;
    if (!ui::guarded([&] {
            taken = admin::exists(QStringLiteral("select count(*) from [优惠方案] where [方案名称]=:v"), name);
            // Counts the rows of the table through a query of its own, leaving the dataset behind
            // DBGrid2 alone.
            data::Query scratch(zorvexDMForm->mainADOC, QStringLiteral("select count(*) from [临时优惠明细]"));
            scratch.open();
            empty = scratch.field(0).toLongLong() == 0;
        }))
        return;
    if (taken) {
        admin::refuse(Edit2, QStringLiteral("此方案名称已存在！"), QMessageBox::Critical);
        return;
    }
    if (empty) {
        admin::refuse(nullptr, QStringLiteral("请添加相应优惠项目！"), QMessageBox::Warning);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    // The scheme row and its items are written in one action, since a scheme needs both. The two
    // datasets named here are the ones the settings window shows for schemes and their items.
    admin::saveAndClose(this, {&dm.ADODS_yhfa, &dm.ADOQ_yhmx}, [&] {
        admin::change(QStringLiteral("insert into [优惠方案] ([方案名称],[消费金额],[会员方案],[非会员方案]) "
                                     "values (:famc,:xfje,:hyfa,:fhyfa)"),
                      {{"famc", name},
                       {"xfje", core::roundMoney(CurrencyEdit1->value())},
                       {"hyfa", CheckBox1->isChecked()},
                       {"fhyfa", CheckBox2->isChecked()}});
        // The items are copied in rowid order, which keeps the order in which the user added them,
        // and each gets the scheme's name as its link.
        admin::change(
            QStringLiteral("insert into [优惠明细] ([方案名称],[项目编码],[项目名称],[打折比例]) "
                           "select :famc,[项目编码],[项目名称],[打折比例] from [临时优惠明细] order by rowid"),
            {{"famc", name}});
        // Without the settings window, the items grid's dataset shows the first scheme when reopened.
        dm.ADOQ_yhmx.bind(QStringLiteral("famc"),
                          admin::lookUp(dm.mainADOC, QStringLiteral("select [方案名称] from [优惠方案] order by rowid "
                                                                    "limit 1"))
                              .toString());
    });
}

void TyhfaForm::BitBtn3Click()
{
    // Leads to done, which closes both lists; the scheme tables have not been touched.
    reject();
}
