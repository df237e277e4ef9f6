/*
 * Lists the bills settled in a period, narrowed by cashier and payment kind. The query button
 * turns the boxes into a filter and parameters on one shared dataset, which the grid shows and the
 * other buttons reuse for refreshing, listing a bill and printing. That dataset belongs to the
 * data module, so the dialog closes it and drops its filter when it ends.
 */
#include "reports/symxcxform.h"

#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/grxfmxreportform.h"
#include "reports/reportsgui.h"
#include "reports/skmxreportform.h"
#include "ui/message.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// These names have to match the dataset's column names, since the grid uses them to find the
// columns shown as "0.00".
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
    reports::addPeriod(row, this, 1, {DateEdit1, MaskEdit1, DateEdit2, MaskEdit2});
    ComboBox1 = reports::addPickList(row, this, QStringLiteral("收款人："), QStringLiteral("ComboBox1"));
    ComboBox2 = reports::addPickList(row, this, QStringLiteral("收款方式："), QStringLiteral("ComboBox2"));
    reports::addSpeedButtons(row, this, this, 1,
                             {{SpeedButton1, QStringLiteral("查询"), [this] { SpeedButton1Click(); }},
                              {SpeedButton2, QStringLiteral("刷新"), [this] { SpeedButton2Click(); }},
                              {SpeedButton3, QStringLiteral("列清单"), [this] { SpeedButton3Click(); }},
                              {SpeedButton4, QStringLiteral("打印"), [this] { SpeedButton4Click(); }}});
    layout->addLayout(row);
    Panel4 = reports::addBanner(layout, this, QStringLiteral("Panel4"), QStringLiteral("收银员收款明细"));
    DBGrid1 = reports::addGrid(layout, this, QStringLiteral("DBGrid1"));
    if (zorvexDMForm)
        reports::bindReportGrid(DBGrid1, &zorvexDMForm->ADOQ_jzd, kMoney);
    // Comes last because it fills ComboBox2, which has to exist by then.
    FormCreate();
}

void TsymxcxForm::FormCreate()
{
    // Emptied first, so a repeated call does not double the entries.
    ComboBox2->clear();
    // From the second entry on, these texts are compared for equality with [收款方式], so rewording
    // one changes which bills it finds.
    ComboBox2->addItems({QStringLiteral("所有方式"), QStringLiteral("现金"), QStringLiteral("信用卡"),
                         QStringLiteral("储值卡"), QStringLiteral("代金券"), QStringLiteral("联合")});
    ComboBox2->setCurrentIndex(0);
}

void TsymxcxForm::layOutGrid()
{
    // The widths go by column position, so a change in the dataset's column order has to be
    // repeated here.
    reports::layOut(DBGrid1,
                    {100, 80, 60, 80, 80, 80, 80, 60, 80, 60, 60, 60, 60, 80, 120, 120, 80, 80, 100, 80, 80, 150});
}

void TsymxcxForm::openBills()
{
    data::Query& q = zorvexDMForm->ADOQ_jzd;
    q.close();
    QList<data::Query::Condition> filter;
    // Index 0 and the -1 of an empty list add no condition. With a choice in both lists, the
    // filter holds two conditions.
    if (ComboBox1->currentIndex() > 0)
        filter.append({QStringLiteral("[收款人]"), data::Query::Condition::Equals, ComboBox1->currentText()});
    if (ComboBox2->currentIndex() > 0)
        filter.append({QStringLiteral("[收款方式]"), data::Query::Condition::Equals, ComboBox2->currentText()});
    // Set even when the list is empty, so that conditions of an earlier query do not linger.
    q.setFilter(filter);
    reports::bindPeriod(q, DateEdit1, MaskEdit1, DateEdit2, MaskEdit2);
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
    // Only the filter is dropped. The period parameters stay as last bound, so edits made to the
    // boxes since then have no effect until the next query.
    q.clearFilter();
    reports::refreshOpen(q, [this] { layOutGrid(); });
}

void TsymxcxForm::SpeedButton3Click()
{
    // The settled lines of the selected bill; nothing while the list is closed or empty.
    ui::guarded([] { app::forms().grxfmxreportForm->PreviewSelectedBill(zorvexDMForm->ADOQ_jzd); });
}

void TsymxcxForm::SpeedButton4Click()
{
    TskmxreportForm* report = app::forms().skmxreportForm;
    // Both labels are read from the boxes at the time of the click and set before the preview,
    // whose layout() copies them. QRLabel4 is left with its default note.
    report->QRLabel2 = QStringLiteral("收款起始时间：") + reports::textOf(DateEdit1, MaskEdit1);
    report->QRLabel3 = QStringLiteral("收款终止时间：") + reports::textOf(DateEdit2, MaskEdit2);
    reports::preview(report, zorvexDMForm->ADOQ_jzd);
}

void TsymxcxForm::FormClose()
{
    if (zorvexDMForm)
        reports::closeAll({&zorvexDMForm->ADOQ_jzd});
}

void TsymxcxForm::done(int result)
{
    // Closes the dataset before the base class ends the dialog; reject(), as called by Escape or
    // the close box, comes through here too.
    FormClose();
    QDialog::done(result);
}
