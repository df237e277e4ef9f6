/*
 * Runs a three-page finance window over datasets that live in the shared data module, not in the
 * window. LoadFinanceWindow resets the dates and the filter, rebuilds today's totals, opens the
 * datasets and then shows the dialog. On the first two pages a query rebuilds the figures, reopens
 * them and reloads the detail below; the third page queries its documents directly. A click on an
 * upper grid uses the dataset's current row to choose what the lower grid holds. The print
 * handlers hand the same datasets to shared report forms, and done() closes them.
 */
#include "reports/cwzhglform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "reports/fysrhzreportform.h"
#include "reports/fysrmxreportform.h"
#include "reports/fyszform.h"
#include "reports/jyqkreportform.h"
#include "reports/rebuilds.h"
#include "reports/reportsgui.h"
#include "reports/srszform.h"
#include "reports/ysyfhzreportform.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Bound as the item name or document number when no row supplies one, so that the detail query can
// still be opened and its grid laid out.
const QString kNone = QStringLiteral("XXXYYYZZZ");
// Bound as both ends of the period while the window opens, before the user has asked for any
// detail.
const QDate kNoDay(2000, 1, 1);
// A range that holds nothing: its start lies after its end.
const QDate kEmptyFrom(2010, 2, 1);
const QDate kEmptyTo(2010, 1, 1);

// Dereferences the global pointer without a test. The constructor and FormClose check it before
// they come here; the other callers need the data module to exist.
TzorvexDMForm& dm()
{
    return *zorvexDMForm;
}

// Hands the two new date boxes back through the reference parameters and names them from first, so
// 3 gives DateEdit3 and DateEdit4. The caller must add the returned row to the page's layout,
// which then owns it.
QHBoxLayout* rangeRow(QWidget* page, QDateEdit*& from, QDateEdit*& to, int first)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("统计日期："), page));
    from = reports::dateBox(page, QStringLiteral("DateEdit%1").arg(first));
    row->addWidget(from);
    row->addWidget(new QLabel(QStringLiteral("至"), page));
    to = reports::dateBox(page, QStringLiteral("DateEdit%1").arg(first + 1));
    row->addWidget(to);
    return row;
}

// Tabs take their index from the order of these calls, and LoadFinanceWindow counts on the first
// page being index 0.
QWidget* page(QTabWidget* tabs, const QString& name, const QString& caption)
{
    auto* sheet = new QWidget(tabs);
    sheet->setObjectName(name);
    tabs->addTab(sheet, caption);
    return sheet;
}

// The cast gives null for any other delegate class, and the constructor calls straight through the
// result, so a grid that is to be coloured must carry a PaintGridCell.
PaintGridCell* lookOf(QTableView* grid)
{
    return qobject_cast<PaintGridCell*>(grid->itemDelegate());
}

} // namespace

// Builds the pages first, then sets the colour rules, binds the grids and connects the signals.
// The order matters because each later step uses widgets made by the earlier ones.
TcwzhglForm::TcwzhglForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cwzhglForm"));
    setWindowTitle(QStringLiteral("财务管理"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(712, 486);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QFrame(this);
    top->setFixedHeight(6);
    layout->addWidget(top);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // ---- 费用及收入统计表
    TabSheet1 = page(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("费用及收入统计表"));
    auto* page1 = new QVBoxLayout(TabSheet1);
    auto* tools1 = new QHBoxLayout;
    SpeedButton1 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton1"), QStringLiteral("增加费用"));
    SpeedButton2 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton2"), QStringLiteral("增加收入"));
    SpeedButton4 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton4"), QStringLiteral("打印"));
    SpeedButton5 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton5"), QStringLiteral("退出"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton4, SpeedButton5})
        tools1->addWidget(b);
    tools1->addStretch();
    page1->addLayout(tools1);
    QHBoxLayout* range1 = rangeRow(TabSheet1, DateEdit1, DateEdit2, 1);
    range1->addWidget(new QLabel(QStringLiteral("项目类型："), TabSheet1));
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    range1->addWidget(ComboBox1);
    BitBtn5 = new QPushButton(QStringLiteral("查询"), TabSheet1);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a date box could press
    // the button and start a rebuild.
    BitBtn5->setAutoDefault(false);
    range1->addWidget(BitBtn5);
    range1->addStretch();
    page1->addLayout(range1);
    DBGrid1 = reports::dbGrid(TabSheet1, QStringLiteral("DBGrid1"));
    page1->addWidget(DBGrid1, 1);
    Panel3 = new QLabel(QStringLiteral("费用（工资）明细"), TabSheet1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setProperty("Tag", 99);
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setMinimumHeight(22);
    Panel3->setStyleSheet(QStringLiteral("background-color: rgb(192, 220, 192);"));
    page1->addWidget(Panel3);
    DBGrid2 = reports::dbGrid(TabSheet1, QStringLiteral("DBGrid2"));
    page1->addWidget(DBGrid2, 1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("费用及收入统计表"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("费用及收入明细表"));
    N2->setObjectName(QStringLiteral("N2"));

    // ---- 经营情况统计表
    TabSheet2 = page(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("经营情况统计表"));
    auto* page2 = new QVBoxLayout(TabSheet2);
    auto* tools2 = new QHBoxLayout;
    SpeedButton3 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton3"), QStringLiteral("打印"));
    SpeedButton6 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton6"), QStringLiteral("退出"));
    tools2->addWidget(SpeedButton3);
    tools2->addWidget(SpeedButton6);
    tools2->addStretch();
    page2->addLayout(tools2);
    QHBoxLayout* range2 = rangeRow(TabSheet2, DateEdit3, DateEdit4, 3);
    SpeedButton7 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton7"), QStringLiteral("查询"));
    range2->addWidget(SpeedButton7);
    range2->addStretch();
    page2->addLayout(range2);
    DBGrid3 = reports::dbGrid(TabSheet2, QStringLiteral("DBGrid3"));
    page2->addWidget(DBGrid3, 1);
    auto* detail2 = new QGroupBox(QStringLiteral("财务明细"), TabSheet2);
    auto* detail2Layout = new QVBoxLayout(detail2);
    DBGrid4 = reports::dbGrid(detail2, QStringLiteral("DBGrid4"));
    detail2Layout->addWidget(DBGrid4);
    page2->addWidget(detail2, 1);

    // ---- 应收应付表
    TabSheet3 = page(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("应收应付表"));
    auto* page3 = new QVBoxLayout(TabSheet3);
    auto* tools3 = new QHBoxLayout;
    SpeedButton8 = reports::speedButton(TabSheet3, QStringLiteral("SpeedButton8"), QStringLiteral("打印"));
    SpeedButton9 = reports::speedButton(TabSheet3, QStringLiteral("SpeedButton9"), QStringLiteral("退出"));
    tools3->addWidget(SpeedButton8);
    tools3->addWidget(SpeedButton9);
    tools3->addStretch();
    page3->addLayout(tools3);
    QHBoxLayout* range3 = rangeRow(TabSheet3, DateEdit5, DateEdit6, 5);
    SpeedButton10 = reports::speedButton(TabSheet3, QStringLiteral("SpeedButton10"), QStringLiteral("查询"));
    range3->addWidget(SpeedButton10);
    range3->addStretch();
    page3->addLayout(range3);
    DBGrid5 = reports::dbGrid(TabSheet3, QStringLiteral("DBGrid5"));
    page3->addWidget(DBGrid5, 1);
    auto* detail3 = new QGroupBox(QStringLiteral("应收应付帐款明细"), TabSheet3);
    auto* detail3Layout = new QVBoxLayout(detail3);
    DBGrid6 = reports::dbGrid(detail3, QStringLiteral("DBGrid6"));
    detail3Layout->addWidget(DBGrid6);
    page3->addWidget(detail3, 1);

    // The statement's headings red, its main lines navy, the type lines black.
    lookOf(DBGrid3)->setRowTextColour([](const QModelIndex& index) {
        // The label is read from column 0 whichever cell is being painted, so the whole row gets
        // one colour.
        const QString label = index.sibling(index.row(), 0).data(Qt::EditRole).toString();
        if (label == QLatin1String("[收入类]") || label == QLatin1String("[支出类]") ||
            label == QLatin1String("[总利润]"))
            return QColor(255, 0, 0);
        // The two leading spaces are part of the stored label. DBGrid3CellClick compares with the
        // same spelling, so a changed label must be changed there too.
        if (label == QStringLiteral("  利润率") || label == QStringLiteral("  销售收入") ||
            label == QStringLiteral("  其它收入") || label == QStringLiteral("  销售成本") ||
            label == QStringLiteral("  其它支出"))
            return QColor(0, 0, 128);
        return QColor(0, 0, 0);
    });
    // Documents that leave something to pay or to collect in red.
    lookOf(DBGrid5)->setRowTextColour([](const QModelIndex& index) {
        // Amounts are found by column position, so the column order of ADOQ_ysyfhz matters here. A
        // cell that does not convert to a number counts as 0.
        auto amount = [&](int column) { return index.sibling(index.row(), column).data(Qt::EditRole).toDouble(); };
        // Columns 4 to 7 are payable, paid, receivable and received. With 500, 300, 0, 0 the row
        // is red; with 500, 500, 0, 0 it is black.
        return isUnsettled(amount(4), amount(5), amount(6), amount(7)) ? QColor(255, 0, 0) : QColor(0, 0, 0);
    });

    // Without a data module the window is still built, but its grids stay unbound.
    if (zorvexDMForm) {
        reports::bindReportGrid(DBGrid1, &dm().ADODS_fysrhz, {QStringLiteral("总金额")});
        reports::bindReportGrid(DBGrid2, &dm().ADOQ_fysrmx, {QStringLiteral("金额")});
        reports::bindReportGrid(DBGrid3, &dm().ADODS_jyqk);
        // Remembers which query DBGrid4 is bound to. It starts on the sales income query, and
        // showStatementDetail binds the grid again when another query is wanted.
        DS_jyqkmx = &dm().ADOQ_jyqkxssr;
        reports::bindReportGrid(DBGrid4, DS_jyqkmx, {QStringLiteral("金额")});
        reports::bindReportGrid(DBGrid5, &dm().ADOQ_ysyfhz,
                                {QStringLiteral("应付帐款"), QStringLiteral("已付帐款"), QStringLiteral("应收帐款"),
                                 QStringLiteral("已收帐款")});
        reports::bindReportGrid(DBGrid6, &dm().ADOQ_ysyfmx, {QStringLiteral("单价"), QStringLiteral("金额")});
    }

    connect(SpeedButton1, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton5Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TcwzhglForm::BitBtn5Click);
    // Choosing a type runs the same rebuild as the query button. Code that sets the box itself
    // therefore has to block its signals.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TcwzhglForm::BitBtn5Click);
    connect(DBGrid1, &QTableView::clicked, this, &TcwzhglForm::DBGrid1CellClick);
    connect(N1, &QAction::triggered, this, &TcwzhglForm::N1Click);
    connect(N2, &QAction::triggered, this, &TcwzhglForm::N2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton3Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton7Click);
    connect(DBGrid3, &QTableView::clicked, this, &TcwzhglForm::DBGrid3CellClick);
    connect(SpeedButton8, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TcwzhglForm::SpeedButton10Click);
    connect(DBGrid5, &QTableView::clicked, this, &TcwzhglForm::DBGrid5CellClick);
    // Comes after the connections, so filling the type box relies on the signal blocker inside
    // FormCreate.
    FormCreate();
}

void TcwzhglForm::FormCreate()
{
    // Adding items to an empty box moves its index from -1 to 0, which would otherwise start
    // BitBtn5Click and a rebuild while the window is being constructed.
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    // The first entry must stay the one that means no filter: BitBtn5Click treats index 0 as such
    // and passes the text of the others on as the record kind.
    ComboBox1->addItems({QStringLiteral("全部项目"), QStringLiteral("费用"), QStringLiteral("收入")});
    ComboBox1->setCurrentIndex(0);
}

// Either pair being unequal is enough, and the direction does not matter: 100 payable with 120
// paid counts as unsettled just as 80 paid does.
bool TcwzhglForm::isUnsettled(double payable, double paid, double receivable, double received)
{
    return !core::sameMoney(payable, paid) || !core::sameMoney(receivable, received);
}

// The clock is read on each call, so every print handler stamps its report with the moment of
// printing.
QString TcwzhglForm::printTime() const
{
    return QStringLiteral("打印时间：") + core::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QStringLiteral("    ");
}

// ---- Layouts

void TcwzhglForm::layOutGrid1()
{
    // Widths follow the dataset's column order. Both places that open the totals call this
    // straight after the opening.
    reports::layOut(DBGrid1, {160, 120, 120, 250});
}

void TcwzhglForm::layOutGrid2()
{
    reports::layOut(DBGrid2, {100, 100, 100, 100, 250});
}

void TcwzhglForm::layOutGrid4()
{
    reports::layOut(DBGrid4, {150, 200, 150, 150});
}

void TcwzhglForm::layOutGrid5()
{
    // The first column gets width 0 but still counts as column 0, which is why the colour rule
    // finds the four amounts at 4 to 7.
    reports::layOut(DBGrid5, {0, 70, 100, 50, 70, 70, 70, 70, 150});
}

void TcwzhglForm::layOutGrid6()
{
    reports::layOut(DBGrid6, {100, 100, 120, 80, 80, 80, 88});
}

// ---- Opening

void TcwzhglForm::LoadFinanceWindow()
{
    {
        // Lives only in the inner block, so it is destroyed before the modal window is shown.
        reports::WaitCursor wait;
        const QDate today = core::today();
        for (QDateEdit* box : {DateEdit1, DateEdit2, DateEdit3, DateEdit4, DateEdit5, DateEdit6})
            box->setDate(today);
        {
            // Going back to the first entry would otherwise fire BitBtn5Click and rebuild the
            // totals once more.
            const QSignalBlocker quiet(ComboBox1);
            ComboBox1->setCurrentIndex(0);
        }
        Panel3->clear();
        TzorvexDMForm& d = dm();
        // Today's totals under no record filter, and the statement emptied: one action.
        reports::setRecordKindFilter(d, {});
        const bool done = ui::runAction(d.mainADOC, [&] {
            reports::RebuildIncomeExpenseSummary(d, today, today);
            data::Query(d.mainADOC, QStringLiteral("delete from [经营情况]")).execSQL();
        });
        // When the action or the loading below fails, the function returns early and the window is
        // not shown.
        if (!done)
            return;
        const bool loaded = ui::guarded([&] {
            d.ADODS_fysrhz.close();
            reports::openPaged(d.ADODS_fysrhz);
            layOutGrid1();
            // With no item given, DetailItem is left empty, so the detail report carries a plain
            // title until a query or a click finds a row.
            showRecords(kNoDay, kNoDay, std::nullopt);
            d.ADODS_jyqk.close();
            d.ADODS_jyqk.open();
            reports::layOut(DBGrid3, {254, 200, 200});
            // Also puts DBGrid4 back on the sales income query if an earlier session left it bound
            // to another one.
            showStatementDetail(d.ADOQ_jyqkxssr, kNoDay, kNoDay);
            data::Query& documents = d.ADOQ_ysyfhz;
            documents.close();
            documents.bind(QStringLiteral("time1"), kNoDay);
            documents.bind(QStringLiteral("time2"), kNoDay);
            reports::openPaged(documents);
            layOutGrid5();
            data::Query& lines = d.ADOQ_ysyfmx;
            lines.close();
            lines.bind(QStringLiteral("hdbh"), kNone);
            lines.open();
            layOutGrid6();
        });
        if (!loaded)
            return;
        PageControl1->setCurrentIndex(0);
    }
    ui::showModal(this);
}

// ---- 费用及收入统计表

void TcwzhglForm::showRecords(const QVariant& start, const QVariant& end, const std::optional<QString>& item)
{
    // Closes, binds and reopens, in that order, so that the query runs with the new values. Errors
    // are left to the callers, which all wrap this call in ui::guarded.
    data::Query& records = dm().ADOQ_fysrmx;
    records.close();
    records.bind(QStringLiteral("time1"), start);
    records.bind(QStringLiteral("time2"), end);
    records.bind(QStringLiteral("xmmc"), item ? *item : kNone);
    reports::openPaged(records);
    layOutGrid2();
    // Set last, so if the opening throws, the name still belongs to the item shown before.
    DetailItem = item;
}

// Reopens the totals after a rebuild and follows the row the dataset then stands on: its item
// names the panel and selects the records below. An empty result clears the panel and passes no
// item, so the records of the former query do not stay on view.
void TcwzhglForm::showSummary(const QVariant& start, const QVariant& end)
{
    ui::guarded([&] {
        data::Dataset& totals = dm().ADODS_fysrhz;
        totals.close();
        reports::openPaged(totals);
        layOutGrid1();
        Panel3->clear();
        std::optional<QString> item;
        if (totals.hasRow()) {
            item = totals.text(QStringLiteral("项目名称"));
            Panel3->setText(QLatin1Char('[') + *item + QStringLiteral("]明细"));
        }
        showRecords(start, end, item);
    });
}

// Rebuilds the totals for the boxes' period under the chosen kind. The filter has to be set before
// the rebuild, and the former one is kept in case the rebuild fails.
void TcwzhglForm::BitBtn5Click()
{
    reports::WaitCursor wait;
    TzorvexDMForm& d = dm();
    const QString before = reports::recordKindFilter(d);
    // Index 0 and an empty selection (-1) both give an empty string, which means no filter.
    reports::setRecordKindFilter(d, ComboBox1->currentIndex() > 0 ? ComboBox1->currentText() : QString());
    const QDate start = DateEdit1->date();
    const QDate end = DateEdit2->date();
    if (!ui::runAction(d.mainADOC, [&] { reports::RebuildIncomeExpenseSummary(d, start, end); })) {
        // The old totals are still on view after a failure, so the filter goes back to the one
        // that belongs to them.
        reports::setRecordKindFilter(d, before);
        return;
    }
    showSummary(start, end);
}

// Loads the records of the clicked item without rebuilding the totals. The row comes from the
// dataset's current position, and the period from the date boxes as they stand at the click. With
// no row the panel is cleared and the records are asked for under kNone.
void TcwzhglForm::DBGrid1CellClick()
{
    data::Dataset& totals = dm().ADODS_fysrhz;
    Panel3->clear();
    std::optional<QString> item;
    if (totals.isOpen() && totals.hasRow()) {
        item = totals.text(QStringLiteral("项目名称"));
        Panel3->setText(QLatin1Char('[') + *item + QStringLiteral("]明细"));
    }
    ui::guarded([&] { showRecords(DateEdit1->date(), DateEdit2->date(), item); });
}

// The dialog is a shared instance, so it is prepared with the current period before each showing;
// if that fails, it is not shown.
void TcwzhglForm::SpeedButton1Click()
{
    TfyszForm* dialog = app::forms().fyszForm;
    if (!ui::guarded([&] { dialog->prepare(reports::dayText(DateEdit1), reports::dayText(DateEdit2)); }))
        return;
    ui::showModal(dialog);
}

void TcwzhglForm::SpeedButton2Click()
{
    TsrszForm* dialog = app::forms().srszForm;
    if (!ui::guarded([&] { dialog->prepare(reports::dayText(DateEdit1), reports::dayText(DateEdit2)); }))
        return;
    ui::showModal(dialog);
}

// popup() returns at once. The printing happens later in N1Click or N2Click, when the user picks
// an entry.
void TcwzhglForm::SpeedButton4Click()
{
    PopupMenu1->popup(QCursor::pos());
}

// The report form is shared and keeps its strings between uses, so the period, the time and the
// dataset are set again before each preview.
void TcwzhglForm::N1Click()
{
    ui::guarded([this] {
        TfysrhzreportForm* report = app::forms().fysrhzreportForm;
        report->QRLabel2 = QStringLiteral("统计日期：") + reports::dayText(DateEdit1) + QStringLiteral(" 至 ") +
                           reports::dayText(DateEdit2);
        report->QRLabel3 = printTime();
        report->DataSet = &dm().ADODS_fysrhz;
        report->QuickRep1Preview();
    });
}

void TcwzhglForm::N2Click()
{
    // The test is on the totals, not on the records: with no totals there is no item to detail,
    // and nothing is printed.
    data::Dataset& totals = dm().ADODS_fysrhz;
    if (!totals.isOpen() || totals.isEmpty())
        return;
    ui::guarded([this] {
        TfysrmxreportForm* report = app::forms().fysrmxreportForm;
        // Named after the item whose records are printed: the one last clicked or rebuilt.
        report->QRLabel1 = DetailItem ? QStringLiteral("费用及收入明细表（") + *DetailItem + QStringLiteral("）")
                                      : QStringLiteral("费用及收入明细表");
        report->QRLabel2 = QStringLiteral("统计日期：") + reports::dayText(DateEdit1) + QStringLiteral(" 至 ") +
                           reports::dayText(DateEdit2);
        report->QRLabel3 = printTime();
        report->DataSet = &dm().ADOQ_fysrmx;
        report->QuickRep1Preview();
    });
}

void TcwzhglForm::SpeedButton5Click()
{
    reject();
}

// ---- 经营情况统计表

void TcwzhglForm::showStatementDetail(data::Query& query, const QVariant& from, const QVariant& to, const QString& item)
{
    // DBGrid4 is shared by six queries, and the caller picks the one that fits the clicked line.
    // Errors pass to the callers, which run this inside ui::guarded.
    query.close();
    query.bind(QStringLiteral("time1"), from);
    query.bind(QStringLiteral("time2"), to);
    query.bind(QStringLiteral("xmmc"), item); // only the type queries name it
    reports::openPaged(query);
    // The grid is bound again only when the query changes. Reopening the same one keeps the
    // present binding.
    if (DS_jyqkmx != &query) {
        DS_jyqkmx = &query;
        reports::bindReportGrid(DBGrid4, DS_jyqkmx, {QStringLiteral("金额")});
    }
    layOutGrid4();
}

// Rebuilds the statement for the period of the second page and reopens it. If the rebuild fails,
// the datasets are left untouched and the former statement stays on view.
void TcwzhglForm::SpeedButton7Click()
{
    reports::WaitCursor wait;
    TzorvexDMForm& d = dm();
    const QDate d1 = DateEdit3->date();
    const QDate d2 = DateEdit4->date();
    if (!ui::runAction(d.mainADOC, [&] { reports::RebuildBusinessSituation(d, d1, d2); }))
        return;
    ui::guarded([&] {
        d.ADODS_jyqk.close();
        d.ADODS_jyqk.open();
        reports::layOut(DBGrid3, {254, 200, 200});
        // Empties the detail, so that lines of an earlier period do not stand beneath the new
        // statement.
        showStatementDetail(d.ADOQ_jyqkxssr, kEmptyFrom, kEmptyTo);
    });
}

// Chooses the detail query from the text of the clicked line, indentation included: two spaces
// mark the main lines, four a single type. Labels outside both groups, such as the profit rate,
// empty the detail.
void TcwzhglForm::DBGrid3CellClick()
{
    TzorvexDMForm& d = dm();
    data::Dataset& lines = d.ADODS_jyqk;
    if (!lines.isOpen() || lines.isEmpty() || !lines.hasRow())
        return;
    const QString label = lines.text(QStringLiteral("项目名称"));
    const QDate d1 = DateEdit3->date();
    const QDate d2 = DateEdit4->date();
    ui::guarded([&] {
        if (label == QStringLiteral("  销售收入")) {
            showStatementDetail(d.ADOQ_jyqkxssr, d1, d2);
        } else if (label == QStringLiteral("  其它收入")) {
            showStatementDetail(d.ADOQ_jyqkqtsr, d1, d2);
        } else if (label == QStringLiteral("  销售成本")) {
            // This query gets full date-times where the others get plain dates. The upper bound of
            // 23:59:59 takes in a document written at 14:30 on the last day, which a bound at
            // midnight would miss.
            showStatementDetail(d.ADOQ_jyqkxscb, QDateTime(d1, QTime(0, 0, 0)), QDateTime(d2, QTime(23, 59, 59)));
        } else if (label == QStringLiteral("  其它支出")) {
            showStatementDetail(d.ADOQ_jyqkqtzc, d1, d2);
        } else if (label.startsWith(QStringLiteral("    "))) {
            // A type line: the income catalogue is looked up first.
            const QString name = label.trimmed();
            // Trimming turns a label such as four spaces and 工资 into 工资, the form compared with
            // the catalogue. A name in both catalogues is treated as income; a name in neither
            // leaves the detail as it was.
            if (admin::exists(QStringLiteral("select count(*) from [收入项目] where [类型名称]=:v"), name))
                showStatementDetail(d.ADOQ_jyqkdxsr, d1, d2, name);
            else if (admin::exists(QStringLiteral("select count(*) from [费用项目] where [类型名称]=:v"), name))
                showStatementDetail(d.ADOQ_jyqkdxzc, d1, d2, name);
        } else {
            showStatementDetail(d.ADOQ_jyqkxssr, kEmptyFrom, kEmptyTo);
        }
    });
}

// Prints the statement dataset behind DBGrid3; the detail below it is not part of this report.
void TcwzhglForm::SpeedButton3Click()
{
    ui::guarded([this] {
        TjyqkreportForm* report = app::forms().jyqkreportForm;
        report->QRLabel2 = QStringLiteral("统计日期：") + reports::dayText(DateEdit3) + QStringLiteral(" 至 ") +
                           reports::dayText(DateEdit4);
        report->QRLabel3 = printTime();
        report->DataSet = &dm().ADODS_jyqk;
        report->QuickRep1Preview();
    });
}

// QDialog::reject() ends in done(), so this exit closes the datasets just as the window's close
// box does.
void TcwzhglForm::SpeedButton6Click()
{
    reject();
}

// ---- 应收应付表

void TcwzhglForm::showDocumentLines()
{
    data::Query& documents = dm().ADOQ_ysyfhz;
    data::Query& lines = dm().ADOQ_ysyfmx;
    lines.close();
    // The lines follow the document on which the dataset stands. If the documents are closed or
    // have no row, kNone is bound, and the lines of the former document do not remain.
    lines.bind(QStringLiteral("hdbh"), documents.isOpen() && documents.hasRow()
                                           ? documents.fieldByName(QStringLiteral("单号"))
                                           : QVariant(kNone));
    reports::openPaged(lines);
    layOutGrid6();
}

// Nothing is rebuilt on this page. The documents must be open before showDocumentLines runs,
// because it takes the number from their current row.
void TcwzhglForm::SpeedButton10Click()
{
    ui::guarded([this] {
        data::Query& documents = dm().ADOQ_ysyfhz;
        documents.close();
        documents.bind(QStringLiteral("time1"), DateEdit5->date());
        documents.bind(QStringLiteral("time2"), DateEdit6->date());
        reports::openPaged(documents);
        layOutGrid5();
        showDocumentLines();
    });
}

// The clicked index is not passed on; the choice reaches showDocumentLines through the dataset's
// current row.
void TcwzhglForm::DBGrid5CellClick()
{
    ui::guarded([this] { showDocumentLines(); });
}

void TcwzhglForm::SpeedButton8Click()
{
    ui::guarded([this] {
        TysyfhzreportForm* report = app::forms().ysyfhzreportForm;
        report->QRLabel2 = QStringLiteral("统计日期：") + reports::dayText(DateEdit5) + QStringLiteral(" 至 ") +
                           reports::dayText(DateEdit6);
        report->QRLabel3 = printTime();
        report->DataSet = &dm().ADOQ_ysyfhz;
        report->QuickRep1Preview();
    });
}

void TcwzhglForm::SpeedButton9Click()
{
    reject();
}

// ---- Closing

void TcwzhglForm::FormClose()
{
    // The data module may be absent, in which case there is nothing to close.
    if (!zorvexDMForm)
        return;
    TzorvexDMForm& d = dm();
    // Covers the datasets of all three pages, including each query DBGrid4 can show. A dataset
    // newly used by this window belongs in this list as well.
    for (data::Query* q : std::initializer_list<data::Query*>{
             &d.ADODS_fysrhz, &d.ADOQ_fysrmx, &d.ADOQ_ysyfhz, &d.ADOQ_ysyfmx, &d.ADODS_jyqk, &d.ADOQ_jyqkxssr,
             &d.ADOQ_jyqkqtsr, &d.ADOQ_jyqkqtzc, &d.ADOQ_jyqkxscb, &d.ADOQ_jyqkdxsr, &d.ADOQ_jyqkdxzc})
        q->close();
}

// Accepting, rejecting and the close box of a QDialog all pass through here, so the datasets are
// closed on each of these ways out. The record filter is not reset here; LoadFinanceWindow clears
// it at the next opening.
void TcwzhglForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
