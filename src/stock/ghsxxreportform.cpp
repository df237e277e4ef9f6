/*
 * Describes the printed supplier list: six text columns under a title, with no side labels and no
 * summary row. The rows come from the query behind the supplier window, so the print follows that
 * window's current search.
 */
#include "stock/ghsxxreportform.h"

#include "data/datamodule.h"

using Show = stockui::ReportColumn::Show;
using Foot = stockui::ReportColumn::Foot;

TghsxxreportForm::TghsxxreportForm(QObject* parent) : ListReportForm(QStringLiteral("ghsxxreportForm"), parent)
{
}

stockui::ListReport TghsxxreportForm::layout() const
{
    stockui::ListReport layout;
    layout.title = QStringLiteral("供货商信息");
    layout.left = QString();
    layout.right = QString();
    // Without a summary, buildListReport() skips the footer cells, so the foot texts given with
    // the columns don't reach the paper.
    layout.summary = false;
    layout.columns = {
        {QStringLiteral("单位编号"), QStringLiteral("单位编号"), 20, Show::Text, Foot::Text,
         QStringLiteral("合计栏：")},
        {QStringLiteral("单位名称"), QStringLiteral("单位名称"), 36, Show::Text, Foot::Dash,
         QStringLiteral("--------")},
        {QStringLiteral("联系人"), QStringLiteral("联系人"), 18, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("联系电话"), QStringLiteral("联系电话"), 26, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("联系地址"), QStringLiteral("联系地址"), 40, Show::Text, Foot::Dash,
         QStringLiteral("--------")},
        {QStringLiteral("备注信息"), QStringLiteral("备注"), 40, Show::Text, Foot::Dash, QStringLiteral("--------")},
    };
    return layout;
}

const data::Query& TghsxxreportForm::rows() const
{
    // The query is shared, not reopened here; the supplier window closes it on leaving, so the
    // report belongs to the time that window is open.
    return zorvexDMForm->ADODS_ghs;
}
