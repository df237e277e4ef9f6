/*
 * Describes the printed list of document lines for ListReportForm. The rows are those the line
 * search last left in ADOQ_djmx, so print and grid share one result.
 */
#include "stock/djmxreportform.h"

#include "data/datamodule.h"

using Show = stockui::ReportColumn::Show;
using Foot = stockui::ReportColumn::Foot;

TdjmxreportForm::TdjmxreportForm(QObject* parent) : ListReportForm(QStringLiteral("djmxreportForm"), parent)
{
}

// QRLabel2 and QRLabel3 are read at this moment; texts set later do not reach this layout.
stockui::ListReport TdjmxreportForm::layout() const
{
    stockui::ListReport layout;
    layout.title = QStringLiteral("商品明细查询报表");
    layout.left = QRLabel2;
    layout.right = QRLabel3;
    // Heading and field name differ in places: 类型 reads 单据类型 and 发生时间 reads 时间. Quantity and
    // amount are summed at the foot, while the unit price gets dashes, as a sum of prices has no
    // meaning.
    layout.columns = {
        {QStringLiteral("货单编号"), QStringLiteral("货单编号"), 28, Show::Text, Foot::Text,
         QStringLiteral("合计栏：")},
        {QStringLiteral("类型"), QStringLiteral("单据类型"), 12, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("项目编码"), QStringLiteral("项目编码"), 18, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("项目名称"), QStringLiteral("项目名称"), 30, Show::Text, Foot::Dash,
         QStringLiteral("--------")},
        {QStringLiteral("单位"), QStringLiteral("单位"), 12, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("单价"), QStringLiteral("单价"), 16, Show::Money, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("数量"), QStringLiteral("数量"), 16, Show::Number, Foot::Sum, {}},
        {QStringLiteral("金额"), QStringLiteral("金额"), 18, Show::Money, Foot::Sum, {}},
        {QStringLiteral("发生时间"), QStringLiteral("时间"), 30, Show::Text, Foot::Dash, QStringLiteral("--------")},
    };
    return layout;
}

const data::Query& TdjmxreportForm::rows() const
{
    return zorvexDMForm->ADOQ_djmx;
}
