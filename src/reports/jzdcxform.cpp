#include "reports/jzdcxform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/grxfmxreportform.h"
#include "reports/jzdcxreportform.h"
#include "reports/reportsgui.h"
#include "ui/message.h"

#include <QCursor>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TjzdcxForm::TjzdcxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jzdcxForm"));
    setWindowTitle(QStringLiteral("结帐单查询"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("起始："), this));
    DateEdit1 = reports::dateBox(this, QStringLiteral("DateEdit1"));
    MaskEdit1 = reports::timeBox(this, QStringLiteral("MaskEdit1"));
    row->addWidget(DateEdit1);
    row->addWidget(MaskEdit1);
    row->addWidget(new QLabel(QStringLiteral("终止："), this));
    DateEdit2 = reports::dateBox(this, QStringLiteral("DateEdit2"));
    MaskEdit2 = reports::timeBox(this, QStringLiteral("MaskEdit2"));
    row->addWidget(DateEdit2);
    row->addWidget(MaskEdit2);
    row->addWidget(new QLabel(QStringLiteral("帐单号："), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    row->addWidget(Edit1);
    SpeedButton1 = reports::speedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("查询"));
    SpeedButton2 = reports::speedButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("过滤"));
    SpeedButton3 = reports::speedButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("刷新"));
    SpeedButton4 = reports::speedButton(this, QStringLiteral("SpeedButton4"), QStringLiteral("列清单"));
    SpeedButton5 = reports::speedButton(this, QStringLiteral("SpeedButton5"), QStringLiteral("打印"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        row->addWidget(b);
    row->addStretch();
    layout->addLayout(row);
    Panel3 = reports::banner(this, QStringLiteral("Panel3"), QStringLiteral("结帐状态信息"));
    layout->addWidget(Panel3);
    DBGrid1 = reports::dbGrid(this, QStringLiteral("DBGrid1"));
    layout->addWidget(DBGrid1, 1);
    if (zorvexDMForm)
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADOQ_jzdcx,
                                {QStringLiteral("已收押金"), QStringLiteral("应收金额"), QStringLiteral("实收金额")});

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const char* caption, void (TjzdcxForm::*click)()) {
        QAction* action = PopupMenu1->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, click);
        return action;
    };
    N1 = item("N1", "结帐宾客", &TjzdcxForm::N1Click);
    N2 = item("N2", "挂帐宾客", &TjzdcxForm::N2Click);
    N3 = item("N3", "免费宾客", &TjzdcxForm::N3Click);
    N4 = item("N4", "退单宾客", &TjzdcxForm::N4Click);
    N5 = item("N5", "充值宾客", &TjzdcxForm::N5Click);

    connect(SpeedButton1, &QToolButton::clicked, this, &TjzdcxForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TjzdcxForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TjzdcxForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TjzdcxForm::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TjzdcxForm::SpeedButton5Click);
}

void TjzdcxForm::layOutGrid()
{
    reports::layOut(DBGrid1, {90, 70, 70, 70, 70, 120, 120, 70, 200});
}

void TjzdcxForm::openBills()
{
    data::Query& q = zorvexDMForm->ADOQ_jzdcx;
    q.close();
    const QString number = Edit1->text().trimmed();
    if (number.isEmpty())
        q.clearFilter();
    else
        q.setFilter({{QStringLiteral("[帐单号]"), data::Query::Condition::Contains, number}});
    q.bind(QStringLiteral("time1"), reports::boundOf(DateEdit1, MaskEdit1));
    q.bind(QStringLiteral("time2"), reports::boundOf(DateEdit2, MaskEdit2));
    reports::openPaged(q);
    layOutGrid();
}

void TjzdcxForm::SpeedButton1Click()
{
    ui::guarded([this] { openBills(); });
}

void TjzdcxForm::SpeedButton2Click()
{
    PopupMenu1->popup(QCursor::pos());
}

void TjzdcxForm::showState(const QString& state)
{
    data::Query& q = zorvexDMForm->ADOQ_jzdcx;
    // "+" keeps the planner on the period's index: a state holds most bills of all time.
    q.setFilter({{QStringLiteral("+[结帐状态]"), data::Query::Condition::Equals, state}});
    if (!q.isOpen())
        return;
    ui::guarded([&] {
        q.refresh();
        layOutGrid();
    });
}

void TjzdcxForm::N1Click()
{
    showState(QStringLiteral("已结帐"));
}

void TjzdcxForm::N2Click()
{
    showState(QStringLiteral("挂帐"));
}

void TjzdcxForm::N3Click()
{
    showState(QStringLiteral("免费"));
}

void TjzdcxForm::N4Click()
{
    showState(QStringLiteral("退单"));
}

void TjzdcxForm::N5Click()
{
    showState(QStringLiteral("充值卡充值"));
}

void TjzdcxForm::SpeedButton3Click()
{
    data::Query& q = zorvexDMForm->ADOQ_jzdcx;
    q.clearFilter();
    if (!q.isOpen())
        return;
    ui::guarded([&] {
        q.refresh();
        layOutGrid();
    });
}

void TjzdcxForm::SpeedButton4Click()
{
    // The settled lines of the selected bill; nothing while the list is closed or empty.
    ui::guarded([] { app::forms().grxfmxreportForm->PreviewSelectedBill(zorvexDMForm->ADOQ_jzdcx); });
}

void TjzdcxForm::SpeedButton5Click()
{
    ui::guarded([this] {
        TjzdcxreportForm* report = app::forms().jzdcxreportForm;
        report->DataSet = &zorvexDMForm->ADOQ_jzdcx;
        report->QuickRep1Preview();
    });
}

void TjzdcxForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    zorvexDMForm->ADOQ_jzdcx.clearFilter();
    zorvexDMForm->ADOQ_jzdcx.close();
}

void TjzdcxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
