/*
 * Shows stocked goods against their alarm stock and colours the low ones. Two choices shape the
 * one shared query: CheckBox1 picks its SQL, all goods or alarm goods only, while category and
 * name form a filter on top. BitBtn1Click() changes just the filter and so searches within the SQL
 * last picked; CheckBox1Click() changes the SQL and puts back only the category. The printed list
 * reads the same query and therefore shows the same selection.
 */
#include "stock/kcbjform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "stock/kcbjreportform.h"
#include "stock/stockwidgets.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QComboBox>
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

TkcbjForm::TkcbjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("kcbjForm"));
    setWindowTitle(QStringLiteral("库存报警"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(752, 506);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    ComboBox1 = stockui::listBox(this, QStringLiteral("ComboBox1"));
    Edit1 = stockui::textBox(this, QStringLiteral("Edit1"));
    CheckBox1 = new QCheckBox(QStringLiteral("仅显示报警商品"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn1 = stockui::button(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    BitBtn3 = stockui::button(this, QStringLiteral("BitBtn3"), QStringLiteral("打印"));
    top->addWidget(stockui::label(this, QStringLiteral("项目类型：")));
    top->addWidget(ComboBox1);
    top->addWidget(stockui::label(this, QStringLiteral("项目名称：")));
    top->addWidget(Edit1);
    top->addWidget(CheckBox1);
    top->addStretch();
    top->addWidget(BitBtn1);
    top->addWidget(BitBtn3);
    layout->addLayout(top);
    layout->addWidget(stockui::label(this, QStringLiteral("库存报警")));
    DBGrid1 = stockui::grid(this, QStringLiteral("DBGrid1"), &dm().ADODS_kcbj);
    qobject_cast<ui::DatasetModel*>(DBGrid1->model())
        ->setMoneyColumns({QStringLiteral("单位成本"), QStringLiteral("库存总额")});
    // The callback keeps this and asks for a colour by row, so a whole row gets the same text
    // colour.
    stockui::gridLook(DBGrid1)->setRowTextColour(
        [this](const QModelIndex& index) { return DBGrid1DrawColumnCell(index.row()); });
    layout->addWidget(DBGrid1, 1);
    dm().ADODS_kcbj.setPageSize(data::Query::kDefaultPageSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TkcbjForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TkcbjForm::BitBtn3Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TkcbjForm::ComboBox1Change);
    connect(CheckBox1, &QCheckBox::clicked, this, &TkcbjForm::CheckBox1Click);
}

// Equal counts as low: with an alarm stock of 5, a stock of 5 is red and 6 is black. An empty
// value reads as 0, so an item with neither figure is red as well.
QColor TkcbjForm::DBGrid1DrawColumnCell(int row) const
{
    const data::Query& view = dm().ADODS_kcbj;
    const double stock = view.value(row, view.columnIndex(QStringLiteral("当前库存"))).toDouble();
    const double alarm = view.value(row, view.columnIndex(QStringLiteral("报警库存"))).toDouble();
    return stock > alarm ? QColor(Qt::black) : QColor(255, 0, 0);
}

void TkcbjForm::layoutGrid()
{
    ui::setColumnWidths(DBGrid1, {100, 160, 60, 100, 100, 80, 100, 0});
}

bool TkcbjForm::PrepareAlarm()
{
    return ui::guarded([&] {
        {
            // Refilling the box changes its index, which would run ComboBox1Change() and query
            // with half-prepared choices. The inner block ends the silence before the real query
            // opens.
            const QSignalBlocker quiet(ComboBox1);
            ComboBox1->clear();
            ComboBox1->addItem(QStringLiteral("所有项目"));
            ComboBox1->addItems(stockui::categoryNames());
            ComboBox1->setCurrentIndex(0);
        }
        Edit1->clear();
        // setChecked() doesn't emit clicked, so this doesn't start CheckBox1Click(); the matching
        // SQL is set just below.
        CheckBox1->setChecked(false);
        data::Query& view = dm().ADODS_kcbj;
        view.setSQL(QString::fromUtf8(TzorvexDMForm::kKcbjAllGoods));
        view.open();
        layoutGrid();
    });
}

// Index 0 is the entry for all categories and adds no condition; a blank name adds none either.
// With both left so, the filter is an empty list and the SQL's full result shows.
void TkcbjForm::BitBtn1Click()
{
    QList<data::Query::Condition> filter;
    if (ComboBox1->currentIndex() > 0)
        filter.append({QStringLiteral("[项目类别]"), data::Query::Condition::Equals, ComboBox1->currentText()});
    if (!Edit1->text().trimmed().isEmpty())
        filter.append({QStringLiteral("[项目名称]"), data::Query::Condition::Contains, Edit1->text().trimmed()});
    ui::guarded([&] {
        data::Query& view = dm().ADODS_kcbj;
        view.close();
        view.setFilter(filter);
        view.open();
    });
}

// A new category also applies whatever text is in the name box, since the whole filter is built
// again.
void TkcbjForm::ComboBox1Change()
{
    BitBtn1Click();
}

void TkcbjForm::CheckBox1Click()
{
    // The name is emptied because only the category is filtered on again below; text left in the
    // box would claim a search that isn't in force.
    Edit1->clear();
    ui::guarded([&] {
        data::Query& view = dm().ADODS_kcbj;
        view.setSQL(
            QString::fromUtf8(CheckBox1->isChecked() ? TzorvexDMForm::kKcbjAlarmOnly : TzorvexDMForm::kKcbjAllGoods));
        if (ComboBox1->currentIndex() > 0)
            view.setFilter({{QStringLiteral("[项目类别]"), data::Query::Condition::Equals, ComboBox1->currentText()}});
        view.open();
        layoutGrid();
    });
}

// The report object is shared and keeps its label, so the print time is set on each click, before
// the preview builds the report.
void TkcbjForm::BitBtn3Click()
{
    TkcbjreportForm* report = app::forms().kcbjreportForm;
    report->QRLabel2 = QStringLiteral("打印时间：") + stockui::printTime();
    ui::guarded([&] { report->QuickRep1Preview(); });
}

// Can run after the data module is gone, hence the test before dm() is used. The filter is cleared
// so the next opening starts from all goods.
void TkcbjForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    dm().ADODS_kcbj.clearFilter();
    dm().ADODS_kcbj.close();
}

// Every result code passes here, so the query is closed before the dialog finishes, whether
// accepted or rejected.
void TkcbjForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
