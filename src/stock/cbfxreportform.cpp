/*
 * Describes the printed cost analysis: layout() gives the headings and columns, rows() the data.
 * The opening window sets QRLabel2 and QRLabel3 first, since layout() copies them as they are at
 * that moment.
 */
#include "stock/cbfxreportform.h"

#include "data/datamodule.h"

using Show = stockui::ReportColumn::Show;
using Foot = stockui::ReportColumn::Foot;

TcbfxreportForm::TcbfxreportForm(QObject* parent) : ListReportForm(QStringLiteral("cbfxreportForm"), parent)
{
}

stockui::ListReport TcbfxreportForm::layout() const
{
    stockui::ListReport layout;
    layout.title = QStringLiteral("成本分析报表");
    layout.left = QRLabel2;
    layout.right = QRLabel3;
    // Only quantity, cost, sales amount and profit are summed; unit cost and average price are
    // per-unit figures whose sum would mean nothing. The widths add up to 180.
    layout.columns = {
        {QStringLiteral("项目编码"), QStringLiteral("项目编码"), 18, Show::Text, Foot::Text,
         QStringLiteral("合计栏：")},
        {QStringLiteral("项目名称"), QStringLiteral("项目名称"), 30, Show::Text, Foot::Dash,
         QStringLiteral("--------")},
        {QStringLiteral("单位"), QStringLiteral("单位"), 12, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("单位成本"), QStringLiteral("单位成本"), 18, Show::Money, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("平均售价"), QStringLiteral("平均售价"), 18, Show::Money, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("销售数量"), QStringLiteral("销售数量"), 20, Show::Number, Foot::Sum, {}},
        {QStringLiteral("销售成本"), QStringLiteral("销售成本"), 21, Show::Money, Foot::Sum, {}},
        {QStringLiteral("销售金额"), QStringLiteral("销售金额"), 22, Show::Money, Foot::Sum, {}},
        {QStringLiteral("毛利"), QStringLiteral("毛利"), 21, Show::Money, Foot::Sum, {}},
    };
    return layout;
}

const data::Query& TcbfxreportForm::rows() const
{
    // This is a reference to the shared dataset, so the report sees the filter that the window has
    // set on it.
    return zorvexDMForm->ADODS_cbfx;
}
