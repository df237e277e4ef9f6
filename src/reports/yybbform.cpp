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
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QStringList kDailyMoney = {QStringLiteral("消费金额"),  QStringLiteral("优惠金额"), QStringLiteral("实收金额"),
                                 QStringLiteral("签单/抹零"), QStringLiteral("现金"),     QStringLiteral("储值卡"),
                                 QStringLiteral("代金券"),    QStringLiteral("信用卡")};

QRadioButton* radio(QWidget* parent, QButtonGroup* group, const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    group->addButton(button);
    return button;
}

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
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("日营业报表"));
    auto* page1 = new QVBoxLayout(TabSheet1);
    auto* group1 = new QGroupBox(QStringLiteral("组合查询条件"), TabSheet1);
    auto* row1 = new QHBoxLayout(group1);
    row1->addWidget(new QLabel(QStringLiteral("起始时间："), group1));
    DateEdit1 = reports::dateBox(group1, QStringLiteral("DateEdit1"));
    MaskEdit1 = reports::timeBox(group1, QStringLiteral("MaskEdit1"));
    row1->addWidget(DateEdit1);
    row1->addWidget(MaskEdit1);
    row1->addWidget(new QLabel(QStringLiteral("终止时间："), group1));
    DateEdit2 = reports::dateBox(group1, QStringLiteral("DateEdit2"));
    MaskEdit2 = reports::timeBox(group1, QStringLiteral("MaskEdit2"));
    row1->addWidget(DateEdit2);
    row1->addWidget(MaskEdit2);
    auto* states1 = new QButtonGroup(this);
    RadioButton1 = radio(group1, states1, QStringLiteral("RadioButton1"), QStringLiteral("全部帐单"));
    RadioButton2 = radio(group1, states1, QStringLiteral("RadioButton2"), QStringLiteral("已结帐单"));
    RadioButton3 = radio(group1, states1, QStringLiteral("RadioButton3"), QStringLiteral("挂帐单"));
    RadioButton4 = radio(group1, states1, QStringLiteral("RadioButton4"), QStringLiteral("免费单"));
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        row1->addWidget(b);
    RadioButton1->setChecked(true);
    page1->addWidget(group1);
    auto* buttons1 = new QHBoxLayout;
    SpeedButton1 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton1"), QStringLiteral("查询"));
    SpeedButton2 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton2"), QStringLiteral("打印"));
    SpeedButton3 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton3"), QStringLiteral("退出"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        buttons1->addWidget(b);
    buttons1->addStretch();
    page1->addLayout(buttons1);
    Panel5 = reports::banner(TabSheet1, QStringLiteral("Panel5"), QStringLiteral("日营业数据"));
    page1->addWidget(Panel5);
    DBGrid1 = reports::dbGrid(TabSheet1, QStringLiteral("DBGrid1"));
    page1->addWidget(DBGrid1, 1);

    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("月营业报表"));
    auto* page2 = new QVBoxLayout(TabSheet2);
    auto* group2 = new QGroupBox(QStringLiteral("组合查询条件"), TabSheet2);
    auto* row2 = new QHBoxLayout(group2);
    row2->addWidget(new QLabel(QStringLiteral("起始日期："), group2));
    DateEdit3 = reports::dateBox(group2, QStringLiteral("DateEdit3"));
    row2->addWidget(DateEdit3);
    row2->addWidget(new QLabel(QStringLiteral("终止日期："), group2));
    DateEdit4 = reports::dateBox(group2, QStringLiteral("DateEdit4"));
    row2->addWidget(DateEdit4);
    auto* states2 = new QButtonGroup(this);
    RadioButton5 = radio(group2, states2, QStringLiteral("RadioButton5"), QStringLiteral("全部帐单"));
    RadioButton6 = radio(group2, states2, QStringLiteral("RadioButton6"), QStringLiteral("已结帐单"));
    RadioButton7 = radio(group2, states2, QStringLiteral("RadioButton7"), QStringLiteral("挂帐单"));
    RadioButton8 = radio(group2, states2, QStringLiteral("RadioButton8"), QStringLiteral("免费单"));
    for (QRadioButton* b : {RadioButton5, RadioButton6, RadioButton7, RadioButton8})
        row2->addWidget(b);
    RadioButton5->setChecked(true);
    row2->addStretch();
    page2->addWidget(group2);
    auto* buttons2 = new QHBoxLayout;
    SpeedButton4 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton4"), QStringLiteral("查询"));
    SpeedButton5 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton5"), QStringLiteral("打印"));
    SpeedButton6 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton6"), QStringLiteral("退出"));
    for (QToolButton* b : {SpeedButton4, SpeedButton5, SpeedButton6})
        buttons2->addWidget(b);
    buttons2->addStretch();
    page2->addLayout(buttons2);
    Panel3 = reports::banner(TabSheet2, QStringLiteral("Panel3"), QStringLiteral("营业数据"));
    page2->addWidget(Panel3);
    DBGrid2 = reports::dbGrid(TabSheet2, QStringLiteral("DBGrid2"));
    page2->addWidget(DBGrid2, 1);

    if (zorvexDMForm) {
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADOQ_ryybb, kDailyMoney);
        reports::bindReportGrid(DBGrid2, &zorvexDMForm->ADODS_yyybb, kDailyMoney);
    }
    connect(SpeedButton1, &QToolButton::clicked, this, &TyybbForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TyybbForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TyybbForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TyybbForm::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TyybbForm::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TyybbForm::SpeedButton6Click);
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
    const QString state = dailyState();
    if (state.isEmpty())
        bills.clearFilter();
    else
        // "+" keeps the planner on the period's index: a state holds most bills of all time.
        bills.setFilter({{QStringLiteral("+[结帐状态]"), data::Query::Condition::Equals, state}});
    bills.bind(QStringLiteral("time1"), reports::boundOf(DateEdit1, MaskEdit1));
    bills.bind(QStringLiteral("time2"), reports::boundOf(DateEdit2, MaskEdit2));
    reports::openPaged(bills);
    layOutGrid1();
}

void TyybbForm::showPerDate()
{
    data::Dataset& view = zorvexDMForm->ADODS_yyybb;
    view.close();
    reports::openPaged(view);
    layOutGrid2();
}

void TyybbForm::SpeedButton1Click()
{
    ui::guarded([this] { openDaily(); });
}

void TyybbForm::SpeedButton2Click()
{
    ui::guarded([this] {
        TryybbreportForm* report = app::forms().ryybbreportForm;
        report->QRLabel2 = QStringLiteral("起始时间：") + reports::textOf(DateEdit1, MaskEdit1);
        report->QRLabel3 = QStringLiteral("终止时间：") + reports::textOf(DateEdit2, MaskEdit2);
        report->DataSet = &zorvexDMForm->ADOQ_ryybb;
        report->QuickRep1Preview();
    });
}

void TyybbForm::SpeedButton3Click()
{
    reject();
}

void TyybbForm::SpeedButton4Click()
{
    reports::WaitCursor wait;
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::runAction(
        dm.mainADOC, [&] { reports::RebuildDailySummary(dm, DateEdit3->date(), DateEdit4->date(), perDateState()); });
    if (done)
        ui::guarded([this] { showPerDate(); });
}

void TyybbForm::SpeedButton5Click()
{
    ui::guarded([this] {
        TyyybbreportForm* report = app::forms().yyybbreportForm;
        report->QRLabel2 = QStringLiteral("起始时间：") + reports::dayText(DateEdit3);
        report->QRLabel3 = QStringLiteral("终止时间：") + reports::dayText(DateEdit4);
        report->DataSet = &zorvexDMForm->ADODS_yyybb;
        report->QuickRep1Preview();
    });
}

void TyybbForm::SpeedButton6Click()
{
    reject();
}

void TyybbForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    zorvexDMForm->ADOQ_ryybb.clearFilter();
    zorvexDMForm->ADOQ_ryybb.close();
    zorvexDMForm->ADODS_yyybb.clearFilter();
    zorvexDMForm->ADODS_yyybb.close();
}

void TyybbForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
