/*
 * Drives a two-page takings window: one page lists bills for a period, the other shows a summary
 * per date. The first page narrows its query with a filter and a period and reopens it. The second
 * has the summary rebuilt for its dates and state, then reopens the view on it. Both pages print
 * from the dataset their grid is bound to, and closing the window closes both datasets. The
 * datasets belong to the shared data module, which must exist before a query or print button is
 * used.
 */
#include "reports/yybbform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/rebuilds.h"
#include "reports/reportsgui.h"
#include "reports/ryybbreportform.h"
#include "reports/yyybbreportform.h"
#include "ui/message.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The money column names handed to both grids, the per-date one as well as the daily one.
const QStringList kDailyMoney = {QStringLiteral("消费金额"),  QStringLiteral("优惠金额"), QStringLiteral("实收金额"),
                                 QStringLiteral("签单/抹零"), QStringLiteral("现金"),     QStringLiteral("储值卡"),
                                 QStringLiteral("代金券"),    QStringLiteral("信用卡")};

// 全部帐单, 已结帐单, 挂帐单, 免费单 as RadioButton<first> and on, appended to row, the first chosen.
void addStates(QHBoxLayout* row, QWidget* parent, QButtonGroup* group, int first,
               std::initializer_list<QRadioButton**> buttons)
{
    static const QStringList captions = {QStringLiteral("全部帐单"), QStringLiteral("已结帐单"),
                                         QStringLiteral("挂帐单"), QStringLiteral("免费单")};
    // The caption index runs apart from the name number: with first at 5, the first button is
    // RadioButton5 but still takes caption 0, 全部帐单.
    int i = 0;
    for (QRadioButton** button : buttons) {
        *button = new QRadioButton(captions.at(i++), parent);
        (*button)->setObjectName(QStringLiteral("RadioButton%1").arg(first++));
        // The group keeps its buttons exclusive, so a page has one state chosen at a time.
        group->addButton(*button);
        row->addWidget(*button);
    }
    (**buttons.begin())->setChecked(true);
}

// Turns the chosen button into the state text the queries use. The 全部帐单 button is not passed in,
// because having none of these three checked already means no restriction.
QString stateOf(const QRadioButton* settled, const QRadioButton* charged, const QRadioButton* free)
{
    if (settled->isChecked())
        return QStringLiteral("已结帐");
    if (charged->isChecked())
        return QStringLiteral("挂帐");
    if (free->isChecked())
        return QStringLiteral("免费");
    return {};
}
} // namespace

TyybbForm::TyybbForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("yybbForm"));
    setWindowTitle(QStringLiteral("日/月  营业报表"));
    resize(920, 580);
    PageControl1 = reports::pageControl(this);

    QVBoxLayout* page1 =
        reports::tabPage(PageControl1, TabSheet1, QStringLiteral("TabSheet1"), QStringLiteral("日营业报表"));
    QHBoxLayout* row1 = reports::conditionsBox(TabSheet1, page1);
    QWidget* group1 = row1->parentWidget();
    reports::addPeriod(row1, group1, 1, {DateEdit1, MaskEdit1, DateEdit2, MaskEdit2});
    // Each page gets its own group, so a choice here leaves the other page's choice alone.
    addStates(row1, group1, new QButtonGroup(this), 1, {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4});
    auto* buttons1 = new QHBoxLayout;
    reports::addSpeedButtons(buttons1, TabSheet1, this, 1,
                             {{SpeedButton1, QStringLiteral("查询"), [this] { SpeedButton1Click(); }},
                              {SpeedButton2, QStringLiteral("打印"), [this] { SpeedButton2Click(); }},
                              {SpeedButton3, QStringLiteral("退出"), [this] { SpeedButton3Click(); }}});
    page1->addLayout(buttons1);
    Panel5 = reports::addBanner(page1, TabSheet1, QStringLiteral("Panel5"), QStringLiteral("日营业数据"));
    DBGrid1 = reports::addGrid(page1, TabSheet1, QStringLiteral("DBGrid1"));

    QVBoxLayout* page2 =
        reports::tabPage(PageControl1, TabSheet2, QStringLiteral("TabSheet2"), QStringLiteral("月营业报表"));
    QHBoxLayout* row2 = reports::conditionsBox(TabSheet2, page2);
    QWidget* group2 = row2->parentWidget();
    row2->addWidget(new QLabel(QStringLiteral("起始日期："), group2));
    DateEdit3 = reports::dateBox(group2, QStringLiteral("DateEdit3"));
    row2->addWidget(DateEdit3);
    row2->addWidget(new QLabel(QStringLiteral("终止日期："), group2));
    DateEdit4 = reports::dateBox(group2, QStringLiteral("DateEdit4"));
    row2->addWidget(DateEdit4);
    // Numbering starts at 5 to follow the first page's four buttons, giving RadioButton5 to
    // RadioButton8.
    addStates(row2, group2, new QButtonGroup(this), 5, {&RadioButton5, &RadioButton6, &RadioButton7, &RadioButton8});
    row2->addStretch();
    auto* buttons2 = new QHBoxLayout;
    reports::addSpeedButtons(buttons2, TabSheet2, this, 4,
                             {{SpeedButton4, QStringLiteral("查询"), [this] { SpeedButton4Click(); }},
                              {SpeedButton5, QStringLiteral("打印"), [this] { SpeedButton5Click(); }},
                              {SpeedButton6, QStringLiteral("退出"), [this] { SpeedButton6Click(); }}});
    page2->addLayout(buttons2);
    Panel3 = reports::addBanner(page2, TabSheet2, QStringLiteral("Panel3"), QStringLiteral("营业数据"));
    DBGrid2 = reports::addGrid(page2, TabSheet2, QStringLiteral("DBGrid2"));

    // Without the data module the window is still built, with its grids left unbound.
    if (zorvexDMForm) {
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADOQ_ryybb, kDailyMoney);
        reports::bindReportGrid(DBGrid2, &zorvexDMForm->ADODS_yyybb, kDailyMoney);
    }
}

QString TyybbForm::dailyState() const
{
    return stateOf(RadioButton2, RadioButton3, RadioButton4);
}

QString TyybbForm::perDateState() const
{
    return stateOf(RadioButton6, RadioButton7, RadioButton8);
}

void TyybbForm::layOutGrid1()
{
    reports::layOut(DBGrid1, {100, 80, 120, 70, 70, 70, 70, 80, 70, 70, 70, 70, 80, 120});
}

void TyybbForm::layOutGrid2()
{
    reports::layOut(DBGrid2, {80, 78, 78, 78, 78, 78, 78, 78, 78});
}

void TyybbForm::openDaily()
{
    data::Query& bills = zorvexDMForm->ADOQ_ryybb;
    bills.close();
    // An empty state has to clear the filter, or the one from an earlier query would still apply.
    // With RadioButton3 checked the state is 挂帐 and only bills equal to it are listed.
    const QString state = dailyState();
    if (state.isEmpty())
        bills.clearFilter();
    else
        // "+" keeps the planner on the period's index: a state holds most bills of all time.
        bills.setFilter({{QStringLiteral("+[结帐状态]"), data::Query::Condition::Equals, state}});
    // The period is bound after the filter is settled and before the query opens, so the rows
    // match what the page shows now.
    reports::bindPeriod(bills, DateEdit1, MaskEdit1, DateEdit2, MaskEdit2);
    reports::openPaged(bills);
    layOutGrid1();
}

void TyybbForm::showPerDate()
{
    data::Dataset& view = zorvexDMForm->ADODS_yyybb;
    // Closing first makes the reopened view read the summary as the last rebuild left it.
    view.close();
    reports::openPaged(view);
    layOutGrid2();
}

void TyybbForm::SpeedButton1Click()
{
    // openDaily may throw on a database error; ui::guarded stands between that and Qt's event
    // loop.
    ui::guarded([this] { openDaily(); });
}

void TyybbForm::SpeedButton2Click()
{
    // The report object is shared through app::forms(), so both labels are written anew before
    // each preview.
    TryybbreportForm* report = app::forms().ryybbreportForm;
    report->QRLabel2 = QStringLiteral("起始时间：") + reports::textOf(DateEdit1, MaskEdit1);
    report->QRLabel3 = QStringLiteral("终止时间：") + reports::textOf(DateEdit2, MaskEdit2);
    reports::preview(report, zorvexDMForm->ADOQ_ryybb);
}

void TyybbForm::SpeedButton3Click()
{
    reject();
}

void TyybbForm::SpeedButton4Click()
{
    // Lives to the end of the method, so it spans both the rebuild and the reopening.
    reports::WaitCursor wait;
    TzorvexDMForm& dm = *zorvexDMForm;
    // Here the state goes into the rebuild itself, unlike the daily page, which filters its query.
    // With RadioButton6 checked the summary is built for 已结帐 bills.
    const bool done = ui::runAction(
        dm.mainADOC, [&] { reports::RebuildDailySummary(dm, DateEdit3->date(), DateEdit4->date(), perDateState()); });
    // When the rebuild does not succeed, the view is not reopened.
    if (done)
        ui::guarded([this] { showPerDate(); });
}

void TyybbForm::SpeedButton5Click()
{
    TyyybbreportForm* report = app::forms().yyybbreportForm;
    report->QRLabel2 = QStringLiteral("起始时间：") + reports::dayText(DateEdit3);
    // This page has no time boxes, so its labels carry whole days.
    report->QRLabel3 = QStringLiteral("终止时间：") + reports::dayText(DateEdit4);
    reports::preview(report, zorvexDMForm->ADODS_yyybb);
}

void TyybbForm::SpeedButton6Click()
{
    reject();
}

void TyybbForm::FormClose()
{
    if (zorvexDMForm)
        reports::closeAll({&zorvexDMForm->ADOQ_ryybb, &zorvexDMForm->ADODS_yyybb});
}

void TyybbForm::done(int result)
{
    // Qt brings accept(), reject() and the title bar's close button through done(), so the
    // datasets are closed whichever way the window ends. The two 退出 buttons rely on this by
    // calling reject().
    FormClose();
    QDialog::done(result);
}
