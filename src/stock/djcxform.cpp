/*
 * Searches saved stock documents from two sides: the first tab lists headers with the lines of the
 * selected one, the second lists document lines with the header of the selected one. Both tabs run
 * on four queries held by the data module, ADOQ_djhz with ADOQ_djhzmx and ADOQ_djmx with
 * ADOQ_djhzdh, so grids, payments and printed reports work on the same rows. A search reopens the
 * list query and then its detail; a click on a list row reopens the detail alone. PrepareQuery
 * resets the inputs and fills both tabs, and closing the dialog drops the filters and closes the
 * queries.
 */
#include "stock/djcxform.h"

#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "stock/bsbyform.h"
#include "stock/cgjhform.h"
#include "stock/cgthform.h"
#include "stock/djhzreportform.h"
#include "stock/djmxreportform.h"
#include "stock/documents.h"
#include "stock/kcdbform.h"
#include "stock/stockwidgets.h"
#include "stock/yfysform.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Dereferences the global pointer as it is, so the data module must exist before the form is
// constructed. FormClose tests the pointer itself before it calls this.
TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

// What no document is numbered: an empty grid that shows its columns.
const QString kNoRow = QStringLiteral("XXXYYYZZZ");
// The first entry of both kind lists. The searches compare the chosen text with it, not the index,
// and add no kind condition when it matches.
const QString kAllKinds = QStringLiteral("全部");
// The entries after the first go into the filters as exact matches on [类型] and [单据类型], so they
// must be spelled the way SaveDocument writes the type.
const QStringList kKinds = {kAllKinds,
                            QStringLiteral("进货"),
                            QStringLiteral("退货"),
                            QStringLiteral("调拨"),
                            QStringLiteral("报损"),
                            QStringLiteral("报溢")};
// Used by DBGrid1 and DBGrid4, which both show document headers.
const QStringList kMoney = {QStringLiteral("应付帐款"), QStringLiteral("已付帐款"), QStringLiteral("应收帐款"),
                            QStringLiteral("已收帐款")};
const QList<int> kHeaderWidths = {70, 95, 45, 100, 60, 60, 60, 60, 60, 60, 120, 200};

// Returns the box and hands the grid out through the reference, so the DBGrid member is set once
// the call is back. The constructor relies on that when it sets money columns and colours.
QGroupBox* group(QWidget* parent, const QString& name, const QString& caption, QTableView*& grid,
                 const QString& gridName, data::Query* query)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    grid = stockui::grid(box, gridName, query);
    layout->addWidget(grid);
    return box;
}

// The grid's model must be a ui::DatasetModel; qobject_cast gives null for any other model.
void setMoney(QTableView* grid, const QStringList& columns)
{
    qobject_cast<ui::DatasetModel*>(grid->model())->setMoneyColumns(columns);
}

} // namespace

// Builds the two tabs, then sets up the grids, and connects the signals at the very end. No search
// runs here: the queries are opened by PrepareQuery.
TdjcxForm::TdjcxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("djcxForm"));
    setWindowTitle(QStringLiteral("单据查询"));
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    // First tab.
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* first = new QVBoxLayout(TabSheet1);
    auto* row = new QHBoxLayout;
    DateEdit1 = stockui::dateBox(TabSheet1, QStringLiteral("DateEdit1"));
    DateEdit2 = stockui::dateBox(TabSheet1, QStringLiteral("DateEdit2"));
    ComboBox1 = stockui::listBox(TabSheet1, QStringLiteral("ComboBox1"));
    ComboBox1->addItems(kKinds);
    Edit1 = stockui::textBox(TabSheet1, QStringLiteral("Edit1"));
    BitBtn1 = stockui::button(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("查询"));
    BitBtn2 = stockui::button(TabSheet1, QStringLiteral("BitBtn2"), QStringLiteral("明细"));
    BitBtn3 = stockui::button(TabSheet1, QStringLiteral("BitBtn3"), QStringLiteral("付款"));
    BitBtn4 = stockui::button(TabSheet1, QStringLiteral("BitBtn4"), QStringLiteral("收款"));
    BitBtn6 = stockui::button(TabSheet1, QStringLiteral("BitBtn6"), QStringLiteral("打印"));
    row->addWidget(stockui::label(TabSheet1, QStringLiteral("起始日期：")));
    row->addWidget(DateEdit1);
    row->addWidget(stockui::label(TabSheet1, QStringLiteral("终止日期：")));
    row->addWidget(DateEdit2);
    row->addWidget(stockui::label(TabSheet1, QStringLiteral("类型：")));
    row->addWidget(ComboBox1);
    row->addWidget(stockui::label(TabSheet1, QStringLiteral("单号：")));
    row->addWidget(Edit1);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn6})
        row->addWidget(b);
    first->addLayout(row);
    auto* split1 = new QSplitter(Qt::Vertical, TabSheet1);
    GroupBox1 = group(split1, QStringLiteral("GroupBox1"), QStringLiteral("单据明细"), DBGrid1,
                      QStringLiteral("DBGrid1"), &dm().ADOQ_djhz);
    GroupBox2 = group(split1, QStringLiteral("GroupBox2"), QStringLiteral("货单明细"), DBGrid2,
                      QStringLiteral("DBGrid2"), &dm().ADOQ_djhzmx);
    // The boxes are already children of the splitter; adding them in turn fixes the order, headers
    // above and lines below.
    split1->addWidget(GroupBox1);
    split1->addWidget(GroupBox2);
    // The stretch gives spare height to the grids and leaves the row of inputs at its own height.
    first->addWidget(split1, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("单据查询（进退货、调拨、报损、报溢）"));

    // Second tab.
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* second = new QVBoxLayout(TabSheet2);
    auto* row2 = new QHBoxLayout;
    DateEdit3 = stockui::dateBox(TabSheet2, QStringLiteral("DateEdit3"));
    MaskEdit1 = stockui::timeBox(TabSheet2, QStringLiteral("MaskEdit1"));
    DateEdit4 = stockui::dateBox(TabSheet2, QStringLiteral("DateEdit4"));
    MaskEdit2 = stockui::timeBox(TabSheet2, QStringLiteral("MaskEdit2"));
    ComboBox2 = stockui::listBox(TabSheet2, QStringLiteral("ComboBox2"));
    ComboBox2->addItems(kKinds);
    Edit2 = stockui::textBox(TabSheet2, QStringLiteral("Edit2"));
    BitBtn7 = stockui::button(TabSheet2, QStringLiteral("BitBtn7"), QStringLiteral("查询"));
    BitBtn9 = stockui::button(TabSheet2, QStringLiteral("BitBtn9"), QStringLiteral("打印"));
    row2->addWidget(stockui::label(TabSheet2, QStringLiteral("起始时间：")));
    row2->addWidget(DateEdit3);
    row2->addWidget(MaskEdit1);
    row2->addWidget(stockui::label(TabSheet2, QStringLiteral("终止时间：")));
    row2->addWidget(DateEdit4);
    row2->addWidget(MaskEdit2);
    row2->addWidget(stockui::label(TabSheet2, QStringLiteral("项目类型：")));
    row2->addWidget(ComboBox2);
    row2->addWidget(stockui::label(TabSheet2, QStringLiteral("项目名称：")));
    row2->addWidget(Edit2);
    row2->addWidget(BitBtn7);
    row2->addWidget(BitBtn9);
    second->addLayout(row2);
    auto* split2 = new QSplitter(Qt::Vertical, TabSheet2);
    GroupBox3 = group(split2, QStringLiteral("GroupBox3"), QStringLiteral("商品信息"), DBGrid3,
                      QStringLiteral("DBGrid3"), &dm().ADOQ_djmx);
    GroupBox4 = group(split2, QStringLiteral("GroupBox4"), QStringLiteral("货单信息"), DBGrid4,
                      QStringLiteral("DBGrid4"), &dm().ADOQ_djhzdh);
    split2->addWidget(GroupBox3);
    split2->addWidget(GroupBox4);
    second->addWidget(split2, 1);
    PageControl1->addTab(TabSheet2, QStringLiteral("商品查询"));

    // Both header grids share one list of money columns, and both line grids show price and amount
    // as money. The grids must exist by now, because setMoney works on their models.
    setMoney(DBGrid1, kMoney);
    setMoney(DBGrid4, kMoney);
    setMoney(DBGrid2, {QStringLiteral("单价"), QStringLiteral("金额")});
    setMoney(DBGrid3, {QStringLiteral("单价"), QStringLiteral("金额")});
    // Headers still to be paid or collected are drawn in red.
    stockui::gridLook(DBGrid1)->setRowTextColour(
        [this](const QModelIndex& index) { return DBGrid1DrawColumnCell(index.row()); });
    // The two searches can return long lists and are given a page size. The detail queries fetch
    // what belongs to a single selected row and get none here.
    dm().ADOQ_djhz.setPageSize(data::Query::kDefaultPageSize);
    dm().ADOQ_djmx.setPageSize(data::Query::kDefaultPageSize);

    // Connected after the combo boxes were filled: adding entries to an empty combo box selects
    // the first one and emits currentIndexChanged, which would start a search while the form is
    // still being built.
    connect(BitBtn1, &QPushButton::clicked, this, &TdjcxForm::BitBtn1Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TdjcxForm::ComboBox1Change);
    connect(DBGrid1, &QTableView::clicked, this, &TdjcxForm::DBGrid1CellClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TdjcxForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TdjcxForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TdjcxForm::BitBtn4Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TdjcxForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TdjcxForm::BitBtn7Click);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TdjcxForm::ComboBox2Change);
    connect(DBGrid3, &QTableView::clicked, this, &TdjcxForm::DBGrid3CellClick);
    connect(BitBtn9, &QPushButton::clicked, this, &TdjcxForm::BitBtn9Click);
}

// Reads the values by row number, so painting does not depend on the current row of the query or
// move it. An empty amount counts as 0. A purchase with 500 payable and 200 paid comes out red;
// with 500 paid and nothing receivable it comes out black.
QColor TdjcxForm::DBGrid1DrawColumnCell(int row) const
{
    const data::Query& q = dm().ADOQ_djhz;
    auto money = [&](const char* column) { return q.value(row, q.columnIndex(QString::fromUtf8(column))).toDouble(); };
    const bool open = stock::isUnsettled(money("应付帐款"), money("已付帐款"), money("应收帐款"), money("已收帐款"));
    return open ? QColor(255, 0, 0) : QColor(Qt::black);
}

bool TdjcxForm::PrepareQuery()
{
    const QDate today = core::today();
    for (QDateEdit* box : {DateEdit1, DateEdit2, DateEdit3, DateEdit4})
        box->setDate(today);
    // The period includes both bounds, so with today in both date boxes these times cover the
    // whole day to the second.
    MaskEdit1->setText(QStringLiteral("00:00:00"));
    MaskEdit2->setText(QStringLiteral("23:59:59"));
    Edit1->clear();
    Edit2->clear();
    {
        // Going back to the first entry would emit currentIndexChanged and run each search through
        // its change slot, ahead of the joint run below. The braces end the blocking before the
        // searches start.
        const QSignalBlocker quiet1(ComboBox1);
        const QSignalBlocker quiet2(ComboBox2);
        ComboBox1->setCurrentIndex(0);
        ComboBox2->setCurrentIndex(0);
    }
    PageControl1->setCurrentIndex(0);
    // Both searches share one guard, so an error in the header search also skips the line search
    // and the caller gets a single result.
    return ui::guarded([&] {
        queryHeaders();
        queryLines();
    });
}

// Rebuilds the header list from the date boxes, the kind and the number text. With 进货 and "JH"
// entered, the filter holds an exact match on [类型] and a partial match on [单号]; with 全部 and a
// blank text it is empty. Errors pass through to the caller, which wraps the call in ui::guarded.
void TdjcxForm::queryHeaders()
{
    data::Dataset& headers = dm().ADOQ_djhz;
    headers.close();
    headers.bind(QStringLiteral("time1"), DateEdit1->date());
    headers.bind(QStringLiteral("time2"), DateEdit2->date());
    QList<data::Query::Condition> filter;
    if (ComboBox1->currentText() != kAllKinds)
        filter.append({QStringLiteral("[类型]"), data::Query::Condition::Equals, ComboBox1->currentText()});
    // Trimmed before the test, so a text of nothing but spaces counts as no search text.
    if (!Edit1->text().trimmed().isEmpty())
        filter.append({QStringLiteral("[单号]"), data::Query::Condition::Contains, Edit1->text().trimmed()});
    // Set even when the list is empty, so that conditions of the previous search do not stay on
    // the shared query.
    headers.setFilter(filter);
    headers.open();
    ui::setColumnWidths(DBGrid1, kHeaderWidths);
    // The new list has a new current row, so the lower grid has to follow at once.
    loadLines();
}

// Looks up the lines by the 单号 of the current header. With an empty header list the lookup still
// runs, under a number that matches nothing, so the lines of an earlier selection do not stay on
// view.
void TdjcxForm::loadLines()
{
    data::Dataset& headers = dm().ADOQ_djhz;
    data::Query& lines = dm().ADOQ_djhzmx;
    lines.close();
    lines.bind(QStringLiteral("hdbh"), headers.hasRow() ? headers.text(QStringLiteral("单号")) : kNoRow);
    lines.open();
    ui::setColumnWidths(DBGrid2, {110, 100, 150, 80, 80, 80, 100, 0});
}

// Gathers the conditions of the second tab and leaves opening ADOQ_djmx to OpenDocumentLines,
// which picks between two statements. A name condition matters there: it rules out the walk along
// an index.
void TdjcxForm::queryLines()
{
    QList<data::Query::Condition> filter;
    // OpenDocumentLines recognises this condition by its exact column text, brackets included, and
    // by Equals. Changing either here changes how the lines are read.
    if (ComboBox2->currentText() != kAllKinds)
        filter.append({QStringLiteral("[单据类型]"), data::Query::Condition::Equals, ComboBox2->currentText()});
    if (!Edit2->text().trimmed().isEmpty())
        filter.append({QStringLiteral("[项目名称]"), data::Query::Condition::Contains, Edit2->text().trimmed()});
    stock::OpenDocumentLines(dm(), stockui::periodBound(DateEdit3, MaskEdit1),
                             stockui::periodBound(DateEdit4, MaskEdit2), filter);
    ui::setColumnWidths(DBGrid3, {95, 60, 80, 100, 60, 60, 60, 70, 120, 0});
    loadHeaderOfLine();
}

// The reverse of loadLines: goes from the current line to its header by 货单编号, and falls back to
// the unmatched number when the search found no lines.
void TdjcxForm::loadHeaderOfLine()
{
    data::Query& lines = dm().ADOQ_djmx;
    data::Query& header = dm().ADOQ_djhzdh;
    header.close();
    header.bind(QStringLiteral("dh"), lines.hasRow() ? lines.text(QStringLiteral("货单编号")) : kNoRow);
    header.open();
    ui::setColumnWidths(DBGrid4, kHeaderWidths);
}

void TdjcxForm::BitBtn1Click()
{
    ui::guarded([&] { queryHeaders(); });
}

// Picking a kind searches at once, with whatever dates and number text are entered.
void TdjcxForm::ComboBox1Change()
{
    BitBtn1Click();
}

// loadLines reads the query's current row and not the clicked index, so the click must already
// have moved that row. Nothing happens while the header list is closed.
void TdjcxForm::DBGrid1CellClick()
{
    if (!dm().ADOQ_djhz.isOpen())
        return;
    ui::guarded([&] { loadLines(); });
}

void TdjcxForm::BitBtn7Click()
{
    ui::guarded([&] { queryLines(); });
}

void TdjcxForm::ComboBox2Change()
{
    BitBtn7Click();
}

// Works like DBGrid1CellClick, for the line list and its header.
void TdjcxForm::DBGrid3CellClick()
{
    if (!dm().ADOQ_djmx.isOpen())
        return;
    ui::guarded([&] { loadHeaderOfLine(); });
}

// Opens the selected document in the window of its kind. The header is copied into a SavedHeader,
// the type text is turned into a kind, and the window is given the copy before it is shown.
// Without a selected row nothing happens.
void TdjcxForm::BitBtn2Click()
{
    data::Dataset& headers = dm().ADOQ_djhz;
    if (!headers.isOpen() || !headers.hasRow())
        return;
    stock::SavedHeader h;
    // All fields are read under one guard, so a header that was only partly read never reaches a
    // window.
    if (!ui::guarded([&] {
            h.number = headers.text(QStringLiteral("单号"));
            h.type = headers.text(QStringLiteral("类型"));
            h.partner = headers.text(QStringLiteral("单位名称"));
            h.handler = headers.text(QStringLiteral("经手员工"));
            h.remark = headers.text(QStringLiteral("备注"));
            h.date = headers.dateTime(QStringLiteral("日期")).date();
            h.payable = headers.real(QStringLiteral("应付帐款"));
            h.paid = headers.real(QStringLiteral("已付帐款"));
            h.receivable = headers.real(QStringLiteral("应收帐款"));
            h.received = headers.real(QStringLiteral("已收帐款"));
        }))
        return;
    // A type text that belongs to no known kind opens nothing.
    const auto kind = stock::kindOfType(h.type);
    if (!kind)
        return;
    app::Forms& f = app::forms();
    stock::DocumentWindow* window = nullptr;
    switch (*kind) {
    case stock::DocumentKind::Purchase:
        window = f.cgjhForm;
        break;
    case stock::DocumentKind::Return:
        window = f.cgthForm;
        break;
    case stock::DocumentKind::Transfer:
        window = f.kcdbForm;
        break;
    // Loss and gain share one window; the type in the copied header tells them apart.
    case stock::DocumentKind::Loss:
    case stock::DocumentKind::Gain:
        window = f.bsbyForm;
        break;
    }
    // The window takes the document before it is shown, and stays hidden when it reports false.
    if (!window->ShowSavedDocument(h))
        return;
    ui::showModal(window);
}

// Prepares and shows the payment dialog for the selected header. The mode picks the pair of
// columns: payable and paid for kPayMode, receivable and received otherwise. With 500 payable and
// 200 paid the dialog shows 300 as still open.
void TdjcxForm::pay(int mode)
{
    data::Dataset& headers = dm().ADOQ_djhz;
    if (!headers.isOpen() || !headers.hasRow())
        return;
    const bool paying = mode == stock::kPayMode;
    const double due = headers.real(paying ? QStringLiteral("应付帐款") : QStringLiteral("应收帐款"));
    const double settled = headers.real(paying ? QStringLiteral("已付帐款") : QStringLiteral("已收帐款"));
    // Both amounts at zero mean the document has no such side: a transfer, saved with four zeros,
    // gets the warning in either mode. A purchase of 500 that is fully paid still passes, since
    // its amounts are not zero.
    if (core::toCents(due) == 0 && core::toCents(settled) == 0) {
        ui::warning(paying ? QStringLiteral("本项目无需付款！") : QStringLiteral("本项目无需收款！"));
        return;
    }
    // The dialog is one shared object, so every text, the entered amount and the mode are set
    // anew; otherwise values from the last payment would show up.
    TyfysForm* dialog = app::forms().yfysForm;
    dialog->Label4->setText(headers.text(QStringLiteral("单号")));
    dialog->Label5->setText(core::formatMoney(due - settled));
    dialog->setWindowTitle(paying ? QStringLiteral("应付帐款") : QStringLiteral("应收账款"));
    dialog->Label2->setText(paying ? QStringLiteral("应付帐款：") : QStringLiteral("应收帐款："));
    dialog->Label3->setText(paying ? QStringLiteral("本次付款：") : QStringLiteral("本次收款："));
    dialog->CurrencyEdit1->setValue(0);
    dialog->PayMode = mode;
    ui::showModal(dialog);
}

void TdjcxForm::BitBtn3Click()
{
    pay(stock::kPayMode);
}

void TdjcxForm::BitBtn4Click()
{
    pay(stock::kCollectMode);
}

// The report runs no search of its own: it prints ADOQ_djhz as the last search left it. The two
// texts must be set before the preview, because the report copies them when its layout is built.
void TdjcxForm::BitBtn6Click()
{
    TdjhzreportForm* report = app::forms().djhzreportForm;
    report->QRLabel2 = QStringLiteral("查询日期：") + DateEdit1->text() + QStringLiteral(" 至 ") + DateEdit2->text();
    report->QRLabel3 = QStringLiteral("打印时间：") + stockui::printTime();
    ui::guarded([&] { report->QuickRep1Preview(); });
}

// The same for the second tab: the rows come from ADOQ_djmx and the heading takes the dates of
// that tab.
void TdjcxForm::BitBtn9Click()
{
    TdjmxreportForm* report = app::forms().djmxreportForm;
    report->QRLabel2 = QStringLiteral("查询日期：") + DateEdit3->text() + QStringLiteral(" 至 ") + DateEdit4->text();
    report->QRLabel3 = QStringLiteral("打印时间：") + stockui::printTime();
    ui::guarded([&] { report->QuickRep1Preview(); });
}

// The queries belong to the data module and outlive the dialog, so filters left on them would
// still be there at the next use. The pointer is tested first because dm() would dereference null
// once the data module is gone.
void TdjcxForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    TzorvexDMForm& d = dm();
    d.ADOQ_djhz.clearFilter();
    d.ADOQ_djmx.clearFilter();
    d.ADOQ_djhz.close();
    d.ADOQ_djhzmx.close();
    d.ADOQ_djmx.close();
    d.ADOQ_djhzdh.close();
}

// QDialog brings accept, reject and closing the window together in done(), so the queries are
// released however the dialog ends.
void TdjcxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
