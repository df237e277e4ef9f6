/*
 * Builds the printed goods document from the lines in ADODS_tmphd. The caller fills the QRLabel
 * strings first; QuickRep1Preview then has report() copy them into a layout and shows the result.
 */
#include "stock/cgjhreportform.h"

#include "data/datamodule.h"
#include "print/report.h"
#include "print/vornpreviewform.h"
#include "stock/listreportgui.h"

using stockui::ReportColumn;

TcgjhreportForm::TcgjhreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("cgjhreportForm"));
}

std::shared_ptr<print::Report> TcgjhreportForm::report() const
{
    using Show = ReportColumn::Show;
    using Foot = ReportColumn::Foot;
    stockui::ListReport layout;
    layout.title = QRLabel1;
    // At 96 pixels to the inch, 20 pixels are 20 * 72 / 96 = 15 points.
    layout.titlePoints = 15; // 20 pixels
    layout.left = QRLabel2;
    layout.right = QRLabel3;
    layout.sideMarginMm = 18;
    // Quantity and amount are summed in the foot row; the unit price gets dashes, as prices of
    // different goods do not add up.
    layout.columns = {
        {QStringLiteral("项目编码"), QStringLiteral("项目编码"), 26.5, Show::Text, Foot::Text,
         QStringLiteral("合计栏：")},
        {QStringLiteral("项目名称"), QStringLiteral("项目名称"), 39.7, Show::Text, Foot::Dash,
         QStringLiteral("--------")},
        {QStringLiteral("单位"), QStringLiteral("单位"), 26.5, Show::Text, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("单价"), QStringLiteral("单价"), 26.5, Show::Money, Foot::Dash, QStringLiteral("----")},
        {QStringLiteral("数量"), QStringLiteral("数量"), 26.5, Show::Number, Foot::Sum, {}},
        {QStringLiteral("金额"), QStringLiteral("金额"), 26.5, Show::Money, Foot::Sum, {}},
    };
    // These two strings are placed after the list.
    layout.after = {QRLabel14, QRLabel15};
    return stockui::buildListReport(layout, zorvexDMForm->ADODS_tmphd);
}

TVornPreview* TcgjhreportForm::QuickRep1Preview()
{
    return ShowReportPreview(report());
}
