/*
 * Lays out the consumption slip from a copied pick list and three texts supplied by the caller.
 * The caller fills the texts and calls setRows before QuickRep1Preview, which builds a new report
 * from the state of that moment. The row count sets the paper size, and the heading, detail and
 * total bands share one set of column widths.
 */
#include "reception/xfdjreportform.h"

#include "data/money.h"
#include "print/queryrows.h"
#include "print/vornpreviewform.h"

TxfdjreportForm::TxfdjreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("xfdjreportForm"));
}

void TxfdjreportForm::setRows(const data::Query& pickList)
{
    m_rows = print::TableRows::copyOf(print::QueryRows(pickList));
}

int TxfdjreportForm::rowCount() const
{
    // Before the first setRows there is no source, and the slip counts as having no lines.
    return m_rows ? m_rows->rowCount() : 0;
}

std::shared_ptr<print::Report> TxfdjreportForm::BuildReport() const
{
    using namespace print;
    auto report = std::make_shared<Report>();
    report->setPageSize(consumptionSlipSize(rowCount()));
    report->setMargins(rollMargins());
    // An empty table stands in for a missing source, so the report is not handed a null pointer.
    report->setRows(m_rows ? m_rows : std::make_shared<TableRows>());
    const double w = report->contentWidth(); // 45 mm
    const double nameWidth = 23, quantityWidth = 9;
    // The item and quantity columns take 23 + 9 = 32 mm, which leaves 45 - 32 = 13 mm for the
    // amount.
    const double amountLeft = nameWidth + quantityWidth;

    Band& title = report->band(BandKind::Title, 16);
    title.add(label(QRectF(0, 0, w, 8), TitleText, Qt::AlignCenter).font(12, true));
    title.add(label(QRectF(0, 9, w, 5), QStringLiteral("手牌号：") + HandTagText));
    title.add(line(QPointF(0, 15), QPointF(w, 15)));

    Band& header = report->band(BandKind::ColumnHeader, 5);
    header.add(label(QRectF(0, 0, nameWidth, 5), QStringLiteral("消费项目")));
    header.add(
        label(QRectF(nameWidth, 0, quantityWidth, 5), QStringLiteral("数量"), Qt::AlignRight | Qt::AlignVCenter));
    header.add(
        label(QRectF(amountLeft, 0, w - amountLeft, 5), QStringLiteral("金额"), Qt::AlignRight | Qt::AlignVCenter));

    Band& detail = report->band(BandKind::Detail, kRollLineMm);
    detail.add(field(QRectF(0, 0, nameWidth, kRollLineMm), QStringLiteral("消费项目")));
    detail.add(field(QRectF(nameWidth, 0, quantityWidth, kRollLineMm), QStringLiteral("数量"),
                     Qt::AlignRight | Qt::AlignVCenter));
    detail.add(expression(
        QRectF(amountLeft, 0, w - amountLeft, kRollLineMm),
        [](const Context& c) { return core::formatMoney(c.value(QStringLiteral("金额")).toDouble()); },
        Qt::AlignRight | Qt::AlignVCenter));

    Band& summary = report->band(BandKind::Summary, 12);
    summary.add(line(QPointF(0, 0.5), QPointF(w, 0.5)));
    summary.add(label(QRectF(0, 1, nameWidth, 5), QStringLiteral("合计")));
    Item quantities = sum(QRectF(nameWidth, 1, quantityWidth, 5), QStringLiteral("数量"));
    // Up to 12 significant digits without trailing zeros: 2 shows as 2 and 1.5 as 1.5.
    quantities.format = [](double v) { return QString::number(v, 'g', 12); };
    summary.add(quantities);
    summary.add(sum(QRectF(amountLeft, 1, w - amountLeft, 5), QStringLiteral("金额")));
    summary.add(label(QRectF(0, 6.5, w, 5), TimeText));
    return report;
}

TVornPreview* TxfdjreportForm::QuickRep1Preview()
{
    return ShowReportPreview(BuildReport());
}
