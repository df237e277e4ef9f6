/*
 * Rebuilds the cost table behind ADODS_cbfx for a chosen period, then filters, shows and prints
 * it. Only BitBtn1Click uses the period to recompute; the type list and the check box merely
 * reopen the view through applyFilters. PrepareCostAnalysis fills the type list and opens the
 * view, so it has to run before the dialog is shown. The dataset belongs to the shared data
 * module, which is why done() clears its filter and closes it on the way out.
 */
#include "stock/cbfxform.h"

#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "stock/cbfxreportform.h"
#include "stock/costanalysis.h"
#include "stock/stockwidgets.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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

TcbfxForm::TcbfxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cbfxForm"));
    setWindowTitle(QStringLiteral("成本分析"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(752, 506);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    stockui::periodRow(this, top, DateEdit1, MaskEdit1, DateEdit2, MaskEdit2);
    ComboBox1 = stockui::listBox(this, QStringLiteral("ComboBox1"));
    Edit1 = stockui::textBox(this, QStringLiteral("Edit1"));
    CheckBox1 = new QCheckBox(QStringLiteral("只显示库存中的商品"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn1 = stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("核算"));
    BitBtn3 = stockui::button(this, QStringLiteral("BitBtn3"), QStringLiteral("打印"));
    top->addWidget(BitBtn1, 0, 6);
    top->addWidget(BitBtn3, 0, 7);
    top->addWidget(stockui::label(this, QStringLiteral("项目类型：")), 1, 0);
    top->addWidget(ComboBox1, 1, 1, 1, 2);
    top->addWidget(stockui::label(this, QStringLiteral("项目名称：")), 1, 3);
    top->addWidget(Edit1, 1, 4, 1, 2);
    top->addWidget(CheckBox1, 1, 6, 1, 2);
    layout->addLayout(top);
    layout->addWidget(stockui::label(this, QStringLiteral("成本核算")));
    DBGrid1 = stockui::grid(this, QStringLiteral("DBGrid1"), &dm().ADODS_cbfx);
    // The cast result is used without a test, so it relies on stockui::grid installing a
    // ui::DatasetModel.
    qobject_cast<ui::DatasetModel*>(DBGrid1->model())
        ->setMoneyColumns({QStringLiteral("单位成本"), QStringLiteral("平均售价"), QStringLiteral("销售成本"),
                           QStringLiteral("销售金额"), QStringLiteral("毛利")});
    layout->addWidget(DBGrid1, 1);
    dm().ADODS_cbfx.setPageSize(data::Query::kDefaultPageSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TcbfxForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TcbfxForm::BitBtn3Click);
    // This signal also fires when code moves the index, so PrepareCostAnalysis blocks it while
    // filling the list. Edit1 has no connection of its own: a typed name takes effect at the next
    // applyFilters call.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TcbfxForm::ComboBox1Change);
    // clicked comes only from the user, so setChecked(false) in PrepareCostAnalysis does not start
    // a filter run.
    connect(CheckBox1, &QCheckBox::clicked, this, &TcbfxForm::CheckBox1Click);
}

void TcbfxForm::layoutGrid()
{
    ui::setColumnWidths(DBGrid1, {0, 80, 140, 50, 70, 70, 70, 70, 70, 70, 0});
}

bool TcbfxForm::PrepareCostAnalysis()
{
    const QDate today = core::today();
    const bool listed = ui::guarded([&] {
        // clear() and the first addItem() both move the current index; unblocked, they would run
        // ComboBox1Change and reopen the dataset half way through the filling.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItem(QStringLiteral("所有项目"));
        ComboBox1->addItems(stockui::categoryNames());
        ComboBox1->setCurrentIndex(0);
    });
    if (!listed)
        return false;
    DateEdit1->setDate(today);
    DateEdit2->setDate(today);
    MaskEdit1->setText(QStringLiteral("00:00:00"));
    MaskEdit2->setText(QStringLiteral("23:59:59"));
    Edit1->clear();
    CheckBox1->setChecked(false);
    data::Dataset& view = dm().ADODS_cbfx;
    // The view stays closed while the work table is emptied. If that fails the method returns
    // false with the view still closed.
    view.close();
    if (!ui::runAction(dm().mainADOC, [&] { stock::ClearCostAnalysis(dm()); }))
        return false;
    return ui::guarded([&] {
        view.clearFilter();
        view.open();
        layoutGrid();
    });
}

// Turns the controls into filter conditions and reopens the view. With type index 0, name " ab "
// and the box ticked, the list holds two conditions: name contains "ab", and the stock flag test
// equals 1. Database errors are left to the callers, which wrap the call in ui::guarded.
void TcbfxForm::applyFilters()
{
    QList<data::Query::Condition> filter;
    // Index 0 is the entry for all items, so only a higher index names a category.
    if (ComboBox1->currentIndex() > 0)
        filter.append({QStringLiteral("[项目类别]"), data::Query::Condition::Equals, ComboBox1->currentText()});
    if (!Edit1->text().trimmed().isEmpty())
        filter.append({QStringLiteral("[项目名称]"), data::Query::Condition::Contains, Edit1->text().trimmed()});
    if (CheckBox1->isChecked())
        filter.append({QStringLiteral("([进货标记]<>0)"), data::Query::Condition::Equals, 1});
    data::Dataset& view = dm().ADODS_cbfx;
    view.close();
    view.setFilter(filter);
    view.open();
}

void TcbfxForm::BitBtn1Click()
{
    const QString begin = stockui::periodBound(DateEdit1, MaskEdit1);
    const QString end = stockui::periodBound(DateEdit2, MaskEdit2);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dm().ADODS_cbfx.close();
    // The result is not tested, because the view closed above has to be reopened whether or not
    // the rebuild succeeded.
    ui::runAction(dm().mainADOC, [&] { stock::RebuildCostAnalysis(dm(), begin, end); });
    ui::guarded([&] {
        applyFilters();
        layoutGrid();
    });
    // Qt stacks override cursors, so this must run once for the call above; an early return in
    // between would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
}

void TcbfxForm::ComboBox1Change()
{
    ui::guarded([&] { applyFilters(); });
}

void TcbfxForm::CheckBox1Click()
{
    Edit1->clear();
    ui::guarded([&] { applyFilters(); });
}

void TcbfxForm::BitBtn3Click()
{
    TcbfxreportForm* report = app::forms().cbfxreportForm;
    // The report copies these strings when it builds its layout, so they must be set before the
    // preview. The heading carries the dates without the times of day.
    report->QRLabel2 = QStringLiteral("统计日期：") + DateEdit1->text() + QStringLiteral(" 至 ") + DateEdit2->text();
    report->QRLabel3 = QStringLiteral("打印时间：") + stockui::printTime();
    ui::guarded([&] { report->QuickRep1Preview(); });
}

void TcbfxForm::FormClose()
{
    // dm() dereferences the pointer, so the test has to come first for a dialog closed after the
    // data module is gone.
    if (!zorvexDMForm)
        return;
    dm().ADODS_cbfx.clearFilter();
    dm().ADODS_cbfx.close();
}

void TcbfxForm::done(int result)
{
    // Accepting, rejecting and the window's close button all end in done(), which makes this the
    // one place for the cleanup.
    FormClose();
    QDialog::done(result);
}
