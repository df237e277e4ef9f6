/*
 * Describes the printed alarm list, whose rows are those the alarm window currently shows, with
 * its filter and alarm-only choice. The right-hand label is QRLabel2, which that window fills with
 * the print time just before the preview.
 */
#include "stock/kcbjreportform.h"

#include "data/datamodule.h"

using Show = stockui::ReportColumn::Show;
using Foot = stockui::ReportColumn::Foot;

TkcbjreportForm::TkcbjreportForm(QObject* parent) : ListReportForm(QStringLiteral("kcbjreportForm"), parent)
{
}

stockui::ListReport TkcbjreportForm::layout() const
{
    stockui::ListReport layout;
    layout.title = QStringLiteral("库存报警商品");
    layout.left = QString();
    layout.right = QRLabel2;
    // Widths are millimetres and add up to 180. Stock, alarm stock and stock value are totalled;
    // unit cost gets dashes, because adding the costs of different goods gives no useful figure.
    layout.columns = {
        {QStringLiteral("项目编码"), QStringLiteral("项目编码"), 22, Show::Text, Foot::Text,
         QStringLiteral("合计栏：")},
        {QStringLiteral("项目名称"), QStringLiteral("项目名称"), 40, Show::Text, Foot::Dash,
         QStringLiteral("--------")},
        {QStringLiteral("单位"), QStringLiteral("单位"), 16, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("当前库存"), QStringLiteral("当前库存"), 24, Show::Number, Foot::Sum, {}},
        {QStringLiteral("报警库存"), QStringLiteral("报警库存"), 24, Show::Number, Foot::Sum, {}},
        {QStringLiteral("单位成本"), QStringLiteral("单位成本"), 24, Show::Money, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("库存总额"), QStringLiteral("库存总额"), 30, Show::Money, Foot::Sum, {}},
    };
    return layout;
}

const data::Query& TkcbjreportForm::rows() const
{
    return zorvexDMForm->ADODS_kcbj;
}
