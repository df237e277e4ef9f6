/*
 * Runs the commission window: totals per technician for a period, and below them the records
 * behind one technician. Both grids read work tables through views of the shared data module, so
 * each query first rebuilds the tables and only then reopens the views. DetailNumber and
 * DetailName change only after such a write has succeeded, which keeps them in step with the
 * records in the detail table. A click in the totals rebuilds the detail alone.
 */
#include "reports/fwstccxform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/period.h"
#include "reports/rebuilds.h"
#include "reports/reportsgui.h"
#include "reports/ygtcmxreportform.h"
#include "reports/ygtctjreportform.h"
#include "ui/message.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Stands for no technician. It goes into the detail rebuild like a real number and becomes an
// empty DetailNumber afterwards, so it must never equal a real 技师编号.
const QString kNone = QStringLiteral("XXXYYYZZZ");

// A grid alone in a titled box that shares the height with the other.
QTableView* groupedGrid(QVBoxLayout* layout, QWidget* parent, const QString& title, const QString& name)
{
    auto* box = new QGroupBox(title, parent);
    auto* boxLayout = new QVBoxLayout(box);
    QTableView* grid = reports::dbGrid(box, name);
    boxLayout->addWidget(grid);
    layout->addWidget(box, 1);
    return grid;
}
} // namespace

// Builds and binds only. The views are opened later, by clearStatistics() or by a query.
TfwstccxForm::TfwstccxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fwstccxForm"));
    setWindowTitle(QStringLiteral("服务生提成查询"));
    setFixedSize(692, 486);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    reports::addPeriod(row, this, 1, {DateEdit1, MaskEdit1, DateEdit2, MaskEdit2});
    row->addStretch();
    layout->addLayout(row);
    auto* row2 = new QHBoxLayout;
    Edit1 = reports::addTextBox(row2, this, QStringLiteral("服务生姓名："), QStringLiteral("Edit1"));
    reports::addSpeedButtons(row2, this, this, 1,
                             {{SpeedButton1, QStringLiteral("查询"), [this] { SpeedButton1Click(); }},
                              {SpeedButton2, QStringLiteral("刷新"), [this] { SpeedButton2Click(); }},
                              {SpeedButton3, QStringLiteral("列清单"), [this] { SpeedButton3Click(); }},
                              {SpeedButton4, QStringLiteral("打印"), [this] { SpeedButton4Click(); }}});
    layout->addLayout(row2);

    DBGrid1 = groupedGrid(layout, this, QStringLiteral("员工提成汇总"), QStringLiteral("DBGrid1"));
    DBGrid2 = groupedGrid(layout, this, QStringLiteral("员工提成明细"), QStringLiteral("DBGrid2"));

    // Without a data module the window is still built, with its grids left unbound.
    if (zorvexDMForm) {
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADODS_ygtchz, {QStringLiteral("提成金额")});
        reports::bindReportGrid(DBGrid2, &zorvexDMForm->ADODS_ygtcmx,
                                {QStringLiteral("消费总额"), QStringLiteral("提成金额")});
    }
    // Only a mouse click changes the detail. Moving through the totals with the keyboard does not,
    // so the current row and the technician shown below can differ.
    connect(DBGrid1, &QTableView::clicked, this, &TfwstccxForm::DBGrid1CellClick);
}

void TfwstccxForm::layOutGrid1()
{
    reports::layOut(DBGrid1, {210, 210, 210});
}

void TfwstccxForm::layOutGrid2()
{
    reports::layOut(DBGrid2, {130, 130, 100, 90, 90, 90});
}

// Fails in two ways: if the emptying fails, the views and the remembered technician are left
// alone; if only the reopening fails, the tables are already empty and the technician forgotten.
bool TfwstccxForm::clearStatistics()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::runAction(dm.mainADOC, [&] {
        data::Query(dm.mainADOC, QStringLiteral("delete from [员工提成汇总]")).execSQL();
        data::Query(dm.mainADOC, QStringLiteral("delete from [员工提成明细]")).execSQL();
    });
    if (!done)
        return false;
    DetailNumber.clear();
    DetailName.clear();
    return ui::guarded([&] {
        dm.ADODS_ygtchz.close();
        reports::openPaged(dm.ADODS_ygtchz);
        layOutGrid1();
        dm.ADODS_ygtcmx.close();
        reports::openPaged(dm.ADODS_ygtcmx);
        layOutGrid2();
    });
}

// The name never reaches the summary rebuild, which gets the period alone; it only filters the
// view. With 张 in Edit1, 查询 lists the names containing 张, while 刷新 lists everyone and leaves the
// text in the box.
void TfwstccxForm::query(bool byName)
{
    reports::WaitCursor wait;
    TzorvexDMForm& dm = *zorvexDMForm;
    QList<data::Query::Condition> filter;
    const QString key = Edit1->text().trimmed();
    // A blank name adds no condition, so 查询 then lists the same as 刷新.
    if (byName && !key.isEmpty())
        filter.append({QStringLiteral("[技师姓名]"), data::Query::Condition::Contains, key});
    // Stays kNone when the filtered view would list nobody; the detail is then rebuilt for no one
    // instead of keeping the last technician's records.
    QString number = kNone;
    QString name;
    const bool done = ui::runAction(dm.mainADOC, [&] {
        // The detail reads the period as date-times: one that does not read stops before any write.
        const QDateTime begin = reports::periodDateTime(DateEdit1->date(), reports::timeText(MaskEdit1));
        const QDateTime end = reports::periodDateTime(DateEdit2->date(), reports::timeText(MaskEdit2));
        reports::RebuildCommissionSummary(dm, reports::boundOf(DateEdit1, MaskEdit1),
                                          reports::boundOf(DateEdit2, MaskEdit2));
        // The first technician the filtered view will list.
        data::Query first(dm.mainADOC, dm.ADODS_ygtchz.sql());
        // The view's own SQL with the same filter, read after the summary rebuild, so the row
        // found is the one the grid will show on top.
        first.setFilter(filter);
        first.open();
        if (first.hasRow()) {
            number = first.text(QStringLiteral("技师编号"));
            name = first.text(QStringLiteral("技师姓名"));
        }
        first.close();
        reports::RebuildCommissionDetail(dm, number, begin, end);
    });
    // After a failure the views, their filter and the remembered technician all stay as they were.
    if (!done)
        return;
    DetailNumber = number == kNone ? QString() : number;
    DetailName = name;
    ui::guarded([&] {
        dm.ADODS_ygtchz.close();
        // Set even when the list is empty, so that a name from an earlier 查询 does not go on
        // filtering.
        dm.ADODS_ygtchz.setFilter(filter);
        reports::openPaged(dm.ADODS_ygtchz);
        layOutGrid1();
        dm.ADODS_ygtcmx.close();
        reports::openPaged(dm.ADODS_ygtcmx);
        layOutGrid2();
    });
}

// Leaves the totals view open and unchanged. The period is read from the boxes at the moment of
// the call.
void TfwstccxForm::showDetail(const QString& number, const QString& name)
{
    reports::WaitCursor wait;
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::runAction(dm.mainADOC, [&] {
        reports::RebuildCommissionDetail(dm, number,
                                         reports::periodDateTime(DateEdit1->date(), reports::timeText(MaskEdit1)),
                                         reports::periodDateTime(DateEdit2->date(), reports::timeText(MaskEdit2)));
    });
    if (!done)
        return;
    DetailNumber = number == kNone ? QString() : number;
    DetailName = name;
    ui::guarded([&] {
        dm.ADODS_ygtcmx.close();
        reports::openPaged(dm.ADODS_ygtcmx);
        layOutGrid2();
    });
}

void TfwstccxForm::SpeedButton1Click()
{
    query(true);
}

void TfwstccxForm::SpeedButton2Click()
{
    query(false);
}

// With the view closed or empty it asks for kNone, which also clears the remembered number and
// name.
void TfwstccxForm::DBGrid1CellClick()
{
    data::Dataset& view = zorvexDMForm->ADODS_ygtchz;
    if (view.isOpen() && view.hasRow())
        showDetail(view.text(QStringLiteral("技师编号")), view.text(QStringLiteral("技师姓名")));
    else
        showDetail(kNone, {});
}

void TfwstccxForm::SpeedButton3Click()
{
    data::Dataset& detail = zorvexDMForm->ADODS_ygtcmx;
    if (!detail.isOpen() || detail.isEmpty())
        return;
    // For a technician 李 with number 8 the title reads 李（8）提成明细表.
    TygtcmxreportForm* report = app::forms().ygtcmxreportForm;
    // Named after the technician whose records these are, not the row the keyboard is on.
    report->QRLabel1 = DetailName + QStringLiteral("（") + DetailNumber + QStringLiteral("）提成明细表");
    reports::preview(report, detail);
}

// Previews the totals view as it stands, name filter included; nothing is recomputed here, and the
// two period lines are taken from the boxes.
void TfwstccxForm::SpeedButton4Click()
{
    TygtctjreportForm* report = app::forms().ygtctjreportForm;
    report->QRLabel2 = QStringLiteral("起始时间：") + reports::textOf(DateEdit1, MaskEdit1);
    report->QRLabel6 = QStringLiteral("终止时间：") + reports::textOf(DateEdit2, MaskEdit2);
    reports::preview(report, zorvexDMForm->ADODS_ygtchz);
}

// Closes the views only. The work tables keep their rows until the next clearing or rebuild.
void TfwstccxForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    zorvexDMForm->ADODS_ygtchz.close();
    zorvexDMForm->ADODS_ygtcmx.close();
}

// accept() and reject() both end here, so the views are closed whichever way the dialog is left.
void TfwstccxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
