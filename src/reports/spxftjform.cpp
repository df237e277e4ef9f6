#include "reports/spxftjform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/rebuilds.h"
#include "reports/reportsgui.h"
#include "reports/spxfhzreportform.h"
#include "reports/spxfmxreportform.h"
#include "ui/message.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
struct PeriodRow
{
    QDateEdit* startDate;
    QLineEdit* startTime;
    QDateEdit* endDate;
    QLineEdit* endTime;
    QLineEdit* name;
};

PeriodRow periodRow(QWidget* page, QVBoxLayout* layout, int first)
{
    auto* row = new QHBoxLayout;
    PeriodRow r{};
    row->addWidget(new QLabel(QStringLiteral("起始时间："), page));
    r.startDate = reports::dateBox(page, QStringLiteral("DateEdit%1").arg(first));
    r.startTime = reports::timeBox(page, QStringLiteral("MaskEdit%1").arg(first));
    row->addWidget(r.startDate);
    row->addWidget(r.startTime);
    row->addWidget(new QLabel(QStringLiteral("终止时间："), page));
    r.endDate = reports::dateBox(page, QStringLiteral("DateEdit%1").arg(first + 1));
    r.endTime = reports::timeBox(page, QStringLiteral("MaskEdit%1").arg(first + 1));
    row->addWidget(r.endDate);
    row->addWidget(r.endTime);
    row->addWidget(new QLabel(QStringLiteral("商品名称："), page));
    r.name = new QLineEdit(page);
    r.name->setObjectName(first == 1 ? QStringLiteral("Edit1") : QStringLiteral("Edit2"));
    row->addWidget(r.name);
    row->addStretch();
    layout->addLayout(row);
    return r;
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
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("商品消费汇总"));
    auto* page1 = new QVBoxLayout(TabSheet1);
    const PeriodRow summary = periodRow(TabSheet1, page1, 1);
    DateEdit1 = summary.startDate;
    MaskEdit1 = summary.startTime;
    DateEdit2 = summary.endDate;
    MaskEdit2 = summary.endTime;
    Edit1 = summary.name;
    auto* buttons1 = new QHBoxLayout;
    SpeedButton1 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton1"), QStringLiteral("统计"));
    SpeedButton2 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton2"), QStringLiteral("打印"));
    SpeedButton3 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton3"), QStringLiteral("退出"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        buttons1->addWidget(b);
    buttons1->addStretch();
    page1->addLayout(buttons1);
    DBGrid1 = reports::dbGrid(TabSheet1, QStringLiteral("DBGrid1"));
    page1->addWidget(DBGrid1, 1);

    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("商品消费明细"));
    auto* page2 = new QVBoxLayout(TabSheet2);
    const PeriodRow detail = periodRow(TabSheet2, page2, 3);
    DateEdit3 = detail.startDate;
    MaskEdit3 = detail.startTime;
    DateEdit4 = detail.endDate;
    MaskEdit4 = detail.endTime;
    Edit2 = detail.name;
    auto* buttons2 = new QHBoxLayout;
    SpeedButton4 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton4"), QStringLiteral("统计"));
    SpeedButton5 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton5"), QStringLiteral("打印"));
    SpeedButton6 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton6"), QStringLiteral("退出"));
    for (QToolButton* b : {SpeedButton4, SpeedButton5, SpeedButton6})
        buttons2->addWidget(b);
    buttons2->addStretch();
    page2->addLayout(buttons2);
    DBGrid2 = reports::dbGrid(TabSheet2, QStringLiteral("DBGrid2"));
    page2->addWidget(DBGrid2, 1);

    if (zorvexDMForm) {
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADODS_spxfhz,
                                {QStringLiteral("销售单价"), QStringLiteral("销售金额")});
        reports::bindReportGrid(DBGrid2, &zorvexDMForm->ADOQ_spxfmx,
                                {QStringLiteral("项目单价"), QStringLiteral("应收金额")});
    }
    connect(SpeedButton1, &QToolButton::clicked, this, &TspxftjForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TspxftjForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TspxftjForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TspxftjForm::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TspxftjForm::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TspxftjForm::SpeedButton6Click);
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
    view.close();
    reports::openPaged(view);
    layOutGrid1();
}

void TspxftjForm::openDetail()
{
    data::Query& lines = zorvexDMForm->ADOQ_spxfmx;
    lines.close();
    const QString name = Edit2->text().trimmed();
    if (name.isEmpty())
        lines.clearFilter();
    else
        lines.setFilter({{QStringLiteral("[消费项目]"), data::Query::Condition::Contains, name}});
    lines.bind(QStringLiteral("begintime"), reports::boundOf(DateEdit3, MaskEdit3));
    lines.bind(QStringLiteral("endtime"), reports::boundOf(DateEdit4, MaskEdit4));
    reports::openPaged(lines);
    layOutGrid2();
}

void TspxftjForm::SpeedButton1Click()
{
    reports::WaitCursor wait;
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::runAction(dm.mainADOC, [&] {
        reports::RebuildGoodsConsumptionSummary(dm, reports::boundOf(DateEdit1, MaskEdit1),
                                                reports::boundOf(DateEdit2, MaskEdit2), Edit1->text());
    });
    if (done)
        ui::guarded([this] { showSummary(); });
}

void TspxftjForm::SpeedButton2Click()
{
    ui::guarded([this] {
        TspxfhzreportForm* report = app::forms().spxfhzreportForm;
        report->QRLabel2 = periodLabel(DateEdit1, MaskEdit1, DateEdit2, MaskEdit2);
        report->DataSet = &zorvexDMForm->ADODS_spxfhz;
        report->QuickRep1Preview();
    });
}

void TspxftjForm::SpeedButton3Click()
{
    reject();
}

void TspxftjForm::SpeedButton4Click()
{
    ui::guarded([this] { openDetail(); });
}

void TspxftjForm::SpeedButton5Click()
{
    ui::guarded([this] {
        TspxfmxreportForm* report = app::forms().spxfmxreportForm;
        report->QRLabel2 = periodLabel(DateEdit3, MaskEdit3, DateEdit4, MaskEdit4);
        report->DataSet = &zorvexDMForm->ADOQ_spxfmx;
        report->QuickRep1Preview();
    });
}

void TspxftjForm::SpeedButton6Click()
{
    reject();
}

void TspxftjForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    zorvexDMForm->ADODS_spxfhz.clearFilter();
    zorvexDMForm->ADODS_spxfhz.close();
    zorvexDMForm->ADOQ_spxfmx.clearFilter();
    zorvexDMForm->ADOQ_spxfmx.close();
}

void TspxftjForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
