/*
 * Describes the stock list to the shared report builder: layout() gives the heading texts and six
 * columns, rows() the query to print. QRLabel2, QRLabel3 and Dataset are read anew for each
 * report, so they must be set before the preview starts.
 */
#include "stock/dqkcreportform.h"

#include "data/datamodule.h"

using Show = stockui::ReportColumn::Show;
using Foot = stockui::ReportColumn::Foot;

TdqkcreportForm::TdqkcreportForm(QObject* parent) : ListReportForm(QStringLiteral("dqkcreportForm"), parent)
{
}

stockui::ListReport TdqkcreportForm::layout() const
{
    stockui::ListReport layout;
    layout.title = QStringLiteral("当前库存报表");
    layout.left = QRLabel2;
    layout.right = QRLabel3;
    layout.columns = {
        {QStringLiteral("项目编码"), QStringLiteral("项目编码"), 24, Show::Text, Foot::Text,
         QStringLiteral("合计栏：")},
        {QStringLiteral("项目名称"), QStringLiteral("项目名称"), 46, Show::Text, Foot::Dash,
         QStringLiteral("--------")},
        {QStringLiteral("单位"), QStringLiteral("单位"), 18, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("单位成本"), QStringLiteral("单位成本"), 28, Show::Money, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("当前库存"), QStringLiteral("当前库存"), 30, Show::Number, Foot::Sum, {}},
        {QStringLiteral("库存总额"), QStringLiteral("库存总额"), 34, Show::Money, Foot::Sum, {}},
    };
    return layout;
}

const data::Query& TdqkcreportForm::rows() const
{
    // With no view handed over, the list falls back to the all-stores query, which needs
    // zorvexDMForm to exist.
    return Dataset ? *Dataset : zorvexDMForm->ADODS_spkc;
}
