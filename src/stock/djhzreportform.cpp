/*
 * Describes the printed list of document headers for ListReportForm, which supplies the rest of
 * the report. It runs no query: the rows are those the document search last left in ADOQ_djhz.
 */
#include "stock/djhzreportform.h"

#include "data/datamodule.h"

using Show = stockui::ReportColumn::Show;
using Foot = stockui::ReportColumn::Foot;

TdjhzreportForm::TdjhzreportForm(QObject* parent) : ListReportForm(QStringLiteral("djhzreportForm"), parent)
{
}

// Copies QRLabel2 and QRLabel3 into the heading, so the caller must fill them before the preview.
stockui::ListReport TdjhzreportForm::layout() const
{
    stockui::ListReport layout;
    layout.title = QStringLiteral("单据信息报表");
    layout.left = QRLabel2;
    layout.right = QRLabel3;
    // Each entry starts with the printed heading and then the field it reads: 单据号 is read from 单号.
    // The four account columns end in sums, the others in a text or dashes.
    layout.columns = {
        {QStringLiteral("日期"), QStringLiteral("日期"), 20, Show::Date, Foot::Text, QStringLiteral("合计")},
        {QStringLiteral("单据号"), QStringLiteral("单号"), 28, Show::Text, Foot::Dash, QStringLiteral("------")},
        {QStringLiteral("类型"), QStringLiteral("类型"), 12, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("单位名称"), QStringLiteral("单位名称"), 24, Show::Text, Foot::Dash,
         QStringLiteral("--------")},
        {QStringLiteral("经手员工"), QStringLiteral("经手员工"), 16, Show::Text, Foot::Dash, QStringLiteral("------")},
        {QStringLiteral("应付帐款"), QStringLiteral("应付帐款"), 16, Show::Money, Foot::Sum, {}},
        {QStringLiteral("已付帐款"), QStringLiteral("已付帐款"), 16, Show::Money, Foot::Sum, {}},
        {QStringLiteral("应收帐款"), QStringLiteral("应收帐款"), 16, Show::Money, Foot::Sum, {}},
        {QStringLiteral("已收帐款"), QStringLiteral("已收帐款"), 16, Show::Money, Foot::Sum, {}},
        {QStringLiteral("记录人"), QStringLiteral("记录人"), 16, Show::Text, Foot::Dash, QStringLiteral("------")},
    };
    return layout;
}

const data::Query& TdjhzreportForm::rows() const
{
    return zorvexDMForm->ADOQ_djhz;
}
