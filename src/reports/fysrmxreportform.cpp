/*
 * Describes the printed list of one item's records, its title and header texts read from public
 * fields.
 */
#include "reports/fysrmxreportform.h"

#include "print/ruledtable.h"

TfysrmxreportForm::TfysrmxreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("fysrmxreportForm"), parent)
{
}

print::RuledList TfysrmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QRLabel1;
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    list.caption = QStringLiteral("金额合计：");
    print::RuledColumn day = print::textColumn("日期", 20);
    // Built as a text column for its heading and width, then switched to a date.
    day.kind = print::RuledColumn::Kind::Date;
    list.columns = {day, print::moneyColumn("金额"), print::textColumn("经办人", 16), print::textColumn("操作员", 16),
                    print::textColumn("备    注", 40, "备注")};
    for (print::RuledColumn& c : list.columns)
        c.foot.clear();
    return list;
}
