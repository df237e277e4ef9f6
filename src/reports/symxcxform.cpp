#include "reports/symxcxform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/grxfmxreportform.h"
#include "reports/reportsgui.h"
#include "reports/skmxreportform.h"
#include "ui/message.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QStringList kMoney = {QStringLiteral("押金"),     QStringLiteral("消费金额"),  QStringLiteral("优惠金额"),
                            QStringLiteral("实收金额"), QStringLiteral("签单/抹零"), QStringLiteral("现金"),
                            QStringLiteral("储值卡"),   QStringLiteral("代金券"),    QStringLiteral("信用卡")};
} // namespace

TsymxcxForm::TsymxcxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("symxcxForm"));
    setWindowTitle(QStringLiteral("按收银员查询收款"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("起始时间："), this));
    DateEdit1 = reports::dateBox(this, QStringLiteral("DateEdit1"));
    MaskEdit1 = reports::timeBox(this, QStringLiteral("MaskEdit1"));
    row->addWidget(DateEdit1);
    row->addWidget(MaskEdit1);
    row->addWidget(new QLabel(QStringLiteral("终止时间："), this));
    DateEdit2 = reports::dateBox(this, QStringLiteral("DateEdit2"));
    MaskEdit2 = reports::timeBox(this, QStringLiteral("MaskEdit2"));
    row->addWidget(DateEdit2);
    row->addWidget(MaskEdit2);
    row->addWidget(new QLabel(QStringLiteral("收款人："), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    row->addWidget(ComboBox1);
    row->addWidget(new QLabel(QStringLiteral("收款方式："), this));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    row->addWidget(ComboBox2);
    SpeedButton1 = reports::speedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("查询"));
    SpeedButton2 = reports::speedButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("刷新"));
    SpeedButton3 = reports::speedButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("列清单"));
    SpeedButton4 = reports::speedButton(this, QStringLiteral("SpeedButton4"), QStringLiteral("打印"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        row->addWidget(b);
    row->addStretch();
    layout->addLayout(row);
    Panel4 = reports::banner(this, QStringLiteral("Panel4"), QStringLiteral("收银员收款明细"));
    layout->addWidget(Panel4);
    DBGrid1 = reports::dbGrid(this, QStringLiteral("DBGrid1"));
    layout->addWidget(DBGrid1, 1);
    if (zorvexDMForm)
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADOQ_jzd, kMoney);

    connect(SpeedButton1, &QToolButton::clicked, this, &TsymxcxForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TsymxcxForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TsymxcxForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TsymxcxForm::SpeedButton4Click);
    FormCreate();
}

void TsymxcxForm::FormCreate()
{
    ComboBox2->clear();
    ComboBox2->addItems({QStringLiteral("所有方式"), QStringLiteral("现金"), QStringLiteral("信用卡"),
                         QStringLiteral("储值卡"), QStringLiteral("代金券"), QStringLiteral("联合")});
    ComboBox2->setCurrentIndex(0);
}

void TsymxcxForm::layOutGrid()
{
    reports::layOut(DBGrid1,
                    {100, 80, 60, 80, 80, 80, 80, 60, 80, 60, 60, 60, 60, 80, 120, 120, 80, 80, 100, 80, 80, 150});
}

void TsymxcxForm::openBills()
{
    data::Query& q = zorvexDMForm->ADOQ_jzd;
    q.close();
    QList<data::Query::Condition> filter;
    if (ComboBox1->currentIndex() > 0)
        filter.append({QStringLiteral("[收款人]"), data::Query::Condition::Equals, ComboBox1->currentText()});
    if (ComboBox2->currentIndex() > 0)
        filter.append({QStringLiteral("[收款方式]"), data::Query::Condition::Equals, ComboBox2->currentText()});
    q.setFilter(filter);
    q.bind(QStringLiteral("time1"), reports::boundOf(DateEdit1, MaskEdit1));
    q.bind(QStringLiteral("time2"), reports::boundOf(DateEdit2, MaskEdit2));
    reports::openPaged(q);
    layOutGrid();
}

void TsymxcxForm::SpeedButton1Click()
{
    ui::guarded([this] { openBills(); });
}

void TsymxcxForm::SpeedButton2Click()
{
    // Every bill of the last queried period again.
    data::Query& q = zorvexDMForm->ADOQ_jzd;
    q.clearFilter();
    if (!q.isOpen())
        return;
    ui::guarded([&] {
        q.refresh();
        layOutGrid();
    });
}

void TsymxcxForm::SpeedButton3Click()
{
    // The settled lines of the selected bill; nothing while the list is closed or empty.
    ui::guarded([] { app::forms().grxfmxreportForm->PreviewSelectedBill(zorvexDMForm->ADOQ_jzd); });
}

void TsymxcxForm::SpeedButton4Click()
{
    ui::guarded([this] {
        TskmxreportForm* report = app::forms().skmxreportForm;
        report->QRLabel2 = QStringLiteral("收款起始时间：") + reports::textOf(DateEdit1, MaskEdit1);
        report->QRLabel3 = QStringLiteral("收款终止时间：") + reports::textOf(DateEdit2, MaskEdit2);
        report->DataSet = &zorvexDMForm->ADOQ_jzd;
        report->QuickRep1Preview();
    });
}

void TsymxcxForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    zorvexDMForm->ADOQ_jzd.clearFilter();
    zorvexDMForm->ADOQ_jzd.close();
}

void TsymxcxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
