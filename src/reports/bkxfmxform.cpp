#include "reports/bkxfmxform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/bkxfmxreportform.h"
#include "reports/reportsgui.h"
#include "ui/message.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QComboBox* pickList(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    return box;
}

QLineEdit* textBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}
} // namespace

TbkxfmxForm::TbkxfmxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bkxfmxForm"));
    setWindowTitle(QStringLiteral("宾客消费明细"));
    resize(920, 580);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("在店宾客消费明细"));
    auto* page1 = new QVBoxLayout(TabSheet1);
    auto* row1 = new QHBoxLayout;
    row1->addWidget(new QLabel(QStringLiteral("选择查询条件："), TabSheet1));
    ComboBox1 = pickList(TabSheet1, QStringLiteral("ComboBox1"));
    row1->addWidget(ComboBox1);
    row1->addWidget(new QLabel(QStringLiteral("查询关键字："), TabSheet1));
    Edit1 = textBox(TabSheet1, QStringLiteral("Edit1"));
    row1->addWidget(Edit1);
    SpeedButton1 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton1"), QStringLiteral("查询"));
    SpeedButton2 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton2"), QStringLiteral("刷新"));
    SpeedButton3 = reports::speedButton(TabSheet1, QStringLiteral("SpeedButton3"), QStringLiteral("打印"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        row1->addWidget(b);
    row1->addStretch();
    page1->addLayout(row1);
    Panel3 = reports::banner(TabSheet1, QStringLiteral("Panel3"), QStringLiteral("在店宾客消费明细"));
    page1->addWidget(Panel3);
    DBGrid1 = reports::dbGrid(TabSheet1, QStringLiteral("DBGrid1"));
    page1->addWidget(DBGrid1, 1);

    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("离店宾客消费明细"));
    auto* page2 = new QVBoxLayout(TabSheet2);
    auto* group = new QGroupBox(QStringLiteral("组合查询条件"), TabSheet2);
    auto* row2 = new QHBoxLayout(group);
    row2->addWidget(new QLabel(QStringLiteral("起始时间："), group));
    DateEdit1 = reports::dateBox(group, QStringLiteral("DateEdit1"));
    MaskEdit1 = reports::timeBox(group, QStringLiteral("MaskEdit1"));
    row2->addWidget(DateEdit1);
    row2->addWidget(MaskEdit1);
    row2->addWidget(new QLabel(QStringLiteral("终止时间："), group));
    DateEdit2 = reports::dateBox(group, QStringLiteral("DateEdit2"));
    MaskEdit2 = reports::timeBox(group, QStringLiteral("MaskEdit2"));
    row2->addWidget(DateEdit2);
    row2->addWidget(MaskEdit2);
    row2->addWidget(new QLabel(QStringLiteral("结帐状态："), group));
    ComboBox2 = pickList(group, QStringLiteral("ComboBox2"));
    row2->addWidget(ComboBox2);
    row2->addWidget(new QLabel(QStringLiteral("选择查询条件："), group));
    ComboBox3 = pickList(group, QStringLiteral("ComboBox3"));
    row2->addWidget(ComboBox3);
    row2->addWidget(new QLabel(QStringLiteral("查询关键字："), group));
    Edit2 = textBox(group, QStringLiteral("Edit2"));
    row2->addWidget(Edit2);
    page2->addWidget(group);
    auto* buttons = new QHBoxLayout;
    SpeedButton4 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton4"), QStringLiteral("查询"));
    SpeedButton5 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton5"), QStringLiteral("刷新"));
    SpeedButton6 = reports::speedButton(TabSheet2, QStringLiteral("SpeedButton6"), QStringLiteral("打印"));
    for (QToolButton* b : {SpeedButton4, SpeedButton5, SpeedButton6})
        buttons->addWidget(b);
    buttons->addStretch();
    page2->addLayout(buttons);
    Panel5 = reports::banner(TabSheet2, QStringLiteral("Panel5"), QStringLiteral("离店宾客消费明细"));
    page2->addWidget(Panel5);
    DBGrid2 = reports::dbGrid(TabSheet2, QStringLiteral("DBGrid2"));
    page2->addWidget(DBGrid2, 1);

    if (zorvexDMForm) {
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADODS_zdxf,
                                {QStringLiteral("项目单价"), QStringLiteral("消费金额")});
        reports::bindReportGrid(DBGrid2, &zorvexDMForm->ADOQ_ldxf,
                                {QStringLiteral("项目单价"), QStringLiteral("应收金额")});
    }
    connect(SpeedButton1, &QToolButton::clicked, this, &TbkxfmxForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TbkxfmxForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TbkxfmxForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TbkxfmxForm::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TbkxfmxForm::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TbkxfmxForm::SpeedButton6Click);
    FormCreate();
}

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

void TbkxfmxForm::layOutGrid1()
{
    reports::layOut(DBGrid1, {0, 80, 100, 70, 70, 70, 80, 120, 80, 80});
}

void TbkxfmxForm::layOutGrid2()
{
    reports::layOut(DBGrid2, {100, 80, 0, 100, 70, 70, 70, 80, 120, 120, 80, 80});
}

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

void TbkxfmxForm::openDeparted()
{
    data::Query& lines = zorvexDMForm->ADOQ_ldxf;
    lines.close();
    static const QStringList states = {QString(), QStringLiteral("已结帐"), QStringLiteral("挂帐"),
                                       QStringLiteral("免费"), QStringLiteral("退单")};
    QList<data::Query::Condition> filter;
    const QString state = states.value(ComboBox2->currentIndex());
    if (!state.isEmpty())
        // "+" keeps the planner on the period's index: a state holds most bills of all time.
        filter.append({QStringLiteral("+b.[结帐状态]"), data::Query::Condition::Equals, state});
    const QString key = Edit2->text().trimmed();
    if (!key.isEmpty())
        filter.append({ComboBox3->currentIndex() == 1 ? QStringLiteral("l.[消费项目]") : QStringLiteral("l.[帐单号]"),
                       data::Query::Condition::Contains, key});
    lines.setFilter(filter);
    lines.bind(QStringLiteral("time1"), reports::boundOf(DateEdit1, MaskEdit1));
    lines.bind(QStringLiteral("time2"), reports::boundOf(DateEdit2, MaskEdit2));
    reports::openPaged(lines);
    layOutGrid2();
}

void TbkxfmxForm::SpeedButton1Click()
{
    ui::guarded([this] { openInHouse(); });
}

void TbkxfmxForm::SpeedButton2Click()
{
    data::Dataset& lines = zorvexDMForm->ADODS_zdxf;
    lines.clearFilter();
    if (!lines.isOpen())
        return;
    ui::guarded([&] {
        lines.refresh();
        layOutGrid1();
    });
}

void TbkxfmxForm::SpeedButton3Click()
{
    ui::guarded([] {
        TbkxfmxreportForm* report = app::forms().bkxfmxreportForm;
        report->QRLabel1 = QStringLiteral("在店宾客消费明细");
        report->DataSet = &zorvexDMForm->ADODS_zdxf;
        report->QRDBText5 = QStringLiteral("消费金额");
        report->QRDBText6 = QStringLiteral("消费时间");
        report->QRExpr1 = QStringLiteral("消费金额");
        report->QuickRep1Preview();
    });
}

void TbkxfmxForm::SpeedButton4Click()
{
    ui::guarded([this] { openDeparted(); });
}

void TbkxfmxForm::SpeedButton5Click()
{
    data::Query& lines = zorvexDMForm->ADOQ_ldxf;
    lines.clearFilter();
    if (!lines.isOpen())
        return;
    ui::guarded([&] {
        lines.refresh();
        layOutGrid2();
    });
}

void TbkxfmxForm::SpeedButton6Click()
{
    ui::guarded([] {
        TbkxfmxreportForm* report = app::forms().bkxfmxreportForm;
        report->QRLabel1 = QStringLiteral("离店宾客消费明细");
        report->DataSet = &zorvexDMForm->ADOQ_ldxf;
        report->QRDBText5 = QStringLiteral("应收金额");
        report->QRDBText6 = QStringLiteral("入帐时间");
        report->QRExpr1 = QStringLiteral("应收金额");
        report->QuickRep1Preview();
    });
}

void TbkxfmxForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    zorvexDMForm->ADODS_zdxf.clearFilter();
    zorvexDMForm->ADODS_zdxf.close();
    zorvexDMForm->ADOQ_ldxf.clearFilter();
    zorvexDMForm->ADOQ_ldxf.close();
}

void TbkxfmxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
