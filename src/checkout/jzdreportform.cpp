/*
 * Lays out the checkout receipt as a report with a title band, a table of four columns and a
 * closing band of totals. The caller passes the texts to fill() and the item rows to setRows()
 * first; BuildReport() then reads both without changing them. QuickRep1Preview() builds a fresh
 * report on each call and shows it.
 */
#include "checkout/jzdreportform.h"

#include "checkout/settlement.h"
#include "data/money.h"
#include "print/queryrows.h"
#include "print/vornpreviewform.h"

TjzdreportForm::TjzdreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("jzdreportForm"));
}

void TjzdreportForm::fill(const checkout::ReceiptTexts& texts)
{
    QRLabel1 = texts.venue;
    QRLabel25 = texts.time;
    QRLabel5 = texts.number;
    QRLabel6 = texts.cashier;
    QRLabel3 = texts.guest;
    QRLabel11 = texts.total;
    QRLabel27 = texts.deposit;
    QRLabel12 = texts.discount;
    QRLabel13 = texts.collected;
    QRLabel14 = texts.balance;
    QRLabel15 = texts.phone;
    QRLabel2 = texts.address;
}

void TjzdreportForm::setRows(const data::Query& scratchBill)
{
    m_rows = print::TableRows::copyOf(print::QueryRows(scratchBill));
}

int TjzdreportForm::rowCount() const
{
    return m_rows ? m_rows->rowCount() : 0;
}

std::shared_ptr<print::Report> TjzdreportForm::BuildReport() const
{
    using namespace print;
    auto report = std::make_shared<Report>();
    // The page length follows the number of rows, so setRows() has to come before the build. By
    // the rule in the header, 5 rows give 5 x 6 + 76 = 106 mm.
    report->setPageSize(checkoutReceiptSize(rowCount()));
    report->setMargins(rollMargins());
    // Without a call of setRows() an empty table takes the place of the null pointer, and the
    // receipt has no item lines.
    report->setRows(m_rows ? m_rows : std::make_shared<TableRows>());
    // Read after the page size and the margins are set, since the content width results from them.
    const double w = report->contentWidth(); // 45 mm
    const double text = 4.2;
    const double rule = 44.5;

    Band& title = report->band(BandKind::Title, 28.8);
    title.add(label(QRectF(0, 2.1, w, 6), QRLabel1, Qt::AlignCenter).font(12, true));
    title.add(label(QRectF(0, 9.5, w, text), QRLabel25));
    title.add(label(QRectF(0, 14.3, w, text), QRLabel5));
    title.add(label(QRectF(0, 19.1, w, text), QRLabel6));
    title.add(label(QRectF(0, 23.8, w, text), QRLabel3));
    title.add(line(QPointF(0, 28.0), QPointF(rule, 28.0)).style(Qt::DashDotDotLine));

    // Columns: tag, item, amount, attendant.
    const double left[] = {0, 9.0, 25.4, 35.5, w};
    // Column c runs from left[c] to left[c + 1], so column 1 spans 9.0 to 25.4 and is 16.4 wide.
    // Valid columns are 0 to 3, as the fifth entry is only the right edge. Headings and item cells
    // share this function and stay aligned when an edge moves.
    auto cell = [&](int column, double top, double height) {
        return QRectF(left[column], top, left[column + 1] - left[column], height);
    };
    Band& header = report->band(BandKind::ColumnHeader, 5.3);
    const char* heads[] = {"手牌", "消费项目", "金额", "服务生"};
    for (int c = 0; c < 4; ++c)
        header.add(label(cell(c, 1.3, 4.0), QString::fromUtf8(heads[c])));

    Band& detail = report->band(BandKind::Detail, 5.3);
    detail.add(field(cell(0, 1.3, 4.0), QStringLiteral("手牌号")).wrap());
    detail.add(field(cell(1, 1.3, 4.0), QStringLiteral("消费项目")).wrap());
    // An expression instead of a plain field, so that the stored number is printed in money
    // format; a value that does not convert counts as 0.
    detail.add(expression(cell(2, 1.3, 4.0), [](const Context& c) {
        return core::formatMoney(c.value(QStringLiteral("消费金额")).toDouble());
    }));
    detail.add(field(cell(3, 1.3, 4.0), QStringLiteral("服务生")).wrap());

    // The last label ends at 27.0 + 4.2 = 31.2, just inside the band height of 31.75, so a further
    // line needs a taller band.
    Band& summary = report->band(BandKind::Summary, 31.75);
    summary.add(line(QPointF(0, 0.5), QPointF(rule, 0.5)).style(Qt::DashDotDotLine));
    const double half = 21.2;
    summary.add(label(QRectF(0, 2.1, half, text), QRLabel11));
    summary.add(label(QRectF(half, 2.1, w - half, text), QRLabel27));
    summary.add(label(QRectF(0, 6.9, half, text), QRLabel12));
    summary.add(label(QRectF(half, 6.9, w - half, text), QRLabel13));
    summary.add(label(QRectF(0, 11.6, w, text), QRLabel14));
    summary.add(label(QRectF(0, 17.5, w, text), QStringLiteral("谢谢光临，欢迎再次惠顾！")));
    summary.add(label(QRectF(0, 22.2, w, text), QRLabel15).wrap());
    summary.add(label(QRectF(0, 27.0, w, text), QRLabel2).wrap());
    return report;
}

TVornPreview* TjzdreportForm::QuickRep1Preview()
{
    return ShowReportPreview(BuildReport());
}
