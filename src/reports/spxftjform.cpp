/*
 * Runs a two-page dialog on the goods sold in a period. The first page rebuilds a summary table
 * and then opens a dataset to show it, while the second queries the lines directly and picks its
 * statement by how common the typed name is. Both grids are bound once to datasets of the shared
 * data module, and printing previews those same datasets. Leaving the dialog closes them and drops
 * their filters.
 */
#include "reports/spxftjform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/rebuilds.h"
#include "reports/reportsgui.h"
#include "reports/spxfhzreportform.h"
#include "reports/spxfmxreportform.h"
#include "ui/message.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Lines of the period bearing the names, counted no further: fewer are read name by name.
constexpr qint64 kFewLinesOfAName = 5000;
// Page n of the two: its period (boxes 2n - 1 and 2n) and item name, its buttons, then its grid.
QTableView* buildPage(QVBoxLayout* page, QWidget* parent, int n, const reports::PeriodBoxes& period, QLineEdit*& name,
                      QObject* receiver, std::initializer_list<reports::SpeedButtonSpec> buttons)
{
    // For n = 2 this gives boxes 3 and 4, Edit2, buttons from SpeedButton4 (3 * 2 - 2) and
    // DBGrid2. A page therefore has to have exactly three buttons, or the numbers would clash or
    // leave gaps.
    auto* row = new QHBoxLayout;
    reports::addPeriod(row, parent, 2 * n - 1, period);
    name = reports::addTextBox(row, parent, QStringLiteral("商品名称："), QStringLiteral("Edit%1").arg(n));
    row->addStretch();
    page->addLayout(row);
    auto* buttonRow = new QHBoxLayout;
    reports::addSpeedButtons(buttonRow, parent, receiver, 3 * n - 2, buttons);
    page->addLayout(buttonRow);
    return reports::addGrid(page, parent, QStringLiteral("DBGrid%1").arg(n));
}

QString periodLabel(QDateEdit* d1, QLineEdit* t1, QDateEdit* d2, QLineEdit* t2)
{
    return QStringLiteral("统计时间：") + reports::textOf(d1, t1) + QStringLiteral(" 至 ") + reports::textOf(d2, t2);
}
} // namespace

TspxftjForm::TspxftjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("spxftjForm"));
    setWindowTitle(QStringLiteral("商品消费统计"));
    resize(820, 560);
    PageControl1 = reports::pageControl(this);

    QVBoxLayout* page1 =
        reports::tabPage(PageControl1, TabSheet1, QStringLiteral("TabSheet1"), QStringLiteral("商品消费汇总"));
    // The braces hold references to the members, which buildPage fills in; the click handlers
    // capture only this and read the members later.
    DBGrid1 = buildPage(page1, TabSheet1, 1, {DateEdit1, MaskEdit1, DateEdit2, MaskEdit2}, Edit1, this,
                        {{SpeedButton1, QStringLiteral("统计"), [this] { SpeedButton1Click(); }},
                         {SpeedButton2, QStringLiteral("打印"), [this] { SpeedButton2Click(); }},
                         {SpeedButton3, QStringLiteral("退出"), [this] { SpeedButton3Click(); }}});
    QVBoxLayout* page2 =
        reports::tabPage(PageControl1, TabSheet2, QStringLiteral("TabSheet2"), QStringLiteral("商品消费明细"));
    DBGrid2 = buildPage(page2, TabSheet2, 2, {DateEdit3, MaskEdit3, DateEdit4, MaskEdit4}, Edit2, this,
                        {{SpeedButton4, QStringLiteral("统计"), [this] { SpeedButton4Click(); }},
                         {SpeedButton5, QStringLiteral("打印"), [this] { SpeedButton5Click(); }},
                         {SpeedButton6, QStringLiteral("退出"), [this] { SpeedButton6Click(); }}});

    // Without the data module the window is still built, with its grids unbound.
    if (zorvexDMForm) {
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADODS_spxfhz,
                                {QStringLiteral("销售单价"), QStringLiteral("销售金额")});
        reports::bindReportGrid(DBGrid2, &zorvexDMForm->ADOQ_spxfmx,
                                {QStringLiteral("项目单价"), QStringLiteral("应收金额")});
    }
}

void TspxftjForm::layOutGrid1()
{
    reports::layOut(DBGrid1, {178, 150, 150, 150});
}

void TspxftjForm::layOutGrid2()
{
    reports::layOut(DBGrid2, {120, 75, 75, 75, 80, 120, 80});
}

void TspxftjForm::showSummary()
{
    data::Dataset& view = zorvexDMForm->ADODS_spxfhz;
    // Closed first so that the reopening reads the rows the rebuild has just written.
    view.close();
    reports::openPaged(view);
    layOutGrid1();
}

void TspxftjForm::openDetail()
{
    data::Query& lines = zorvexDMForm->ADOQ_spxfmx;
    // The statement, filter and parameters are all changed while the query is closed.
    lines.close();
    // A name of blanks only counts as no name.
    const QString name = Edit2->text().trimmed();
    const QVariantMap period{{QStringLiteral("begintime"), reports::boundOf(DateEdit3, MaskEdit3)},
                             {QStringLiteral("endtime"), reports::boundOf(DateEdit4, MaskEdit4)}};
    // Lines of a name few lines of the period bear are read name by name; a name many bear is
    // tested on the period's lines in time order, which meet a page of them soon.
    QVariantMap named = period;
    named.insert(QStringLiteral("name"), data::likePattern(name));
    // An empty name skips the probe. Otherwise 4999 matching lines are read by name, while 5000 or
    // more go by time.
    const bool byName = !name.isEmpty() &&
                        !data::findsAtLeast(zorvexDMForm->mainADOC, QString::fromUtf8(TzorvexDMForm::kSpxfmxNamedLines),
                                            named, kFewLinesOfAName);
    const QString sql = QString::fromUtf8(byName ? TzorvexDMForm::kSpxfmxByName : TzorvexDMForm::kSpxfmxByTime);
    if (lines.sql() != sql)
        lines.setSQL(sql);
    // The by-name statement takes the name as a parameter, so it needs no filter; clearing also
    // removes one left by an earlier search.
    if (name.isEmpty() || byName)
        lines.clearFilter();
    else
        lines.setFilter({{QStringLiteral("[消费项目]"), data::Query::Condition::Contains, name}});
    // Walked in time order, the count and sums of a long period come from the covering index on
    // time, item and amounts alone.
    if (!byName)
        lines.setTotalsSQL(QString::fromUtf8(TzorvexDMForm::kSpxfmxTotals));
    // The name parameter is bound only for the by-name statement; the other gets just the two ends
    // of the period.
    const QVariantMap& values = byName ? named : period;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        lines.bind(it.key(), it.value());
    reports::openPaged(lines);
    layOutGrid2();
}

void TspxftjForm::SpeedButton1Click()
{
    // Declared first, so the hourglass covers both the rebuild and the reopening.
    reports::WaitCursor wait;
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::runAction(dm.mainADOC, [&] {
        reports::RebuildGoodsConsumptionSummary(dm, reports::boundOf(DateEdit1, MaskEdit1),
                                                reports::boundOf(DateEdit2, MaskEdit2), Edit1->text());
    });
    // The summary is reopened only after a successful rebuild; its own errors are handled by a
    // separate guard.
    if (done)
        ui::guarded([this] { showSummary(); });
}

void TspxftjForm::SpeedButton2Click()
{
    TspxfhzreportForm* report = app::forms().spxfhzreportForm;
    // Set before the preview, because the report's layout() copies the label when it runs.
    report->QRLabel2 = periodLabel(DateEdit1, MaskEdit1, DateEdit2, MaskEdit2);
    reports::preview(report, zorvexDMForm->ADODS_spxfhz);
}

void TspxftjForm::SpeedButton3Click()
{
    // QDialog::reject() calls the virtual done(), so the datasets are closed on this way out too.
    reject();
}

void TspxftjForm::SpeedButton4Click()
{
    ui::guarded([this] { openDetail(); });
}

void TspxftjForm::SpeedButton5Click()
{
    TspxfmxreportForm* report = app::forms().spxfmxreportForm;
    report->QRLabel2 = periodLabel(DateEdit3, MaskEdit3, DateEdit4, MaskEdit4);
    reports::preview(report, zorvexDMForm->ADOQ_spxfmx);
}

void TspxftjForm::SpeedButton6Click()
{
    reject();
}

void TspxftjForm::FormClose()
{
    if (zorvexDMForm)
        reports::closeAll({&zorvexDMForm->ADODS_spxfhz, &zorvexDMForm->ADOQ_spxfmx});
}

// Escape and the window's close box also arrive here through reject(), so cleanup belongs here and
// not in the button handlers.
void TspxftjForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
