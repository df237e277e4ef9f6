/*
 * Builds the print layout of the payables and receivables summary, with eight columns of which
 * four are money. The two label texts are copied when layout() runs, so the caller sets them
 * first.
 */
#include "reports/ysyfhzreportform.h"

#include "print/ruledtable.h"

TysyfhzreportForm::TysyfhzreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("ysyfhzreportForm"), parent)
{
}

print::RuledList TysyfhzreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("应收应付汇总表");
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    list.caption = QStringLiteral("合计");
    print::RuledColumn day = print::textColumn("日期", 18);
    // Only the kind changes; the heading and width given to textColumn stay.
    day.kind = print::RuledColumn::Kind::Date;
    print::RuledColumn unit = print::textColumn("单位名称", 24);
    unit.foot = QStringLiteral("--------");
    print::RuledColumn note = print::textColumn("备注信息", 34, "备注");
    note.foot = QStringLiteral("------------------");
    // The braces copy day, unit and note, so their kind and foot must be set before this point.
    list.columns = {day,
                    unit,
                    print::textColumn("类型", 10),
                    print::moneyColumn("应付帐款"),
                    print::moneyColumn("已付帐款"),
                    print::moneyColumn("应收帐款"),
                    print::moneyColumn("已收帐款"),
                    note};
    return list;
}
