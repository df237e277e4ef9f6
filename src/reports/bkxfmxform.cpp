/*
 * Lists consumption lines on two tabs, one for guests in the house and one for departed guests,
 * each with query, refresh and print buttons. A query turns the tab's controls into a filter on a
 * dataset of the shared data module and opens it in pages; refresh drops the filter, and print
 * hands the same dataset to the report. The departed tab also switches between two SQL texts
 * depending on how common the chosen state is, so its SQL, totals and filter have to change
 * together. Both datasets are closed with the dialog.
 */
#include "reports/bkxfmxform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/bkxfmxreportform.h"
#include "reports/reportsgui.h"
#include "ui/message.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The lines of one page on the report, under its title and with its amount and time columns.
// Bills of one state, counted no further: fewer are read state first.
constexpr qint64 kFewBillsOfAState = 2000;

// The report form must exist and is shared by both tabs, so its title and columns are set before
// each preview. The amount and time arguments are column names, not values, and must be columns of
// the given lines; the amount column feeds both the detail field and the expression.
void printLines(const QString& title, data::Query& lines, const QString& amount, const QString& time)
{
    TbkxfmxreportForm* report = app::forms().bkxfmxreportForm;
    report->QRLabel1 = title;
    report->QRDBText5 = amount;
    report->QRDBText6 = time;
    report->QRExpr1 = amount;
    reports::preview(report, lines);
}
} // namespace

TbkxfmxForm::TbkxfmxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bkxfmxForm"));
    setWindowTitle(QStringLiteral("宾客消费明细"));
    resize(920, 580);
    PageControl1 = reports::pageControl(this);

    QVBoxLayout* page1 =
        reports::tabPage(PageControl1, TabSheet1, QStringLiteral("TabSheet1"), QStringLiteral("在店宾客消费明细"));
    auto* row1 = new QHBoxLayout;
    ComboBox1 = reports::addPickList(row1, TabSheet1, QStringLiteral("选择查询条件："), QStringLiteral("ComboBox1"));
    Edit1 = reports::addTextBox(row1, TabSheet1, QStringLiteral("查询关键字："), QStringLiteral("Edit1"));
    reports::addSpeedButtons(row1, TabSheet1, this, 1,
                             {{SpeedButton1, QStringLiteral("查询"), [this] { SpeedButton1Click(); }},
                              {SpeedButton2, QStringLiteral("刷新"), [this] { SpeedButton2Click(); }},
                              {SpeedButton3, QStringLiteral("打印"), [this] { SpeedButton3Click(); }}});
    page1->addLayout(row1);
    Panel3 = reports::addBanner(page1, TabSheet1, QStringLiteral("Panel3"), QStringLiteral("在店宾客消费明细"));
    DBGrid1 = reports::addGrid(page1, TabSheet1, QStringLiteral("DBGrid1"));

    QVBoxLayout* page2 =
        reports::tabPage(PageControl1, TabSheet2, QStringLiteral("TabSheet2"), QStringLiteral("离店宾客消费明细"));
    QHBoxLayout* row2 = reports::conditionsBox(TabSheet2, page2);
    QWidget* group = row2->parentWidget();
    reports::addPeriod(row2, group, 1, {DateEdit1, MaskEdit1, DateEdit2, MaskEdit2});
    ComboBox2 = reports::addPickList(row2, group, QStringLiteral("结帐状态："), QStringLiteral("ComboBox2"));
    ComboBox3 = reports::addPickList(row2, group, QStringLiteral("选择查询条件："), QStringLiteral("ComboBox3"));
    Edit2 = reports::addTextBox(row2, group, QStringLiteral("查询关键字："), QStringLiteral("Edit2"));
    auto* buttons = new QHBoxLayout;
    reports::addSpeedButtons(buttons, TabSheet2, this, 4,
                             {{SpeedButton4, QStringLiteral("查询"), [this] { SpeedButton4Click(); }},
                              {SpeedButton5, QStringLiteral("刷新"), [this] { SpeedButton5Click(); }},
                              {SpeedButton6, QStringLiteral("打印"), [this] { SpeedButton6Click(); }}});
    page2->addLayout(buttons);
    Panel5 = reports::addBanner(page2, TabSheet2, QStringLiteral("Panel5"), QStringLiteral("离店宾客消费明细"));
    DBGrid2 = reports::addGrid(page2, TabSheet2, QStringLiteral("DBGrid2"));

    // Without a data module the form can still be built, with unbound grids. The query, refresh
    // and print handlers do need it, as they use it without a test.
    if (zorvexDMForm) {
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADODS_zdxf,
                                {QStringLiteral("项目单价"), QStringLiteral("消费金额")});
        reports::bindReportGrid(DBGrid2, &zorvexDMForm->ADOQ_ldxf,
                                {QStringLiteral("项目单价"), QStringLiteral("应收金额")});
    }
    FormCreate();
}

// The order of the entries matters because the queries go by index, not by text: ComboBox2 must
// keep step with the states list in openDeparted, and index 1 of the other two means the
// consumption item. Clearing first keeps a repeated call from doubling the entries.
void TbkxfmxForm::FormCreate()
{
    ComboBox1->clear();
    ComboBox1->addItems({QStringLiteral("按手牌号"), QStringLiteral("按消费项目")});
    ComboBox2->clear();
    ComboBox2->addItems({QStringLiteral("离店宾客"), QStringLiteral("结帐宾客"), QStringLiteral("挂帐宾客"),
                         QStringLiteral("免费宾客"), QStringLiteral("退单宾客")});
    ComboBox3->clear();
    ComboBox3->addItems({QStringLiteral("按结帐单号"), QStringLiteral("按消费项目")});
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3})
        box->setCurrentIndex(0);
}

// Widths are assigned by column position and are set again after each opening or refresh. A
// changed column order in the query needs the same change here.
void TbkxfmxForm::layOutGrid1()
{
    reports::layOut(DBGrid1, {0, 80, 100, 70, 70, 70, 80, 120, 80, 80});
}

void TbkxfmxForm::layOutGrid2()
{
    reports::layOut(DBGrid2, {100, 80, 0, 100, 70, 70, 70, 80, 120, 120, 80, 80});
}

// Replaces the previous filter rather than adding to it, so an empty key brings back all lines.
// Index 1 searches the item and every other index the hand tag: with "12" typed and the first
// entry selected, tags such as 12 and 112 both match.
void TbkxfmxForm::openInHouse()
{
    data::Dataset& lines = zorvexDMForm->ADODS_zdxf;
    lines.close();
    const QString key = Edit1->text().trimmed();
    if (key.isEmpty())
        lines.clearFilter();
    else if (ComboBox1->currentIndex() == 1)
        lines.setFilter({{QStringLiteral("[消费项目]"), data::Query::Condition::Contains, key}});
    else
        lines.setFilter({{QStringLiteral("[手牌号]"), data::Query::Condition::Contains, key}});
    reports::openPaged(lines);
    layOutGrid1();
}

// Sets up the query in steps that depend on each other: the state decides the SQL text, the SQL
// text decides the totals and the form of the state condition, and the period is bound last,
// before the opening.
void TbkxfmxForm::openDeparted()
{
    data::Query& lines = zorvexDMForm->ADOQ_ldxf;
    lines.close();
    // Translates the position in ComboBox2 into the state stored with the bill, so index 2 gives
    // 挂帐. Index 0 is empty and means no condition on the state; value() also returns an empty
    // string for an index outside the list.
    static const QStringList states = {QString(), QStringLiteral("已结帐"), QStringLiteral("挂帐"),
                                       QStringLiteral("免费"), QStringLiteral("退单")};
    QList<data::Query::Condition> filter;
    const QString state = states.value(ComboBox2->currentIndex());
    // A state few bills hold is read from its bills; one most bills hold is tested on each line
    // of the period walked in time order ("+" keeps the planner on the period's index), which
    // meets its first page soon.
    const bool fromBills =
        !state.isEmpty() &&
        !data::findsAtLeast(zorvexDMForm->mainADOC, QStringLiteral("select 1 from [结帐单] where [结帐状态]=:state"),
                            {{QStringLiteral("state"), state}}, kFewBillsOfAState);
    // With 1999 bills in the chosen state the test for 2000 fails and the lines are read from the
    // bills; with 2000 or more they are walked by time. Without a state the count is skipped and
    // the walk by time is used.
    const QString sql = QString::fromUtf8(fromBills ? TzorvexDMForm::kLdxfFromBills : TzorvexDMForm::kLdxfByTime);
    if (lines.sql() != sql)
        lines.setSQL(sql);
    // Walked in time order, the count and the sum of a long period come from the indexes alone.
    lines.setTotalsSQL(fromBills ? QString() : QString::fromUtf8(TzorvexDMForm::kLdxfTotals));
    // The column is written plain when reading from the bills, so that an index on the state can
    // serve the search; the "+" would rule that out.
    if (!state.isEmpty())
        filter.append({fromBills ? QStringLiteral("b.[结帐状态]") : QStringLiteral("+b.[结帐状态]"),
                       data::Query::Condition::Equals, state});
    // The key joins the state condition in the same list. Index 1 looks in the item and every
    // other index in the bill number, in both cases for a part of the text.
    const QString key = Edit2->text().trimmed();
    if (!key.isEmpty())
        filter.append({ComboBox3->currentIndex() == 1 ? QStringLiteral("l.[消费项目]") : QStringLiteral("l.[帐单号]"),
                       data::Query::Condition::Contains, key});
    lines.setFilter(filter);
    reports::bindPeriod(lines, DateEdit1, MaskEdit1, DateEdit2, MaskEdit2);
    reports::openPaged(lines);
    layOutGrid2();
}

void TbkxfmxForm::SpeedButton1Click()
{
    ui::guarded([this] { openInHouse(); });
}

// Only the filter is dropped; the key and the pick list keep their contents and count again at the
// next query.
void TbkxfmxForm::SpeedButton2Click()
{
    data::Dataset& lines = zorvexDMForm->ADODS_zdxf;
    lines.clearFilter();
    reports::refreshOpen(lines, [this] { layOutGrid1(); });
}

// The report gets the dataset behind the grid, so the filter of the last query limits the printout
// too.
void TbkxfmxForm::SpeedButton3Click()
{
    printLines(QStringLiteral("在店宾客消费明细"), zorvexDMForm->ADODS_zdxf, QStringLiteral("消费金额"),
               QStringLiteral("消费时间"));
}

void TbkxfmxForm::SpeedButton4Click()
{
    ui::guarded([this] { openDeparted(); });
}

// Dropping the filter also removes the state, and with it the reason to read from the bills. The
// period is not bound again here, so dates edited since the last query wait for the next one.
void TbkxfmxForm::SpeedButton5Click()
{
    data::Query& lines = zorvexDMForm->ADOQ_ldxf;
    lines.clearFilter();
    // Without its state the period's lines are walked in time order again.
    const QString byTime = QString::fromUtf8(TzorvexDMForm::kLdxfByTime);
    // Only an open query still running from the bills needs the switch, and refreshAs changes its
    // SQL and totals in one go. A query already walked by time has the matching totals and takes
    // the plain refresh below.
    if (lines.isOpen() && lines.sql() != byTime) {
        ui::guarded([&] {
            lines.refreshAs(byTime, QString::fromUtf8(TzorvexDMForm::kLdxfTotals));
            layOutGrid2();
        });
        return;
    }
    reports::refreshOpen(lines, [this] { layOutGrid2(); });
}

// The departed lines have other amount and time columns than the in-house ones, so the names
// passed here must differ from those in SpeedButton3Click.
void TbkxfmxForm::SpeedButton6Click()
{
    printLines(QStringLiteral("离店宾客消费明细"), zorvexDMForm->ADOQ_ldxf, QStringLiteral("应收金额"),
               QStringLiteral("入帐时间"));
}

// The test matches the one in the constructor: a form built without a data module can still be
// closed.
void TbkxfmxForm::FormClose()
{
    if (zorvexDMForm)
        reports::closeAll({&zorvexDMForm->ADODS_zdxf, &zorvexDMForm->ADOQ_ldxf});
}

// Accepting, rejecting and closing the window all end here, so the datasets are closed whichever
// way the dialog is left.
void TbkxfmxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
