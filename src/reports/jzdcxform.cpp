/*
 * Builds the window that lists settled bills, working on one shared dataset, ADOQ_jzdcx. The query
 * button opens it for the typed period, and the menu, refresh, detail and print buttons then work
 * on it as it stands. The number search and the state choice both use the dataset's filter, so
 * setting one replaces the other. Closing the dialog goes through done(), which clears that filter
 * and closes the dataset.
 */
#include "reports/jzdcxform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/grxfmxreportform.h"
#include "reports/jzdcxreportform.h"
#include "reports/reportsgui.h"
#include "ui/message.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

TjzdcxForm::TjzdcxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jzdcxForm"));
    setWindowTitle(QStringLiteral("结帐单查询"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    reports::addPeriod(row, this, 1, {DateEdit1, MaskEdit1, DateEdit2, MaskEdit2}, QStringLiteral("起始："),
                       QStringLiteral("终止："));
    Edit1 = reports::addTextBox(row, this, QStringLiteral("帐单号："), QStringLiteral("Edit1"));
    reports::addSpeedButtons(row, this, this, 1,
                             {{SpeedButton1, QStringLiteral("查询"), [this] { SpeedButton1Click(); }},
                              {SpeedButton2, QStringLiteral("过滤"), [this] { SpeedButton2Click(); }},
                              {SpeedButton3, QStringLiteral("刷新"), [this] { SpeedButton3Click(); }},
                              {SpeedButton4, QStringLiteral("列清单"), [this] { SpeedButton4Click(); }},
                              {SpeedButton5, QStringLiteral("打印"), [this] { SpeedButton5Click(); }}});
    layout->addLayout(row);
    Panel3 = reports::addBanner(layout, this, QStringLiteral("Panel3"), QStringLiteral("结帐状态信息"));
    DBGrid1 = reports::addGrid(layout, this, QStringLiteral("DBGrid1"));
    // Without the data module the window still builds, with its grid left unbound.
    if (zorvexDMForm)
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADOQ_jzdcx,
                                {QStringLiteral("已收押金"), QStringLiteral("应收金额"), QStringLiteral("实收金额")});

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Ties a menu entry to its slot, so another state needs one call here and a one-line slot that
    // calls showState().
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
}

void TjzdcxForm::layOutGrid()
{
    reports::layOut(DBGrid1, {90, 70, 70, 70, 70, 120, 120, 70, 200});
}

void TjzdcxForm::openBills()
{
    data::Query& q = zorvexDMForm->ADOQ_jzdcx;
    // Closed first, so the new filter, bounds and paging take effect together in the one open
    // below.
    q.close();
    const QString number = Edit1->text().trimmed();
    // An empty box must clear the filter explicitly, or a state picked earlier from the menu would
    // still narrow the new query.
    if (number.isEmpty())
        q.clearFilter();
    else
        q.setFilter({{QStringLiteral("[帐单号]"), data::Query::Condition::Contains, number}});
    reports::bindPeriod(q, DateEdit1, MaskEdit1, DateEdit2, MaskEdit2);
    // A year's bills in number order: a page is chosen in the index on time, number and state.
    q.setKeyedPages(QStringLiteral("[结帐单]"));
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
    // On a closed list this reads nothing. The filter set above does not survive the next query
    // either, because openBills() sets or clears it again.
    reports::refreshOpen(q, [this] { layOutGrid(); });
}

// The menu's words differ from the stored state: 结帐宾客 selects the rows whose [结帐状态] is 已结帐.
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
    // Drops the number search as well as the state. The period stays the one bound at the last
    // query, since the date boxes are not read here.
    q.clearFilter();
    reports::refreshOpen(q, [this] { layOutGrid(); });
}

void TjzdcxForm::SpeedButton4Click()
{
    // The settled lines of the selected bill; nothing while the list is closed or empty.
    ui::guarded([] { app::forms().grxfmxreportForm->PreviewSelectedBill(zorvexDMForm->ADOQ_jzdcx); });
}

void TjzdcxForm::SpeedButton5Click()
{
    reports::preview(app::forms().jzdcxreportForm, zorvexDMForm->ADOQ_jzdcx);
}

void TjzdcxForm::FormClose()
{
    if (zorvexDMForm)
        reports::closeAll({&zorvexDMForm->ADOQ_jzdcx});
}

// QDialog's accept(), reject() and title-bar close all end in done(), so this one override
// releases the dataset for each of them.
void TjzdcxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
