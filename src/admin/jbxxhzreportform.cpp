/*
 * Describes the printed list of handovers, with layout giving the title and columns and rows
 * giving the data. The rows are the history grid's own dataset, so the list follows its filter,
 * and the dataset has to be open when the report is made.
 */
#include "admin/jbxxhzreportform.h"

#include "data/datamodule.h"

using Show = stockui::ReportColumn::Show;
using Foot = stockui::ReportColumn::Foot;

TjbxxhzreportForm::TjbxxhzreportForm(QObject* parent) : ListReportForm(QStringLiteral("jbxxhzreportForm"), parent)
{
}

stockui::ListReport TjbxxhzreportForm::layout() const
{
    stockui::ListReport layout;
    layout.title = QStringLiteral("交班信息汇总表");
    layout.sideMarginMm = 10;
    const QString dashes = QStringLiteral("--------");
    // The widths add up to 190, and with two side margins of 10 to 210, the width in millimetres
    // of an upright A4 page.
    layout.columns = {
        {QStringLiteral("交班时间"), QStringLiteral("交班时间"), 36, Show::Text, Foot::Text, QStringLiteral("合计：")},
        {QStringLiteral("交班员工"), QStringLiteral("交班员工"), 20, Show::Text, Foot::Dash, dashes},
        {QStringLiteral("接班员工"), QStringLiteral("接班员工"), 20, Show::Text, Foot::Dash, dashes},
        {QStringLiteral("交接金额"), QStringLiteral("交接金额"), 22, Show::Money, Foot::Sum},
        {QStringLiteral("本班收款金额"), QStringLiteral("本班收款金额"), 26, Show::Money, Foot::Sum},
        {QStringLiteral("上交营业款"), QStringLiteral("上交营业款"), 22, Show::Money, Foot::Sum},
        {QStringLiteral("下放营业款"), QStringLiteral("下放营业款"), 22, Show::Money, Foot::Sum},
        {QStringLiteral("签单金额"), QStringLiteral("签单金额"), 22, Show::Money, Foot::Sum},
    };
    return layout;
}

const data::Query& TjbxxhzreportForm::rows() const
{
    return zorvexDMForm->ADODS_jbxx;
}
