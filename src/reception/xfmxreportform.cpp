/*
 * Builds the printed list once, in the constructor, and reuses it: each preview puts the current
 * QRLabel2 into the title and attaches a new row source over the data module's ADOQ_xfmx. The
 * caller therefore sets QRLabel2 and has that query open before calling QuickRep1Preview. One
 * column table drives both the list and the summary row, which addresses its columns by index.
 */
#include "reception/xfmxreportform.h"

#include "data/datamodule.h"
#include "print/queryrows.h"
#include "print/vornpreviewform.h"
#include "reception/listreport.h"

using namespace reception;

namespace {
// The summary row depends on this order: it totals index 3 (消费数量) and index 4 (消费金额) and puts
// fixed text in the others. The widths add up to 190 mm.
const QList<ListColumn> kColumns = {{QStringLiteral("消费项目"), QStringLiteral("消费项目"), 30},
                                    {QStringLiteral("单价"), QStringLiteral("项目单价"), 16, true},
                                    {QStringLiteral("打折"), QStringLiteral("打折比例"), 12},
                                    {QStringLiteral("数量"), QStringLiteral("消费数量"), 14},
                                    {QStringLiteral("金额"), QStringLiteral("消费金额"), 18, true},
                                    {QStringLiteral("消费时间"), QStringLiteral("消费时间"), 36},
                                    {QStringLiteral("手牌号"), QStringLiteral("手牌号"), 20},
                                    {QStringLiteral("服务生"), QStringLiteral("服务生"), 22},
                                    {QStringLiteral("记帐人"), QStringLiteral("记帐人"), 22}};
constexpr int kPrintedAt = 1; // the title band's second item
} // namespace

TxfmxreportForm::TxfmxreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("xfmxreportForm"));
    QuickRep1 = boxedList(QStringLiteral("个人消费明细"), kColumns, QMarginsF(10, 10, 10, 10), 16, 18);
    // Left empty as a placeholder; it must land at index kPrintedAt, where the preview writes the
    // time.
    QuickRep1->band(print::BandKind::Title).add(print::label(QRectF(0, 11, QuickRep1->contentWidth(), 6), QString()));
    print::Band& summary = QuickRep1->band(print::BandKind::Summary, kListLineMm);
    auto cell = [](int i) { return QRectF(columnLeft(kColumns, i), 0, kColumns[i].widthMm, kListLineMm); };
    summary.add(print::label(cell(0), QStringLiteral("合计："), Qt::AlignCenter).boxed());
    // These columns get no total; the dashes keep the row of boxes unbroken.
    for (int i : {1, 2, 5, 6, 7, 8})
        summary.add(print::label(cell(i), QStringLiteral("----"), Qt::AlignCenter).boxed());
    print::Item quantity = print::sum(cell(3), QStringLiteral("消费数量"));
    quantity.format = [](double v) { return QString::number(v, 'g', 12); };
    summary.add(quantity.boxed());
    summary.add(print::sum(cell(4), QStringLiteral("消费金额")).boxed());
}

TVornPreview* TxfmxreportForm::QuickRep1Preview()
{
    QuickRep1->band(print::BandKind::Title).items[kPrintedAt].text = QRLabel2;
    QuickRep1->setRows(std::make_shared<print::QueryRows>(zorvexDMForm->ADOQ_xfmx));
    return ShowReportPreview(QuickRep1);
}
